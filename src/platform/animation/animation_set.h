#pragma once

#include <memory>
#include <vector>

#include "platform/animation/animation_clip.h"

namespace quenvald {

// Lets parameters switch a layer from one clip to another.
struct ClipTransition {
    struct Condition {
        enum class Test { Above, Below, Triggered };

        Symbol parameter;
        Test test = Test::Above;
        float threshold = 0;
    };

    // Left empty, it stands for any clip; only a trigger then restarts the clip that it leads to.
    Symbol from;
    Symbol to;
    // All of them must hold.
    std::vector<Condition> when;
    // Waits until the clip has been played through once.
    bool atEnd = false;
};

ClipTransition::Condition IfTrue(Symbol parameter);
ClipTransition::Condition IfFalse(Symbol parameter);
ClipTransition::Condition IfAbove(Symbol parameter, float threshold);
ClipTransition::Condition IfBelow(Symbol parameter, float threshold);
ClipTransition::Condition IfTriggered(Symbol parameter);

// Clips of which one plays at a time, at first the first. A clip without tracks lets the layers below show.
struct AnimationLayer {
    std::vector<AnimationClip> clips;
    // The first that applies is taken.
    std::vector<ClipTransition> transitions;
    // Counts from the pose of the layers below instead of the rest pose, and so adds to them.
    bool additive = false;

    const AnimationClip* Find(Symbol clipName) const;
};

class AnimationSet;
using Animations = std::shared_ptr<const AnimationSet>;

// All that a kind of rig can play, made once and shared by its animators. Later layers prevail over earlier ones in
// the properties that their current clip keys. Naming a clip that the layer lacks throws.
//
//     static const Animations walker = MakeAnimations({
//         .clips = {AnimationClip("Idle"),
//                   AnimationClip("Run").Loop().Turn("Leg", {{0, -20}, {0.2f, 20}, {0.4f, -20}})},
//         .transitions = {{"Idle", "Run", {IfAbove("Speed", 0.1f)}}, {"Run", "Idle", {IfBelow("Speed", 0.1f)}}},
//     });
class AnimationSet final {
public:
    // A property of a part that some clip keys.
    struct Target {
        Symbol part;
        const AnimatedProperty* property = nullptr;

        bool operator==(const Target&) const = default;
    };

    explicit AnimationSet(std::vector<AnimationLayer> layers);

    // A copy in which these clips take the place of those of the same names.
    Animations Overriding(const std::vector<AnimationClip>& replacements) const;

    const std::vector<AnimationLayer>& Layers() const { return _layers; }
    const std::vector<Target>& Targets() const { return _targets; }

private:
    std::size_t FindOrAddTarget(const Target& target);

    std::vector<AnimationLayer> _layers;
    std::vector<Target> _targets;
};

Animations MakeAnimations(AnimationLayer layer);
Animations MakeLayeredAnimations(std::vector<AnimationLayer> layers);

}  // namespace quenvald
