#pragma once

#include "platform/core/signal.h"
#include "platform/scene/component.h"

namespace quenvald {

class ProjectileBehavior;

// Tells when a shooter is about to fire, so that no shot comes without warning. A shooter with a laser scope says so
// itself, by locking on; the others go straight from their cooldown to the shot.
class EnemyWindUp final : public Component {
public:
    ProjectileBehavior* shooter = nullptr;
    float warningSeconds = 0.7f;

    Signal<> onWindUp;

    // At the start of each cooldown.
    void Arm();
    void Disarm() { _isArmed = false; }

    void LateUpdate() override;
    void Disabled() override { Disarm(); }

private:
    bool _isArmed = false;
};

}  // namespace quenvald
