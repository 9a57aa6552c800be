/*
 * Declares the builder of the refill pop-up, which returns its controller.
 */
#pragma once

#include "screens/refill/refill_refillable_controller.h"

namespace quenvald {

class DatabaseConfig;

RefillRefillableController& AddRefillPopUp(SceneObject& canvas, const DatabaseConfig& catalog);

}  // namespace quenvald
