/*
 * Draws the equipped gear, the hero's totals and the grid of other gear from the registries, and
 * reports taps through OnOpenGearDetails. Construct must supply the registries before
 * OnInitialized subscribes to them. After that, a registry change or a showing calls Refresh, and
 * OnRefresh redraws slots, totals and grid together. Choosing a filter redraws the grid alone,
 * since neither slots nor totals depend on it.
 */
#include "screens/equipment/equipment_controller.h"

#include <algorithm>

#include "framework/catalog/database.h"
#include "framework/events/event_dispatcher.h"
#include "framework/events/game_events.h"
#include "framework/localization/localization_manager.h"
#include "framework/widgets/notification_controller.h"
#include "platform/ui/scroll_view.h"
#include "progression/catalog/database_config.h"
#include "progression/catalog/gear_data.h"
#include "progression/catalog/stat_data.h"
#include "progression/catalog/unlock_data.h"
#include "progression/chapters/chapter_registry.h"
#include "progression/gear/gear_registry.h"
#include "progression/rewards/unlock_manager.h"
#include "progression/views/stat_info_controller.h"
#include "progression/wallet/player_registry.h"
#include "screens/equipment/equipment_slot_controller.h"
#include "screens/equipment/inventory_controls.h"
#include "screens/gear_widgets/gear_container.h"

namespace quenvald {

void EquipmentController::Construct(PlayerRegistry& playerRegistry, GearRegistry& gearRegistry,
                                    ChapterRegistry& chapterRegistry, const Database& database,
                                    EventDispatcher& eventDispatcher, const UnlockManager& unlockManager,
                                    const LocalizationManager& localizer) {
    _playerRegistry = &playerRegistry;
    _gearRegistry = &gearRegistry;
    _chapterRegistry = &chapterRegistry;
    _database = &database;
    _eventDispatcher = &eventDispatcher;
    _unlockManager = &unlockManager;
    _localizer = &localizer;
}

void EquipmentController::OnInitialized() {
    for (EquipmentSlotController* slot : slots) {
        slot->OnSlotClicked.Subscribe(*this, &EquipmentController::OnSlotClicked);
    }
    for (GearFilterController* filter : gearTabControllers) {
        filter->OnClicked.Subscribe(*this, &EquipmentController::OnFilterClicked);
    }
    _gearRegistry->OnChanged.Subscribe(*this, &EquipmentController::Refresh);
    _playerRegistry->OnChanged.Subscribe(*this, &EquipmentController::Refresh);
    _gearRegistry->OnEquip.Subscribe(*this, &EquipmentController::ScrollToTop);
    // The pool needs the template that the layout assigns to the finished view, so it is made
    // here. RebuildGrid uses it unchecked, so no redraw may come earlier.
    _inventoryItemPool.emplace(inventoryItemController, nullptr, 0);
}

// Mirrors the three registry subscriptions of OnInitialized; one that is added there needs its
// counterpart here.
void EquipmentController::OnDestroyed() {
    _gearRegistry->OnChanged.Unsubscribe(*this, &EquipmentController::Refresh);
    _playerRegistry->OnChanged.Unsubscribe(*this, &EquipmentController::Refresh);
    _gearRegistry->OnEquip.Unsubscribe(*this, &EquipmentController::ScrollToTop);
}

void EquipmentController::OnFocus() {
    _eventDispatcher->Dispatch(MenuOpenedEvent{.menuName = "ui_gear_opened"});
}

void EquipmentController::OnUnfocus() {
    if (IsShown()) _gearRegistry->ClearAllNew();
}

void EquipmentController::OnRefresh() {
    // Changes that arrive while the screen is hidden cost nothing, because OnShow refreshes when
    // it opens again.
    if (!IsShown()) return;
    for (EquipmentSlotController* slot : slots) {
        if (IGearProfile* stack = _gearRegistry->GetEquippedGearByType(*slot->gearTypeData)) {
            FillSlot(*slot, *stack);
        } else {
            EmptySlot(*slot);
        }
    }
    UpdateTotals();
    RebuildGrid();
}

void EquipmentController::FillSlot(EquipmentSlotController& slot, IGearProfile& stack) const {
    const GearData& gear = _gearRegistry->GetGearData(stack);
    const GearProgressionDataElement& row = _gearRegistry->GetGearProgression(gear);
    slot.SetIcon(gear.icon);
    slot.slot->SetFrame(_gearRegistry->GetRarity(gear).gearFrame);
    slot.notification->SetNotificationEnabled(_gearRegistry->CanUpgrade(stack));
    slot.SetLabel(_localizer->GetTranslation(row.title));
    slot.SetLevel(row.level);
    slot.SetProgress(stack.count, row.nextUpgradeQuantity);
    slot.SetProgressVisible(true);
    // The slot may have been locked while it was empty, and a visible lock would swallow presses
    // on the gear.
    slot.HideLock();
}

void EquipmentController::EmptySlot(EquipmentSlotController& slot) const {
    // The empty sprite does more than clear the picture: it marks the slot as not filled, which
    // hides its level and sends presses to onEmptySlotClicked.
    slot.SetIcon({});
    slot.slot->SetFrame({});
    slot.notification->SetNotificationEnabled(false);
    slot.SetLabel("");
    slot.SetProgressVisible(false);
    slot.HideLock();

    // The first weapon is a gift, long before weapons drop: a slot that the player can fill is never locked.
    const UnlockRequirement* requirement = _unlockManager->GetUnlockRequirement(slot.gearTypeData);
    if (_unlockManager->HasRequirements(requirement) || _gearRegistry->HasGearOfType(*slot.gearTypeData)) return;
    const ChapterData* chapter = requirement->unlockedAfterChapter;
    if (!chapter) return;
    const ChapterProfile* record = _chapterRegistry->GetChapterProfileByData(*chapter);
    // A chapter without a record counts as not completed. The index is raised by one for display,
    // so index 2 reads as chapter 3.
    if (!record || !record->Complete()) slot.Lock(_chapterRegistry->GetChapterIndex(*chapter) + 1);
}

void EquipmentController::UpdateTotals() {
    // The gear's share loses its fraction before it is added: 100 of the hero's own and 12.9 from
    // gear show as 112. The sum saturates, so huge values stop at the limit of int instead of
    // overflowing.
    const auto withGear = [this](int own, const StatTypeData* stat) {
        return SaturatingAdd(own, TruncateToInt(_gearRegistry->GetEquippedStatValue(*stat)));
    };
    const StatConfigData& stats = _database->Current().statConfigData;
    attackTotal->SetText(withGear(_playerRegistry->GetHeroAttack(), stats.attackPowerStatType));
    hpTotal->SetText(withGear(_playerRegistry->GetHeroHp(), stats.hpStatType));
}

std::vector<IGearProfile*> EquipmentController::OrderedInventory() const {
    std::vector<IGearProfile*> stacks = _gearRegistry->GearProfiles();
    std::erase_if(stacks, [this](IGearProfile* stack) {
        return stack->count == 0 || _gearRegistry->IsEquipped(*stack) ||
               (_selectedGearTypeFilter && &_gearRegistry->GetGearType(*stack) != _selectedGearTypeFilter);
    });
    // Highest level first. The sort is stable, so stacks of equal level keep the registry's order
    // and do not change places from one redraw to the next.
    std::ranges::stable_sort(stacks, std::greater(), [this](IGearProfile* stack) {
        return _gearRegistry->GetGearProgression(_gearRegistry->GetGearData(*stack)).level;
    });
    return stacks;
}

void EquipmentController::RebuildGrid() {
    // The exchange leaves the list empty for AddItem to fill again. Each tile is unsubscribed
    // before it goes back to the pool, because AddItem subscribes every tile it takes, reused ones
    // included.
    for (InventoryItemController* item : std::exchange(_activeItemControllers, {})) {
        item->OnClicked.Unsubscribe(*this, &EquipmentController::OnItemClicked);
        _inventoryItemPool->PutObject(item->Object());
    }
    for (IGearProfile* stack : OrderedInventory()) {
        AddItem(*stack);
    }
    inventoryContainer->SetActive(!_activeItemControllers.empty());
    emptyNote->SetActive(_activeItemControllers.empty());
}

void EquipmentController::AddItem(IGearProfile& stack) {
    SceneObject& tile = _inventoryItemPool->GetObject();
    tile.name = stack.id;
    tile.SetParent(inventoryContainer, SceneObject::Keep::LocalPlacement);

    const GearData& gear = _gearRegistry->GetGearData(stack);
    auto& item = tile.Get<InventoryItemController>();
    item.Initialize(stack, _gearRegistry->GetNextUpgradeRequiredQuantity(stack), _gearRegistry->CanUpgrade(stack));
    item.slot->SetIcon(gear.icon);
    item.slot->SetFrame(_gearRegistry->GetRarity(gear).gearFrame);
    item.OnClicked.Subscribe(*this, &EquipmentController::OnItemClicked);
    _activeItemControllers.push_back(&item);
}

void EquipmentController::ScrollToTop() {
    scrollRect->SetNormalizedPosition(1);
}

void EquipmentController::OnSlotClicked(EquipmentSlotController& slot) {
    // The dereference relies on the slot raising this only while it is filled, so the slots must
    // be redrawn whenever what is equipped changes.
    OnOpenGearDetails.Raise(*_gearRegistry->GetEquippedGearByType(*slot.gearTypeData));
}

void EquipmentController::OnItemClicked(InventoryItemController& item) {
    OnOpenGearDetails.Raise(*item.GearProfile());
}

void EquipmentController::OnFilterClicked(const GearTypeData* type) {
    _selectedGearTypeFilter = type;
    RebuildGrid();
    ScrollToTop();
}

RectTransform* EquipmentController::GetSpecificRectTransform(const GearData& gear) const {
    // One equipped item of whatever type is enough to choose the slots, even if the slot for this
    // gear is empty.
    if (!_gearRegistry->PlayerProfile().EquippedGears().empty()) {
        const auto slot =
            std::ranges::find(slots, &_gearRegistry->GetGearType(gear), &EquipmentSlotController::gearTypeData);
        return slot == slots.end() ? nullptr : &(*slot)->Transform();
    }
    // Only tiles now in the grid are searched, so gear that is equipped or hidden by the filter
    // gives null.
    const auto item = std::ranges::find(_activeItemControllers, _gearRegistry->GetGearProfileById(gear.id),
                                        &InventoryItemController::GearProfile);
    return item == _activeItemControllers.end() ? nullptr : &(*item)->Transform();
}

}  // namespace quenvald
