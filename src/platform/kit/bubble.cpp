/*
 * Builds a speech bubble: a column with a background and a text, and an arrow on its lower or
 * upper edge.
 */
#include "platform/kit/bubble.h"

#include "platform/kit/containers.h"

namespace quenvald::kit {
namespace {

constexpr Vec2 ArrowSize{48, 32};
// The arrow's base lies this far inside the bubble, where it hides the outline.
constexpr float ArrowOverlap = 8;

}  // namespace

Bubble AddBubble(SceneObject& parent, std::string name, const std::string& key, Pointing pointing, float width) {
    RectTransform& root = AsColumn(AddElement(parent, std::move(name)).SetWidth(width), Gap::Small);
    root.Add<Image>(Sprite("ui/bubble"));
    Label& text = AddParagraph(root, "Text", Style::Dark, key);

    const bool down = pointing == Pointing::Down;
    // 32 / 2 - 8 = 8: the arrow's centre lies 8 outside the edge, so 24 of its height sticks out.
    const float reach = ArrowSize.y / 2 - ArrowOverlap;
    // Without Overlay the column would arrange the arrow as another entry beside the text.
    RectTransform& arrow = Overlay(AddElement(root, "Arrow"));
    arrow.PlaceCentre(down ? Anchor::Bottom : Anchor::Top, {0, down ? -reach : reach}, ArrowSize);
    arrow.Add<Image>(Sprite("ui/bubble_arrow"));
    arrow.Object().SetLocalRotation(down ? 0 : 180);
    return {root, text, arrow};
}

}  // namespace quenvald::kit
