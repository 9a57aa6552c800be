/*
 * Builds small pictures on top of AddIcon, which sets the size and keeps the aspect; the vignette,
 * which stretches over its parent, is made directly. Movement comes from Spin and PopIn
 * components, so callers have nothing to update.
 */
#include "platform/kit/pictures.h"

#include "platform/kit/containers.h"
#include "platform/kit/motion.h"

namespace quenvald::kit {
namespace {

constexpr float BadgeSize = 38;
constexpr float DotSize = 28;
// In degrees per second: 300 makes a turn in 1.2 seconds, and the 18 of the rays takes 20.
constexpr float SpinnerSpeed = 300;
constexpr float RaysSpeed = 18;

}  // namespace

Image& AddIcon(SceneObject& parent, std::string name, float size, Sprite sprite) {
    auto& icon = AddElement(parent, std::move(name)).SetSize(Vec2(size)).Add<Image>(sprite);
    icon.keepAspect = true;
    return icon;
}

Image& AddBadge(SceneObject& parent, std::string name) {
    Image& badge = AddIcon(parent, std::move(name), BadgeSize, "ui/badge");
    // Overlay keeps a parent's layout from moving the badge out of its corner.
    Overlay(badge.Transform()).PlaceCentre(Anchor::TopRight, {-8, -8}, Vec2(BadgeSize)).Add<PopIn>();
    return badge;
}

Image& AddSpinner(SceneObject& parent, std::string name, float size) {
    Image& spinner = AddIcon(parent, std::move(name), size, "ui/spinner");
    spinner.Object().Add<Spin>(SpinnerSpeed);
    return spinner;
}

Image& AddRays(SceneObject& parent, std::string name, float size, Color tint) {
    Image& rays = AddIcon(parent, std::move(name), size, "ui/rays");
    rays.color = tint;
    Overlay(rays.Transform()).Add<Spin>(RaysSpeed);
    return rays;
}

Image& AddVignette(SceneObject& parent, std::string name, Color tint) {
    return Overlay(AddElement(parent, std::move(name))).Fill().Add<Image>(Sprite("ui/vignette"), tint);
}

PageDot AddPageDot(SceneObject& parent, std::string name) {
    RectTransform& root = AddElement(parent, std::move(name)).SetSize(Vec2(DotSize));
    // Braces evaluate their items from left to right, so the unfocused dot becomes the earlier
    // sibling and the focused one is drawn over it.
    return {root, AddIcon(root, "Unfocused", DotSize, "ui/dot"), AddIcon(root, "Focused", DotSize, "ui/dot_current")};
}

}  // namespace quenvald::kit
