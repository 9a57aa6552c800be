/*
 * Builds the typed view of a loaded catalog and refuses one that the game could not run with. The
 * constructor takes over the asset manager, fills the lists by kind, binds the tables that must
 * exist exactly once, and then checks for chapters and for the records that old saves name. After
 * that nothing changes, and the lookups either ask the asset manager by id or search the lists.
 */
#include "progression/catalog/database_config.h"

#include <initializer_list>

#include <fmt/core.h>

#include "framework/catalog/asset_kinds.h"
#include "framework/utilities/list_utils.h"
#include "platform/core/errors.h"
#include "progression/catalog/ability_data.h"
#include "progression/catalog/announcement_data.h"
#include "progression/catalog/chapter_data.h"
#include "progression/catalog/currency_data.h"
#include "progression/catalog/daily_quest_data.h"
#include "progression/catalog/endless_floor_data.h"
#include "progression/catalog/find_row.h"
#include "progression/catalog/game_data.h"
#include "progression/catalog/gear_data.h"
#include "progression/catalog/hero_data.h"
#include "progression/catalog/milestone_data.h"
#include "progression/catalog/player_data.h"
#include "progression/catalog/season_data.h"
#include "progression/catalog/stage_data.h"
#include "progression/catalog/stat_data.h"
#include "progression/catalog/store_data.h"
#include "progression/catalog/talent_data.h"
#include "progression/catalog/unlock_data.h"
#include "progression/catalog/weapon_data.h"

namespace quenvald {
namespace {

// Finds the single record of a table's kind. Both none and several are errors, as with two there
// would be no telling which one counts. The message gives the number found, such as 0 or 2. The
// reference points into the asset manager and lives as long as it does.
template <class Table>
const Table& TheOnly(const AssetManager& assets) {
    const std::vector<const Table*> all = assets.All<Table>();
    if (all.size() != 1) {
        throw ContentError(
            fmt::format("catalog: expected one {}, found {}", AssetKinds::NameOf(typeid(Table)), all.size()));
    }
    return *all.front();
}

// Stops at the first id that is missing, so the error names one record even when more are gone.
template <class Record>
void RequireForOldSaves(const AssetManager& assets, std::initializer_list<std::string_view> ids) {
    for (const std::string_view id : ids) {
        if (!assets.GetAsset<Record>(id)) {
            throw ContentError(
                fmt::format("catalog: old saves need the {} \"{}\"", AssetKinds::NameOf(typeid(Record)), id));
        }
    }
}

}  // namespace

// Members are set up in the order of their declaration in the class, whatever the order here.
// _assets must therefore stay declared first and assetManager second, since all the others are
// drawn from them. The pointer passed in must not be null, as it is followed at once. When a table
// is missing or doubled, the exception leaves no half-built object behind, and the asset manager
// is freed with the members already set up.
DatabaseConfig::DatabaseConfig(std::unique_ptr<const AssetManager> assets)
    : _assets(std::move(assets)),
      assetManager(*_assets),
      currencies(assetManager.All<CurrencyTypeData>()),
      chapters(assetManager.All<ChapterData>()),
      heroes(assetManager.All<HeroData>()),
      talents(assetManager.All<TalentData>()),
      rarities(assetManager.All<RarityData>()),
      gears(assetManager.All<GearData>()),
      weapons(assetManager.All<WeaponData>()),
      gearTypes(assetManager.All<GearTypeData>()),
      statTypes(assetManager.All<StatTypeData>()),
      abilities(assetManager.All<AbilityData>()),
      products(assetManager.All<ProductData>()),
      playerData(TheOnly<PlayerData>(assetManager)),
      talentProgressionData(TheOnly<TalentProgressionData>(assetManager)),
      gameData(TheOnly<GameData>(assetManager)),
      heroProgressionData(TheOnly<HeroProgressionData>(assetManager)),
      gearProgressionData(TheOnly<GearProgressionData>(assetManager)),
      statConfigData(TheOnly<StatConfigData>(assetManager)),
      currencyConfigData(TheOnly<CurrencyConfigData>(assetManager)),
      unlockData(TheOnly<UnlockData>(assetManager)),
      endlessFloorProgressionData(TheOnly<EndlessFloorProgressionData>(assetManager)),
      announcementData(TheOnly<AnnouncementData>(assetManager)),
      stageProgressionData(TheOnly<StageProgressionData>(assetManager)),
      milestoneRewardsData(TheOnly<MilestoneRewardsData>(assetManager)),
      storeConfigData(TheOnly<StoreConfigData>(assetManager)),
      dailyQuestConfigData(TheOnly<DailyQuestConfigData>(assetManager)),
      seasonConfigData(TheOnly<SeasonConfigData>(assetManager)) {
    if (chapters.empty()) throw ContentError("catalog: there is no chapter");

    // These ids are fixed by saves that players already have. Renaming or removing such a record
    // in the content makes the catalog fail to load.
    RequireForOldSaves<CurrencyTypeData>(assetManager, {"soft", "hard", "energy", "key", "rare_key", "goldenapples"});
    RequireForOldSaves<GearTypeData>(assetManager, {WeaponGearTypeId});
    RequireForOldSaves<GearData>(
        assetManager, {"shortbow_wpn_1", "shortbow_wpn_2", "shortbow_wpn_3", "shortbow_wpn_4", "shortbow_wpn_5"});
}

const HeroData* DatabaseConfig::GetHeroeById(std::string_view id) const {
    return assetManager.GetAsset<HeroData>(id);
}

const GearData* DatabaseConfig::GetGearById(std::string_view id) const {
    return assetManager.GetAsset<GearData>(id);
}

const ChapterData* DatabaseConfig::GetChapterById(std::string_view id) const {
    return assetManager.GetAsset<ChapterData>(id);
}

const StatTypeData* DatabaseConfig::GetStatTypeDataById(std::string_view id) const {
    return assetManager.GetAsset<StatTypeData>(id);
}

const GearTypeData* DatabaseConfig::GetGearTypeById(std::string_view id) const {
    return assetManager.GetAsset<GearTypeData>(id);
}

const AbilityData* DatabaseConfig::GetAbilityDataById(std::string_view id) const {
    return assetManager.GetAsset<AbilityData>(id);
}

const CurrencyTypeData* DatabaseConfig::GetCurrencyTypeDataById(std::string_view id) const {
    return assetManager.GetAsset<CurrencyTypeData>(id);
}

// Compares addresses and not ids, so the gear must be a record of this same catalog. It goes
// through the list of weapons, whereas the lookups above ask the asset manager.
const WeaponData* DatabaseConfig::GetWeaponDataByGear(const GearData* gear) const {
    return FindRecord(weapons, &WeaponData::gearData, gear);
}

// The index is the position in rarities, so it follows the order of the content files: the third
// rarity there has index 2. Reordering them changes the numbers.
int DatabaseConfig::GetRarityIndex(const RarityData* rarity) const {
    return ListUtils::FindIndex(rarities, rarity);
}

const RarityData& DatabaseConfig::GetRarityByIndex(int index) const {
    // A negative index turns into a huge unsigned number, which at() rejects like any other that
    // is out of range. The -1 that GetRarityIndex gives for an unknown rarity therefore throws
    // here and never reads outside the list.
    return *rarities.at(static_cast<std::size_t>(index));
}

}  // namespace quenvald
