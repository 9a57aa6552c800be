#pragma once

#include "progression/views/currency_animation_controller.h"
#include "progression/views/currency_controller.h"
#include "progression/views/not_enough_currency_controller.h"

namespace quenvald {

class DatabaseConfig;

// The wallet's views on the system canvas. Each starts hidden; build them in this order, which is back to front.
CurrencyController& BuildCurrencyBar(SceneObject& canvas, const DatabaseConfig& catalog);
NotEnoughCurrencyController& BuildNotEnoughCurrencyPopUp(SceneObject& canvas, const DatabaseConfig& catalog);
CurrencyAnimationController& BuildCurrencyFlyIn(SceneObject& canvas);

}  // namespace quenvald
