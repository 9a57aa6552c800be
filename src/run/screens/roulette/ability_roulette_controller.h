#pragma once

#include <vector>

#include "framework/views/ui_view_controller.h"

namespace quenvald {

class AbilityData;
class Image;

// Flickers through some abilities while the fight goes on, grants the last one and hides itself. One showing grants
// one ability, and like any view it ignores Show while it is shown: a further spin has to wait for OnHidden.
class AbilityRouletteController final : public UIViewController {
public:
    // The candidates. With none it hides again at once.
    using Parameters = std::vector<const AbilityData*>;

    Signal<const AbilityData&> OnAbilitySelected;
    Signal<> onSwitch;

    Image* image = nullptr;
    // It shows one icon more than this.
    int rouletteRolls = 10;
    float switchRate = 0.5f;
    float showSelectedDuration = 1;

private:
    void OnShow(const std::any& param) override;

    Routine Spin(Parameters candidates);
    Routine SwitchTo(const AbilityData* ability);
};

}  // namespace quenvald
