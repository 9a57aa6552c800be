/*
 * Plays one routine for a run of hits. TakeDamage sets the fill at once, then starts FlashSequence
 * or, while that is still waiting, lengthens its wait. The flash share stands still until the wait
 * is over.
 */
#include "run/enemies/presentation/enemy_hp_bar.h"

#include "platform/scene/scene_object.h"
#include "platform/text/text_field.h"
#include "platform/time/time.h"
#include "run/enemies/agent.h"
#include "run/enemies/presentation/hp_bar_renderer.h"

namespace quenvald {
namespace {

constexpr float LongestFlashDelay = 1;
constexpr float DrainSeconds = 0.1f;
constexpr float LingerSeconds = 0.2f;

}  // namespace

void EnemyHpBar::TakeDamage(int /*damage*/) {
    UpdateHpBar();
    if (_isInFlashSequence) {
        // With the default of 0.25, a second hit makes the whole wait 0.5 seconds, and further
        // hits take it no higher than 1.
        _currentFlashDelay = std::min(_currentFlashDelay + initFlashDelay, LongestFlashDelay);
        return;
    }
    // A hit during the drain or the linger comes here. The old routine has to go, or it would hide
    // the bar in the middle of the new one.
    StopAllRoutines();
    _currentFlashDelay = initFlashDelay;
    StartRoutine(FlashSequence());
}

void EnemyHpBar::ShowBar() {
    hpBar->Object().SetActive(true);
}

void EnemyHpBar::HideBar() {
    hpBar->Object().SetActive(false);
}

void EnemyHpBar::UpdateHpBar() {
    hpBar->fill = agent->HpRatio();
    hpText->SetNumber(agent->hp);
}

void EnemyHpBar::Enabled() {
    UpdateHpBar();
    hpBar->flash = 1;
    hpText->SetNumber(agent->maxHp);
    HideBar();
}

void EnemyHpBar::Disabled() {
    StopAllRoutines();
    // A stopped routine never clears this itself. Left set, it would make the next hit lengthen a
    // wait that is not running.
    _isInFlashSequence = false;
}

Routine EnemyHpBar::FlashSequence() {
    _isInFlashSequence = true;
    ShowBar();
    for (float waited = 0; waited < _currentFlashDelay; waited += Time::DeltaTime()) {
        co_await NextFrame;
    }
    _isInFlashSequence = false;

    const float from = hpBar->flash;
    for (float t = 0; t < DrainSeconds; t += Time::DeltaTime()) {
        hpBar->flash = Lerp(from, hpBar->fill, t / DrainSeconds);
        co_await NextFrame;
    }
    hpBar->flash = hpBar->fill;
    co_await Seconds(LingerSeconds);
    HideBar();
}

}  // namespace quenvald
