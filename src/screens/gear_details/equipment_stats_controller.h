#pragma once

#include <string>

#include "framework/views/ui_view_controller.h"
#include "platform/scene/world.h"
#include "progression/profile/profiles.h"

namespace quenvald {

class Button;
class CostResult;
class CurrencyButton;
class Database;
class EventDispatcher;
class GearContainer;
class GearData;
class GearProgressBar;
class GearRegistry;
class Image;
class Label;
class LocalizationManager;
class PlayerRegistry;
class RarityStackController;
class StatTypeData;
enum class StatWorth;
struct GearProgressionDataElement;
struct StatAttribute;

// The pop-up about one stack of gear, where it is equipped, taken off, and merged into the next rarity for a price. It
// is shown with an IGearProfile*. The lines of its stats are written in equipment_stats_lines.cpp.
class EquipmentStatsController final : public UIViewController {
public:
    // With the item before and after. The merge has been paid for and not yet made.
    Signal<const GearData&, const GearData&> OnUpgradeClicked;
    // For layouts to bind sounds and effects to.
    Signal<> onUpgradeSuccess;

    Label* titleText = nullptr;
    Label* descriptionText = nullptr;
    Image* rarityImage = nullptr;
    Label* rarityText = nullptr;
    GearContainer* gearSlot = nullptr;
    Button* closeButton = nullptr;
    Button* overlayButton = nullptr;
    CurrencyButton* upgradeButton = nullptr;
    RarityStackController* rarityStack = nullptr;
    Button* equipButton = nullptr;
    Button* unEquipButton = nullptr;
    Image* equippedFlag = nullptr;
    Image* gearTypeIcon = nullptr;
    Image* equippedGearTypeIcon = nullptr;
    SceneObject* baseStatContent = nullptr;
    Template statInfoControllerTemplate;
    Template statModifierModifierEntryTemplate;
    SceneObject* statModifierContainer = nullptr;
    // The formats of what a merge adds to an attribute, and of an attribute that it brings.
    std::string statUpgradeValueText = "+{0}";
    std::string statUpgradeText = "{0}";
    SceneObject* maxedOutText = nullptr;
    SceneObject* blocker = nullptr;
    // The two captions of the button that takes the item off: as a rule, and just after it was put on.
    SceneObject* removeLabel = nullptr;
    SceneObject* equippedLabel = nullptr;
    float autoHideDelay = 1;
    GearProgressBar* gearProgressBar = nullptr;

    void Construct(PlayerRegistry& playerRegistry, GearRegistry& gearRegistry, const Database& database,
                   EventDispatcher& eventDispatcher, const LocalizationManager& localizer);

    void SetButtonsEnabled(bool enabled) { blocker->SetActive(!enabled); }

private:
    using Row = GearProgressionDataElement;

    void OnInitialized() override;
    void OnShow(const std::any& param) override;
    void OnRefresh() override;

    void SetStack(IGearProfile& stack);
    void ShowIdentity();
    void ShowEquipped();
    // Answers the next item's row when what it adds is to be previewed.
    const Row* ShowUpgrade();
    void ShowJustEquipped(bool justEquipped);

    void WriteLines(const Row* preview);
    void AddBaseStatLine(const StatAttribute& entry, const Row* preview);
    void AddAttributeLine(const std::string& text);
    std::string Describe(const StatAttribute& attribute) const;
    std::string DescribeGain(const StatAttribute& attribute, const Row* preview) const;
    StatWorth WorthOf(const StatAttribute& entry) const;
    const StatTypeData& StatOf(const StatAttribute& entry) const;

    void Upgrade();
    void OnUpgradePaid(const CostResult& result);
    void Equip();
    void UnEquip();

    PlayerRegistry* _playerRegistry = nullptr;
    GearRegistry* _gearRegistry = nullptr;
    const Database* _database = nullptr;
    EventDispatcher* _eventDispatcher = nullptr;
    const LocalizationManager* _localizer = nullptr;

    IGearProfile* _gearProfile = nullptr;
    const GearData* _gearData = nullptr;
};

}  // namespace quenvald
