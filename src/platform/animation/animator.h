#pragma once

#include <vector>

#include "platform/animation/animation_set.h"
#include "platform/animation/animator_parameters.h"
#include "platform/animation/pose.h"
#include "platform/core/signal.h"
#include "platform/scene/component.h"

namespace quenvald {

// Plays a set of clips on the rig below its object. The rig's pose when the animator is created is its rest pose, so
// whatever other code places or flips is best kept on an object that no clip keys.
//
// Being switched off takes it back to its first clips and clears its bools and triggers; floats keep their values.
// What is played or set while it is off holds when it comes on.
class Animator final : public Component {
public:
    Animator() = default;
    explicit Animator(Animations animations) { SetAnimations(std::move(animations)); }

    float speed = 1;
    // Whether it runs on through a pause.
    bool unscaledTime = false;
    // The events of the clips, by name, after the frame's pose is in place.
    Signal<Symbol> onEvent;

    // Each layer goes on where it is, if the new set has a clip of that name. The parameters stay.
    void SetAnimations(Animations animations);
    const Animations& GetAnimations() const { return _animations; }

    // Starts a clip from its beginning, in the first layer that has it. Not every rig has every clip: a name that
    // this one lacks changes nothing and answers false.
    bool Play(Symbol clipName);
    Symbol CurrentClip(std::size_t layer = 0) const;

    void SetFloat(Symbol name, float value) { _parameters.Set(name, Kind::Float, value); }
    void SetBool(Symbol name, bool value) { _parameters.Set(name, Kind::Bool, value ? 1 : 0); }
    // It stays set until a transition answers it.
    void SetTrigger(Symbol name) { _parameters.Set(name, Kind::Trigger, 1); }
    void ResetTrigger(Symbol name) { _parameters.Set(name, Kind::Trigger, 0); }
    float GetFloat(Symbol name) const { return _parameters.Get(name); }
    bool GetBool(Symbol name) const { return _parameters.Get(name) != 0; }

    void Created() override;
    void Enabled() override;
    void Animate() override;
    void Disabled() override;

private:
    using Kind = AnimatorParameters::Kind;

    // Where one layer is.
    struct Playhead {
        const AnimationLayer* layer = nullptr;
        const AnimationClip* clip = nullptr;
        float time = 0;
        bool playedThrough = false;
    };

    void Enter(Playhead& playhead, const AnimationClip& clip);
    void TakeTransitions();
    bool Allows(const Playhead& playhead, const ClipTransition& transition) const;
    void Advance(Playhead& playhead, float deltaTime);
    void QueueEvents(const AnimationClip& clip, float from, float before);
    void ShowPose(float deltaTime);

    Animations _animations;
    std::vector<Playhead> _playheads;
    AnimatorParameters _parameters;
    Pose _pose;
    std::vector<Symbol> _dueEvents;
    bool _bound = false;
    // Since it last came on. Until then there is nothing on screen to fade from.
    bool _hasAnimated = false;
};

}  // namespace quenvald
