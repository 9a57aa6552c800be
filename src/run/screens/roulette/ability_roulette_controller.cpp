/*
 * Draws random candidates one after another, shows each for a moment and grants the last. OnShow
 * starts the Spin routine, which waits for SwitchTo at each draw, raises OnAbilitySelected,
 * lingers on the result and hides the view.
 */
#include "run/screens/roulette/ability_roulette_controller.h"

#include "platform/core/random.h"
#include "platform/ui/image.h"
#include "progression/catalog/ability_data.h"
#include "run/time/game_time.h"

namespace quenvald {
namespace {

constexpr float SpinningAlpha = 0.5f;

}  // namespace

void AbilityRouletteController::OnShow(const std::any& param) {
    const auto& candidates = std::any_cast<const Parameters&>(param);
    if (candidates.empty()) return Hide();
    StartRoutine(Spin(candidates));
}

// Takes the candidates by value, because the routine runs on over many frames while OnShow's
// reference may not last.
Routine AbilityRouletteController::Spin(Parameters candidates) {
    image->SetAlpha(SpinningAlpha);
    const AbilityData* drawn = nullptr;
    int rolls = 0;
    // The test comes after the draw, so at least one ability is drawn even with no rolls set; with
    // 10 rolls there are 11 draws.
    do {
        drawn = Random::Pick(candidates);
        co_await SwitchTo(drawn);
    } while (++rolls <= rouletteRolls);

    image->SetAlpha(1);
    OnAbilitySelected.Raise(*drawn);
    co_await Seconds(showSelectedDuration);
    Hide();
}

Routine AbilityRouletteController::SwitchTo(const AbilityData* ability) {
    image->sprite = ability->sprite;
    onSwitch.Raise();
    // Waits at least one frame, even at a rate of zero.
    for (float timer = 0; timer <= switchRate; timer += GameTime::DeltaTime()) {
        co_await NextFrame;
    }
}

}  // namespace quenvald
