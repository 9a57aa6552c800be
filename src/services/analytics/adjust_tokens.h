#pragma once

#include <string>

namespace quenvald {

class RecordReader;

// The names that our account with the attribution service has issued for its events.
struct AdjustTokens {
    std::string FirstTimeChapterStarted;
    std::string FirstTimeChapter1Complete;
    std::string FirstTimeChapterComplete;
    std::string Revive;
    std::string HeroUpgrade;
    std::string TalentUpgrade;
    std::string GearUpgrade;
    std::string RareChestOpened;
    std::string CommonChestOpened;
    std::string ChestOpened;

    void Read(RecordReader& in);
};

}  // namespace quenvald
