/*
 * Builds bars, rings and pills out of a track or capsule, a fill or icon, and a label, and answers
 * references to the parts for a controller to update. Bars scale their rim and text with their
 * height. A counter is a pill built on a bare button, so both share DressPill.
 */
#include "platform/kit/meters.h"

#include "platform/kit/pictures.h"

namespace quenvald::kit {
namespace {

// The track's picture, and the rim that it leaves around the fill, at their natural size.
constexpr float TrackHeight = 44;
constexpr float TrackRim = 6;

constexpr float PillHeight = 60;
constexpr float PlusSize = 44;

// The track must have its height by now, as the scale comes from it. At a height of 28 the scale
// is about 0.64, which shrinks the rim from 6 to about 3.8 to match the track's scaled border.
Image& AddBarFill(RectTransform& track, std::string name, Tone tone) {
    const float scale = track.Height() / TrackHeight;
    auto& fill = AddElement(track, std::move(name)).Fill(Insets::All(TrackRim * scale)).Add<Image>(FillSprite(tone));
    fill.fillMethod = FillMethod::FromLeft;
    fill.borderScale = scale;
    return fill;
}

// The root is what the caller places, while the face holds the parts: the same object for a pill,
// the button's content for a counter. The icon's centre is 30 from the left, so its 64 units reach
// 2 past the edge.
Pill DressPill(RectTransform& root, RectTransform& face, Sprite sprite, float rightMargin) {
    AddElement(face, "Capsule").Fill({.left = 14}).Add<Image>(Sprite("ui/pill"));
    Image& icon = AddIcon(face, "Icon", IconSize::Medium, sprite);
    icon.Transform().PlaceCentre(Anchor::Left, {IconSize::Medium / 2 - 2, 0}, Vec2(IconSize::Medium));
    Label& label = AddLabel(face, "Amount");
    label.Transform().Fill({.left = IconSize::Medium, .right = rightMargin});
    return {root, icon, label};
}

}  // namespace

Meter AddBar(SceneObject& parent, std::string name, Tone tone, Vec2 size) {
    RectTransform& root = AddElement(parent, std::move(name)).SetSize(size);
    root.Add<Image>(Sprite("ui/bar_track")).borderScale = size.y / TrackHeight;
    Image& fill = AddBarFill(root, "Fill", tone);
    // Text takes 0.6 of the bar's height but at least 22: a bar of 52 gets 31, while one of 28
    // would get 17 and is raised to 22. The label's box can be taller than a thin bar, to give
    // that text room.
    Label& label = AddLabel(root, "Label", Style::Small.Sized(std::max(SmallestText, std::round(size.y * 0.6f))));
    label.Transform().Stretch(Anchor::Left, Anchor::Right).SetHeight(std::max(size.y, TrackHeight));
    return {root, fill, label};
}

Image& AddTrailingFill(const Meter& bar) {
    Image& trail = AddBarFill(bar.root, "TrailingFill", Tone::Plain);
    // First among the siblings means drawn first, so the bar's own fill and label stay in front.
    trail.Object().SetSiblingIndex(0);
    return trail;
}

Meter AddRing(SceneObject& parent, std::string name, float size) {
    RectTransform& root = AddIcon(parent, std::move(name), size, "ui/ring_track").Transform();
    auto& fill = AddElement(root, "Fill").Fill().Add<Image>(Sprite("ui/ring_fill"));
    fill.fillMethod = FillMethod::Clockwise;
    Label& label = AddLabel(root, "Label", Style::Body.Sized(std::round(size * 0.36f)));
    label.Transform().Fill(Insets::All(size * 0.16f));
    return {root, fill, label};
}

Pill AddPill(SceneObject& parent, std::string name, Sprite icon, float width) {
    RectTransform& root = AddElement(parent, std::move(name)).SetSize({width, PillHeight});
    return DressPill(root, root, icon, Gap::Medium);
}

Counter AddCounter(SceneObject& parent, std::string name, Sprite icon, float width) {
    const ButtonParts button = AddBareButton(parent, std::move(name), {width, PillHeight});
    // The margin of 56 keeps the amount clear of the plus. At the default widths a counter leaves
    // its number 220 - 64 - 56 = 100, the same as a pill's 180 - 64 - 16.
    const Pill pill = DressPill(button.root, button.content, icon, PlusSize + 12);
    Image& plus = AddIcon(button.content, "Plus", PlusSize, "ui/add");
    plus.Transform().Place(Anchor::Right, {-9, 0}, Vec2(PlusSize));
    return {pill, button.button, plus.Object()};
}

}  // namespace quenvald::kit
