#pragma once

#include <string>
#include <utility>
#include <vector>

#include "framework/save/save_records.h"

namespace quenvald {

// The season that the player has joined, the points earned in it and the tiers claimed on its two tracks.
class SeasonProfile final {
public:
    explicit SeasonProfile(SeasonSave_0_1& record) : _content(&record) {}

    SeasonSave_0_1& Content() { return *_content; }
    int SeasonId() const { return _content->seasonId; }
    // The server's time when the player joined it. Empty in saves from before it was noted.
    const std::string& Timestamp() const { return _content->timestamp; }
    // The season whose pass was bought.
    int PremiumSeasonId() const { return _content->premiumSeasonId; }
    int Progress() const { return _content->progress; }
    const std::vector<int>& ClaimedFree() const { return _content->claimedFree; }
    const std::vector<int>& ClaimedPremium() const { return _content->claimedPremium; }

    void AddClaim(int index, bool isPremium) {
        (isPremium ? _content->claimedPremium : _content->claimedFree).push_back(index);
    }

    void ResetClaimed() {
        _content->claimedFree.clear();
        _content->claimedPremium.clear();
    }

    // The end of a season, with what it paid, while the player has not yet closed its pop-up.
    const SeasonEndSave_0_1* UnseenEnd() const { return _content->unseenEnd.isUnseen ? &_content->unseenEnd : nullptr; }
    void SetUnseenEnd(SeasonEndSave_0_1 end) {
        _content->unseenEnd = std::move(end);
        _content->unseenEnd.isUnseen = true;
    }
    void ForgetUnseenEnd() { _content->unseenEnd = {}; }

private:
    SeasonSave_0_1* _content;
};

using ISeasonProfile = const SeasonProfile;

}  // namespace quenvald
