#pragma once

#include "framework/pools/object_pool.h"
#include "run/bullets/bullet.h"

namespace quenvald {

class SplashBulletImpactTypeData;

// What a weapon does at the place where one of its bullets stops.
class BulletImpact {
public:
    virtual ~BulletImpact() = default;

    virtual void CreateImpact(Vec3 position, int damage) = 0;
};

// Throws a ring of fragments. They hurt like bullets but trigger no ability and no further impact; no motion moves
// them, and the manager's Reset does not recall them.
class SplashBulletImpact final : public BulletImpact {
public:
    // The fragments are kept below `parent`, and must not outlive this.
    SplashBulletImpact(const SplashBulletImpactTypeData& data, SceneObject& parent);

    void CreateImpact(Vec3 position, int damage) override;

private:
    void Throw(Vec3 from, Vec3 direction, int attackPoint);

    const SplashBulletImpactTypeData& _impactData;
    ObjectPool<Bullet*> _fragmentPool;
};

}  // namespace quenvald
