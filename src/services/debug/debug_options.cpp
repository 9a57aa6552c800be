/*
 * Holds the tables of debug actions and numbers and carries them out on the running game. Cheats
 * on the profile resolve registries through the locator, change them and raise their signals.
 * Cheats on a run look up the hero, his stats or the monitor in the scene at each call and skip
 * the change when there is none, or dispatch a request. The device cheats change the language or
 * wipe stored data.
 */
#include "services/debug/debug_options.h"

#include <limits>

#include "framework/catalog/database.h"
#include "framework/context/service_locator.h"
#include "framework/events/event_dispatcher.h"
#include "framework/localization/localization_manager.h"
#include "framework/save/save_manager.h"
#include "platform/core/log.h"
#include "platform/scene/world.h"
#include "platform/storage/preferences.h"
#include "progression/catalog/chapter_data.h"
#include "progression/catalog/database_config.h"
#include "progression/catalog/unlock_data.h"
#include "progression/chapters/chapter_registry.h"
#include "progression/gear/gear_registry.h"
#include "progression/talents/talent_registry.h"
#include "progression/wallet/player_registry.h"
#include "run/camera/perf_monitor.h"
#include "run/hero/hero.h"
#include "run/stats/hero_stats.h"
#include "services/debug/cheat_utils.h"

namespace quenvald {
namespace {

constexpr int FullPurse = 99'999'999;
constexpr int LargestStat = std::numeric_limits<int>::max();
constexpr int LagMilliseconds = 10;

// The order here is the order of the console's buttons. An entry needs no other registration, as
// the layout and the binding both work from this table.
constexpr DebugOptions::Action AllActions[] = {
    {"OneOfEach", "One of each", &DebugOptions::OneOfEach},
    {"TwoOfEach", "Two of each", &DebugOptions::TwoOfEach},
    {"ThreeOfEach", "Three of each", &DebugOptions::ThreeOfEach},
    {"UnlockAllChapters", "Unlock all chapters", &DebugOptions::UnlockAllChapters},
    {"UnlockAllTalents", "Unlock all talents", &DebugOptions::UnlockAllTalents},
    {"MaxCurrency", "Max currency", &DebugOptions::MaxCurrency},
    {"SkipStage", "Skip stage", &DebugOptions::SkipStage},
    {"SkipChapter", "Skip chapter", &DebugOptions::SkipChapter},
    {"MaxHp", "Max HP", &DebugOptions::MaxHp},
    {"MaxAttack", "Max attack", &DebugOptions::MaxAttack},
    {"ActivateUltimate", "Activate ultimate", &DebugOptions::ActivateUltimate},
    {"FullChargeUltimate", "Charge ultimate", &DebugOptions::FullChargeUltimate},
    {"KillHero", "Kill hero", &DebugOptions::KillHero},
    {"AddLag", "Add lag", &DebugOptions::AddLag},
    {"TestLanguage", "Test language", &DebugOptions::TestLanguage},
    {"TestMandarin", "Test Mandarin", &DebugOptions::TestMandarin},
    {"ClearSave", "Clear save", &DebugOptions::ClearSave},
    {"ClearPrefs", "Clear preferences", &DebugOptions::ClearPrefs},
};

// The bounds hold for the console's buttons, which clamp before they set. SetBulletCount itself
// stores whatever count it is given.
constexpr DebugOptions::Number BulletCountNumber{.name = "BulletCount",
                                                 .displayName = "Bullet count",
                                                 .get = &DebugOptions::BulletCount,
                                                 .set = &DebugOptions::SetBulletCount,
                                                 .increment = 1,
                                                 .min = 1,
                                                 .max = 50};

}  // namespace

template <class T>
T& DebugOptions::Service() const {
    // The result is dereferenced at once, so T must be registered before an option that needs it
    // runs.
    return *_locator.Resolve<T>();
}

DebugOptions& DebugOptions::Current() {
    return *FindComponent<ServiceLocator>()->Resolve<DebugOptions>();
}

std::span<const DebugOptions::Action> DebugOptions::Actions() {
    return AllActions;
}

// A span over the one constant. It has static storage, so the addresses that the console keeps
// stay valid.
std::span<const DebugOptions::Number> DebugOptions::Numbers() {
    return {&BulletCountNumber, 1};
}

// The profile

void DebugOptions::CreateGears(int quantity) {
    Service<GearRegistry>().AddAllGear(quantity);
}

void DebugOptions::UnlockAllChapters() {
    const auto& database = Service<Database>();
    for (int index = 0; index < std::ssize(database.Current().chapters); ++index) {
        UnlockChapter(index, database, Service<ChapterRegistry>());
    }
}

void DebugOptions::UnlockChapter(int index, const Database& database, ChapterRegistry& chapterRegistry) {
    const ChapterData& chapter = *database.Current().chapters.at(index);
    ChapterProfile& profile = chapterRegistry.CreateChapterProfile(chapter);
    // TopDifficulty is an index, hence the one added before it is compared with a count. With
    // three difficulties and a top of 0, 1 < 3 and 2 < 3 each create a profile, and 3 < 3 ends the
    // loop.
    while (profile.TopDifficulty() + 1 < std::ssize(chapter.difficulties)) {
        profile.CreateDifficultyProfile();
    }
    // Runs after the loop above so that the difficulties it has just created are completed too.
    for (ChapterDifficultyProfile& difficulty : profile.ChapterDifficultyProfiles()) {
        difficulty.topStage = static_cast<int>(chapter.stages.size());
    }
    profile.Content().tutorialComplete = true;
    profile.Content().complete = true;
    // The fields above are written directly on the profile, so the registry has to be told by hand
    // that something changed.
    chapterRegistry.OnChanged.Raise();
}

void DebugOptions::UnlockAllTalents() {
    const auto& database = Service<Database>();
    const DatabaseConfig& catalog = database.Current();
    auto& talents = Service<TalentRegistry>();
    for (const TalentData* talent : catalog.talents) {
        // Only a talent without a profile is levelled up. Those that the player already has keep
        // their level, so running this twice does not raise them further.
        if (!talents.GetTalentProfileByTalentData(*talent)) talents.LevelUpTalent(*talent);
    }

    // The break comes after the unlock, so the required chapter is itself included: if it is at
    // index 2, chapters 0, 1 and 2 are beaten. When no chapter matches, the loop beats them all.
    for (int index = 0; index < std::ssize(catalog.chapters); ++index) {
        UnlockChapter(index, database, Service<ChapterRegistry>());
        if (catalog.chapters[index] == catalog.unlockData.talentUnlockRequirement.unlockedAfterChapter) break;
    }
}

void DebugOptions::MaxCurrency() {
    auto& profile = Service<PlayerProfile>();
    // Goes by index and copies the id, so no reference into the list is held while SetCurrency and
    // the signal's handlers run.
    for (std::size_t i = 0; i < profile.Currencies().size(); ++i) {
        const std::string id = profile.Currencies()[i].id;
        profile.SetCurrency(id, FullPurse);
        // For the balances that are on screen.
        Service<PlayerRegistry>().OnCurrencyChanged.Raise(id);
    }
    // Once after the loop is enough: OnCurrencyChanged is raised for each currency, but the change
    // to the profile as a whole is announced a single time.
    CheatUtils::SaveProfile();
}

// The run

void DebugOptions::SkipStage() {
    // Only dispatches the request. The stage is left by whatever handles the event, and without a
    // handler nothing happens.
    Service<EventDispatcher>().Dispatch(GameEvent::RequestSkipStage);
}

void DebugOptions::SkipChapter() {
    Service<EventDispatcher>().Dispatch(GameEvent::RequestSkipChapter);
}

void DebugOptions::MaxHp() {
    Hero* hero = FindComponent<Hero>();
    // Only a revive can bring a fallen hero back into play.
    if (!hero || hero->IsDown()) return;
    // Both are set, so that the hero has full health at the new maximum. The signal below comes
    // last and its handlers see the new values.
    hero->stats->hp = hero->stats->maxHp = LargestStat;
    hero->OnHpChanged.Raise();
}

void DebugOptions::MaxAttack() {
    if (auto* stats = FindComponent<HeroStats>()) stats->attackPower = stats->baseAttackPower = LargestStat;
}

int DebugOptions::BulletCount() const {
    const auto* stats = FindComponent<HeroStats>();
    // Zero stands for no hero stats and lies below the console's minimum of 1, so the label tells
    // it apart from a count that the buttons can set.
    return stats ? stats->bulletCount : 0;
}

void DebugOptions::SetBulletCount(int count) {
    if (auto* stats = FindComponent<HeroStats>()) stats->bulletCount = count;
    // Raised even when there were no stats to change. Outside a run a step up from 0 asks for 1,
    // nothing stores it, and the refreshed label still shows 0.
    OnPropertyChanged(BulletCountNumber.name);
}

void DebugOptions::ActivateUltimate() {
    if (Hero* hero = FindComponent<Hero>()) hero->ActivateUltimate();
}

void DebugOptions::FullChargeUltimate() {
    if (Hero* hero = FindComponent<Hero>()) hero->FillUltimateCharge();
}

void DebugOptions::KillHero() {
    // The largest float as damage, so that the hit exceeds whatever health the hero has, even
    // after MaxHp.
    if (Hero* hero = FindComponent<Hero>()) hero->Hit(std::numeric_limits<float>::max());
}

void DebugOptions::AddLag() {
    if (auto* monitor = FindComponent<PerfMonitor>()) monitor->SimulateFPSDrop(LagMilliseconds);
}

// The device

void DebugOptions::TestLanguage() {
    Service<LocalizationManager>().ChangeLanguage("TEST");
}

void DebugOptions::TestMandarin() {
    Service<LocalizationManager>().ChangeLanguage("ZH-CN");
}

void DebugOptions::ClearSave() {
    // Asked before the deletion, since afterwards a file that was deleted looks the same as one
    // that never existed.
    const bool hadSave = SaveManager::HasSaveFile();
    // Also without a file, or the records in memory would become one.
    const bool isGone = _saveManager.DeleteSaveAndStopSaving();
    if (hadSave && isGone) {
        Log::Info("Saved Clear Successfully! Please restart game");
        return;
    }

    if (hadSave) {
        Log::Warning("Something went wrong when clearing the save file");
    } else {
        Log::Info("Could not find save file");
    }
    // Reached in two cases, when there was no file and when deleting it failed. A successful
    // deletion has returned above and leaves the preferences alone.
    ClearPrefs();
}

void DebugOptions::ClearPrefs() {
    Prefs().Clear();
    Prefs().Save();
}

}  // namespace quenvald
