#pragma once

#include <vector>

#include "platform/graphics/material.h"
#include "platform/graphics/renderer.h"

namespace quenvald {

// One picture of the scenery at its natural size, standing on its object and repeated until it leaves the screen, so
// that no shape of screen and no move of the camera finds its end.
class BackdropLayer final : public Renderer {
public:
    // Sideways every other copy is mirrored, so any picture joins up. Upwards it has to be drawn to join.
    enum class Repeat { Sideways, Upwards };
    using Coat = Shade (*)(const ShaderInputs&);

    Sprite sprite;
    Repeat repeat = Repeat::Sideways;
    // Further pictures of the same size, painted over it from the same parameters.
    std::vector<Coat> coats;
    // A rim paints the picture a second time, which only a small layer can afford.
    bool showsRim = false;
    // Saves painting what the ground will cover.
    bool endsAtFloor = true;

    // Fades over from the picture that it shows, if there is one.
    void FadeTo(Sprite picture);

    void Update() override;
    void Draw(const DrawContext& context) override;

private:
    void Paint(const DrawContext& context, Sprite picture, const Shade& shade, float opacity) const;

    Sprite _fadingSprite;
    float _fade = 1;
};

}  // namespace quenvald
