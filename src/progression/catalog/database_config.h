#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "framework/catalog/asset_manager.h"

namespace quenvald {

class AbilityData;
class AnnouncementData;
class ChapterData;
class CurrencyConfigData;
class CurrencyTypeData;
class DailyQuestConfigData;
class EndlessFloorProgressionData;
class GameData;
class GearData;
class GearProgressionData;
class GearTypeData;
class HeroData;
class HeroProgressionData;
class MilestoneRewardsData;
class PlayerData;
class ProductData;
class RarityData;
class SeasonConfigData;
class StageProgressionData;
class StatConfigData;
class StatTypeData;
class StoreConfigData;
class TalentData;
class TalentProgressionData;
class UnlockData;
class WeaponData;

// The way into one whole catalog: its tables, and its records by kind in the order of the content files. It owns them
// all, so a pointer to a record is good for as long as the catalog lives.
class DatabaseConfig final {
    // First, because everything below points into it.
    std::unique_ptr<const AssetManager> _assets;

public:
    // Throws a ContentError when a table is missing or doubled, or a record that old saves rely on is gone.
    explicit DatabaseConfig(std::unique_ptr<const AssetManager> assets);

    // Each is null when there is none.
    const HeroData* GetHeroeById(std::string_view id) const;
    const GearData* GetGearById(std::string_view id) const;
    const ChapterData* GetChapterById(std::string_view id) const;
    const StatTypeData* GetStatTypeDataById(std::string_view id) const;
    const GearTypeData* GetGearTypeById(std::string_view id) const;
    const AbilityData* GetAbilityDataById(std::string_view id) const;
    const CurrencyTypeData* GetCurrencyTypeDataById(std::string_view id) const;
    const WeaponData* GetWeaponDataByGear(const GearData* gear) const;

    // -1 for one that is not in this catalog.
    int GetRarityIndex(const RarityData* rarity) const;
    // Throws std::out_of_range.
    const RarityData& GetRarityByIndex(int index) const;

    const AssetManager& assetManager;

    const std::vector<const CurrencyTypeData*> currencies;
    const std::vector<const ChapterData*> chapters;
    const std::vector<const HeroData*> heroes;
    const std::vector<const TalentData*> talents;
    const std::vector<const RarityData*> rarities;
    const std::vector<const GearData*> gears;
    const std::vector<const WeaponData*> weapons;
    const std::vector<const GearTypeData*> gearTypes;
    const std::vector<const StatTypeData*> statTypes;
    const std::vector<const AbilityData*> abilities;
    // The premium pass is one of them.
    const std::vector<const ProductData*> products;

    const PlayerData& playerData;
    const TalentProgressionData& talentProgressionData;
    const GameData& gameData;
    const HeroProgressionData& heroProgressionData;
    const GearProgressionData& gearProgressionData;
    const StatConfigData& statConfigData;
    const CurrencyConfigData& currencyConfigData;
    const UnlockData& unlockData;
    const EndlessFloorProgressionData& endlessFloorProgressionData;
    const AnnouncementData& announcementData;
    const StageProgressionData& stageProgressionData;
    const MilestoneRewardsData& milestoneRewardsData;
    const StoreConfigData& storeConfigData;
    const DailyQuestConfigData& dailyQuestConfigData;
    const SeasonConfigData& seasonConfigData;
};

}  // namespace quenvald
