#pragma once

#include <optional>

#include "platform/graphics/sprite.h"
#include "platform/ui/graphic.h"

namespace quenvald {

// How much of an image shows: a bar that grows from one edge, or a clock's sweep from the top.
enum class FillMethod { None, FromLeft, FromRight, FromBottom, FromTop, Clockwise, Anticlockwise };

enum class ColorEffect {
    None,
    // Towards the effect colour, keeping only the picture's outline.
    Flash,
    // Towards shades of grey.
    Grey,
};

// A picture in an element's rectangle, or a plain block of colour when it has no sprite. A picture that names its
// borders (data-slice) is nine-sliced; any other is stretched, or fitted if it is to keep its shape.
class Image final : public Graphic {
public:
    Image() = default;
    explicit Image(Sprite picture, Color tint = White) : sprite(picture) { color = tint; }
    explicit Image(Color solid) { color = solid; }

    Sprite sprite;
    // Fits the whole picture into the middle of the rectangle, unsliced. Without a sprite it then shows nothing.
    bool keepAspect = false;
    // Enlarges the borders of a sliced picture. They shrink by themselves where they do not fit, and the ends of a
    // picture that is sliced one way only always follow its thickness.
    float borderScale = 1;
    // Makes a gradient from `color` at the top to this at the bottom. It fades along with `color`.
    std::optional<Color> bottomColor;

    // A sliced bar is shortened rather than cut, so it keeps its rounded ends.
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1;

    ColorEffect effect = ColorEffect::None;
    Color effectColor = White;
    float effectFactor = 1;

    // Has the picture rasterised ahead, for the size that the element has now, so that it can be shown without a
    // hitch.
    void Prewarm() const;

    float PreferredWidth() const override;
    float PreferredHeight(float width) const override;
    void Draw(const GraphicContext& context) const override;
};

}  // namespace quenvald
