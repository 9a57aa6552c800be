#pragma once

#include <vector>

#include "platform/animation/animation_set.h"

namespace quenvald {

// The named values that steer one animator. They need no declaring: one that was never set is 0, or false.
class AnimatorParameters final {
public:
    enum class Kind { Float, Bool, Trigger };

    void Set(Symbol name, Kind kind, float value);
    float Get(Symbol name, float fallback = 0) const;

    bool Satisfy(const ClipTransition& transition) const;
    // Marks the triggers that the transition has answered. They stay set for the other layers until ClearSpent.
    void Spend(const ClipTransition& transition);
    void ClearSpent();
    void ClearBoolsAndTriggers();

private:
    struct Parameter {
        Symbol name;
        Kind kind = Kind::Float;
        float value = 0;
        bool spent = false;
    };

    std::vector<Parameter> _parameters;
};

}  // namespace quenvald
