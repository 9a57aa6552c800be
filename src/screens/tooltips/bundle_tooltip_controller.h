#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/pools/scene_object_pool.h"
#include "platform/graphics/sprite.h"

namespace quenvald {

class BundleData;
class DataAsset;
class GearRegistry;
class Image;
class Label;
class LootTableData;
class RectTransform;
class Tooltip;

// One reward in the bundle tooltip.
class TooltipRewardController final : public Component {
public:
    static constexpr char MinMaxLabel[] = "{0} - {1}";

    Image* itemIcon = nullptr;
    Image* iconGroup = nullptr;
    Image* rarityFrame = nullptr;
    SceneObject* questionMark = nullptr;
    // Its first text is the format of the quantity.
    Label* quantityText = nullptr;
    // Stands in the quantity's place for a piece of gear whose kind is not told.
    Label* rarityText = nullptr;

    void SetIcon(Sprite icon);
    // Without an icon the frame holds a question mark.
    void SetIconWithRarity(Sprite rarity, Sprite icon);
    void SetQuantity(int quantity);
    void SetQuantity(int min, int max);
    // In place of the quantity, a text of that key: a question mark in a frame says nothing by itself.
    void SetCaption(const std::string& key);
    void HideAll();

private:
    const std::string& QuantityLabel();
    void ShowQuantity(bool shown);

    std::optional<std::string> _quantityLabel;
};

// Lists what a bundle pays: what is certain under one header and what may drop under another. It does not give away
// which gear that is, only a rarity.
class BundleTooltipController final : public Component {
public:
    Tooltip* tooltip = nullptr;
    SceneObject* containHeader = nullptr;
    SceneObject* containContent = nullptr;
    SceneObject* chanceHeader = nullptr;
    SceneObject* chanceContent = nullptr;
    Template rewardTemplate;

    void Construct(const GearRegistry& gearRegistry);
    void Show(const BundleData& bundle, const RectTransform& anchor);
    void Hide();

private:
    struct RewardIconInfo {
        Sprite Icon;
        int Min = 0;
        int Max = 0;
        bool IsGuaranteed = false;
        Sprite RarityIcon;
        // Names the rarity of a gear row.
        const std::string* RarityTitle = nullptr;
    };

    RewardIconInfo Describe(const DataAsset* item, int quantity, bool isGuaranteed) const;
    void AddLootTable(const LootTableData& table);
    void AddToRewardIcon(const RewardIconInfo& info);
    void ShowRow(const RewardIconInfo& info);

    std::vector<RewardIconInfo> _rewardIconInfos;
    std::vector<TooltipRewardController*> _activeItems;
    std::optional<SceneObjectPool> _pool;
    const GearRegistry* _gearRegistry = nullptr;
};

}  // namespace quenvald
