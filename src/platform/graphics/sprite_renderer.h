#pragma once

#include <optional>

#include "platform/graphics/draw_list.h"
#include "platform/graphics/renderer.h"

namespace quenvald {

inline constexpr float CanvasUnitsPerWorldUnit = 2;

// Shows one picture at its object's place.
class SpriteRenderer final : public Renderer {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(Sprite picture) : sprite(picture) {}

    Sprite sprite;
    Color color;
    // In world units. Without one, the picture has its natural size.
    std::optional<Vec2> size;
    // The point of the picture that lies on the object, in fractions from its lower left. Flips mirror about it.
    Vec2 pivot{0.5f};
    bool flipX = false;
    bool flipY = false;
    Blend blend = Blend::Alpha;
    // Fills its size with colour while it has no picture: a sky, a bank of fog, a bar.
    bool isSolid = false;
    // Has the picture rasterised for this scale whatever the object's, so that squashing it needs no further copies.
    std::optional<float> rasterScale;

    Vec2 Size() const { return SizeOf(sprite); }

    void Draw(const DrawContext& context) override;

private:
    Vec2 SizeOf(Sprite picture) const;
    Rect LocalRect(Sprite picture) const;
    Affine ToWorld() const;
};

}  // namespace quenvald
