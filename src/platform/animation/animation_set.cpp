/*
 * Checks the clip names of each layer, gives every track the index of the property it keys, and
 * hands the result out as a shared set that stays constant. Both the factories and Overriding go
 * through the constructor, so no set skips these steps.
 */
#include "platform/animation/animation_set.h"

#include <stdexcept>

namespace quenvald {
namespace {

using Condition = ClipTransition::Condition;

// A bool parameter is kept as 0 or 1.
constexpr float BetweenFalseAndTrue = 0.5f;

[[noreturn]] void ThrowUnknownClip(Symbol name) {
    throw std::invalid_argument("there is no clip named \"" + name.Text() + "\"");
}

void CheckNames(const AnimationLayer& layer) {
    // An animator starts each layer at its front clip, so there has to be one.
    if (layer.clips.empty()) throw std::invalid_argument("an animation layer needs a clip");
    for (const AnimationClip& clip : layer.clips) {
        // An empty next means that nothing follows, and an empty from means any clip, so only
        // names that are filled in are looked up. The goal of a transition is always required.
        if (clip.next && !layer.Find(clip.next)) ThrowUnknownClip(clip.next);
    }
    for (const ClipTransition& transition : layer.transitions) {
        if (transition.from && !layer.Find(transition.from)) ThrowUnknownClip(transition.from);
        if (!layer.Find(transition.to)) ThrowUnknownClip(transition.to);
    }
}

}  // namespace

Condition IfTrue(Symbol parameter) {
    // A parameter that was never set reads as 0, which makes IfTrue fail and IfFalse hold.
    return IfAbove(parameter, BetweenFalseAndTrue);
}

Condition IfFalse(Symbol parameter) {
    return IfBelow(parameter, BetweenFalseAndTrue);
}

Condition IfAbove(Symbol parameter, float threshold) {
    return {parameter, Condition::Test::Above, threshold};
}

Condition IfBelow(Symbol parameter, float threshold) {
    return {parameter, Condition::Test::Below, threshold};
}

Condition IfTriggered(Symbol parameter) {
    // The threshold stays 0, which a set trigger passes with its value of 1.
    return {parameter, Condition::Test::Triggered};
}

const AnimationClip* AnimationLayer::Find(Symbol clipName) const {
    const auto found = std::ranges::find(clips, clipName, &AnimationClip::name);
    return found != clips.end() ? &*found : nullptr;
}

AnimationSet::AnimationSet(std::vector<AnimationLayer> layers) : _layers(std::move(layers)) {
    for (AnimationLayer& layer : _layers) {
        CheckNames(layer);
        for (AnimationClip& clip : layer.clips) {
            for (AnimationTrack& track : clip.tracks) {
                // Tracks of different clips and layers that key the same property of the same part
                // get the same index, and so meet in one place when the pose is mixed.
                track.target = FindOrAddTarget({track.part, track.property});
            }
        }
    }
}

Animations AnimationSet::Overriding(const std::vector<AnimationClip>& replacements) const {
    std::vector<AnimationLayer> layers = _layers;
    for (const AnimationClip& replacement : replacements) {
        const auto layer = std::ranges::find_if(layers, [&](const auto& one) { return one.Find(replacement.name); });
        // Only a clip that exists can be replaced, in the first layer that has it. The layers are
        // a copy, so this set stays as it was.
        if (layer == layers.end()) ThrowUnknownClip(replacement.name);
        *std::ranges::find(layer->clips, replacement.name, &AnimationClip::name) = replacement;
    }
    return MakeLayeredAnimations(std::move(layers));
}

std::size_t AnimationSet::FindOrAddTarget(const Target& target) {
    // A target not found yields the size of the list, which is the index it gets when added.
    const auto index = static_cast<std::size_t>(std::ranges::find(_targets, target) - _targets.begin());
    if (index == _targets.size()) _targets.push_back(target);
    return index;
}

Animations MakeAnimations(AnimationLayer layer) {
    return MakeLayeredAnimations({std::move(layer)});
}

Animations MakeLayeredAnimations(std::vector<AnimationLayer> layers) {
    return std::make_shared<const AnimationSet>(std::move(layers));
}

}  // namespace quenvald
