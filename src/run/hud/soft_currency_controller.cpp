/*
 * Counts the coin label up at an even pace whenever the scene's reward giver reports a grant.
 */
#include "run/hud/soft_currency_controller.h"

#include "platform/scene/world.h"
#include "platform/text/label.h"
#include "platform/tween/tween.h"
#include "run/loot/i_give_rewards.h"

namespace quenvald {

void SoftCurrencyController::OnInitialized() {
    FindComponent<IGiveRewards>()->OnReward.Subscribe(*this, &SoftCurrencyController::OnReward);
}

void SoftCurrencyController::OnReward(int previous, int granted) {
    const auto show = [this](float amount) { currencyText->SetFormatted("{0:N0}", TruncateToInt(amount)); };
    const auto from = static_cast<float>(previous);
    // A new grant replaces a count still running and starts from its own previous amount: 100 and
    // 50 run from 100 to 150.
    KillTweens(*this);
    show(from);
    TweenNumber(*this, from, from + static_cast<float>(granted), incrementSpeed, show).SetEase(Ease::Linear);
}

}  // namespace quenvald
