#pragma once

#include "platform/core/random.h"
#include "playtest/bot/eyes.h"

namespace quenvald {

// How fast the bot's finger travels, in arena units a second.
inline constexpr float FingerSpeed = 520;

// Decides where to stand: out of the way of whatever comes down within the second, and if possible under an enemy. It
// errs as people do. It misjudges speeds, keeps only the most pressing dangers in mind, and now and then is so intent
// on aiming that it notices a danger only at the last moment.
class Tactics final {
public:
    explicit Tactics(RandomGenerator& whim) : _whim(whim) {}

    // Once for each glance.
    float ChoosePlace(const Glance& glance, const Rect& hero);

private:
    // How many seconds ahead it thinks this time.
    float Attend();

    RandomGenerator& _whim;
    float _lastChoice = 0;
    int _intentGlancesLeft = 0;
};

}  // namespace quenvald
