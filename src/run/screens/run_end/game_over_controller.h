#pragma once

#include "run/screens/run_end/run_end_controller.h"

namespace quenvald {

class HeroStats;
class Label;

// Ends a run that was lost.
class GameOverController final : public RunEndController {
public:
    struct Parameters {
        bool canWatchAd = false;
    };

    const HeroStats* heroStats = nullptr;
    Label* rewardCurrency = nullptr;

private:
    void OnShow(const std::any& param) override;
};

}  // namespace quenvald
