#pragma once

#include <optional>
#include <vector>

#include "framework/pools/scene_object_pool.h"
#include "framework/views/ui_view_controller.h"
#include "progression/profile/profiles.h"

namespace quenvald {

class ChapterRegistry;
class Database;
class EquipmentSlotController;
class EventDispatcher;
class GearData;
class GearFilterController;
class GearRegistry;
class GearTypeData;
class InventoryItemController;
class LocalizationManager;
class PlayerRegistry;
class RectTransform;
class ScrollView;
class StatInfoController;
class UnlockManager;

// What the hero wears and what that adds up to, above a grid of all the other gear that the player owns. It hands a
// tapped stack on, and changes nothing itself except to clear the marks of what is new when the player leaves.
class EquipmentController final : public UIViewController {
public:
    Signal<IGearProfile&> OnOpenGearDetails;

    std::vector<EquipmentSlotController*> slots;
    StatInfoController* attackTotal = nullptr;
    StatInfoController* hpTotal = nullptr;
    // The note takes the place of a grid with nothing in it.
    SceneObject* inventoryContainer = nullptr;
    SceneObject* emptyNote = nullptr;
    Template inventoryItemController;
    ScrollView* scrollRect = nullptr;
    std::vector<GearFilterController*> gearTabControllers;

    void Construct(PlayerRegistry& playerRegistry, GearRegistry& gearRegistry, ChapterRegistry& chapterRegistry,
                   const Database& database, EventDispatcher& eventDispatcher, const UnlockManager& unlockManager,
                   const LocalizationManager& localizer);

    // Where a tutorial points for an item: the slot of its type or, while nothing at all is equipped, its tile.
    RectTransform* GetSpecificRectTransform(const GearData& gear) const;

private:
    void OnInitialized() override;
    void OnShow(const std::any& /*param*/) override { Refresh(); }
    void OnFocus() override;
    void OnUnfocus() override;
    void OnRefresh() override;
    void OnDestroyed() override;

    void FillSlot(EquipmentSlotController& slot, IGearProfile& stack) const;
    void EmptySlot(EquipmentSlotController& slot) const;
    void UpdateTotals();
    std::vector<IGearProfile*> OrderedInventory() const;
    void RebuildGrid();
    void AddItem(IGearProfile& stack);
    void ScrollToTop();

    void OnSlotClicked(EquipmentSlotController& slot);
    void OnItemClicked(InventoryItemController& item);
    void OnFilterClicked(const GearTypeData* type);

    PlayerRegistry* _playerRegistry = nullptr;
    GearRegistry* _gearRegistry = nullptr;
    ChapterRegistry* _chapterRegistry = nullptr;
    const Database* _database = nullptr;
    EventDispatcher* _eventDispatcher = nullptr;
    const UnlockManager* _unlockManager = nullptr;
    const LocalizationManager* _localizer = nullptr;

    std::optional<SceneObjectPool> _inventoryItemPool;
    std::vector<InventoryItemController*> _activeItemControllers;
    // Null shows every type.
    const GearTypeData* _selectedGearTypeFilter = nullptr;
};

}  // namespace quenvald
