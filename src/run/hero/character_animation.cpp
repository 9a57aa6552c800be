/*
 * Passes the named events of a clip on as signals, and halts the game's time for a number of
 * frames that depends on how many enemies were caught.
 */
#include "run/hero/character_animation.h"

#include "framework/utilities/routine_utils.h"
#include "platform/time/time.h"
#include "run/hero/hero_clips.h"

namespace quenvald {

void CharacterAnimationEvents::Relay(Symbol event) {
    if (event == HeroClipEvent::Attack) EventAttack();
    if (event == HeroClipEvent::ToggleWeapon) EventToggleWeapon();
    if (event == HeroClipEvent::LevelUp) EventLevelUp();
}

void GrapnelAnimationController::GrappleFreezeFrame(int enemyCount) {
    const auto count = static_cast<float>(enemyCount);
    if (count < enemyCountFreezeFrame.x) return;

    // With counts from 2 to 6 and frames from 3 to 11, four enemies give a share of 0.5 and a
    // freeze of 7 frames.
    const float share = InverseLerp(enemyCountFreezeFrame.x, enemyCountFreezeFrame.y, count);
    // The wait counts frames because scaled time stands still at 0.
    Time::SetScale(0);
    RoutineUtils::WaitForFrames(
        RoundToInt(Lerp(grappleFreezeFrame.x, grappleFreezeFrame.y, share)), [] { Time::SetScale(1); }, *this);
}

}  // namespace quenvald
