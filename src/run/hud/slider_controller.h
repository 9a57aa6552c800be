#pragma once

#include "platform/ui/slider.h"
#include "run/hero/hero.h"

namespace quenvald {

// Keeps a slider's knob where the finger last steered the hero.
class SliderController final : public Component {
public:
    const Hero* hero = nullptr;
    Slider* slider = nullptr;

    void Update() override { slider->SetNormalizedValue(hero->normalizedXPosition); }
};

}  // namespace quenvald
