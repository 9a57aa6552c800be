/*
 * Fills the shop's records from catalog data: chests, bundles sold for game currency, store
 * products, and the rows and sections that lay them out. Fields go through the RecordReader, with
 * their rules chained to the call. ProductData goes one step further and builds the store's
 * listing from what it has just read, so its reads must come before those assignments.
 */
#include "progression/catalog/store_data.h"

#include <fmt/core.h>

#include "framework/catalog/record_reader.h"
#include "framework/catalog/template_asset.h"
#include "progression/catalog/find_row.h"
#include "progression/catalog/loot_data.h"

namespace quenvald {
namespace {

// Gives the store's payout type a Read, so that payouts can be read as a list of records. It adds
// no data of its own.
struct ListedPayout : ProductPayoutDescriptor {
    void Read(RecordReader& in) {
        using enum ProductPayoutType;
        // The value that stands if Choice leaves type alone.
        type = Currency;
        in.Choice("type", type, {{"Other", Other}, {"Currency", Currency}});
        in.Field("quantity", quantity).AtLeast(1);
        const auto dataRules = in.Field("data", data);
        // Needs type to be settled already: only a currency payout must name a currency type here.
        if (type == Currency) dataRules.Required().NameOf<CurrencyTypeData>();
    }
};

// Shared by both kinds of row. A row of 4 tiles is reported as a fault but is not shortened.
template <class Tile>
void ReadRow(RecordReader& in, std::string_view field, std::vector<Tile>& row) {
    in.Field(field, row).Required();
    if (std::ssize(row) > StoreConfigData::LongestRow) {
        in.faults.Add(field, fmt::format("the shop has no row of more than {} tiles", StoreConfigData::LongestRow));
    }
}

}  // namespace

void ChestData::Read(RecordReader& in) {
    in.Field("title", title).Required().TextKey();
    in.Field("useTimer", useTimer);
    in.Field("freeDurationInHour", freeDurationInHour).Above(0);
    in.Field("cost", cost);
    in.Field("hardCost", hardCost).Required();
    in.Field("chestTemplate", chestTemplate);
    in.Field("chestType", chestType).Required();
    in.Field("bundleData", bundleData).Required();
    in.Field("adsWhenFree", adsWhenFree);
}

void BuyableBundleData::Read(RecordReader& in) {
    in.Field("bundle", bundle).Required();
    in.Field("currencyCosts", currencyCosts).Required();
    in.Field("title", title).Required().TextKey();
    in.Field("description", description).TextKey();
    in.Field("icon", icon).Required();
    in.Field("useTimer", useTimer);
    in.Field("freeDurationInHour", freeDurationInHour).Above(0);
    in.Field("maxFreePerInterval", maxFreePerInterval).AtLeast(0);
}

void ProductData::Read(RecordReader& in) {
    int cents = 0;
    std::vector<ListedPayout> payouts;
    in.Field("icon", icon).Required();
    in.Field("title", listing.title).Required().TextKey();
    in.Field("description", listing.description).TextKey();
    in.Field("priceInCents", cents).AtLeast(1);
    in.Field("payouts", payouts).Required();

    // productId is a reference to the record's name, so the name must be set before Read runs.
    listing.productId = productId;
    // Whole-number arithmetic keeps the price exact, and the padding keeps its zeros: 499 gives
    // 4.99 and 1005 gives 10.05.
    listing.price = fmt::format("{}.{:02}", cents / 100, cents % 100);
    listing.currency = "USD";
    listing.localizedPrice = '$' + listing.price;
    listing.payouts.assign(payouts.begin(), payouts.end());
}

void BuyableBundleRowData::Read(RecordReader& in) {
    ReadRow(in, "buyableRow", buyableRow);
}

void ProductRowData::Read(RecordReader& in) {
    ReadRow(in, "productRow", productRow);
}

void ShopSectionData::Read(RecordReader& in) {
    in.Field("currencyTypeData", currencyTypeData).Required();
    in.Field("headerTemplate", headerTemplate);
}

const ChestData* StoreConfigData::GetChestByType(const ChestTypeData* type) const {
    return FindRecord(chests, &ChestData::chestType, type);
}

void StoreConfigData::Read(RecordReader& in) {
    in.Field("chests", chests);
    in.Field("coinPacks", coinPacks);
    in.Field("hardPacks", hardPacks);
    in.Field("sections", sections);
}

}  // namespace quenvald
