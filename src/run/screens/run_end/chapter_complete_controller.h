#pragma once

#include "run/screens/run_end/run_end_controller.h"

namespace quenvald {

// Ends a run that was won: a chapter of the campaign, or an endless floor.
class ChapterCompleteController final : public RunEndController {
public:
    struct Parameters {
        bool canWatchAdd = false;
    };

private:
    void OnShow(const std::any& param) override { ShowResult(std::any_cast<const Parameters&>(param).canWatchAdd); }
};

}  // namespace quenvald
