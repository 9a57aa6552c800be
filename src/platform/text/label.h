#pragma once

#include "platform/text/text_field.h"
#include "platform/ui/graphic.h"

namespace quenvald {

// A text in an element's rectangle, cream unless `color` or a tag says otherwise. It is not clipped to the rectangle.
//
//     auto& title = AddElement(panel, "Title").DockTop(72).Add<Label>("Shop", TextStyle{.size = 48, .minSize = 32});
//     price.SetFormatted("<sprite name={0}>{1:N0}", currency.id, amount);
class Label final : public Graphic, public TextField {
public:
    explicit Label(std::string_view text = {}, const TextStyle& textStyle = {});

    float PreferredWidth() const override { return Layout().NaturalSize().x; }
    float PreferredHeight(float width) const override { return Layout().HeightFor(width); }

    void Draw(const GraphicContext& context) const override;

private:
    Vec2 BoxSize() const override { return Transform().Size(); }
    bool HasSettledAt(float pixelsPerUnit) const;

    mutable float _lastPixelsPerUnit = 0;
    mutable int _steadyFrames = 0;
};

}  // namespace quenvald
