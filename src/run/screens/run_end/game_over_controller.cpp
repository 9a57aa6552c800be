/*
 * Writes the sheet's coins, then leaves the offer to ShowResult; `param` must hold a Parameters or
 * the cast throws.
 */
#include "run/screens/run_end/game_over_controller.h"

#include "platform/text/label.h"
#include "run/stats/hero_stats.h"

namespace quenvald {

void GameOverController::OnShow(const std::any& param) {
    rewardCurrency->SetNumber(heroStats->softCurrency);
    ShowResult(std::any_cast<const Parameters&>(param).canWatchAd);
}

}  // namespace quenvald
