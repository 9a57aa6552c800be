/*
 * Does the chores between runs by tapping through the menu: claims rewards, opens chests, merges
 * and equips gear, and buys levels and talent rolls. The game's registries tell what can be done,
 * while the tester's taps do it. Visit is the usual way to tap, and it calls Settle after each tap
 * to clear pop-ups and follow tutorials, so that the next one finds a quiet menu. RunAll puts the
 * chores in order, and each one opens the page it needs.
 */
#include "playtest/bot/errands.h"

#include <fmt/core.h>

#include "framework/catalog/database.h"
#include "framework/context/scene_names.h"
#include "playtest/game_service.h"
#include "progression/catalog/daily_quest_data.h"
#include "progression/catalog/database_config.h"
#include "progression/catalog/gear_data.h"
#include "progression/catalog/hero_data.h"
#include "progression/catalog/milestone_data.h"
#include "progression/catalog/season_data.h"
#include "progression/catalog/store_data.h"
#include "progression/catalog/talent_data.h"
#include "progression/catalog/unlock_data.h"
#include "progression/chapters/chapter_registry.h"
#include "progression/gear/gear_registry.h"
#include "progression/rewards/unlock_manager.h"
#include "progression/talents/talent_registry.h"
#include "progression/wallet/player_registry.h"
#include "screens/tutorials/guided_tutorial_controller.h"

namespace quenvald {
namespace {

// Longer than a page takes to slide or a pop-up to open.
constexpr float Beat = 0.7f;
constexpr float SecondsOfARoulette = 2;
// At 0.7 seconds a beat, this is about 70 seconds. The quests use the same number as their limit
// of failed tries.
constexpr int MostBeatsToSettle = 100;

// The position is the difficulty's number, counted from 0, and the text is the name of its button.
constexpr const char* Difficulties[] = {"Easy", "Medium", "Hard"};

struct PopUp {
    const char* name;
    const char* button;
};

// One pop-up may have several buttons. The reveal is listed twice, and the first button that can
// be tapped is used.
constexpr PopUp PopUps[] = {
    {"RewardReveal", "OpenChest"},
    {"RewardReveal", "Collect"},
    {"GearCelebration", "GearCelebration//Continue"},
    {"UltimateCelebration", "UltimateCelebration//Continue"},
    {"Unlocks", "Unlocks//Continue"},
    {"Announcement", "Announcement//Continue"},
    {"AdventureWelcome", "AdventureWelcome//Continue"},
    {"SeasonComplete", "SeasonComplete//Continue"},
};

bool IsTutorialRunning() {
    return std::ranges::any_of(FindComponents<GuidedTutorialController>(), &GuidedTutorialController::IsShown);
}

bool IsUnlocked(const UnlockRequirement& feature) {
    return Service<UnlockManager>().HasRequirements(feature);
}

}  // namespace

Errands::Errands(Tester& tester)
    : _tester(tester),
      _catalog(Service<Database>().Current()),
      _wallet(Service<PlayerRegistry>()),
      _chapters(Service<ChapterRegistry>()),
      _gear(Service<GearRegistry>()),
      _talents(Service<TalentRegistry>()) {}

// Goes on until a beat passes with neither a pop-up nor a tutorial. It also returns when the menu
// has been left, since a tap of the tutorial's hand may start a run.
void Errands::Settle() {
    bool wasTaught = false;
    for (int beats = 0; beats < MostBeatsToSettle; ++beats) {
        _tester.Wait(Beat);
        if (TheWorld().SceneName() != SceneNames::MainMenu) return;
        // Pop-ups are answered before the hand is followed, and each answer is given a beat to
        // take effect.
        if (AnswerPopUp()) continue;
        if (!IsTutorialRunning()) return;
        // Counts one tutorial for a call, however many taps it takes.
        if (!std::exchange(wasTaught, true)) ++_tutorials;
        _tester.TapHand();
    }
    throw PlayError("the menu never came to rest: " + _tester.Dump());
}

// True for as long as one is up, even if it takes no tap yet.
bool Errands::AnswerPopUp() {
    bool isAnyUp = false;
    for (const auto& [name, button] : PopUps) {
        if (!_tester.Sees(name)) continue;
        isAnyUp = true;
        if (_tester.CanTap(button)) {
            _tester.Tap(button);
            // One tap may change the whole screen, so the rest of the table waits for the next
            // beat.
            break;
        }
    }
    return isAnyUp;
}

void Errands::Visit(std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) {
        // A pop-up may have come up since the last tap, such as a season's end that arrives while the game is away.
        if (!_tester.CanTap(name)) Settle();
        // Tapped even if settling did not bring the button up, so the names must be given in the
        // order in which the pages open.
        _tester.Tap(name);
        Settle();
    }
}

void Errands::ChooseDifficulty(std::string_view screen, int difficulty) {
    const std::string button = fmt::format("{}//{}", screen, Difficulties[difficulty]);
    // There is no choice until the difficulties are unlocked.
    if (difficulty > 0 || _tester.CanTap(button)) Visit({button});
}

// Rewards are claimed first, so that the keys, gear and money they may bring can be used in the
// same round. Merging comes before equipping, which then compares the merged gear.
void Errands::RunAll() {
    for (int difficulty = 0; difficulty < std::ssize(Difficulties); ++difficulty) {
        if (_chapters.CanClaimAnyRewardInDifficulty(difficulty)) ClaimMilestones(difficulty);
    }
    if (IsUnlocked(_catalog.unlockData.dailyQuestRequirement)) ClaimQuests();
    if (IsUnlocked(_catalog.unlockData.seasonRequirement)) ClaimSeasonTiers();
    if (IsUnlocked(_catalog.unlockData.chestUnlockRequirement)) OpenChests();
    // Each call merges one item and searches again, because a merge may change what else can be
    // merged.
    while (MergeOne()) {
    }
    WearTheBest();
    while (TrainOnce()) {
    }
}

void Errands::ClaimMilestones(int difficulty) {
    Visit({"TowerNav", "CampaignTab", "MilestonesButton"});
    ChooseDifficulty("Milestones", difficulty);
    for (const ChapterData* chapter : _catalog.chapters) {
        // A chapter may have several rewards waiting. The loop relies on each claim moving the
        // next reward on, and its stage names the row to tap.
        while (_chapters.CanClaimReward(*chapter, difficulty)) {
            const std::string stage = _chapters.GetNextRewardData(*chapter, difficulty)->stage;
            _tester.ScrollTo(stage);
            Visit({stage + "/Claim"});
        }
    }
    Visit({"Milestones//Close"});
}

void Errands::ClaimQuests() {
    Visit({"EventsNav", "QuestsTab"});
    int skipped = 0;
    // Looks for a claimable quest afresh after each claim. The rim's parent gives the name of the
    // row to scroll to.
    for (const SceneObject* rim = nullptr; (rim = _tester.FindActive("DailyQuests//ClaimableRim"));) {
        const std::string quest = rim->Parent()->name;
        _tester.ScrollTo(quest);
        // A return from the background may have turned the day and taken the claim with it, or brought a pop-up.
        if (!_tester.CanTap(quest + "/Action")) {
            // Counts failed tries over all the quests. Without the limit, a rim that stays but
            // cannot be claimed would keep the loop going for ever.
            if (++skipped > MostBeatsToSettle) throw PlayError("cannot claim " + quest);
            Settle();
            continue;
        }
        Visit({quest + "/Action"});
    }
    // Chests come after the quests, so one that these claims make ready is opened in the same
    // visit. Their names count from 1.
    for (int number = 1; number <= std::ssize(_catalog.dailyQuestConfigData.dailyQuestRewards); ++number) {
        const std::string chest = fmt::format("QuestChest{}", number);
        if (_tester.Sees(chest + "//Ready")) Visit({chest});
    }
}

void Errands::ClaimSeasonTiers() {
    Visit({"EventsNav", "SeasonTab"});
    for (int number = 1; number <= std::ssize(_catalog.seasonConfigData.trackItems); ++number) {
        const std::string reward = fmt::format("Tier{}/Free", number);
        // A tier with nothing to collect is passed over without scrolling.
        if (!_tester.FindActive(reward + "//ToCollect")) continue;
        _tester.ScrollTo(reward);
        // Between two seasons the track waits under a veil until the next one starts.
        if (_tester.CanTap(reward + "/Card")) Visit({reward + "/Card"});
    }
}

// Gems are saved up for the rare chest.
void Errands::OpenChests() {
    const int gems = _catalog.assetManager.GetAsset<ChestData>("rare_chest")->hardCost.quantity;
    while (true) {
        // A key or enough gems will do for the rare chest, which goes first. The wallet is asked
        // again after each chest, and a common one is opened only with its own key.
        const bool isRare = _wallet.CanConsume("rare_key", 1) || _wallet.CanConsume("hard", gems);
        if (!isRare && !_wallet.CanConsume("key", 1)) return;
        const char* button = isRare ? "rare_chest/Open" : "common_chest/Open";
        Visit({"ShopNav"});
        _tester.ScrollTo(button);
        Visit({button});
    }
}

// Gear that would still be worse than what is worn is not worth its price.
bool Errands::MergeOne() {
    for (IGearProfile* item : _gear.GearProfiles()) {
        // A merge is reckoned as one step of rarity. With a 4 worn, an item at 2 would reach 3 and
        // is left alone, while one at 3 would draw level and is merged. The worn item itself
        // always passes this test.
        if (!_gear.CanUpgrade(*item) || RarityOf(*item) + 1 < RarityWornInPlaceOf(*item)) continue;
        OpenDetails(*item);
        Visit({"Merge"});
        CloseDetails();
        return true;
    }
    return false;
}

void Errands::WearTheBest() {
    for (IGearProfile* item : _gear.GearProfiles()) {
        // An item with a count of 0 is not owned. The worn rarity is read anew for each item, so
        // with a 1 worn and a 3 and then a 2 in the list, the 3 is put on and the 2 is passed
        // over.
        if (item->count == 0 || RarityOf(*item) <= RarityWornInPlaceOf(*item)) continue;
        OpenDetails(*item);
        Visit({"Equip"});
        _tester.Wait(Beat);
    }
}

// A hero level or a talent roll, whichever is cheaper.
bool Errands::TrainOnce() {
    const bool canRoll = IsUnlocked(_catalog.unlockData.talentUnlockRequirement) && _talents.CanUpgradeTalent();
    // At equal cost the level wins. The costs are compared only when both can be bought.
    if (_wallet.CanUpgradeHero() &&
        (!canRoll || _wallet.GetNextHeroProgression()->cost01 <= _talents.GetCurrentTalentProgression()->cost)) {
        Visit({"HeroNav", "LevelUp"});
        return true;
    }
    if (!canRoll) return false;
    Visit({"GearNav", "TalentsTab", "RollTalent"});
    // The roulette has to come to rest before its result can be tapped away.
    _tester.Wait(SecondsOfARoulette);
    Visit({"TalentDetails"});
    return true;
}

void Errands::OpenDetails(IGearProfile& item) {
    Visit({"GearNav", "EquipmentTab"});
    // Worn gear is opened through its slot, and other gear by its id in the list.
    if (_gear.IsEquipped(item)) return Visit({"Slot_" + _gear.GetGearType(item).id});
    _tester.ScrollTo(item.id);
    Visit({item.id});
}

void Errands::CloseDetails() {
    // The details may have closed already, and then there is nothing to tap.
    if (_tester.CanTap("GearDetails//Close")) Visit({"GearDetails//Close"});
}

int Errands::RarityOf(IGearProfile& item) const {
    return _gear.GetGearProgression(_gear.GetGearData(item)).level;
}

int Errands::RarityWornInPlaceOf(IGearProfile& item) const {
    IGearProfile* worn = _gear.GetEquippedGearByType(_gear.GetGearType(item));
    // An empty slot counts as 0, so gear of level 1 or more is better than nothing.
    return worn ? RarityOf(*worn) : 0;
}

}  // namespace quenvald
