#pragma once

#include "platform/scene/component.h"

namespace quenvald {

class Database;
class GearRegistry;
class GearTypeData;
class HeroAnimationController;
class PlayerRegistry;
class WeaponData;

// Gives the hero's model the selected hero's animations and the equipped weapon, in the menu and in a run.
class HeroVisualController final : public Component {
public:
    HeroAnimationController* heroAnimationController = nullptr;
    const GearTypeData* weaponGearType = nullptr;
    // Shown while no weapon is equipped.
    const WeaponData* defaultWeaponData = nullptr;

    void Construct(const Database& database, GearRegistry& gearRegistry, const PlayerRegistry& playerRegistry);
    void Refresh();
    void SetWeapon(const WeaponData* weaponData);
    void LevelUp();

private:
    const Database* _database = nullptr;
    const GearRegistry* _gearRegistry = nullptr;
};

}  // namespace quenvald
