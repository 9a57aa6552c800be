/*
 * Reads rewards: single items with a quantity, weighted loot tables, and bundles whose payouts are
 * either of the two. References are held as general DataAsset pointers, so the type of the target
 * is tested after reading, with IsRewardItem deciding what counts as an item.
 */
#include "progression/catalog/loot_data.h"

#include "framework/catalog/record_reader.h"
#include "progression/catalog/currency_data.h"
#include "progression/catalog/gear_data.h"

namespace quenvald {
namespace {

constexpr std::string_view NotAnItem = "expected a gear item or a currency";

}  // namespace

bool IsRewardItem(const DataAsset* asset) {
    // False for null, as dynamic_cast passes null through. The callers test for null first, so an
    // absent reference is not also reported as the wrong type.
    return dynamic_cast<const GearData*>(asset) || dynamic_cast<const CurrencyTypeData*>(asset);
}

void LootData::Read(RecordReader& in) {
    in.Field("lootType", lootType);
    in.Field("quantity", quantity).AtLeast(1);
    if (lootType && !IsRewardItem(lootType)) in.faults.Add("lootType", NotAnItem);
}

void LootTableItemData::Read(RecordReader& in) {
    // Low enough for the weights of any table to add up without overflow.
    constexpr int MaxWeight = 1'000'000;

    // A weight of 0 is accepted.
    in.Field("weight", weight).AtLeast(0).AtMost(MaxWeight);
    // Reads from the same reader, so lootType and quantity stand beside weight in the record, not
    // in a nested one.
    lootData.Read(in);
}

void LootTableData::Read(RecordReader& in) {
    in.Field("icon", icon);
    in.Field("items", items).Required();
}

void BundlePayoutData::Read(RecordReader& in) {
    using enum BundlePayoutType;
    // Read first, because it decides which of the fields below are read and what data may point
    // to.
    in.Choice("bundlePayoutType", bundlePayoutType, {{"Resource", Resource}, {"LootTable", LootTable}});
    in.Field("data", data).Required();

    if (bundlePayoutType == Resource) {
        in.Field("quantity", quantity).AtLeast(1);
        if (data && !IsRewardItem(data)) in.faults.Add("data", NotAnItem);
    } else {
        in.Field("minDrop", minDrop).AtLeast(0);
        // Uses the minDrop just read, so a range such as 2 to 2 is allowed but 2 to 1 is not.
        in.Field("maxDrop", maxDrop).AtLeast(minDrop);
        if (data && !dynamic_cast<const LootTableData*>(data)) in.faults.Add("data", "expected a loot table");
    }
}

void BundleData::Read(RecordReader& in) {
    in.Field("icon", icon);
    in.Field("payouts", payouts).Required();
}

}  // namespace quenvald
