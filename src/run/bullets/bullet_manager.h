#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "framework/pools/object_pool.h"
#include "framework/pools/scriptable_list.h"
#include "run/bullets/bullet.h"

namespace quenvald {

class Agent;
class BulletAbilityManager;
class BulletImpact;
class BulletMotion;
class GameData;
class Hero;
class WeaponData;

// Owns the hero's bullets. It spawns them for volleys and abilities, has the weapon's motion move them, passes their
// hits on to the bullet abilities and their impacts to the weapon's impact, and pools them when their flight is over.
class BulletManager final : public Component {
public:
    BulletManager();
    ~BulletManager() override;

    const GameData* gameData = nullptr;
    const HeroStats* heroStats = nullptr;
    BulletAbilityManager* bulletAbilityManager = nullptr;
    const ScriptableList<Agent*>* agentsOnScreen = nullptr;

    // Once a run, after the hero's own Initialize.
    void Initialize(Hero& hero, const WeaponData& weaponData);
    void SpawnBullet(Vec3 position, Vec3 direction, float scale, int attackPoint, SceneObject* spawnedFrom = nullptr,
                     int cascadeCount = 0);
    // Recalls every bullet in flight.
    void Reset();

    // In the order of their spawning, with those that a contact has hidden and whose motion has not yet ended. While
    // the motion moves them, a bullet whose flight has ended leaves a null in its place.
    const std::vector<Bullet*>& ActiveBullets() const { return _activeBullets; }

    void Update() override;

private:
    void OnHitTarget(SceneObject& target, Bullet& bullet);
    void OnBulletImpact(Bullet& bullet);
    void OnMotionComplete(Bullet& bullet);
    void Release(Bullet& bullet);
    void CloseGaps();

    std::optional<ObjectPool<Bullet*>> _bulletPool;
    // A bullet whose flight ends leaves a gap, which is closed once the motion has moved them all: taking each out on
    // its own would move the rest of a long list every time.
    std::vector<Bullet*> _activeBullets;
    bool _hasGaps = false;
    std::unique_ptr<BulletMotion> _bulletMotion;
    std::unique_ptr<BulletImpact> _bulletImpact;
};

}  // namespace quenvald
