#pragma once

#include <string>

#include "platform/kit/palette.h"
#include "platform/ui/image.h"

namespace quenvald::kit {

namespace IconSize {

inline constexpr float Small = 44;
inline constexpr float Medium = 64;
inline constexpr float Tile = 96;
inline constexpr float Large = 160;
inline constexpr float Huge = 260;

}  // namespace IconSize

// A picture that keeps its shape within a square. Until it has a sprite it shows nothing.
Image& AddIcon(SceneObject& parent, std::string name, float size = IconSize::Medium, Sprite sprite = {});

// The red mark of something new, on its parent's upper right corner.
Image& AddBadge(SceneObject& parent, std::string name = "Badge");

Image& AddSpinner(SceneObject& parent, std::string name = "Spinner", float size = IconSize::Tile);

// Slowly turning light in the middle of its parent. Add it before the prize that it stands behind.
Image& AddRays(SceneObject& parent, std::string name = "Rays", float size = 480, Color tint = Palette::Gold);

// Tints the edges of its parent.
Image& AddVignette(SceneObject& parent, std::string name, Color tint);

struct PageDot {
    RectTransform& root;
    Image& unfocused;
    // Covers the other while it is active.
    Image& focused;
};

PageDot AddPageDot(SceneObject& parent, std::string name);

}  // namespace quenvald::kit
