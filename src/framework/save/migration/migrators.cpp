/*
 * Rewrites old saves one format at a time, mostly by parsing the text into a record, changing that
 * and writing it back. The 0.6.0 step turns the PlayerSave_0_4 layout into PlayerSave_0_5, which
 * the later steps that parse the text expect, so it must run before them. The text is replaced
 * only at the end of such a step, so a parse that throws leaves it as it was. Two steps parse
 * nothing: 0.5.3 empties the text and 0.7.4 only copies a preference.
 */
#include "framework/save/migration/migrators.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "framework/save/legacy_save_records.h"
#include "framework/save/save_text.h"
#include "framework/storage/qel_local_storage.h"
#include "framework/utilities/time_utils.h"
#include "framework/utilities/unique_id.h"
#include "platform/core/ordered_map.h"
#include "platform/storage/preferences.h"

namespace quenvald::Migration {
namespace {

// These describe old versions of the game, so they must not follow the catalog.
constexpr const char* SoftId = "soft";
constexpr const char* EnergyId = "energy";
constexpr const char* GoldenAppleId = "goldenapples";
// Written by both the 0.6.0 and the 0.11.0 step, so a change here alters both.
constexpr int FullEnergy = 40;
constexpr int FirstGoldenApples = 5;
constexpr int OldCoinsPerCoin = 20;

constexpr const char* OldLaunchCountKey = "QElAnalytics_AppLaunchCount";
constexpr const char* LaunchCountCopiedKey = "Migration.AppLaunchCountCopied";

struct MigratedGearId {
    std::string_view weaponId;
    std::string_view gearId;
};

constexpr std::array<MigratedGearId, 5> MigratedGearIds{{
    {"ranged_00", "shortbow_wpn_1"},
    {"uncommon_ranged_00_weapon_data", "shortbow_wpn_2"},
    {"rare_ranged_00_weapon_data", "shortbow_wpn_3"},
    {"epic_ranged_00_weapon_data", "shortbow_wpn_4"},
    {"legendary_ranged_00_weapon_data", "shortbow_wpn_5"},
}};

// Adds the record if the save lacks it.
int& BalanceOf(PlayerSave_0_5& save, const std::string& id) {
    // The result refers into the list itself, so use it before currencies are added or removed.
    const auto found = std::ranges::find(save.currencies, id, &CurrencySave_0_1::id);
    return (found != save.currencies.end() ? *found : save.currencies.emplace_back(id)).quantity;
}

void TurnWeaponsIntoGear(const PlayerSave_0_4& old, PlayerSave_0_5& save) {
    for (const WeaponSave_0_4& weapon : old.weapons) {
        const auto found = std::ranges::find(MigratedGearIds, weapon.weaponId, &MigratedGearId::weaponId);
        if (found == MigratedGearIds.end()) continue;
        const std::string gearId(found->gearId);
        save.gears.push_back({.id = gearId + "_" + UniqueId::Get(), .gearId = gearId});
        if (weapon.id == old.equippedRangedId) save.equippedGears.push_back(save.gears.back().id);
    }
}

// Turns the ids of copies into catalog ids, keeping their order. An id that matches no gear in the
// save is left out.
std::vector<std::string> EquippedCatalogIds(const PlayerSave_0_5& save) {
    std::vector<std::string> ids;
    for (const std::string& copyId : save.equippedGears) {
        const auto found = std::ranges::find(save.gears, copyId, &GearSave_0_1::id);
        if (found != save.gears.end()) ids.push_back(found->gearId);
    }
    return ids;
}

// Three copies of shortbow_wpn_1, one of them consumed, become a single stack with that id and a
// count of 2. Other fields of the copies are not carried over.
std::deque<GearSave_0_1> Stack(const std::deque<GearSave_0_1>& copies) {
    OrderedMap<std::string, int> counts;
    for (const GearSave_0_1& copy : copies) {
        if (!copy.consumed) ++counts[copy.gearId];
    }
    std::deque<GearSave_0_1> stacks;
    for (const auto& [gearId, count] : counts) {
        stacks.push_back({.id = gearId, .count = count});
    }
    return stacks;
}

}  // namespace

void Migrator_0_5_3::Migrate(std::string& text) const {
    // The empty text also ends the chain in MigrationManager::TryMigrate.
    text.clear();
}

void Migrator_0_6_0::Migrate(std::string& text) const {
    const auto old = ReadSaveText<PlayerSave_0_4>(text);
    PlayerSave_0_5 save;
    // The old energy balance is not read: energy becomes 40 whatever it was.
    save.currencies = {
        {SoftId, old.softCurrency}, {"hard", old.hardCurrency}, {EnergyId, FullEnergy}, {"key", 0}, {"rare_key", 0}};
    const std::string now = TimeUtils::GetFormattedNow();
    save.lastEnergyTimestamp = now;
    save.lastCommonChestTimeStamp = now;
    save.lastRareChestTimeStamp = now;
    save.selectedHero = old.selectedHero;
    save.talentUpgradeCount = old.talentUpgradeCount;
    save.lastChapterSelected = old.lastChapterSelected;
    save.lastDifficultyIndex = old.lastDifficultyIndex;
    save.chapters = old.chapters;
    save.talents = old.talents;
    save.heroes = old.heroes;
    TurnWeaponsIntoGear(old, save);
    text = WriteSaveText(save);
}

void Migrator_0_7_4::Migrate(std::string& /*text*/) const {
    // The preferences reach the disk before the save does. If the save then does not, this step comes round again, and
    // must not undo the launches that were counted since.
    if (Prefs().Has(LaunchCountCopiedKey)) return;
    QelLocalStorage::SaveInt(QelLocalStorage::AppLaunchCountPrefKey, Prefs().GetInt(OldLaunchCountKey));
    Prefs().SetInt(LaunchCountCopiedKey, 1);
}

void Migrator_0_8_0::Migrate(std::string& text) const {
    auto save = ReadSaveText<PlayerSave_0_5>(text);
    // Must come before the stacking, which discards the copy ids that equippedGears still holds at
    // this point.
    save.equippedGears = EquippedCatalogIds(save);
    save.gears = Stack(save.gears);
    text = WriteSaveText(save);
}

void Migrator_0_9_0::Migrate(std::string& text) const {
    auto save = ReadSaveText<PlayerSave_0_5>(text);
    // Integer division drops the remainder: 250 old coins become 12, and 19 become 0.
    BalanceOf(save, SoftId) /= OldCoinsPerCoin;
    text = WriteSaveText(save);
}

void Migrator_0_11_0::Migrate(std::string& text) const {
    auto save = ReadSaveText<PlayerSave_0_5>(text);
    save.currencies.push_back({GoldenAppleId, FirstGoldenApples});
    // Replaces the old balance rather than topping it up, and adds the record if there is none.
    BalanceOf(save, EnergyId) = FullEnergy;
    save.lastEnergyTimestamp.clear();
    text = WriteSaveText(save);
}

void Migrator_0_12_0::Migrate(std::string& text) const {
    auto save = ReadSaveText<PlayerSave_0_5>(text);
    for (ChapterSave_0_4& chapter : save.chapters) {
        // A chapter with topStage 12 gains a difficulty entry with topStage 12, and its own field
        // keeps the value.
        chapter.difficultySaves.push_back({.topStage = chapter.topStage});
    }
    text = WriteSaveText(save);
}

}  // namespace quenvald::Migration
