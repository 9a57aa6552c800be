#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/sprite.h"
#include "progression/catalog/identified_asset.h"

namespace quenvald {

struct CurrencyTypeSerializedDataElement;

// The two refilling currencies that the currency bar has counters for.
inline constexpr std::string_view EnergyCurrencyId = "energy";
inline constexpr std::string_view GoldenApplesCurrencyId = "goldenapples";

// Something that the wallet counts. Texts show it with the picture "currency/<id>".
class CurrencyTypeData final : public IdentifiedAsset {
public:
    std::string title;
    Sprite icon;
    // What one unit of hard currency buys of it. At 0 or below it is not for sale.
    float conversionFromHard = 0;

    bool CanConvertFromHard() const { return conversionFromHard > 0; }
    // For authoring: takes over an import row. A picture that does not exist is warned of, and the icon stays.
    void SerializeData(const CurrencyTypeSerializedDataElement& row);

    void Read(RecordReader& in) override;
};

// A price or a reward in one currency.
struct CurrencyInfoData {
    const CurrencyTypeData* currencyType = nullptr;
    int quantity = 0;

    void Read(RecordReader& in);
};

// How a currency comes back by itself.
struct RefillableData {
    const CurrencyTypeData* currencyType = nullptr;
    int maxQuantity = 30;
    // Minutes for each step.
    float refillInterval = 5;
    int refillValue = 1;

    void Read(RecordReader& in);
};

// The older form of one refill rule. It still loads, but the clocks go by RefillableData alone.
class EnergyConfigData final : public DataAsset {
public:
    const CurrencyTypeData* energyCurrencyType = nullptr;
    int maxEnergy = 30;
    float energyRefillInterval = 5;
    int energyRefillValue = 1;

    void Read(RecordReader& in) override;
};

// The roles that currencies play.
class CurrencyConfigData final : public DataAsset {
public:
    const CurrencyTypeData* softCurrency = nullptr;
    const CurrencyTypeData* hardCurrency = nullptr;
    std::vector<RefillableData> refillables;
    // Every currency of the catalog; a reward whose id is not among them is gear.
    std::vector<const CurrencyTypeData*> allCurrencies;

    // Each is null when there is none.
    const RefillableData* GetRefillable(std::string_view currencyId) const;
    const RefillableData* GetRefillable(const CurrencyTypeData& currency) const { return GetRefillable(currency.id); }
    const CurrencyTypeData* TryGetCurrency(std::string_view currencyId) const;

    void Read(RecordReader& in) override;
    void Link(AssetManager& assets, const RecordFaults& faults) override;
    void Check(const AssetManager& assets, const RecordFaults& faults) const override;
};

}  // namespace quenvald
