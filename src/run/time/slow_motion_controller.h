#pragma once

#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace quenvald {

class SlowMotionData;

// Plays episodes of slow motion on the fight's clock, in real time. However its scene is left, in a pause or in the
// middle of an episode, both that clock and the frame clock run at full speed afterwards.
class SlowMotionController final : public Component {
public:
    // An episode under way jumps to its end first.
    void StartSlowMotion(const SlowMotionData& slowMotionData);

    void Created() override;
    void Destroyed() override;

private:
    Tween TweenTimeScale(float to, float seconds);

    Sequence _sequence;
};

}  // namespace quenvald
