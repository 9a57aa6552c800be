#pragma once

#include "platform/scene/scene_object.h"

namespace quenvald {

class EnemyProjectile;
class LineRenderer;
class TrailRenderer;

// Lets an enemy projectile sink, and destroys it when it touches the floor.
class DownMotion final : public Component {
public:
    EnemyProjectile* enemyProjectile = nullptr;
    const Collider* collider = nullptr;
    // In world units a frame.
    float speed = 1;

    void Update() override;
};

// Lets an effect leave the object that it was built on, so that it stays behind and outlasts it.
class Unparenter final : public Component {
public:
    bool unparentAtStart = false;
    bool unparentAtCreation = false;
    bool disableAtCreation = false;
    // Switches the object off this many seconds after each activation.
    bool autoDisable = false;
    float autoDisableDelay = 1;

    void Unparent() { Object().SetParent(nullptr); }
    void UnparentAndActivate();
    void Recenter(const SceneObject& target);
    void RecenterAndActivate(const SceneObject& target);
    // Goes back to its first parent, this far above it.
    void CenterOffsetY(float yPos);
    void ResetWorldRotation() { Object().SetRotation(0); }
    void DelayedDisable() { Object().SetActive(false); }

    void Created() override;
    void Enabled() override;
    void Started() override;

private:
    Handle<SceneObject> _initParent;
};

// Destroys its object some seconds after it was switched on.
class TimedDestroy final : public Component {
public:
    float destroyAfter = 2;

    void Enabled() override;
};

// Keeps a pooled object from drawing a streak from where it vanished to where it reappears.
class ClearTrailOnDeactivate final : public Component {
public:
    TrailRenderer* trail = nullptr;

    void Disabled() override;
};

// Keeps a line stretched between two objects.
class LineRendererUpdatePoints final : public Component {
public:
    LineRenderer* line = nullptr;
    Handle<SceneObject> pointA;
    Handle<SceneObject> pointB;

    void Update() override;
};

}  // namespace quenvald
