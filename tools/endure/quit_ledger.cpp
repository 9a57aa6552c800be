/*
 * Takes a snapshot of what the player holds, has reached and sees, and compares two of them around
 * a quit, a resume or a way out of a run. TakeLedger joins the profile's save with the sheet of
 * the run that is up, or with the bank of a run still waiting in the save, so that moving loot
 * from run to wallet does not look like a change. The Compare functions throw a PlayError at the
 * first difference that the rules do not allow. MeetAgain does the same for pop-ups and lessons,
 * but by playing on until they show. LedgerStamp is a cheap number for noticing that something has
 * changed.
 */
#include "endure/quit_ledger.h"

#include <fmt/format.h>

#include "framework/catalog/database.h"
#include "framework/context/scene_names.h"
#include "framework/network_time/network_time_manager.h"
#include "framework/save/save_records.h"
#include "framework/utilities/time_utils.h"
#include "platform/kit/ad_placeholder.h"
#include "platform/scene/world.h"
#include "platform/text/label.h"
#include "playtest/game_service.h"
#include "playtest/tester.h"
#include "progression/catalog/ability_data.h"
#include "progression/catalog/currency_data.h"
#include "progression/catalog/daily_quest_data.h"
#include "progression/catalog/database_config.h"
#include "progression/catalog/game_data.h"
#include "progression/catalog/gear_data.h"
#include "progression/catalog/quest_objective_data.h"
#include "progression/catalog/season_data.h"
#include "progression/catalog/unlock_data.h"
#include "progression/profile/player_profile.h"
#include "progression/quests/daily_quest_registry.h"
#include "progression/rewards/unlock_manager.h"
#include "progression/seasons/season_registry.h"
#include "progression/wallet/player_registry.h"
#include "run/context/base_game_context.h"
#include "run/hero/hero.h"
#include "run/screens/pause/pause_menu_controller.h"
#include "run/screens/revive/pay_to_revive_controller.h"
#include "run/screens/run_end/chapter_complete_controller.h"
#include "run/screens/run_end/game_over_controller.h"
#include "run/stats/hero_stats.h"
#include "screens/season/season_complete_controller.h"
#include "screens/tutorials/guided_tutorial_controller.h"
#include "screens/unlocks/unlock_pop_up_controller.h"

namespace quenvald {
namespace {

constexpr float Beat = 0.7f;
// Twelve beats of 0.7 make at most 8.4 seconds of waiting, and three beats in a row with nothing
// up, 2.1 seconds, end it sooner.
constexpr int MostBeatsToMeetAgain = 12;
constexpr int BeatsOfNothing = 3;
// Marks the day's objectives that count the gear collected.
const std::string GearCollected = "gear collected: ";

bool IsRunScene(const std::string& scene) {
    return scene == SceneNames::Campaign || scene == SceneNames::Endless;
}

// Takes null as not up, so callers can hand over the result of a search or a run's controller
// unchecked.
bool IsUp(const UIViewController* view) {
    return view && view->IsShown();
}

// A run counts only once its scene, context, stats and hero are all there. Callers rely on this
// and use heroStats and hero without asking.
const BaseGameContext* Run() {
    if (!IsInARun()) return nullptr;
    const BaseGameContext* run = FindComponent<BaseGameContext>();
    return run && run->heroStats && run->hero ? run : nullptr;
}

const UnlockPopUpController* UnlockPopUpThatIsUp() {
    const auto* popUp = FindComponent<UnlockPopUpController>();
    return IsUp(popUp) ? popUp : nullptr;
}

const SeasonCompleteController* SeasonPopUpThatIsUp() {
    const auto* popUp = FindComponent<SeasonCompleteController>();
    return IsUp(popUp) ? popUp : nullptr;
}

const GuidedTutorialController* LessonThatIsUp() {
    for (const GuidedTutorialController* lesson : FindComponents<GuidedTutorialController>()) {
        if (lesson->IsShown()) return lesson;
    }
    return nullptr;
}

bool IsAdvertisementUp() {
    for (const auto* ad : FindComponents<kit::AdPlaceholder>()) {
        if (ad->IsActiveAndEnabled()) return true;
    }
    return false;
}

// Labels that are hidden are left out. The order of the lines matters, since MeetAgain compares
// the whole list.
std::vector<std::string> LinesUnder(const SceneObject& parent) {
    std::vector<std::string> lines;
    for (const Label* label : parent.FindAllInChildren<Label>()) {
        if (label->Object().IsActiveInHierarchy()) lines.push_back(label->PlainText());
    }
    return lines;
}

// The pop-up that is up, by its name, and what it lists. A season's pop-up lists its number and the rewards, and
// leaves out the countdown, which the clock moves on.
std::pair<std::string, std::vector<std::string>> PopUpNow() {
    // If both pop-ups are up, this one is reported and the season's is not; PopUpsUp counts both.
    if (const UnlockPopUpController* popUp = UnlockPopUpThatIsUp()) {
        return {"Unlocks", LinesUnder(*popUp->listParent)};
    }
    if (const SeasonCompleteController* popUp = SeasonPopUpThatIsUp()) {
        std::vector<std::string> lines{popUp->seasonNumberText->PlainText()};
        for (std::string& line : LinesUnder(*popUp->container)) {
            lines.push_back(std::move(line));
        }
        return {"SeasonComplete", lines};
    }
    return {};
}

// Sorts a quantity by its id: currencies that refill go apart, because time may raise them, other
// known currencies and gear are held, and an id the catalog does not know is dropped. Quantities
// add up, so 100 in the wallet and 30 in the run make 130, the same as 130 after banking.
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
    // Always written, even at zero, which CompareWayOut needs when it looks this key up with at().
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

void TakeLevels(Ledger& ledger, const PlayerSave_0_5& save) {
    ledger.levels["talent rolls"] = save.talentUpgradeCount;
    for (const HeroSave_0_3& hero : save.heroes) {
        ledger.levels[fmt::format("the level of {}", hero.heroId)] = hero.level;
    }
    for (const TalentSave_0_3& talent : save.talents) {
        ledger.levels[fmt::format("the talent {}", talent.talentId)] = talent.level;
    }
    for (const ChestSave_0_1& chest : save.chests) {
        ledger.timers[fmt::format("the free chest {}", chest.id)] = chest.lastTimestamp;
    }
    for (const RefillableSave_0_1& clock : save.refillables) {
        // Kept apart from the timers, since a refill moves its clock on. RefillSince reads it to
        // work out how much may have come back.
        ledger.refillClocks[clock.id] = clock.lastRefillTimestamp;
    }
    for (const FreeRewardSave_0_1& free : save.freeRewards) {
        // CompareLedgers cuts this text at \" x\" to get the timestamp back, so the two must
        // change together.
        ledger.timers[fmt::format("the free offer {}", free.id)] =
            fmt::format("{} x{}", free.lastTimestamp, free.usedCount);
    }
}

void TakeDay(Ledger& ledger, const PlayerSave_0_5& save) {
    const DailyQuestSave_0_1& day = save.dailyQuest;
    ledger.questDay = day.timestamp;
    // Loot still to be collected will raise the gear counts at the next start, so CompareLedgers
    // then leaves those counts out.
    ledger.owesLoot = !save.endlessRewards.empty() || IsInARun();
    ledger.quests["the day's points"] = day.progress;
    const DatabaseConfig& catalog = Service<Database>().Current();
    for (const QuestObjectiveSave_0_1& objective : day.questObjectives) {
        const auto* kind = catalog.assetManager.GetAsset<QuestObjectiveData>(objective.id);
        const bool isGear = dynamic_cast<const GearCollectQuestObjectiveData*>(kind) != nullptr;
        // Only the count gets the prefix. The claimed mark below keeps its plain key and is
        // compared even when loot is owed. An objective whose asset is not found counts as an
        // ordinary one.
        ledger.quests[(isGear ? GearCollected : "") + objective.id] = objective.count;
        ledger.quests[objective.id + " claimed"] = objective.claimed ? 1 : 0;
    }
    for (std::size_t chest = 0; chest < day.claimedRewards.size(); ++chest) {
        ledger.quests[fmt::format("the day's chest {}", chest + 1)] = day.claimedRewards[chest] ? 1 : 0;
    }
    // By the device's clock, which the ordeal keeps with the server's, since a return may come before the server has
    // answered.
    ledger.questDayIsOver = Service<DailyQuestRegistry>().GetRemainingTime(TimeUtils::Now()) <= TimeSpan{};

    ledger.season = save.season.seasonId;
    ledger.seasonIsOpen =
        Service<UnlockManager>().HasRequirements(Service<Database>().Current().unlockData.seasonRequirement);
}

// Adds what the run has earned to the wallet already in the ledger, then notes the state that a
// resumed run is measured against.
void TakeRun(Ledger& ledger, const BaseGameContext& run, const PlayerSave_0_5& save) {
    const HeroStats& sheet = *run.heroStats;
    AddHeld(ledger, Service<Database>().Current().currencyConfigData.softCurrency->id, sheet.softCurrency);
    for (const RewardInfo& reward : sheet.rewards) {
        AddHeld(ledger, reward.rewardId, reward.quantity);
    }
    // The fall lasts through the offer to revive and the game over screen, whatever the hero
    // itself reports by then.
    ledger.heroHasFallen = run.hero->IsDown() || IsUp(run.payToReviveController) || IsUp(run.gameOverController);
    const bool isWon = IsUp(run.chapterCompleteController);
    // Only a campaign run can go on, with its hero standing and the run not yet won. It also needs
    // a session active in the save or a revive already used; a run with neither is not expected
    // back.
    ledger.climbGoesOn = TheWorld().SceneName() == SceneNames::Campaign && !ledger.heroHasFallen && !isWon &&
                         (save.gameSession.isActive || sheet.reviveCount > 0);
    ledger.hp = sheet.hp;
    // Kept beside the live hit points because a resume starts from the save, which may be behind
    // the fight.
    ledger.savedHp = save.gameSession.hp;
    ledger.revives = sheet.reviveCount;
    // Counted from 1, for the message of a climb that ended.
    ledger.stage = sheet.stageIndex + 1;
    for (const auto& [ability, count] : sheet.acquiredAbilities) {
        ledger.abilities[ability->id] = count;
    }
}

// A currency that refills may have risen by the steps that the clock has brought since its last one.
long RefillSince(const Ledger& before, const Ledger& after, const std::string& id) {
    const RefillableData* rule = Service<Database>().Current().currencyConfigData.GetRefillable(id);
    const auto stamp = before.refillClocks.find(id);
    // Without a rule, a clock or a readable timestamp no refill is granted, and any rise then
    // counts as given back.
    if (!rule || stamp == before.refillClocks.end() || !TimeUtils::IsTimestamp(stamp->second)) return 0;
    const double minutes = (after.when - TimeUtils::GetDateFromFormattedTimestamp(stamp->second)).TotalMinutes();
    // Only whole steps count: at 1 per 5 minutes, 12 minutes give 12 / 5 = 2.4, so 2. A clock that
    // went backwards gives 0.
    return static_cast<long>(rule->refillValue) * static_cast<long>(std::max(minutes, 0.0) / rule->refillInterval);
}

// Compares two maps over the keys of both. A missing key stands for the default value, so a count
// of 0 and no entry at all are the same, while an entry that vanishes with a count of 3 is a
// change.
template <class Value>
void ExpectSame(const std::string& quit, const std::string& what, const std::map<std::string, Value>& before,
                const std::map<std::string, Value>& after) {
    // Only the keys of this union matter; insert keeps the earlier value where both have one, and
    // the loop looks the values up again.
    std::map<std::string, Value> all = before;
    all.insert(after.begin(), after.end());
    for (const auto& [key, unused] : all) {
        const Value was = before.contains(key) ? before.at(key) : Value{};
        const Value is = after.contains(key) ? after.at(key) : Value{};
        if (was != is) throw PlayError(fmt::format("{} changed {}: {} went from {} to {}", quit, what, key, was, is));
    }
}

// Begins every message with how, when and where the player left. TakeLedger does not fill in
// `stop`, so that word is up to the caller.
std::string Quit(const Ledger& before) {
    return fmt::format("{} at {} ({})", before.stop, before.moment, before.scene);
}

}  // namespace

bool IsInARun() {
    return IsRunScene(TheWorld().SceneName());
}

// Stricter than IsInARun, which is already true while the run's scene has no hero or stats yet.
bool IsARunUp() {
    return Run() != nullptr;
}

std::string MomentNow() {
    const std::string& scene = TheWorld().SceneName();
    // The order of these tests decides the name. An advertisement covers whatever lies below it,
    // and the screens after a fall come before the fall itself, since the hero may still be down
    // behind them.
    if (IsAdvertisementUp()) return Moments::Advertisement;
    if (const BaseGameContext* run = Run()) {
        if (IsUp(run->payToReviveController)) return Moments::ReviveOffer;
        if (IsUp(run->gameOverController)) return Moments::GameOver;
        if (IsUp(run->chapterCompleteController)) {
            // One controller closes both kinds of run, so the scene tells a cleared floor from a
            // complete chapter.
            return scene == SceneNames::Endless ? Moments::FloorCleared : Moments::ChapterComplete;
        }
        if (run->hero->IsDown()) return Moments::Fall;
        if (IsUp(run->pauseMenuController)) return "the pause menu";
        return run->hero->playEnabled ? "a fight" : "a panel between fights";
    }
    if (scene == SceneNames::MainMenu) {
        if (UnlockPopUpThatIsUp()) return Moments::UnlockPopUp;
        if (SeasonPopUpThatIsUp()) return Moments::SeasonPopUp;
        if (LessonThatIsUp()) return Moments::Lesson;
        return "the menu";
    }
    // Also reached in a run's scene as long as Run() finds no complete run there.
    return "the loading of " + scene;
}

int PopUpsUp() {
    return (UnlockPopUpThatIsUp() ? 1 : 0) + (SeasonPopUpThatIsUp() ? 1 : 0);
}

Ledger TakeLedger() {
    Ledger ledger{.moment = MomentNow(), .scene = TheWorld().SceneName(), .when = TimeUtils::Now()};
    const PlayerSave_0_5& save = Service<PlayerProfile>().Content();
    for (const CurrencySave_0_1& currency : save.currencies) {
        AddHeld(ledger, currency.id, currency.quantity);
    }
    for (const GearSave_0_1& gear : save.gears) {
        AddHeld(ledger, gear.id, gear.count);
    }
    TakeProgress(ledger, save);
    TakeLevels(ledger, save);
    TakeDay(ledger, save);

    if (const BaseGameContext* run = Run()) {
        TakeRun(ledger, *run, save);
    } else if (save.gameSession.isActive) {
        // A run that the menu is about to resume: its bank is in the save.
        AddHeld(ledger, Service<Database>().Current().currencyConfigData.softCurrency->id,
                save.gameSession.softCurrency);
        for (const RewardSave_0_1& reward : save.gameSession.rewards) {
            AddHeld(ledger, reward.rewardId, reward.quantity);
        }
    }

    std::tie(ledger.popUpName, ledger.popUp) = PopUpNow();
    // Noted only while the lesson is on screen. One that the save names but nobody sees is not
    // owed by the next start.
    if (LessonThatIsUp()) ledger.lesson = save.tutorialInProgress;
    return ledger;
}

std::size_t LedgerStamp() {
    std::size_t stamp = 0;
    // Each value shifts the earlier ones, so order counts: 2 then 3 gives 2 * 1000003 + 3 =
    // 2000009, but 3 then 2 gives 3000011. Overflow just wraps, as the type is unsigned. Two
    // different stamps prove a change; two equal ones do not quite prove the lack of one.
    const auto add = [&stamp](long value) { stamp = stamp * 1000003 + static_cast<std::size_t>(value); };
    const PlayerSave_0_5& save = Service<PlayerProfile>().Content();
    for (const CurrencySave_0_1& currency : save.currencies) {
        add(currency.quantity);
    }
    for (const GearSave_0_1& gear : save.gears) {
        add(gear.count);
    }
    for (const RewardSave_0_1& reward : save.endlessRewards) {
        add(reward.quantity);
    }
    add(save.gameSession.isActive);
    add(save.gameSession.softCurrency);
    // Only the number of rewards enters here, so a changed quantity in the saved session does not
    // show.
    add(static_cast<long>(save.gameSession.rewards.size()));
    add(save.lastEndlessFloorCompleted);
    for (const ChapterSave_0_4& chapter : save.chapters) {
        add(chapter.complete);
        for (const ChapterDifficultySave_0_1& difficulty : chapter.difficultySaves) {
            add(difficulty.topStage);
        }
    }
    add(save.season.seasonId);
    for (const QuestObjectiveSave_0_1& objective : save.dailyQuest.questObjectives) {
        add(objective.count);
    }
    add(save.dailyQuest.progress);
    // std::hash promises the same result only within one execution, so stamps must not be stored
    // and compared by another process.
    add(static_cast<long>(std::hash<std::string>{}(save.dailyQuest.timestamp)));
    // These values enter only while a run is up, so screens that open or a hero who falls change
    // the stamp even before anything is saved.
    if (const BaseGameContext* run = Run()) {
        const HeroStats& sheet = *run->heroStats;
        add(sheet.softCurrency);
        for (const RewardInfo& reward : sheet.rewards) {
            add(reward.quantity);
        }
        add(sheet.hp);
        add(sheet.reviveCount);
        add(sheet.AcquiredAbilityCount());
        add(run->hero->IsDown());
        add(IsUp(run->payToReviveController));
        add(IsUp(run->gameOverController));
        add(IsUp(run->chapterCompleteController));
    }
    return stamp;
}

bool SeasonEnded(const Ledger& before, const Ledger& after) {
    // Season 0 means there was none to end. A new number counts only if seasons are open to the
    // player afterwards, since this result excuses gains that would otherwise be a double payment.
    return before.season != 0 && after.season != before.season && after.seasonIsOpen;
}

// Checks what a start must give back, from belongings to the climb, and throws at the first
// breach. With `metDeath` set, a hero who fell may be back in the run, and then only the revives
// are checked.
void CompareLedgers(const Ledger& before, const Ledger& after, bool metDeath) {
    const std::string quit = Quit(before);

    const bool seasonEnded = SeasonEnded(before, after);
    std::map<std::string, long> all = before.held;
    // The union catches both directions: an id held only before is a loss, one held only after is
    // a gain.
    all.insert(after.held.begin(), after.held.end());
    for (const auto& [id, unused] : all) {
        const long was = before.held.contains(id) ? before.held.at(id) : 0;
        const long is = after.held.contains(id) ? after.held.at(id) : 0;
        if (is < was) throw PlayError(fmt::format("{} lost {} {}", quit, was - is, id));
        // What a season reached and never claimed is paid at its end, and its pop-up is owed.
        if (is > was && !seasonEnded) throw PlayError(fmt::format("{} paid {} {} twice", quit, is - was, id));
    }
    for (const auto& [id, was] : before.refilling) {
        const long is = after.refilling.contains(id) ? after.refilling.at(id) : 0;
        if (is < was) throw PlayError(fmt::format("{} took {} {} again", quit, was - is, id));
        // Time may give back whole steps and no more. With 3 before and 2 due, 5 passes, while 6
        // is reported as 1 given back.
        if (const long most = RefillSince(before, after, id); is > was + most && !seasonEnded) {
            throw PlayError(fmt::format("{} gave back {} {}", quit, is - was - most, id));
        }
    }

    ExpectSame(quit, "the progress", before.progress, after.progress);
    ExpectSame(quit, "the levels", before.levels, after.levels);
    // A timer that never ran may be started by the next start, which finds the chest or offer free, and one that ran
    // for hours may have ended its interval.
    constexpr double TimersHoldFor = 1;
    for (const auto& [what, was] : before.timers) {
        // Without the \" x\" find returns npos, and substr then keeps the whole text, which is the
        // case for chests.
        const std::string stamp = was.substr(0, was.find(" x"));
        // Skips timers with no readable stamp and those an hour old or more. The rest must match
        // in full, the used count included, so \" x2\" that becomes \" x3\" is caught.
        if (!TimeUtils::IsTimestamp(stamp) ||
            (after.when - TimeUtils::GetDateFromFormattedTimestamp(stamp)).TotalHours() >= TimersHoldFor) {
            continue;
        }
        const auto is = after.timers.find(what);
        if (is == after.timers.end() || is->second != was) {
            throw PlayError(fmt::format("{} changed a timer: {} went from {} to {}", quit, what, was,
                                        is == after.timers.end() ? "nothing" : is->second));
        }
    }
    // A start in the same day counts nothing again but its login, and a day that was over by the quit starts afresh.
    if (!before.questDayIsOver && after.questDay == before.questDay) {
        // The loot of a floor cut short is collected at the next start, and counts then.
        std::map<std::string, int> was = before.quests;
        std::map<std::string, int> is = after.quests;
        if (before.owesLoot) {
            // Removed from both sides, because ExpectSame would read a key missing on one side as
            // zero.
            std::erase_if(was, [](const auto& entry) { return entry.first.starts_with(GearCollected); });
            std::erase_if(is, [](const auto& entry) { return entry.first.starts_with(GearCollected); });
        }
        // Every start is a login, which counts in a day that began in the background.
        for (const QuestObjectiveData* objective : Service<Database>().Current().dailyQuestConfigData.questObjectives) {
            // The expected side is raised by one login instead of leaving the objective out, so a
            // login counted twice still shows. With 1 of 3 logins before, exactly 2 must follow.
            if (dynamic_cast<const LoginQuestObjectiveData*>(objective) == nullptr) continue;
            const auto claimed = was.find(objective->id + " claimed");
            if (claimed != was.end() && claimed->second != 0) continue;
            const auto count = was.find(objective->id);
            const int logins = count == was.end() ? 0 : count->second;
            // A count that has reached its goal is expected to stay there, as is one already
            // claimed above.
            if (logins >= objective->count) continue;
            was[objective->id] = logins + 1;
            was.try_emplace(objective->id + " claimed", 0);
        }
        ExpectSame(quit, "the day's quests", was, is);
    }

    // The same run, back in its scene: the campaign's, since an endless floor is never resumed.
    if (before.heroHasFallen && after.scene == before.scene && IsRunScene(after.scene)) {
        if (!metDeath) {
            throw PlayError(fmt::format("{} brought the fallen hero back to its feet, with {} hit points, at {}", quit,
                                        after.hp, after.moment));
        }
        // Revives used may rise when death was met, but a lower number would hand the player a
        // chance already spent.
        if (after.revives < before.revives) {
            throw PlayError(fmt::format("{} gave back {} revives", quit, before.revives - after.revives));
        }
    }
    if (before.climbGoesOn && after.scene != SceneNames::Campaign) {
        throw PlayError(
            fmt::format("{} ended a climb whose hero stood in stage {}, with {} revives used: the next "
                        "start is at {}",
                        quit, before.stage, before.revives, after.moment));
    }
}

// Judges a climb once it is back in play. Ledgers whose climb was not to go on are passed over.
void CompareResume(const Ledger& before, const Ledger& resumed) {
    if (!before.climbGoesOn) return;
    const std::string quit = Quit(before);
    if (resumed.revives != before.revives) {
        throw PlayError(
            fmt::format("{} resumed the climb with {} revives used, not {}", quit, resumed.revives, before.revives));
    }
    // The save is the measure, not the last moment: a hero with 40 hit points in the fight but 65
    // in the save must come back with 65.
    if (resumed.hp != before.savedHp) {
        throw PlayError(
            fmt::format("{} resumed the climb with {} hit points, not {}", quit, resumed.hp, before.savedHp));
    }
    ExpectSame(quit, "the climb's abilities", before.abilities, resumed.abilities);
}

// Checks a way out that no quit cuts short, with ledgers from the entry, from the moment of
// leaving and from the menu after it.
void CompareWayOut(const Ledger& entered, const Ledger& banked, const Ledger& menu) {
    const std::string left = fmt::format("leaving {} by {}", banked.scene, banked.moment);
    // The ledger at the way out already includes the run's bank, so the wallet in the menu must
    // match it exactly. A season that ended in between may have paid rewards.
    if (!SeasonEnded(banked, menu)) ExpectSame(left, "what is held", banked.held, menu.held);
    ExpectSame(left, "the progress", banked.progress, menu.progress);
    const std::string floors = "floors cleared";
    // Measured from the entry, so a floor counted both at its end and on leaving shows: 12 at the
    // entry and 14 in the menu makes two for one.
    if (const int counted = menu.progress.at(floors) - entered.progress.at(floors); counted > 1) {
        throw PlayError(fmt::format("{} counted {} floors for one", left, counted));
    }
}

// Plays on after a start until the pop-up and the lesson that were up at the quit have both been
// seen again, and throws if either stays away.
void MeetAgain(Tester& tester, const Ledger& before) {
    // What was not up before counts as met, so with nothing owed the loop never runs.
    bool popUpMet = before.popUp.empty();
    bool lessonMet = before.lesson.empty();
    for (int beat = 0, idle = 0; beat < MostBeatsToMeetAgain && !(popUpMet && lessonMet) && idle < BeatsOfNothing;
         ++beat) {
        tester.Wait(Beat);
        const GuidedTutorialController* lesson = LessonThatIsUp();
        // A lesson on screen is not enough; the save must also name the same one as before.
        if (lesson && Service<PlayerProfile>().Content().tutorialInProgress == before.lesson) lessonMet = true;
        const auto [name, lines] = PopUpNow();
        // The lines must match too, since a pop-up of the same name that lists other rewards is
        // not the one that was lost.
        if (name == before.popUpName && lines == before.popUp) popUpMet = true;
        // Only beats in a row count as idle; a pop-up or lesson on screen sets the count back to
        // zero.
        idle = !name.empty() || lesson ? 0 : idle + 1;
        // Another pop-up may come first, and a lesson comes when the pop-up before it closes.
        const bool owesMore = !popUpMet || !lessonMet;
        const std::string close = name + "//Continue";
        // Closed only while something is still owed, by a name such as \"Unlocks//Continue\". The
        // pop-up that settles the last debt is left up.
        if (!name.empty() && owesMore && tester.CanTap(close)) tester.Tap(close);
    }
    if (!popUpMet) {
        throw PlayError(fmt::format("{} at {} lost it for good: \"{}\"", before.stop, before.moment,
                                    fmt::join(before.popUp, ", ")));
    }
    if (!lessonMet) {
        throw PlayError(fmt::format("{} during the lesson {} lost it for good", before.stop, before.lesson));
    }
}

}  // namespace quenvald
