/*
 * Runs a bullet's whole flight. SpawnBullet takes one from the pool, lists it and hands it to the
 * motion and the abilities; its signals then bring hits and impacts back here. A contact only
 * hides a bullet: it stays listed until its motion completes or Reset recalls it, and then goes
 * back to the pool. Initialize must come before the first spawn, while Reset and Update also work
 * without it.
 */
#include "run/bullets/bullet_manager.h"

#include "progression/catalog/template_sorts.h"
#include "run/bullets/bullet_ability_manager.h"
#include "run/bullets/bullet_impact.h"
#include "run/bullets/bullet_motion.h"
#include "run/hero/hero.h"
#include "run/stats/hero_stats.h"

namespace quenvald {
namespace {

// A cast of null yields null, so a weapon without motion data falls through to the throw, like one
// of an unlisted kind.
std::unique_ptr<BulletMotion> MakeMotion(const BulletMotionTypeData* data, const std::vector<Bullet*>& bullets,
                                         const GameData& gameData, const Hero& hero) {
    if (const auto* classic = dynamic_cast<const ClassicBulletMotionTypeData*>(data)) {
        return std::make_unique<ClassicBulletMotion>(bullets, gameData, *classic);
    }
    if (const auto* boomerang = dynamic_cast<const BoomerangBulletMotionTypeData*>(data)) {
        return std::make_unique<BoomerangBulletMotion>(bullets, gameData, *boomerang, *hero.bulletSpawnPoint);
    }
    if (const auto* physics = dynamic_cast<const PhysicsBulletMotionTypeData*>(data)) {
        return std::make_unique<PhysicsBulletMotion>(bullets, gameData, *physics);
    }
    throw std::invalid_argument("BulletManager: the weapon has no motion");
}

}  // namespace

// Defined here, where BulletMotion and BulletImpact are complete types, as the unique_ptr members
// need for destruction.
BulletManager::BulletManager() = default;
BulletManager::~BulletManager() = default;

void BulletManager::Initialize(Hero& hero, const WeaponData& weaponData) {
    _bulletPool.emplace([this, &weaponData] {
        auto& bullet = InstantiateInactive(weaponData.bulletTemplate->Recipe(), &Object()).Get<Bullet>();
        // Subscribed once, when the bullet is made: doing it at each spawn would add the handlers
        // again with every reuse.
        bullet.OnHitTarget.Subscribe(*this, &BulletManager::OnHitTarget);
        bullet.OnImpact.Subscribe(*this, &BulletManager::OnBulletImpact);
        return &bullet;
    });

    _bulletMotion = MakeMotion(weaponData.motionTypeData, _activeBullets, *gameData, hero);
    _bulletMotion->OnMotionComplete.Subscribe(*this, &BulletManager::OnMotionComplete);

    if (const auto* splash = dynamic_cast<const SplashBulletImpactTypeData*>(weaponData.impactTypeData)) {
        _bulletImpact = std::make_unique<SplashBulletImpact>(*splash, Object());
    }
    bulletAbilityManager->Initialize(hero);
}

void BulletManager::SpawnBullet(Vec3 position, Vec3 direction, float scale, int attackPoint, SceneObject* spawnedFrom,
                                int cascadeCount) {
    Bullet& bullet = *_bulletPool.value().GetObject();
    // The size before the push is the index that the bullet is about to get.
    bullet._activeSlot = _activeBullets.size();
    _activeBullets.push_back(&bullet);
    bullet.direction = direction;
    bullet.attackPoint = attackPoint;
    bullet.cascadeCount = cascadeCount;
    bullet.Object().SetPosition(position);
    bullet.Object().SetLocalScale(scale);
    bullet.Orient();
    bullet.SetActive(true);

    // Initialize puts all elements out, so it must precede ApplyToBullet, or it would undo any
    // that the abilities switch on.
    bullet.Initialize(heroStats->hasPierce, heroStats, spawnedFrom);
    _bulletMotion->OnCreateBullet(bullet);
    bulletAbilityManager->ApplyToBullet(bullet);
}

void BulletManager::Reset() {
    for (Bullet* bullet : _activeBullets) {
        // A place can be empty if this runs before CloseGaps has.
        if (bullet) Release(*bullet);
    }
    _activeBullets.clear();
    if (_bulletMotion) _bulletMotion->Clear();
}

void BulletManager::Update() {
    if (_bulletMotion) _bulletMotion->Update();
    CloseGaps();
}

void BulletManager::OnHitTarget(SceneObject& target, Bullet& bullet) {
    bulletAbilityManager->UseAgainst(target, bullet);
}

void BulletManager::OnBulletImpact(Bullet& bullet) {
    if (_bulletImpact) _bulletImpact->CreateImpact(bullet.Object().Position(), bullet.attackPoint);
}

void BulletManager::OnMotionComplete(Bullet& bullet) {
    // Emptying the place instead of erasing it keeps the other bullets' slots valid while the
    // motion is still at work.
    _activeBullets[bullet._activeSlot] = nullptr;
    _hasGaps = true;
    Release(bullet);
}

void BulletManager::CloseGaps() {
    if (!std::exchange(_hasGaps, false)) return;
    // [A, null, C] becomes [A, C], and C's slot changes from 2 to 1. `kept` never passes the
    // reading position, so no unread entry is overwritten.
    std::size_t kept = 0;
    for (Bullet* bullet : _activeBullets) {
        if (!bullet) continue;
        bullet->_activeSlot = kept;
        _activeBullets[kept++] = bullet;
    }
    _activeBullets.resize(kept);
}

void BulletManager::Release(Bullet& bullet) {
    bullet.SetActive(false);
    // Its elements are put out while it is off, where that costs nothing. Left showing, they would be switched on with
    // the bullet at its next spawn, and at once off again by Initialize.
    for (BulletEffect* effect : bullet.effects) {
        if (effect->IsEnabled()) effect->SetEnabled(false);
    }
    _bulletPool->PutObject(&bullet);
}

}  // namespace quenvald
