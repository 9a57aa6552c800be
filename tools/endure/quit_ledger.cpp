#include "endure/quit_ledger.h"

#include <fmt/format.h>

#include "framework/catalog/database.h"
#include "framework/context/scene_names.h"
#include "framework/save/save_records.h"
#include "platform/scene/world.h"
#include "platform/text/label.h"
#include "playtest/game_service.h"
#include "playtest/tester.h"
#include "progression/catalog/currency_data.h"
#include "progression/catalog/database_config.h"
#include "progression/catalog/game_data.h"
#include "progression/catalog/gear_data.h"
#include "progression/catalog/talent_data.h"
#include "progression/catalog/weapon_data.h"
#include "progression/gear/gear_registry.h"
#include "progression/profile/player_profile.h"
#include "progression/talents/talent_registry.h"
#include "progression/wallet/player_registry.h"
#include "run/context/base_game_context.h"
#include "run/hero/hero.h"
#include "run/screens/pause/pause_menu_controller.h"
#include "run/screens/revive/pay_to_revive_controller.h"
#include "run/screens/run_end/chapter_complete_controller.h"
#include "run/screens/run_end/game_over_controller.h"
#include "run/stats/hero_stats.h"
#include "screens/tutorials/guided_tutorial_controller.h"
#include "screens/unlocks/unlock_pop_up_controller.h"

namespace quenvald {
namespace {

constexpr float Beat = 0.7f;
constexpr int MostBeatsToMeetAgain = 12;
constexpr int BeatsOfNothing = 3;

bool IsRunScene(const std::string& scene) {
    return scene == SceneNames::Campaign || scene == SceneNames::Endless;
}

bool IsUp(const UIViewController* view) {
    return view && view->IsShown();
}

const BaseGameContext* Run() {
    if (!IsInARun()) return nullptr;
    const BaseGameContext* run = FindComponent<BaseGameContext>();
    return run && run->heroStats && run->hero ? run : nullptr;
}

const UnlockPopUpController* PopUpThatIsUp() {
    const auto* popUp = FindComponent<UnlockPopUpController>();
    return IsUp(popUp) ? popUp : nullptr;
}

const GuidedTutorialController* LessonThatIsUp() {
    for (const GuidedTutorialController* lesson : FindComponents<GuidedTutorialController>()) {
        if (lesson->IsShown()) return lesson;
    }
    return nullptr;
}

std::vector<std::string> LinesOf(const UnlockPopUpController& popUp) {
    std::vector<std::string> lines;
    for (const Label* label : popUp.listParent->FindAllInChildren<Label>()) {
        lines.push_back(label->PlainText());
    }
    return lines;
}

// A lesson that is up has something left to teach while what it teaches is still undone and can be paid for.
bool HasLeftToTeach(const std::string& lesson) {
    const PlayerRegistry& wallet = Service<PlayerRegistry>();
    if (lesson == "LevelUpTutorial") return wallet.GetSelectedHeroLevel() == 1 && wallet.CanUpgradeHero();
    if (lesson == "TalentTutorial") {
        const TalentProgressionDataElement* row = Service<TalentRegistry>().GetCurrentTalentProgression();
        return row && row->level == 0 && wallet.CanConsume(row->currency, row->cost);
    }
    if (lesson == "WeaponTutorial") {
        GearRegistry& gear = Service<GearRegistry>();
        const GearData& bow = *Service<Database>().Current().gameData.defaultWeaponData->gearData;
        IGearProfile* owned = gear.GetGearProfileById(bow.id);
        return owned && gear.GetGearProgression(bow).level == 1 && gear.CanUpgrade(*owned);
    }
    return true;
}

void AddHeld(Ledger& ledger, const std::string& id, long quantity) {
    const DatabaseConfig& catalog = Service<Database>().Current();
    const bool isRefilling =
        std::ranges::any_of(catalog.currencyConfigData.refillables,
                            [&](const RefillableData& refill) { return refill.currencyType->id == id; });
    if (isRefilling) {
        ledger.refilling[id] += quantity;
    } else if (catalog.currencyConfigData.TryGetCurrency(id) || catalog.GetGearById(id)) {
        ledger.held[id] += quantity;
    }
}

void TakeProgress(Ledger& ledger, const PlayerSave_0_5& save) {
    ledger.progress["floors cleared"] = save.lastEndlessFloorCompleted;
    for (std::size_t chapter = 0; chapter < save.chapters.size(); ++chapter) {
        const ChapterSave_0_4& record = save.chapters[chapter];
        ledger.progress[fmt::format("tower {} complete", chapter + 1)] = record.complete ? 1 : 0;
        for (std::size_t difficulty = 0; difficulty < record.difficultySaves.size(); ++difficulty) {
            ledger.progress[fmt::format("best stage of tower {} at difficulty {}", chapter + 1, difficulty + 1)] =
                record.difficultySaves[difficulty].topStage;
        }
    }
}

// Whether the moment of `before` allows this count to have gone up by the next start: an end screen whose count a
// mend may take at the next start rather than at the screen.
bool MayRise(const Ledger& before, const std::string& what, int from, int to) {
    if (to != from + 1) return false;
    if (what == "floors cleared") return before.moment == Moments::FloorCleared;
    return before.moment == Moments::ChapterComplete && what.ends_with("complete");
}

}  // namespace

bool IsInARun() {
    return IsRunScene(TheWorld().SceneName());
}

std::string MomentNow() {
    const std::string& scene = TheWorld().SceneName();
    if (const BaseGameContext* run = Run()) {
        if (IsUp(run->payToReviveController)) return Moments::ReviveOffer;
        if (IsUp(run->gameOverController)) return Moments::GameOver;
        if (IsUp(run->chapterCompleteController)) {
            return scene == SceneNames::Endless ? Moments::FloorCleared : Moments::ChapterComplete;
        }
        if (run->hero->IsDown()) return Moments::Fall;
        if (IsUp(run->pauseMenuController)) return "the pause menu";
        return run->hero->playEnabled ? "a fight" : "a panel between fights";
    }
    if (scene == SceneNames::MainMenu) {
        if (PopUpThatIsUp()) return Moments::UnlockPopUp;
        if (LessonThatIsUp()) return Moments::Lesson;
        return "the menu";
    }
    return "the loading of " + scene;
}

Ledger TakeLedger() {
    Ledger ledger{.moment = MomentNow(), .scene = TheWorld().SceneName()};
    const PlayerSave_0_5& save = Service<PlayerProfile>().Content();
    for (const CurrencySave_0_1& currency : save.currencies) {
        AddHeld(ledger, currency.id, currency.quantity);
    }
    for (const GearSave_0_1& gear : save.gears) {
        AddHeld(ledger, gear.id, gear.count);
    }
    TakeProgress(ledger, save);

    if (const BaseGameContext* run = Run()) {
        const HeroStats& sheet = *run->heroStats;
        AddHeld(ledger, Service<Database>().Current().currencyConfigData.softCurrency->id, sheet.softCurrency);
        for (const RewardInfo& reward : sheet.rewards) {
            AddHeld(ledger, reward.rewardId, reward.quantity);
        }
        ledger.heroHasFallen = run->hero->IsDown() || IsUp(run->payToReviveController) || IsUp(run->gameOverController);
        ledger.hp = sheet.hp;
        ledger.revives = sheet.reviveCount;
    } else if (save.gameSession.isActive) {
        // A run that the menu is about to resume: its bank is in the save.
        AddHeld(ledger, Service<Database>().Current().currencyConfigData.softCurrency->id,
                save.gameSession.softCurrency);
        for (const RewardSave_0_1& reward : save.gameSession.rewards) {
            AddHeld(ledger, reward.rewardId, reward.quantity);
        }
    }

    if (const UnlockPopUpController* popUp = PopUpThatIsUp()) ledger.popUp = LinesOf(*popUp);
    if (const GuidedTutorialController* lesson = LessonThatIsUp()) {
        if (HasLeftToTeach(lesson->Object().name)) ledger.lesson = lesson->Object().name;
    }
    return ledger;
}

void CompareLedgers(const Ledger& before, const Ledger& after, bool metDeath) {
    const std::string quit = fmt::format("{} at {} ({})", before.stop, before.moment, before.scene);

    std::map<std::string, long> all = before.held;
    all.insert(after.held.begin(), after.held.end());
    for (const auto& [id, unused] : all) {
        const long was = before.held.contains(id) ? before.held.at(id) : 0;
        const long is = after.held.contains(id) ? after.held.at(id) : 0;
        if (is < was) throw PlayError(fmt::format("{} lost {} {}", quit, was - is, id));
        if (is > was) throw PlayError(fmt::format("{} paid {} {} twice", quit, is - was, id));
    }
    for (const auto& [id, was] : before.refilling) {
        const long is = after.refilling.contains(id) ? after.refilling.at(id) : 0;
        if (is < was) throw PlayError(fmt::format("{} took {} {} again", quit, was - is, id));
    }

    for (const auto& [what, was] : before.progress) {
        const int is = after.progress.contains(what) ? after.progress.at(what) : 0;
        if (is < was) throw PlayError(fmt::format("{} undid progress: {} went from {} to {}", quit, what, was, is));
        if (is > was && !MayRise(before, what, was, is)) {
            throw PlayError(fmt::format("{} raised {} from {} to {} with nothing paid for it", quit, what, was, is));
        }
    }

    // The same run, back in its scene: the campaign's, since an endless floor is never resumed.
    if (before.heroHasFallen && after.scene == before.scene && IsRunScene(after.scene)) {
        if (!metDeath) {
            throw PlayError(fmt::format("{} brought the fallen hero back to its feet, with {} hit points, at {}", quit,
                                        after.hp, after.moment));
        }
        if (after.revives < before.revives) {
            throw PlayError(fmt::format("{} gave back {} revives", quit, before.revives - after.revives));
        }
    }
}

void MeetAgain(Tester& tester, const Ledger& before) {
    bool popUpMet = before.popUp.empty();
    bool lessonMet = before.lesson.empty();
    for (int beat = 0, idle = 0; beat < MostBeatsToMeetAgain && !(popUpMet && lessonMet) && idle < BeatsOfNothing;
         ++beat) {
        tester.Wait(Beat);
        const GuidedTutorialController* lesson = LessonThatIsUp();
        if (lesson && lesson->Object().name == before.lesson) lessonMet = true;
        const UnlockPopUpController* popUp = PopUpThatIsUp();
        if (popUp && LinesOf(*popUp) == before.popUp) popUpMet = true;
        idle = popUp || lesson ? 0 : idle + 1;
        // Another pop-up may come first, and a lesson comes when the pop-up before it closes.
        const bool owesMore = !popUpMet || !lessonMet;
        if (popUp && owesMore && tester.CanTap("Unlocks//Continue")) tester.Tap("Unlocks//Continue");
    }
    if (!popUpMet) {
        throw PlayError(fmt::format("{} at {} lost it for good: \"{}\"", before.stop, Moments::UnlockPopUp,
                                    fmt::join(before.popUp, ", ")));
    }
    if (!lessonMet) {
        throw PlayError(fmt::format("{} during the lesson {} lost it for good", before.stop, before.lesson));
    }
}

}  // namespace quenvald
