#pragma once

#include <map>
#include <string>
#include <vector>

#include "playtest/tester.h"

namespace quenvald {

struct TapTarget;

// Makes random gestures, mostly on things that react. A gesture throws a PlayError at a screen that offers no way on,
// and when the player is left with less than nothing of something.
class Monkey final {
public:
    explicit Monkey(Tester& tester) : _tester(tester), _whim(tester.whim) {}

    void Gesture();
    void Play(int gestures);

    // Whether the screen has changed of late. While it has not, a restart might hide a dead end.
    bool IsGettingOn() const;

private:
    void Act(Vec2 place);
    Vec2 Aim(const std::vector<TapTarget>& targets);
    Vec2 Anywhere();
    void LookAway(Vec2 place);
    void WatchForDeadEnd(const std::vector<TapTarget>& targets);

    Tester& _tester;
    RandomGenerator& _whim;
    std::map<std::string, int> _timesAimedAt;
    // The names of all that could be tapped at the last gesture.
    std::string _choices;
    int _gesturesWithSameChoices = 0;
};

}  // namespace quenvald
