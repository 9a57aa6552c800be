#pragma once

#include <string_view>
#include <vector>

#include "framework/save/i_registry.h"
#include "progression/catalog/amounts.h"
#include "progression/profile/player_profile.h"

namespace quenvald {

class Database;
class GearData;
class GearTypeData;
class RarityData;
class StatTypeData;
struct GearProgressionDataElement;

// The player's gear: stacks that are collected, equipped one to a gear type, and merged into the next rarity. Saved
// gear that the catalog does not know stays in the save and is never handed out.
class GearRegistry final : public IRegistry {
public:
    GearRegistry(quenvald::PlayerProfile& profile, const Database& database)
        : _playerProfile(profile), _database(database) {}

    Signal<> OnEquip;
    Signal<const std::vector<GearInfo>&> OnCollected;

    IPlayerProfile& PlayerProfile() const { return _playerProfile; }
    // In the order of collection, including stacks that merging has emptied.
    std::vector<IGearProfile*> GearProfiles() const;
    std::vector<IGearProfile*> EquippedGearProfiles() const;
    IGearProfile* GetGearProfileById(std::string_view gearId) const;
    bool HasGearOfType(const GearTypeData& type) const;

    const GearData& GetGearData(IGearProfile& profile) const;
    const GearProgressionDataElement& GetGearProgression(const GearData& gear) const;
    const RarityData& GetRarity(const GearData& gear) const;
    const GearTypeData& GetGearType(const GearData& gear) const;
    const GearTypeData& GetGearType(IGearProfile& profile) const;
    float GetSpecificStatValue(const GearData& gear, const StatTypeData& stat) const;

    GearProfile& AddGear(const GearData& gear, int quantity);
    void AddGears(const std::vector<GearInfo>& infos);
    void AddAllGear(int quantity);

    bool HasNewGears() const;
    void CheckNew(IGearProfile& profile);
    void ClearAllNew();

    bool IsEquipped(IGearProfile& profile) const;
    IGearProfile* GetEquippedGearByType(const GearTypeData& type) const;
    bool HasWeaponEquipped() const;
    float GetEquippedStatValue(const StatTypeData& stat) const;
    // Takes the place of the item of the same type.
    void Equip(IGearProfile& profile);
    void UnEquip(IGearProfile& profile);

    // Null for an item of the highest rarity.
    const GearData* GetNextGearUpgrade(const GearData& gear) const;
    int GetNextUpgradeRequiredQuantity(IGearProfile& profile) const;
    // The player has the copies, and the price that the next item's row asks.
    bool CanUpgrade(IGearProfile& profile) const;
    // Looks only at what is equipped.
    bool CanUpgradeAny() const;
    // Merges, and answers the stack of the item obtained. The caller checks and pays first.
    IGearProfile& UpgradeGear(IGearProfile& profile);

private:
    GearProfile& Stack(std::string_view gearId);
    GearProfile& AddToStack(std::string_view gearId, int quantity);

    quenvald::PlayerProfile& _playerProfile;
    const Database& _database;
};

}  // namespace quenvald
