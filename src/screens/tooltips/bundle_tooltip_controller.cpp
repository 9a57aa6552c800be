/*
 * Turns a bundle's payouts into rows of a tooltip. Show first gathers descriptions in
 * _rewardIconInfos, where rewards with the same icon merge, and only then takes a pooled row for
 * each and puts it under the certain or the possible header. The rows in use are kept in
 * _activeItems until the next Show gives them back. Construct must come before the first Show,
 * since it supplies the pool and the gear registry.
 */
#include "screens/tooltips/bundle_tooltip_controller.h"

#include <algorithm>

#include "platform/kit/labels.h"
#include "platform/text/format.h"
#include "platform/text/label.h"
#include "platform/ui/image.h"
#include "progression/catalog/currency_data.h"
#include "progression/catalog/gear_data.h"
#include "progression/catalog/loot_data.h"
#include "progression/gear/gear_registry.h"
#include "screens/tooltips/tooltip.h"

namespace quenvald {
namespace {

// Thousands grouped, as on the wallet.
constexpr char Amount[] = "{0:N0}";

// A table is random when its entries differ in type, not in quantity: 10 coins or 50 coins is
// certain to be coins, while coins or nothing is a chance. An empty table answers false, and
// front() is not reached.
bool IsRandom(const LootTableData& table) {
    return std::ranges::any_of(table.items, [&](const LootTableItemData& item) {
        return item.lootData.lootType != table.items.front().lootData.lootType;
    });
}

}  // namespace

// Both icon setters start from here and turn on only their own parts, so nothing is left over from
// the row's last use.
void TooltipRewardController::HideAll() {
    for (SceneObject* part : {&rarityFrame->Object(), &iconGroup->Object(), &itemIcon->Object(), questionMark}) {
        part->SetActive(false);
    }
}

void TooltipRewardController::SetIcon(Sprite icon) {
    HideAll();
    itemIcon->sprite = icon;
    itemIcon->Object().SetActive(true);
    iconGroup->Object().SetActive(true);
}

void TooltipRewardController::SetIconWithRarity(Sprite rarity, Sprite icon) {
    HideAll();
    rarityFrame->sprite = rarity;
    rarityFrame->Object().SetActive(true);
    questionMark->SetActive(!icon);
    itemIcon->sprite = icon;
    itemIcon->Object().SetActive(static_cast<bool>(icon));
}

void TooltipRewardController::SetQuantity(int quantity) {
    ShowQuantity(true);
    quantityText->SetFormatted(QuantityLabel(), Format(Amount, quantity));
}

// With the label \"{0}\", 10 and 50 read as \"10 - 50\": the range is put together first and then
// goes into the label as one argument.
void TooltipRewardController::SetQuantity(int min, int max) {
    ShowQuantity(true);
    quantityText->SetFormatted(QuantityLabel(), Format(MinMaxLabel, Format(Amount, min), Format(Amount, max)));
}

void TooltipRewardController::SetCaption(const std::string& key) {
    ShowQuantity(false);
    kit::SetCaption(*rarityText, key);
}

// A row is pooled, and may be a piece of gear one time and coins the next.
void TooltipRewardController::ShowQuantity(bool shown) {
    quantityText->Object().SetActive(shown);
    rarityText->Object().SetActive(!shown);
}

// Quantities overwrite the label's text, so the format in it is read once, before the first of
// them is written, and kept for as long as the row lives.
const std::string& TooltipRewardController::QuantityLabel() {
    if (!_quantityLabel) _quantityLabel = quantityText->Text();
    return *_quantityLabel;
}

void BundleTooltipController::Construct(const GearRegistry& gearRegistry) {
    _gearRegistry = &gearRegistry;
    // The pool copies from rewardTemplate, so the layout must have filled that in before Construct
    // is called.
    _pool.emplace(rewardTemplate, nullptr, 0);
}

void BundleTooltipController::Show(const BundleData& bundle, const RectTransform& anchor) {
    _rewardIconInfos.clear();
    // The exchange empties the list before the rows go back, so no row is returned twice.
    for (TooltipRewardController* row : std::exchange(_activeItems, {})) {
        _pool->PutObject(row->Object());
    }

    // A resource is certain. Of the other payouts only loot tables are listed; the rest are passed
    // over.
    for (const BundlePayoutData& payout : bundle.payouts) {
        if (payout.bundlePayoutType == BundlePayoutType::Resource) {
            AddToRewardIcon(Describe(payout.data, payout.quantity, true));
        } else if (const auto* table = dynamic_cast<const LootTableData*>(payout.data)) {
            AddLootTable(*table);
        }
    }

    // All four start hidden and ShowRow turns on what it uses, so a header without rows does not
    // appear.
    for (SceneObject* part : {containHeader, containContent, chanceHeader, chanceContent}) {
        part->SetActive(false);
    }
    for (const RewardIconInfo& info : _rewardIconInfos) {
        ShowRow(info);
    }
    // Comes last, because the bubble is measured with its rows in place.
    tooltip->ShowAt(anchor);
}

void BundleTooltipController::Hide() {
    tooltip->Hide();
}

// The quantity is both ends of the range until a merge widens it. An item that is null or neither
// currency nor gear fails both casts and keeps an empty icon.
auto BundleTooltipController::Describe(const DataAsset* item, int quantity, bool isGuaranteed) const -> RewardIconInfo {
    RewardIconInfo info{{}, quantity, quantity, isGuaranteed, {}};
    if (const auto* currency = dynamic_cast<const CurrencyTypeData*>(item)) info.Icon = currency->icon;
    if (const auto* gear = dynamic_cast<const GearData*>(item)) {
        info.Icon = gear->icon;
        const RarityData& rarity = _gearRegistry->GetRarity(*gear);
        info.RarityIcon = rarity.gearFrame;
        info.RarityTitle = &rarity.title;
    }
    return info;
}

// The entries of a table of one type merge into a single row, with the range of their quantities.
void BundleTooltipController::AddLootTable(const LootTableData& table) {
    const bool isGuaranteed = !IsRandom(table);
    for (const LootTableItemData& item : table.items) {
        // The chance of nothing is not a reward.
        if (!item.lootData.lootType) continue;
        RewardIconInfo info = Describe(item.lootData.lootType, item.lootData.quantity, isGuaranteed);
        if (info.RarityIcon) info.Icon = {};
        AddToRewardIcon(info);
    }
}

// Rewards are matched by icon. Entries of 10 and 50 coins become one row with Min 10 and Max 50,
// and a row that is certain once stays certain.
void BundleTooltipController::AddToRewardIcon(const RewardIconInfo& info) {
    const auto row = std::ranges::find(_rewardIconInfos, info.Icon, &RewardIconInfo::Icon);
    if (row == _rewardIconInfos.end()) return _rewardIconInfos.push_back(info);
    row->Min = std::min(row->Min, info.Min);
    row->Max = std::max(row->Max, info.Max);
    row->IsGuaranteed = row->IsGuaranteed || info.IsGuaranteed;
}

void BundleTooltipController::ShowRow(const RewardIconInfo& info) {
    SceneObject* content = info.IsGuaranteed ? containContent : chanceContent;
    (info.IsGuaranteed ? containHeader : chanceHeader)->SetActive(true);
    content->SetActive(true);

    auto& row = _pool->GetObject().Get<TooltipRewardController>();
    row.Object().SetParent(content, SceneObject::Keep::LocalPlacement);
    if (info.RarityIcon) {
        row.SetIconWithRarity(info.RarityIcon, {});
    } else {
        row.SetIcon(info.Icon);
    }
    // The quantity is written before the caption, since each hides the other and the last one
    // called wins.
    if (info.Min == info.Max) {
        row.SetQuantity(info.Min);
    } else {
        row.SetQuantity(info.Min, info.Max);
    }
    // One piece of gear of unknown kind reads as its rarity's name.
    if (info.RarityTitle && info.Max == 1) row.SetCaption(*info.RarityTitle);
    _activeItems.push_back(&row);
}

}  // namespace quenvald
