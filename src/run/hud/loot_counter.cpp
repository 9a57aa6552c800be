/*
 * Shows the number of finds, less those still on their way to the counter. Each reported drop
 * starts a routine of its own, so several can overlap, and _underWay is what they share: it goes
 * up before the wait and down at the landing.
 */
#include "run/hud/loot_counter.h"

#include "framework/utilities/transform_utils.h"
#include "platform/app/application.h"
#include "platform/text/label.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "run/drops/enemy_drop.h"
#include "run/loot/reward_controller.h"
#include "run/stats/hero_stats.h"

namespace quenvald {
namespace {

constexpr float LandingScale = 0.6f;

// Divides screen pixels by the pixels in one canvas unit: at 2 pixels a unit, x = 300 becomes 150.
Vec3 OnCanvas(Vec3 worldPoint) {
    return {Camera::Main()->WorldToScreen(worldPoint) / App().screen.PixelsPerCanvasUnit(), 0};
}

}  // namespace

void LootCounter::Created() {
    rewardController->onDrop.Subscribe(*this, [this](SceneObject& drop) { StartRoutine(Collect(drop)); });
}

// The end of a stage hides the counter, and with that cuts short whatever was under way.
void LootCounter::Enabled() {
    // Routines that were cut short never reach their own clean-up, so their flyers and their share
    // of the tally are cleared here.
    TransformUtils::RemoveAllChildren(*flyers);
    _underWay = 0;
    ShowCount();
}

Routine LootCounter::Collect(Handle<SceneObject> drop) {
    ++_underWay;
    ShowCount();
    co_await Seconds(shineSeconds);

    // The drop may have gone during the wait. The tally below is settled either way.
    if (drop) {
        const SpriteRenderer& picture = *drop->Get<EnemyDrop>().spriteRenderer;
        SceneObject& flyer = Instantiate(flyerTemplate, flyers);
        flyer.Get<Image>().sprite = picture.sprite;
        flyer.SetPosition(OnCanvas(picture.Object().Position()));
        drop->Destroy();

        TweenScale(flyer, LandingScale, flightSeconds).SetEase(Ease::InQuad).SetUnscaled(false);
        co_await TweenPosition(flyer, target->Position(), flightSeconds).SetEase(Ease::InBack).SetUnscaled(false);
        flyer.Destroy();
    }

    --_underWay;
    ShowCount();
    onLanded.Raise();
}

void LootCounter::ShowCount() {
    // With 2 banked, 1 pending and 1 under way, the counter is shown and reads 2.
    const int found = heroStats->RewardCount() + static_cast<int>(rewardController->PendingDrops().size());
    counter->SetActive(found > 0);
    countText->SetNumber(found - _underWay);
}

}  // namespace quenvald
