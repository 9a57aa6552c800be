#pragma once

#include <vector>

#include "platform/animation/animation_set.h"

namespace quenvald {

// The animated properties of one rig, with their rest values. Each frame the playing tracks are mixed into it and it
// is written out. A property that no track keys goes back to rest and is then left alone, so other code may set it.
class Pose final {
public:
    // Finds the targets below the root and takes their present values as rest. Those bound before keep their rest.
    void Bind(SceneObject& root, const std::vector<AnimationSet::Target>& targets);

    // What the clip keys will glide from where it is now instead of jumping.
    void StartFade(const AnimationClip& clip, float seconds);
    void EndFades();

    void Mix(const AnimationTrack& track, float time, bool additive);
    void Write(float deltaTime);

private:
    struct Binding {
        AnimationSet::Target target;
        Handle<Trackable> owner;
        Channels rest{0};
        Channels mixed{0};
        Channels shown{0};
        Channels fadeFrom{0};
        float fadeSeconds = 0;
        float fadeLeft = 0;
        bool keyed = false;
    };

    static Binding BindAnew(SceneObject& root, const AnimationSet::Target& target);

    std::vector<Binding> _bindings;
};

}  // namespace quenvald
