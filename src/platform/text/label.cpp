#include "platform/text/label.h"

#include "platform/text/text_painter.h"

namespace quenvald {
namespace {

constexpr int FramesToSettle = 8;
// How far an animation may blow up the glyphs of the resting size before finer ones are worth making.
constexpr float MaxMagnification = 1.25f;

}  // namespace

Label::Label(std::string_view text, const TextStyle& textStyle) : TextField(text, textStyle) {
    color = TextCream;
}

void Label::Draw(const GraphicContext& context) const {
    const Affine toPixels = context.toPixels * Affine{.origin = context.rect.min};
    const float shown = PixelsPerUnitOf(toPixels);

    GlyphDensity density{context.pixelsPerUnit};
    if (HasSettledAt(shown)) {
        density = {shown};
    } else if (shown > context.pixelsPerUnit * MaxMagnification) {
        density = {shown, GlyphSizes::Stepped};
    }
    PaintText(context.list, Layout().Arrange(context.rect.Size()), style, toPixels, context.color, density);
}

bool Label::HasSettledAt(float pixelsPerUnit) const {
    _steadyFrames = pixelsPerUnit == _lastPixelsPerUnit ? std::min(_steadyFrames + 1, FramesToSettle) : 0;
    _lastPixelsPerUnit = pixelsPerUnit;
    return _steadyFrames == FramesToSettle;
}

}  // namespace quenvald
