/*
 * Plays one chapter until it is won and reports what that took. WinChapter steps past the boot
 * scene and hands over to Campaigner, whose Win repeats Climb. From the menu, a climb runs
 * errands, plays adventure floors, waits for energy and enters the tower; then the bot plays the
 * run. If a run is on already, the preparations are skipped. The report is filled in along the
 * way, and the figures about the hero and the winning run are overwritten at each climb.
 */
#include "playtest/bot/career.h"

#include <nlohmann/json.hpp>

#include "framework/catalog/database.h"
#include "framework/context/scene_names.h"
#include "platform/storage/json.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/errands.h"
#include "playtest/game_service.h"
#include "progression/catalog/chapter_data.h"
#include "progression/catalog/currency_data.h"
#include "progression/catalog/database_config.h"
#include "progression/catalog/endless_floor_data.h"
#include "progression/chapters/chapter_registry.h"
#include "progression/gear/gear_registry.h"
#include "progression/wallet/player_registry.h"

namespace quenvald {
namespace {

constexpr int MostTries = 20;
constexpr float SecondsOfAMinute = 60;

class Campaigner final {
public:
    Campaigner(Tester& tester, int chapter, int difficulty)
        : _tester(tester), _errands(tester), _chapter(chapter), _difficulty(difficulty) {
        // The chapter is looked up before the difficulty is checked, since the range depends on
        // how many difficulties it has.
        const ChapterData* data = Service<ChapterRegistry>().GetChapterAtIndex(chapter);
        if (!data || difficulty < 0 || difficulty >= std::ssize(data->difficulties)) {
            throw PlayError("there is no such chapter or difficulty");
        }
        _price = &data->difficulties[difficulty];
        _report.chapter = data->id;
        // Energy() reads its currency through _price, which must be set by now. This is the amount
        // before any climb, and NoteTheHero lowers it.
        _report.leastEnergy = Energy();
    }

    ChapterReport Win() {
        const DateTime start = _tester.clock.now;
        while (!Climb()) {
            // Tries() is the number of lost climbs plus one, so the twentieth loss makes it 21 and
            // gives up.
            if (_report.Tries() > MostTries) throw PlayError("out of reach: " + _report.ToJson());
        }
        const auto seconds = static_cast<float>((_tester.clock.now - start).TotalSeconds());
        // Waiting moves the same clock, so it is taken off: 3900 seconds are 65 minutes, and with
        // 20 of them waited 45 were played.
        _report.minutesPlayed = seconds / SecondsOfAMinute - _report.minutesWaited;
        _report.tutorials = _errands.TutorialsFollowed();
        return _report;
    }

private:
    bool Climb() {
        // A new player is in a run already, and a tutorial's hand may begin one.
        _errands.Settle();
        if (TheWorld().SceneName() == SceneNames::MainMenu) {
            _errands.RunAll();
            Adventure();
            WaitForEnergy();
            EnterTower();
        }
        // Noted after the entry has been paid for and before the run, so the energy is what was
        // left and the gear is what the hero climbs with.
        NoteTheHero();

        const BotReport run = Autoplay(_tester);
        // A climb must end in the menu with at least one fight behind it, and the next line relies
        // on that fight to name the stage.
        if (run.stop != BotReport::Stop::InMenu || run.fights.empty()) throw PlayError("stuck: " + run.ToJson());
        if (!run.won) _report.lostAt.push_back(run.fights.back().stage);
        _report.minutesOfTheWin = run.seconds / SecondsOfAMinute;
        _report.hits = run.Hits();
        return run.won;
    }

    // Until the apples are gone or a floor is lost.
    void Adventure() {
        const int triedBefore = _report.floorsTried;
        // The lost floor is counted as well, because the count goes up before the loop looks at
        // the result. Whether another floor can be paid for is asked anew each time.
        for (bool won = true; won && CanPlayAFloor(); ++_report.floorsTried) {
            _errands.Visit({"TowerNav", "AdventureTab", "PlayFloor"});
            won = Autoplay(_tester).won;
            _errands.Settle();
        }
        // The floors may have brought something to claim or spend before the climb.
        if (_report.floorsTried > triedBefore) _errands.RunAll();
    }

    bool CanPlayAFloor() const {
        const auto& floors = Service<Database>().Current().endlessFloorProgressionData.list;
        // The last floor completed serves as the index of the next: after 3 floors, entry 3 is the
        // fourth. Once it reaches the size of the list no floor is left, and the check keeps the
        // lookups below within range.
        const int next = _wallet.PlayerProfile().LastEndlessFloorCompleted();
        return _wallet.PlayerProfile().HasUnlockedAdventure() && next < std::ssize(floors) &&
               _wallet.CanConsume(floors[next].currency, floors[next].cost);
    }

    void WaitForEnergy() {
        // Moves the clocks a minute at a time and settles the menu after each. It ends only if the
        // passing time refills the energy.
        while (Energy() < _price->cost) {
            _tester.AdvanceClocks(TimeSpan::FromSeconds(SecondsOfAMinute));
            ++_report.minutesWaited;
            _errands.Settle();
        }
    }

    void EnterTower() {
        _errands.Visit({"TowerNav", "CampaignTab"});
        // With 10 chapters it taps back 9 times, which reaches the first tower from any other, and
        // then forward to the wanted one. So it need not know which tower was showing, but further
        // taps at the first must leave it there.
        for (auto towers = Service<ChapterRegistry>().GetAllChapters().size(); towers > 1; --towers) {
            _tester.Tap("PreviousTower");
        }
        for (int tower = 0; tower < _chapter; ++tower) {
            _tester.Tap("NextTower");
        }
        _errands.ChooseDifficulty("Home", _difficulty);
        _errands.Visit({"Home/Play"});
    }

    void NoteTheHero() {
        _report.leastEnergy = std::min(_report.leastEnergy, Energy());
        _report.heroLevel = _wallet.GetSelectedHeroLevel();
        _report.talentRolls = _wallet.PlayerProfile().TalentUpgradeCount();
        // Filled afresh for each climb, or the gear of earlier climbs would pile up.
        _report.gear.clear();
        for (const IGearProfile* item : Service<GearRegistry>().EquippedGearProfiles()) {
            _report.gear.push_back(item->id);
        }
    }

    int Energy() const { return _wallet.PlayerProfile().GetCurrency(_price->costCurrencyType->id); }

    Tester& _tester;
    Errands _errands;
    const PlayerRegistry& _wallet = Service<PlayerRegistry>();
    int _chapter;
    int _difficulty;
    // Points into the chapter's data, which must outlive this object.
    const DifficultyData* _price = nullptr;
    ChapterReport _report;
};

}  // namespace

std::string ChapterReport::ToJson() const {
    // 12.34 minutes become 123 tenths and then 12.3. Dividing as a double keeps the tail of digits
    // that a float would show out of the JSON.
    const auto tenths = [](float minutes) { return RoundToInt(minutes * 10) / 10.0; };
    return DumpJson({{"chapter", chapter},
                     {"tries", Tries()},
                     {"lostAt", lostAt},
                     {"minutes", tenths(minutesPlayed)},
                     {"waited", tenths(minutesWaited)},
                     {"leastEnergy", leastEnergy},
                     {"floors", floorsTried},
                     {"tutorials", tutorials},
                     {"winMinutes", tenths(minutesOfTheWin)},
                     {"hits", hits},
                     {"level", heroLevel},
                     {"rolls", talentRolls},
                     {"gear", gear}});
}

ChapterReport WinChapter(Tester& tester, int chapter, int difficulty) {
    while (TheWorld().SceneName() == SceneNames::Boot) {
        tester.Step();
    }
    return Campaigner(tester, chapter, difficulty).Win();
}

}  // namespace quenvald
