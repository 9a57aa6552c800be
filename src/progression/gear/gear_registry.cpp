/*
 * Answers questions about the player's gear by joining the saved stacks and equipped ids with the
 * catalog's gear and progression rows. Lookups go through GetGearProfileById, which hides ids that
 * the catalog does not know, so the queries built on it can fetch catalog data without checking
 * again. Callers hold read-only profiles, and a change finds the writable record by id through
 * Stack. Signals are raised after the data is written, so listeners read the new state.
 */
#include "progression/gear/gear_registry.h"

#include <algorithm>
#include <stdexcept>

#include "framework/catalog/database.h"
#include "platform/core/math.h"
#include "progression/catalog/database_config.h"
#include "progression/catalog/gear_data.h"
#include "progression/catalog/stat_data.h"

namespace quenvald {

// Comparing addresses drops two kinds of record: one whose id the catalog does not know, for which
// the lookup gives null, and a repeat of an id, for which the lookup answers another record.
std::vector<IGearProfile*> GearRegistry::GearProfiles() const {
    std::vector<IGearProfile*> known;
    for (IGearProfile& profile : _playerProfile.Content().gears) {
        if (GetGearProfileById(profile.id) == &profile) known.push_back(&profile);
    }
    return known;
}

std::vector<IGearProfile*> GearRegistry::EquippedGearProfiles() const {
    std::vector<IGearProfile*> equipped;
    for (const std::string& id : _playerProfile.EquippedGears()) {
        if (IGearProfile* profile = GetGearProfileById(id)) equipped.push_back(profile);
    }
    return equipped;
}

IGearProfile* GearRegistry::GetGearProfileById(std::string_view gearId) const {
    return _database.Current().GetGearById(gearId) ? FindProfile(_playerProfile.Content().gears, gearId) : nullptr;
}

bool GearRegistry::HasGearOfType(const GearTypeData& type) const {
    return std::ranges::any_of(GearProfiles(), [&](IGearProfile* gear) { return &GetGearType(*gear) == &type; });
}

const GearData& GearRegistry::GetGearData(IGearProfile& profile) const {
    const GearData* gear = _database.Current().GetGearById(profile.id);
    if (!gear) throw std::invalid_argument("the catalog has no gear \"" + profile.id + "\"");
    return *gear;
}

// The gear must have a progression row, as the result is dereferenced unchecked. Rarity, type,
// stats and merging all read from that row.
const GearProgressionDataElement& GearRegistry::GetGearProgression(const GearData& gear) const {
    return *_database.Current().gearProgressionData.GetProgression(gear.id);
}

// Levels start at 1 and rarity indexes at 0, so level 3 is rarity index 2.
const RarityData& GearRegistry::GetRarity(const GearData& gear) const {
    return _database.Current().GetRarityByIndex(GetGearProgression(gear).level - 1);
}

const GearTypeData& GearRegistry::GetGearType(const GearData& gear) const {
    return *_database.Current().GetGearTypeById(GetGearProgression(gear).gearType);
}

const GearTypeData& GearRegistry::GetGearType(IGearProfile& profile) const {
    return GetGearType(GetGearData(profile));
}

float GearRegistry::GetSpecificStatValue(const GearData& gear, const StatTypeData& stat) const {
    return GetGearProgression(gear).GetStatValue(stat.id);
}

GearProfile& GearRegistry::AddGear(const GearData& gear, int quantity) {
    GearProfile& stack = AddToStack(gear.id, quantity);
    OnChanged.Raise();
    OnCollected.Raise({GearInfo{gear.id, quantity}});
    return stack;
}

// Raises each signal once for the whole batch, after the last stack is written.
void GearRegistry::AddGears(const std::vector<GearInfo>& infos) {
    for (const GearInfo& info : infos) {
        AddToStack(info.gearId, info.quantity);
    }
    OnCollected.Raise(infos);
    OnChanged.Raise();
}

void GearRegistry::AddAllGear(int quantity) {
    for (const GearData* gear : _database.Current().gears) {
        AddToStack(gear->id, quantity);
    }
    OnChanged.Raise();
}

GearProfile& GearRegistry::Stack(std::string_view gearId) {
    GearProfile* found = FindProfile(_playerProfile.Content().gears, gearId);
    return found ? *found : _playerProfile.AddGear(gearId);
}

// A negative quantity takes copies away. The count neither overflows nor drops below 0: 5 and -3
// leave 2, while 2 and -3 leave 0. An emptied stack keeps its record, so references to it stay
// valid.
GearProfile& GearRegistry::AddToStack(std::string_view gearId, int quantity) {
    GearProfile& stack = Stack(gearId);
    stack.count = std::max(SaturatingAdd(stack.count, quantity), 0);
    return stack;
}

bool GearRegistry::HasNewGears() const {
    return std::ranges::any_of(GearProfiles(), &GearProfile::isNew);
}

// An item already seen returns early, so listeners are not called when nothing changes.
void GearRegistry::CheckNew(IGearProfile& profile) {
    if (!profile.isNew) return;
    Stack(profile.id).isNew = false;
    OnChanged.Raise();
}

void GearRegistry::ClearAllNew() {
    if (!HasNewGears()) return;
    for (IGearProfile* profile : GearProfiles()) {
        Stack(profile->id).isNew = false;
    }
    OnChanged.Raise();
}

bool GearRegistry::IsEquipped(IGearProfile& profile) const {
    return std::ranges::count(_playerProfile.EquippedGears(), profile.id) > 0;
}

IGearProfile* GearRegistry::GetEquippedGearByType(const GearTypeData& type) const {
    for (IGearProfile* profile : EquippedGearProfiles()) {
        if (&GetGearType(*profile) == &type) return profile;
    }
    return nullptr;
}

bool GearRegistry::HasWeaponEquipped() const {
    return std::ranges::any_of(EquippedGearProfiles(),
                               [this](IGearProfile* gear) { return GetGearType(*gear).id == WeaponGearTypeId; });
}

float GearRegistry::GetEquippedStatValue(const StatTypeData& stat) const {
    float sum = 0;
    for (IGearProfile* profile : EquippedGearProfiles()) {
        sum += GetSpecificStatValue(GetGearData(*profile), stat);
    }
    return sum;
}

// Frees the type's place first, because the player profile only appends the id. Equipping an item
// that is already on takes it off and adds it again, so its id is not listed twice. A swap raises
// OnChanged twice and OnEquip once, at the end.
void GearRegistry::Equip(IGearProfile& profile) {
    if (IGearProfile* current = GetEquippedGearByType(GetGearType(profile))) UnEquip(*current);
    _playerProfile.EquipGear(profile);
    OnChanged.Raise();
    OnEquip.Raise();
}

void GearRegistry::UnEquip(IGearProfile& profile) {
    _playerProfile.UnEquipGear(profile);
    OnChanged.Raise();
}

const GearData* GearRegistry::GetNextGearUpgrade(const GearData& gear) const {
    return _database.Current().GetGearById(GetGearProgression(gear).nextUpgrade);
}

int GearRegistry::GetNextUpgradeRequiredQuantity(IGearProfile& profile) const {
    return GetGearProgression(GetGearData(profile)).nextUpgradeQuantity;
}

// Equipping does not lower a stack's count, so the equipped copy counts too: with a
// nextUpgradeQuantity of 3, three copies are enough and two are not.
bool GearRegistry::CanUpgrade(IGearProfile& profile) const {
    const GearData* next = GetNextGearUpgrade(GetGearData(profile));
    if (!next) return false;
    const GearProgressionDataElement& price = GetGearProgression(*next);
    return _playerProfile.CanConsume(price.currency, price.cost) &&
           profile.count >= GetNextUpgradeRequiredQuantity(profile);
}

bool GearRegistry::CanUpgradeAny() const {
    return std::ranges::any_of(EquippedGearProfiles(), [this](IGearProfile* gear) { return CanUpgrade(*gear); });
}

// With 4 copies and 3 required, the old stack keeps 1 and the next item's stack grows by 1. No
// currency is taken here.
IGearProfile& GearRegistry::UpgradeGear(IGearProfile& profile) {
    const GearData* next = GetNextGearUpgrade(GetGearData(profile));
    if (!next) throw std::invalid_argument("\"" + profile.id + "\" does not merge into anything");

    AddToStack(profile.id, -GetNextUpgradeRequiredQuantity(profile));
    // This may append a record, but growing a deque at its end leaves references valid, so profile
    // can still be read below.
    GearProfile& merged = AddGear(*next, 1);
    merged.isNew = false;
    // An emptied stack stays in the equipped list, so this still holds after the copies are gone.
    // Equip then takes off the equipped item of the merged item's type.
    if (IsEquipped(profile)) Equip(merged);
    // Announces the cleared new flag, which was written after AddGear had raised the signal.
    OnChanged.Raise();
    return merged;
}

}  // namespace quenvald
