/*
 * Collects what the tracks make of each property and writes the outcome to the rig once per frame.
 * Tracks find their binding by index, so the bindings must keep the order of the set's targets.
 */
#include "platform/animation/pose.h"

namespace quenvald {

void Pose::Bind(SceneObject& root, const std::vector<AnimationSet::Target>& targets) {
    std::vector<Binding> earlier = std::exchange(_bindings, {});
    _bindings.reserve(targets.size());
    for (const AnimationSet::Target& target : targets) {
        const auto known = std::ranges::find(earlier, target, &Binding::target);
        // A known binding keeps its rest value. Reading it again now could take an animated value
        // for the rest pose.
        if (known != earlier.end() && known->owner) {
            _bindings.push_back(*known);
            earlier.erase(known);
        } else {
            _bindings.push_back(BindAnew(root, target));
        }
    }
    for (const Binding& dropped : earlier) {
        // What the new set no longer keys goes back to rest, as no later Write would reach it.
        if (dropped.owner && dropped.shown != dropped.rest)
            dropped.target.property->write(*dropped.owner, dropped.rest);
    }
}

Pose::Binding Pose::BindAnew(SceneObject& root, const AnimationSet::Target& target) {
    SceneObject* part = target.part ? root.FindDescendant(target.part.Text()) : &root;
    Trackable* owner = part ? target.property->findOwner(*part) : nullptr;
    // A missing part or component still gets a binding, to keep the indices in step; Write passes
    // over it.
    const Channels rest = owner ? target.property->read(*owner) : Channels(0);
    return {.target = target, .owner = owner, .rest = rest, .mixed = rest, .shown = rest};
}

void Pose::StartFade(const AnimationClip& clip, float seconds) {
    for (const AnimationTrack& track : clip.tracks) {
        if (track.property->isDiscrete) continue;
        Binding& binding = _bindings[track.target];
        // Starts from what is on screen, so a fade cut short by another goes on without a jump.
        binding.fadeFrom = binding.shown;
        binding.fadeSeconds = binding.fadeLeft = seconds;
    }
}

void Pose::EndFades() {
    for (Binding& binding : _bindings) {
        binding.fadeLeft = 0;
    }
}

void Pose::Mix(const AnimationTrack& track, float time, bool additive) {
    Binding& binding = _bindings[track.target];
    // With a rest of 1, a lower layer's 1.5 and an offset of 2, an additive layer gives 3.5 and
    // any other gives 3.
    binding.mixed = track.Evaluate(time, additive ? binding.mixed : binding.rest);
    binding.keyed = true;
}

void Pose::Write(float deltaTime) {
    // By index, since showing a part runs its components, which may call the animator.
    for (std::size_t i = 0; i < _bindings.size(); ++i) {
        Binding& binding = _bindings[i];
        // Back to rest for the next frame, so a property that no track keys then returns there.
        Channels value = std::exchange(binding.mixed, binding.rest);
        binding.fadeLeft = std::max(0.0f, binding.fadeLeft - deltaTime);
        // With 0.02 of 0.06 seconds left, a third of the way back to the old value remains.
        if (binding.fadeLeft > 0) value = Lerp(value, binding.fadeFrom, binding.fadeLeft / binding.fadeSeconds);

        const bool keyed = std::exchange(binding.keyed, false);
        // A keyed property is written even if unchanged, which overrules other code. One not keyed
        // is left alone once it has settled.
        if (!keyed && value == binding.shown) continue;
        // Stored before the write, which may lead back into the animator and start a fade from
        // this value.
        binding.shown = value;
        if (Trackable* owner = binding.owner.Get()) binding.target.property->write(*owner, value);
    }
}

}  // namespace quenvald
