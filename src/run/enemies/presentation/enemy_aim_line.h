#pragma once

#include "platform/core/math.h"
#include "platform/core/symbol.h"
#include "platform/scene/component.h"

namespace quenvald {

class Animator;
class LineRenderer;

// A sharpshooter's warning. While it aims, a reticle follows the hero; once it has locked, a line shows where the shot
// will go. The line's end stays on that spot however the shooter moves on.
class EnemyAimLine final : public Component {
public:
    static inline const Symbol ShowClip{"Show"};
    static inline const Symbol ShootClip{"Shoot"};

    Animator* animator = nullptr;
    // Of two points, in its own space. Left unset, it is the one on this object.
    LineRenderer* lineRender = nullptr;
    // Both optional. The barrel points straight down at rest.
    SceneObject* reticle = nullptr;
    SceneObject* barrel = nullptr;
    bool hideOnSpawn = true;
    // For the clips to key.
    float lineWidth = 3;

    void Show();
    void Hide();
    void FollowPlayer();
    void UpdateTargetPosition(Vec3 position);

    void OnCooldown() { Hide(); }
    void OnAim();
    void OnLock();
    void OnShoot();

    void Created() override;
    void Enabled() override;
    void LateUpdate() override;

private:
    void TargetPlayer();
    void TurnBarrel();

    Handle<SceneObject> _player;
    Vec3 _target{0};
    bool _followPlayer = false;
};

}  // namespace quenvald
