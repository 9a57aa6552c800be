#pragma once

#include <optional>

#include "platform/graphics/renderer.h"
#include "platform/text/text_field.h"

namespace quenvald {

// A text in the world, centred on its object and sized in world units: a damage number, a word of praise. It may
// move, grow and turn freely, since its glyphs come in a few sizes only.
class WorldLabel final : public Renderer, public TextField {
public:
    explicit WorldLabel(std::string_view text = {}, const TextStyle& textStyle = {}) : TextField(text, textStyle) {}

    Color color = TextCream;
    // What it wraps, shrinks and aligns in. Without one it takes the room that it needs.
    std::optional<Vec2> box;

    void SetAlpha(float alpha) { color.a = alpha; }

    void Draw(const DrawContext& context) override;

private:
    Vec2 BoxSize() const override { return box ? *box : Layout().NaturalSize(); }
};

}  // namespace quenvald
