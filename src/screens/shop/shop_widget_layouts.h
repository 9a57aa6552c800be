#pragma once

#include <string>

#include "platform/kit/buttons.h"
#include "screens/shop/purchase_confirmation_controller.h"
#include "screens/shop/skinnable_reward_button.h"

// The pieces that the shop shares with the screens that hand out rewards.
namespace quenvald {

// Named "PurchaseConfirmation", with the buttons "Confirm" and "Close". The menu has one, for all of its screens.
PurchaseConfirmationController& AddPurchaseConfirmationPopUp(SceneObject& canvas);

// Its look comes from its skin alone, whether it is interactable or not. kit::ButtonSprite has the faces.
SkinnableRewardButton& AddSkinnableRewardButton(SceneObject& parent, std::string name,
                                                Vec2 size = kit::ButtonSize::Small);

}  // namespace quenvald
