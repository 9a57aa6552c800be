#pragma once

#include "framework/views/ui_view_controller.h"

namespace quenvald {

// The roster. With one hero there is nothing to choose, so its layout is all there is to it.
class HeroSelectionController final : public UIViewController {};

}  // namespace quenvald
