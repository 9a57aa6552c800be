#pragma once

#include "framework/views/ui_view_controller.h"

namespace quenvald {

// Covers the screen while the store is busy with a purchase.
class PleaseWaitController final : public UIViewController {};

}  // namespace quenvald
