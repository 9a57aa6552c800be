/*
 * Loads currencies, prices and refill rules, and answers lookups by currency id. The configuration
 * reads its roles and rules first, Link then gathers the currencies of the whole catalog, and
 * Check makes sure that the rules cover what the currency bar and the refill prices need.
 * TryGetCurrency depends on that list, so it finds nothing before Link has run.
 */
#include "progression/catalog/currency_data.h"

#include <fmt/core.h>

#include "framework/catalog/asset_manager.h"
#include "framework/catalog/record_reader.h"
#include "platform/core/log.h"
#include "platform/graphics/picture_library.h"
#include "progression/catalog/currency_import.h"
#include "progression/catalog/find_row.h"

namespace quenvald {

void CurrencyTypeData::SerializeData(const CurrencyTypeSerializedDataElement& row) {
    name = row.id;
    title = row.title;
    conversionFromHard = row.conversionFromHard;
    if (Pictures().Exists(row.icon)) {
        icon = row.icon;
    } else {
        Log::Warning("there is no picture \"{}\" for the currency \"{}\"", row.icon, id);
    }
}

void CurrencyTypeData::Read(RecordReader& in) {
    in.Field("title", title).Required().TextKey();
    in.Field("icon", icon);
    in.Field("conversionFromHard", conversionFromHard);
    // The path is built from the id, so the id must be set before Read runs. The currency
    // "energy", for example, accepts "currency/energy" and no other path.
    if (icon.Path() != "currency/" + id) {
        in.faults.Add("icon", fmt::format("must be \"currency/{}\", which is what texts show", id));
    }
}

void CurrencyInfoData::Read(RecordReader& in) {
    in.Field("currencyType", currencyType).Required();
    in.Field("quantity", quantity).AtLeast(0);
}

void RefillableData::Read(RecordReader& in) {
    in.Field("currencyType", currencyType).Required();
    in.Field("maxQuantity", maxQuantity).AtLeast(1);
    // Zero is refused because steps with no time between them would have no meaning.
    in.Field("refillInterval", refillInterval).Above(0);
    in.Field("refillValue", refillValue).AtLeast(1);
}

// Sets no limits on its numbers, unlike the rules in RefillableData.
void EnergyConfigData::Read(RecordReader& in) {
    in.Field("energyCurrencyType", energyCurrencyType);
    in.Field("maxEnergy", maxEnergy);
    in.Field("energyRefillInterval", energyRefillInterval);
    in.Field("energyRefillValue", energyRefillValue);
}

const RefillableData* CurrencyConfigData::GetRefillable(std::string_view currencyId) const {
    // The explicit return type makes this a view of the currency's own id; a deduced one would
    // copy the string for each row. Every rule must have its currency by now, as the pointer is
    // followed without a test.
    const auto idOf = [](const RefillableData& refill) -> std::string_view { return refill.currencyType->id; };
    return FindRow(refillables, idOf, currencyId);
}

const CurrencyTypeData* CurrencyConfigData::TryGetCurrency(std::string_view currencyId) const {
    return FindRecord(allCurrencies, &CurrencyTypeData::name, currencyId);
}

void CurrencyConfigData::Read(RecordReader& in) {
    in.Field("softCurrency", softCurrency).Required();
    in.Field("hardCurrency", hardCurrency).Required();
    in.Field("refillables", refillables);
}

void CurrencyConfigData::Link(AssetManager& assets, const RecordFaults& /*faults*/) {
    allCurrencies = assets.All<CurrencyTypeData>();
}

void CurrencyConfigData::Check(const AssetManager& /*assets*/, const RecordFaults& faults) const {
    // Missing rules are reported one by one, so a catalog that lacks both gets two faults.
    for (const std::string_view counted : {EnergyCurrencyId, GoldenApplesCurrencyId}) {
        if (GetRefillable(counted)) continue;
        faults.Add("refillables", fmt::format("the currency bar needs a rule for \"{}\"", counted));
    }
    for (const RefillableData& refill : refillables) {
        const CurrencyTypeData& currency = *refill.currencyType;
        // A rule whose currency has a conversionFromHard of 0 is reported here, while 0.5 passes.
        if (!currency.CanConvertFromHard()) {
            faults.Add("refillables", fmt::format("\"{}\" needs a conversionFromHard to price a refill", currency.id));
        }
    }
}

}  // namespace quenvald
