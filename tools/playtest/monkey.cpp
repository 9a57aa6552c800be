#include "playtest/monkey.h"

#include <fmt/core.h>

#include "framework/catalog/database.h"
#include "framework/context/scene_names.h"
#include "platform/ui/ui.h"
#include "playtest/bot/bot.h"
#include "playtest/game_service.h"
#include "progression/catalog/currency_data.h"
#include "progression/catalog/database_config.h"
#include "progression/catalog/gear_data.h"
#include "progression/profile/player_profile.h"
#include "progression/views/currency_controller.h"

namespace quenvald {
namespace {

// Animations block the screen for a while, but none offers the same choices for this many gestures.
constexpr int LongestDeadEnd = 400;
constexpr int ShortStay = 10;
constexpr float SecondsOfHelp = 60;

void CheckBalances() {
    if (TheWorld().SceneName() == SceneNames::Boot) return;
    const auto check = [](const std::string& id, const auto* record, auto balance) {
        if (record && record->*balance < 0) throw PlayError(fmt::format("the player has {} {}", record->*balance, id));
    };
    const DatabaseConfig& catalog = Service<Database>().Current();
    PlayerSave_0_5& save = Service<PlayerProfile>().Content();
    for (const CurrencyTypeData* currency : catalog.currencies) {
        check(currency->id, FindProfile(save.currencies, currency->id), &CurrencySave_0_1::quantity);
    }
    for (const GearData* gear : catalog.gears) {
        check(gear->id, FindProfile(save.gears, gear->id), &GearSave_0_1::count);
    }
}

}  // namespace

void Monkey::Gesture() {
    const std::vector<TapTarget> targets = App().ui->Survey().TapTargets();
    // In a fight nearly all that reacts is the pause button, and the fight is elsewhere.
    const bool isFighting = targets.size() <= 2 && TheWorld().SceneName() != SceneNames::MainMenu;
    const bool aims = !targets.empty() && _whim.Value() < (isFighting ? 0.1f : 0.88f);
    const Vec2 place = aims ? Aim(targets) : Anywhere();
    WatchForDeadEnd(targets);
    Act(place);
    CheckBalances();
}

void Monkey::Play(int gestures) {
    for (int gesture = 0; gesture < gestures; ++gesture) {
        Gesture();
    }
}

bool Monkey::IsGettingOn() const {
    return _gesturesWithSameChoices < ShortStay;
}

void Monkey::Act(Vec2 place) {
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

// The less familiar of two, or it would spend its life among the buttons that are always there.
Vec2 Monkey::Aim(const std::vector<TapTarget>& targets) {
    const TapTarget& one = _whim.Pick(targets);
    const TapTarget& other = _whim.Pick(targets);
    const TapTarget& choice = _timesAimedAt[one.object->Path()] <= _timesAimedAt[other.object->Path()] ? one : other;
    ++_timesAimedAt[choice.object->Path()];
    return Tester::Fraction(choice.point);
}

Vec2 Monkey::Anywhere() {
    return {_whim.Value(), _whim.Value()};
}

// Half of the time with the finger still down.
void Monkey::LookAway(Vec2 place) {
    if (_whim.Value() < 0.5f) _tester.Press(place);
    App().SetFocused(false);
    _tester.Step(_whim.Range(1, 10));
    App().SetFocused(true);
    _tester.Step();
}

void Monkey::WatchForDeadEnd(const std::vector<TapTarget>& targets) {
    std::string choices;
    for (const TapTarget& target : targets) {
        // The currency bar lies over every pop-up, so its counters do not show that there is a way on.
        if (!target.object->FindInParents<CurrencyController>()) choices += target.object->name;
    }
    _gesturesWithSameChoices = choices == _choices ? _gesturesWithSameChoices + 1 : 0;
    _choices = std::move(choices);

    // The way on from a fight may take more skill than a monkey has.
    if (_gesturesWithSameChoices == LongestDeadEnd / 2) {
        const BotReport help = Autoplay(_tester, {.seconds = SecondsOfHelp});
        if (help.fights.size() > 1) _gesturesWithSameChoices = 0;
    }
    if (_gesturesWithSameChoices > LongestDeadEnd) throw PlayError("there is no way on from " + _tester.Dump());
}

}  // namespace quenvald
