/*
 * Keeps one entry per name in a list that is searched from the front. A missing entry reads as the
 * fallback, so a parameter is cleared by erasing it.
 */
#include "platform/animation/animator_parameters.h"

namespace quenvald {

using Condition = ClipTransition::Condition;

// Replaces the whole entry, its spent mark included.
void AnimatorParameters::Set(Symbol name, Kind kind, float value) {
    const auto found = std::ranges::find(_parameters, name, &Parameter::name);
    (found != _parameters.end() ? *found : _parameters.emplace_back()) = {name, kind, value};
}

float AnimatorParameters::Get(Symbol name, float fallback) const {
    const auto found = std::ranges::find(_parameters, name, &Parameter::name);
    return found != _parameters.end() ? found->value : fallback;
}

bool AnimatorParameters::Satisfy(const ClipTransition& transition) const {
    // A transition without conditions is satisfied at once.
    return std::ranges::all_of(transition.when, [this](const Condition& condition) {
        const float value = Get(condition.parameter);
        // A value equal to the threshold passes neither test. Triggers take the second branch: 1
        // is above 0, while a reset or missing one is not.
        return condition.test == Condition::Test::Below ? value < condition.threshold : value > condition.threshold;
    });
}

void AnimatorParameters::Spend(const ClipTransition& transition) {
    for (const Condition& condition : transition.when) {
        const auto found = std::ranges::find(_parameters, condition.parameter, &Parameter::name);
        if (condition.test == Condition::Test::Triggered && found != _parameters.end()) found->spent = true;
    }
}

void AnimatorParameters::ClearSpent() {
    std::erase_if(_parameters, [](const Parameter& parameter) { return parameter.spent; });
}

void AnimatorParameters::ClearBoolsAndTriggers() {
    // Floats are kept, as the animator promises for being switched off.
    std::erase_if(_parameters, [](const Parameter& parameter) { return parameter.kind != Kind::Float; });
}

}  // namespace quenvald
