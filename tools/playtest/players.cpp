/*
 * Makes a save for a known kind of player by driving the game's own registries, then starts the
 * game from it. StartAs launches the game three times: to remove the old files, to give a fresh
 * player its past, and to come up again with the result. Career does the second part through the
 * services of the running game. TakeBackTo is meant for the `adjust` step in between and edits the
 * save's content directly.
 */
#include "playtest/players.h"

#include "framework/catalog/database.h"
#include "framework/context/scene_names.h"
#include "platform/scene/world.h"
#include "platform/storage/data_folder.h"
#include "playtest/game_service.h"
#include "playtest/tester.h"
#include "progression/catalog/chapter_data.h"
#include "progression/catalog/database_config.h"
#include "progression/catalog/endless_floor_data.h"
#include "progression/catalog/gear_data.h"
#include "progression/catalog/milestone_data.h"
#include "progression/chapters/chapter_registry.h"
#include "progression/gear/gear_registry.h"
#include "progression/profile/player_profile.h"
#include "progression/talents/talent_registry.h"
#include "progression/wallet/player_registry.h"

namespace quenvald {
namespace {

// Gives the running game's new player a past.
class Career final {
public:
    void BecomeMiddling() {
        for (int chapter = 0; chapter < 3; ++chapter) {
            Beat(chapter, 1);
        }
        // Chapters count from 0, so this is the fourth. It has to be selected before ClearStages,
        // which names no chapter, and it is never completed, so it stays begun.
        _chapters.SelectChapter(3);
        ClearStages(4);
        TrainTo(8, 3);
        RollTalents(6);
        for (const GearData* item : _catalog.gears) {
            const int rarity = _gear.GetGearProgression(*item).level;
            // Three more copies of each item whose progression is at level 1, which is what gives
            // the player something to merge.
            if (rarity == 1) _gear.AddGear(*item, 3);
        }
        WearTheBest();
        _wallet.GrantCurrencies({{"soft", 12480}, {"hard", 460}, {"key", 2}, {"rare_key", 1}, {"hero_tokens", 40}});
    }

    void BecomeMaxed() {
        for (int chapter = 0; chapter < std::ssize(_catalog.chapters); ++chapter) {
            const auto difficulties = static_cast<int>(_catalog.chapters[chapter]->difficulties.size());
            // All difficulties are beaten before the first claim, because the claims below go
            // through them one by one.
            Beat(chapter, difficulties);
            for (int difficulty = 0; difficulty < difficulties; ++difficulty) {
                ClaimMilestones(chapter, difficulty);
            }
        }
        TrainTo(_wallet.GetSelectedHeroMaxLevel(), static_cast<int>(_catalog.endlessFloorProgressionData.list.size()));
        // With no limit of its own, the rolling goes on until the registry has no further
        // progression to offer.
        RollTalents(std::numeric_limits<int>::max());
        _gear.AddAllGear(1);
        WearTheBest();
        _wallet.GrantCurrencies(
            {{"soft", 987654}, {"hard", 123456}, {"key", 250}, {"rare_key", 120}, {"hero_tokens", 5400}});
    }

private:
    // Records wins on the first `difficulties` difficulties of a chapter. The chapter is selected
    // first, since the calls that follow name no chapter and the record is fetched as that of the
    // last one.
    void Beat(int index, int difficulties) {
        const ChapterData& chapter = *_catalog.chapters[index];
        _chapters.SelectChapter(index);
        ChapterProfile& record = _chapters.GetLastChapterProfile();
        _chapters.CompleteTutorial();
        for (int difficulty = 0; difficulty < difficulties; ++difficulty) {
            // The difficulty's record has to exist before it is marked as seen and its stages are
            // counted.
            _chapters.TryCreateChapterDifficultyProfile(chapter, record);
            _chapters.SetSeenDifficulty(record, difficulty);
            ClearStages(static_cast<int>(chapter.stages.size()));
            _chapters.CompleteChapter();
            _wallet.StartGame();
        }
        // Otherwise the chapter's unlock pop-ups would still be due when the menu opens.
        _chapters.FlagUnlockableElementsAsShown(chapter);
    }

    void ClearStages(int count) {
        for (int stage = 0; stage < count; ++stage) {
            _chapters.IncrementTopStage();
        }
    }

    // The question is asked for the difficulty as a whole, but a claim needs an index, so rewards
    // are taken in order from 0. With three to claim, the indices are 0, 1 and 2, and the fourth
    // question ends the loop.
    void ClaimMilestones(int chapter, int difficulty) {
        for (int reward = 0; _chapters.CanClaimReward(*_catalog.chapters[chapter], difficulty); ++reward) {
            _chapters.ClaimReward(chapter, difficulty, reward);
        }
    }

    // `level` is a target and `floors` an amount: a hero already at that level stays as it is,
    // while the floors are added to those completed before.
    void TrainTo(int level, int floors) {
        while (_wallet.GetSelectedHeroLevel() < level) {
            _wallet.LevelUpHero();
        }
        for (int floor = 0; floor < floors; ++floor) {
            _wallet.CompleteEndlessFloor();
        }
        _wallet.SetHasUnlockedAdventure(true);
        _wallet.SetHasVisitedAdventure(true);
        _wallet.SetHasDonePlayerTutorial(true);
    }

    // Goes round the catalog's talents in turn. Six rolls over four talents would raise numbers 0,
    // 1, 2, 3, 0 and 1. It stops early once no progression is left.
    void RollTalents(int most) {
        for (int roll = 0; roll < most && _talents.GetCurrentTalentProgression(); ++roll) {
            _talents.LevelUpTalent(*_catalog.talents[roll % std::ssize(_catalog.talents)]);
        }
    }

    void WearTheBest() {
        const auto rarity = [&](IGearProfile& item) { return _gear.GetGearProgression(_gear.GetGearData(item)).level; };
        for (IGearProfile* item : _gear.GearProfiles()) {
            // Looked up anew for each item, as an earlier round may have changed what is worn.
            // Only a higher rarity replaces it, so among equals the first one stays on.
            IGearProfile* worn = _gear.GetEquippedGearByType(_gear.GetGearType(*item));
            if (!worn || rarity(*item) > rarity(*worn)) _gear.Equip(*item);
        }
        _gear.ClearAllNew();
    }

    // Bound when a Career is constructed, so one must be made after the Start whose player it is
    // to change, as StartAs does with its temporaries.
    const DatabaseConfig& _catalog = Service<Database>().Current();
    PlayerRegistry& _wallet = Service<PlayerRegistry>();
    ChapterRegistry& _chapters = Service<ChapterRegistry>();
    GearRegistry& _gear = Service<GearRegistry>();
    TalentRegistry& _talents = Service<TalentRegistry>();
};

}  // namespace

Player PlayerNamed(std::string_view name) {
    if (name == "new") return Player::New;
    if (name == "middling") return Player::Middling;
    if (name == "maxed") return Player::Maxed;
    throw PlayError("there is no player called " + std::string(name));
}

void StartAs(Tester& tester, Player player, const std::function<void()>& adjust) {
    // Only a running game knows its data folder. This one ends without saving.
    tester.Start();
    for (const char* file : {"save.json", "appinfo.json"}) {
        // A true result from Remove is taken as failure; going on would give the old player a
        // second past.
        if (App().dataFolder->Remove(file)) throw PlayError(std::string("cannot remove ") + file);
    }

    // With the files gone, the game creates a new player here. Player::New takes neither branch
    // below and stays as created.
    tester.Start();
    if (player == Player::Middling) Career().BecomeMiddling();
    if (player == Player::Maxed) Career().BecomeMaxed();
    // Comes after the career, so that it has the last word, and before the quit that writes the
    // save.
    if (adjust) adjust();
    tester.Quit();

    tester.Start();
    constexpr int MostBootFrames = 600;
    // The bound keeps a game stuck in its boot scene from hanging the script; after 600 frames it
    // goes on in whatever scene there is.
    for (int frame = 0; frame < MostBootFrames && TheWorld().SceneName() == SceneNames::Boot; ++frame) {
        tester.Step();
    }
    // For the server's time to arrive and the first animations to settle.
    tester.Wait(0.5f);
}

// `chapters` must be at least 1, because the last chapter left is changed below. For 3, the
// chapters 0 to 2 remain and the last index becomes 2.
void TakeBackTo(int chapters) {
    PlayerSave_0_5& save = Service<PlayerProfile>().Content();
    save.chapters.resize(chapters);
    save.chapters.back().hasShownUnlockableElements = false;
    save.lastChapterIndex = chapters - 1;
    save.isGrinding = false;
    save.heroes.front().level = 1;
    save.talents.clear();
    save.talentUpgradeCount = 0;
    save.hasUnlockedAdventure = save.hasVisitedAdventure = false;
    // Last, so that the profile is filled from the save with all the edits above in it.
    Service<PlayerProfile>().PopulateFromSave();
}

}  // namespace quenvald
