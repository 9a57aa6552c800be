#pragma once

#include "platform/core/log.h"
#include "platform/scene/component.h"

namespace quenvald {

// A debugging aid for a bullet template: it says in the log when something touches the bullet. Contacts here are all
// two-dimensional triggers, so that is the one kind that it can report.
class BulletTest final : public Component {
public:
    void TriggerEntered(Collider& /*other*/) override { Log::Info("Trigger2D entered"); }
};

}  // namespace quenvald
