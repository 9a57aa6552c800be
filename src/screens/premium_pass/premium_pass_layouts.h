#pragma once

#include <string>

#include "screens/premium_pass/premium_pass_benefits_controller.h"
#include "screens/premium_pass/premium_pass_controller.h"
#include "screens/premium_pass/season_cooldown_controller.h"

// All of these start hidden, and the button of each is named "BuyPass".
namespace quenvald {

// Both panels are as wide as their column, which closes the gap when they hide.
// The shop's: the pass, what it gives, the season's clock and the price.
PremiumPassController& AddPremiumPassPanel(SceneObject& column, std::string name);
// The season track's: one line with the pass and the price.
inline constexpr float PremiumPassStripHeight = 116;
PremiumPassController& AddPremiumPassStrip(SceneObject& column, std::string name);

// Named "PassBenefits".
PremiumPassBenefitsController& AddPremiumPassBenefitsPopUp(SceneObject& canvas);

// Named "SeasonCooldown". Add it after the page's content, which it covers.
SeasonCooldownController& AddSeasonCooldownCover(SceneObject& page);

}  // namespace quenvald
