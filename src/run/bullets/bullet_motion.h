#pragma once

#include <vector>

#include "run/bullets/bullet.h"
#include "run/bullets/bullet_type_data.h"

namespace quenvald {

class GameData;

// Moves all of a weapon's bullets each frame and reports those whose flight is over. It walks the manager's own list,
// in which a bullet that it reports leaves a gap until the pass is over.
class BulletMotion {
public:
    BulletMotion(const std::vector<Bullet*>& bullets, const GameData& tuning)
        : activeBullets(bullets), gameData(tuning) {}
    virtual ~BulletMotion() = default;

    Signal<Bullet&> OnMotionComplete;

    virtual void Update() = 0;
    virtual void OnCreateBullet(Bullet& /*bullet*/) {}
    virtual void Clear() {}

protected:
    void CompleteMotion(Bullet& bullet) { OnMotionComplete.Raise(bullet); }

    const std::vector<Bullet*>& activeBullets;
    const GameData& gameData;
};

class ClassicBulletMotion final : public BulletMotion {
public:
    ClassicBulletMotion(const std::vector<Bullet*>& bullets, const GameData& tuning,
                        const ClassicBulletMotionTypeData& data)
        : BulletMotion(bullets, tuning), _motionData(data) {}

    void Update() override;

private:
    const ClassicBulletMotionTypeData& _motionData;
};

// A blade that an enemy has stopped makes the rest of its trip unseen.
class BoomerangBulletMotion final : public BulletMotion {
public:
    static constexpr float CatchDistance = 50;

    BoomerangBulletMotion(const std::vector<Bullet*>& bullets, const GameData& tuning,
                          const BoomerangBulletMotionTypeData& data, const SceneObject& source)
        : BulletMotion(bullets, tuning), _motionData(data), _source(source) {}

    void Update() override;
    void OnCreateBullet(Bullet& bullet) override { bullet.isReturning = false; }
    void Clear() override { _returningBullets.clear(); }

private:
    void MoveReturning(float step);
    void MoveOutgoing(float step);

    const BoomerangBulletMotionTypeData& _motionData;
    const SceneObject& _source;
    std::vector<Bullet*> _returningBullets;
};

// A bullet that an enemy has stopped flies on unseen, and bursts a second time if its life ends above the floor.
class PhysicsBulletMotion final : public BulletMotion {
public:
    PhysicsBulletMotion(const std::vector<Bullet*>& bullets, const GameData& tuning,
                        const PhysicsBulletMotionTypeData& data)
        : BulletMotion(bullets, tuning), _motionData(data) {}

    void Update() override;
    void OnCreateBullet(Bullet& bullet) override;

private:
    void Move(Bullet& bullet, float weightedTime);

    const PhysicsBulletMotionTypeData& _motionData;
};

}  // namespace quenvald
