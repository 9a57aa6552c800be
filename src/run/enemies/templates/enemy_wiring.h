#pragma once

#include "platform/animation/animation_set.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/signal.h"

namespace quenvald {

class Agent;
class Animator;
class EnemyAnimationController;
class EnemyFeedback;
class EnemyTemplate;
class RandomBallColor;
struct EnemyRig;

// One enemy while it is being wired: the components that most hooks end in.
struct WiredEnemy {
    SceneObject& root;
    Agent& agent;
    const EnemyTemplate& look;
    const EnemyRig& rig;
    Animator& animator;
    EnemyAnimationController& relay;
    RandomBallColor& colors;
    EnemyFeedback& feedback;

    void PlayOn(Signal<>& hook, Symbol clip) const;
    void SoundOn(Signal<>& hook, AudioClip sound, float volume = 1) const;
};

// Gives an agent its behaviours, debuffs and presentation, and binds each of their hooks to what shows and sounds it.
void WireEnemy(Agent& agent, const EnemyTemplate& look, const EnemyRig& rig, Animations clips);

// The share of that which splitting, bouncing, crushing and shooting need.
void WireBehaviors(const WiredEnemy& enemy);

}  // namespace quenvald
