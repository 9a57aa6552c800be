#pragma once

#include <span>

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace quenvald {

class LightningDebuff;
class LineRenderer;
class RandomBallColor;

// Shows a chain of lightning for an instant: a bolt from the enemy that was hit to each enemy that it reached.
class LightningTrailVfx final : public Component {
public:
    LightningDebuff* lightningDebuff = nullptr;
    LineRenderer* lightningLineRenderer = nullptr;
    RandomBallColor* randomBallColor = nullptr;

    // Lights this enemy up.
    void Flash();

    void Created() override;
    void Enabled() override;

private:
    void ShowChain(std::span<const Vec3> destinations);
    void ResetLine();
    Routine ResetLineLater();

    // When the line goes out. A chain shown meanwhile puts it off, rather than starting the wait over.
    double _resetAt = 0;
    bool _isShowing = false;
};

}  // namespace quenvald
