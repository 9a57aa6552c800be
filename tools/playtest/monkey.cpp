#include "playtest/monkey.h"

#include <algorithm>

#include "platform/ui/ui.h"
#include "progression/views/currency_controller.h"

namespace quenvald {
namespace {

// Animations block the screen for a while, but no screen stays without a target for this many gestures.
constexpr int LongestDeadEnd = 400;

// The currency bar lies over every pop-up, so its counters do not show that there is a way on.
bool IsCounter(const TapTarget& target) {
    return target.object->FindInParents<CurrencyController>() != nullptr;
}

class Monkey final {
public:
    explicit Monkey(Tester& tester) : _tester(tester), _whim(tester.whim) {}

    void Gesture() {
        const Vec2 place = PickPlace();
        const int roll = _whim.Range(0, 100);
        if (roll < 62) {
            _tester.TapAt(place);
        } else if (roll < 68) {
            _tester.Press(place);
            _tester.Step(_whim.Range(1, 40));
            _tester.Release();
        } else if (roll < 86) {
            const Vec2 end = Anywhere();
            _tester.Drag(place, end, _whim.Range(2, 20));
        } else if (roll < 88) {
            LookAway(place);
        } else {
            _tester.Step(_whim.Range(1, 60));
        }
    }

private:
    Vec2 Anywhere() { return {_whim.Value(), _whim.Value()}; }

    Vec2 PickPlace() {
        const std::vector<TapTarget> targets = App().ui->Survey().TapTargets();
        _gesturesWithoutTarget = std::ranges::all_of(targets, IsCounter) ? _gesturesWithoutTarget + 1 : 0;
        if (_gesturesWithoutTarget > LongestDeadEnd) throw PlayError("nothing can be tapped: " + _tester.Dump());
        return targets.empty() || _whim.Value() < 0.12f ? Anywhere() : Tester::Fraction(_whim.Pick(targets).point);
    }

    // Half of the time with the finger still down.
    void LookAway(Vec2 place) {
        if (_whim.Value() < 0.5f) _tester.Press(place);
        App().SetFocused(false);
        _tester.Step(_whim.Range(1, 10));
        App().SetFocused(true);
        _tester.Step();
    }

    Tester& _tester;
    RandomGenerator& _whim;
    int _gesturesWithoutTarget = 0;
};

}  // namespace

void PlayLikeAMonkey(Tester& tester, int gestures) {
    Monkey monkey(tester);
    for (int gesture = 0; gesture < gestures; ++gesture) {
        monkey.Gesture();
    }
}

}  // namespace quenvald
