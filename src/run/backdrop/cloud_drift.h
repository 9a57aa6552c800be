#pragma once

#include "platform/scene/component.h"

namespace quenvald {

// Carries its object to the right on the wind, and brings it back in from the left once it is out of sight.
class CloudDrift final : public Component {
public:
    // World units a second.
    float speed = 0;

    void Update() override;
};

}  // namespace quenvald
