/*
 * Reads gear, its slots, its rarities and the table that gives each item its stats and merges, and
 * answers lookups by gear id. An item holds little more than an icon; the rest is found through
 * GearProgressionData, whose GetProgression is the base for the other lookups and for the checks.
 * Rows name items, stats and the next upgrade by text. The checks that need the whole table or the
 * catalog therefore wait for Check, after reading.
 */
#include "progression/catalog/gear_data.h"

#include <fmt/core.h>

#include "framework/catalog/asset_manager.h"
#include "framework/catalog/record_reader.h"
#include "progression/catalog/currency_data.h"
#include "progression/catalog/find_row.h"
#include "progression/catalog/stat_data.h"
#include "progression/catalog/weapon_data.h"

namespace quenvald {
namespace {

// Stats as they are written: { "stat_attack": 5, "stat_attack_speed": 4 }.
struct StatList {
    // A reference to the row's own vector, so reading through this wrapper fills the row directly.
    std::vector<StatAttribute>& stats;

    void Read(RecordReader& in) {
        // The field names are data here: each one becomes a stat id, so no list of known names is
        // needed. CheckStats later reports the ones that are not stats.
        for (const std::string& statId : in.FieldNames()) {
            // The entry is added first and its value read into it in the same statement, before
            // another append can move the elements.
            in.Field(statId, stats.emplace_back(StatAttribute{statId}).statValue);
        }
    }
};

// Adds up repeated entries: 5 and 3 for one stat give 8. The sum is set to 0 even when the result
// is false, so a caller may use it without testing the result.
bool TrySum(const std::vector<StatAttribute>& stats, std::string_view statId, float& sum) {
    sum = 0;
    for (const StatAttribute& stat : stats) {
        if (stat.statId == statId) sum += stat.statValue;
    }
    // Presence is looked up separately, because a sum of 0 can also come from entries that are
    // there.
    return FindRow(stats, &StatAttribute::statId, statId) != nullptr;
}

void CheckStats(const std::vector<StatAttribute>& stats, const AssetManager& assets, const RecordFaults& faults) {
    for (const StatAttribute& stat : stats) {
        if (!assets.GetAsset<StatTypeData>(stat.statId)) faults.Add(stat.statId, "is not a stat");
    }
}

// A chain with more links than the table has rows has come round again.
bool MergesForEver(const GearProgressionData& table, const GearProgressionDataElement& first) {
    // Following as many links as there are rows visits one row more than the table holds, so some
    // row must have repeated. In a table of three, A to B to C ends at the third link, where the
    // empty nextUpgrade finds no row. A chain that enters a loop further on is caught as well.
    const GearProgressionDataElement* row = &first;
    for (std::size_t links = 0; row && links < table.list.size(); ++links) {
        row = table.GetProgression(row->nextUpgrade);
    }
    return row != nullptr;
}

}  // namespace

void RarityData::Read(RecordReader& in) {
    in.Field("title", title).Required().TextKey();
    in.Field("color", color);
    in.Field("sprite", sprite).Required();
    in.Field("gearFrame", gearFrame).Required();
}

void GearTypeData::Read(RecordReader& in) {
    in.Field("icon", icon).Required();
}

void GearData::Read(RecordReader& in) {
    in.Field("icon", icon).Required();
}

// The base check runs first because this override replaces it. An item needs a row in the table,
// and one whose row has the weapon type must also be referred to by a WeaponData. That last match
// compares record addresses, not names.
void GearData::Check(const AssetManager& assets, const RecordFaults& faults) const {
    IdentifiedAsset::Check(assets, faults);
    const auto* table = assets.Single<GearProgressionData>();
    // Without a table there is nothing to hold the item against.
    if (!table) return;

    const GearProgressionDataElement* row = table->GetProgression(id);
    if (!row) {
        faults.Add("has no row in the gear table");
    } else if (row->gearType == WeaponGearTypeId &&
               !FindRecord(assets.All<WeaponData>(), &WeaponData::gearData, this)) {
        faults.Add("is a weapon that no WeaponData names");
    }
}

bool GearProgressionDataElement::TryGetBaseStatValue(std::string_view statId, float& value) const {
    return TrySum(baseStats, statId, value);
}

bool GearProgressionDataElement::TryGetAttributeValue(std::string_view statId, float& value) const {
    return TrySum(attributes, statId, value);
}

bool GearProgressionDataElement::HasAttributeStat(std::string_view statId) const {
    // True even for an entry whose value is 0.
    return FindRow(attributes, &StatAttribute::statId, statId) != nullptr;
}

float GearProgressionDataElement::GetStatValue(std::string_view statId) const {
    float base = 0;
    float attribute = 0;
    // Both results can be ignored because a missing stat leaves 0. A base of 5 and no attribute
    // give 5.
    TryGetBaseStatValue(statId, base);
    TryGetAttributeValue(statId, attribute);
    return base + attribute;
}

void GearProgressionDataElement::Read(RecordReader& in) {
    constexpr std::size_t MaxBaseStats = 2;
    constexpr std::size_t MaxAttributes = 5;

    in.Field("gearId", gearId).Required().NameOf<GearData>();
    in.Field("gearType", gearType).Required().NameOf<GearTypeData>();
    in.Field("level", level).AtLeast(1);
    in.Field("cost", cost).AtLeast(0);
    in.Field("currency", currency).Required().NameOf<CurrencyTypeData>();
    in.Field("title", title).Required().TextKey();
    in.Field("description", description).Required().TextKey();
    // May be empty, which marks the end of a merge chain.
    in.Field("nextUpgrade", nextUpgrade).NameOf<GearData>();
    // Depends on the nextUpgrade read just above: an item that merges needs a quantity of at least
    // 1, while for one that does not 0 will do.
    in.Field("nextUpgradeQuantity", nextUpgradeQuantity).AtLeast(nextUpgrade.empty() ? 0 : 1);

    StatList base{baseStats};
    StatList extra{attributes};
    in.Field("baseStats", base);
    in.Field("attributes", extra);
    // Counted after reading, so surplus entries are reported but stay in the vector.
    if (baseStats.size() > MaxBaseStats) in.faults.Add("baseStats", fmt::format("has room for {}", MaxBaseStats));
    if (attributes.size() > MaxAttributes) in.faults.Add("attributes", fmt::format("has room for {}", MaxAttributes));
}

const GearProgressionDataElement* GearProgressionData::GetProgression(std::string_view gearId) const {
    // Scans from the front and returns the first match. The pointer leads into the list, so it
    // must not outlive a change to it.
    return FindRow(list, &GearProgressionDataElement::gearId, gearId);
}

const GearProgressionDataElement* GearProgressionData::GetNextProgression(std::string_view gearId) const {
    const GearProgressionDataElement* row = GetProgression(gearId);
    // Null in three cases: the item has no row, it names no upgrade, or the upgrade it names has
    // no row.
    return row ? GetProgression(row->nextUpgrade) : nullptr;
}

void GearProgressionData::Read(RecordReader& in) {
    in.Field("list", list).Required();
}

void GearProgressionData::Check(const AssetManager& assets, const RecordFaults& faults) const {
    const auto rarityCount = std::ssize(assets.All<RarityData>());
    for (const GearProgressionDataElement& row : list) {
        const RecordFaults rowFaults = faults.In(row.gearId);
        // The lookup returns the first row with the id, so a later duplicate finds an address
        // other than its own. The fault thus falls on the later rows and not on the first.
        if (GetProgression(row.gearId) != &row) rowFaults.Add("has two rows");
        // Levels count from 1, so with four rarities level 4 passes and level 5 does not.
        if (row.level > rarityCount) rowFaults.Add("level", "is above the highest rarity");
        if (MergesForEver(*this, row)) rowFaults.Add("nextUpgrade", "the chain of merges never ends");
        CheckStats(row.baseStats, assets, rowFaults.In("baseStats"));
        CheckStats(row.attributes, assets, rowFaults.In("attributes"));
    }
}

}  // namespace quenvald
