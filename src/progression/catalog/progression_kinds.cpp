/*
 * Registers the asset types of this layer with an AssetKinds, passing them as template arguments
 * in groups. The row structs inside these assets, such as SeasonTrackItemData, are not registered,
 * as their owner's Read reads them.
 */
#include "progression/catalog/progression_kinds.h"

#include "framework/catalog/asset_kinds.h"
#include "progression/catalog/ability_data.h"
#include "progression/catalog/agent_data.h"
#include "progression/catalog/announcement_data.h"
#include "progression/catalog/chapter_data.h"
#include "progression/catalog/currency_data.h"
#include "progression/catalog/currency_import.h"
#include "progression/catalog/daily_quest_data.h"
#include "progression/catalog/endless_floor_data.h"
#include "progression/catalog/environment_data.h"
#include "progression/catalog/game_data.h"
#include "progression/catalog/gear_data.h"
#include "progression/catalog/hero_data.h"
#include "progression/catalog/loot_data.h"
#include "progression/catalog/milestone_data.h"
#include "progression/catalog/player_data.h"
#include "progression/catalog/quest_objective_data.h"
#include "progression/catalog/season_data.h"
#include "progression/catalog/stage_data.h"
#include "progression/catalog/stat_data.h"
#include "progression/catalog/store_data.h"
#include "progression/catalog/talent_data.h"
#include "progression/catalog/ultimate_data.h"
#include "progression/catalog/unlock_data.h"
#include "progression/catalog/weapon_data.h"

namespace quenvald {

void AddProgressionKinds(AssetKinds& kinds) {
    // PlayerData belongs with HeroProgressionData, which its Check looks up to limit the start
    // level.
    kinds.Add<CurrencyTypeData, CurrencyConfigData, PlayerData, HeroData, HeroProgressionData, UnlockData>();
    kinds.Add<CurrencyTypeSerializedData, EnergyConfigData>();
    kinds.Add<StatTypeData, StatConfigData, RarityData, GearTypeData, GearData, GearProgressionData>();
    kinds.Add<WeaponData, WeaponAnimData>();
    // Each talent is a concrete type of its own, so a new one needs its own entry here.
    kinds.Add<TalentProgressionData, AttackSpeedBoostTalentData, CriticalBoostTalentData, DefenseBoostTalentData,
              EquipmentBoostTalentData, ExtraBulletTalentData, GoldBoostTalentData, HealBoostTalentData,
              MaxHpBoostTalentData, RangeAttackBoostTalentData, StageRecoveryTalentData>();

    // MilestoneRewardsData names its tables as text and finds them as LootTableData assets, so it
    // depends on that kind being available.
    kinds.Add<LootTableData, BundleData, MilestoneRewardsData, AnnouncementData, UnlockableElementData>();
    kinds.Add<StoreConfigData, ChestTypeData, ChestData, BuyableBundleData, ProductData, SeasonConfigData>();
    // The objective kinds are listed one by one, while their common base QuestObjectiveData is
    // not. A new objective class needs an entry here besides its Read.
    kinds.Add<DailyQuestConfigData, ChestOpenedQuestObjectiveData, CurrencySpentQuestObjectiveData,
              GearCollectQuestObjectiveData, GearUpgradeQuestObjectiveData, HeroLevelUpQuestObjectiveData,
              LoginQuestObjectiveData, PlayQuestObjectiveData, PurchaseQuestObjectiveData,
              TalentRollQuestObjectiveData>();

    // StageProgressionData and PredeterminedStepData look each other up in their checks: one needs
    // to know which stages are scripted, the other which stages exist. StageData is a DataAsset as
    // well but is not in these lists, as StageData::Override fills it from a row.
    kinds.Add<ChapterData, StageProgressionData, PredeterminedStepData, EndlessFloorProgressionData>();
    kinds.Add<GameData, AdventureData, AgentData, AgentAbilityData, AbilityCategoryData, SlowMotionData>();
    kinds.Add<EnvironmentChapterAssets, EnvironmentTimeOfDay>();
}

}  // namespace quenvald
