#pragma once

namespace quenvald {

class SeasonConfigData;
class SeasonRegistry;

// How far the player is on the way from one tier to the next. At the top of the track it is the last goal, in full.
struct TierProgress {
    // How many tiers are reached.
    int level = 0;
    bool isAtTop = false;
    int points = 0;
    int goal = 0;

    static TierProgress Of(const SeasonRegistry& registry, const SeasonConfigData& config);

    int Remaining() const { return goal - points; }
    float Share() const { return isAtTop ? 1 : static_cast<float>(points) / static_cast<float>(goal); }

    bool operator==(const TierProgress&) const = default;
};

}  // namespace quenvald
