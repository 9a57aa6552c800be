#pragma once

#include <array>

#include "platform/animation/animation_set.h"

namespace quenvald {

// How the hero holds and uses a weapon.
enum class HeroStance { Bow, Throw, Sling };

// The clips that are played by name. The rest follow the parameters of HeroAnimationController.
namespace HeroClip {

inline const Symbol Recoil("Recoil");
inline const Symbol Dodge("Dodge");
inline const Symbol Hop("Hop");

}  // namespace HeroClip

// What the clips announce to CharacterAnimationEvents.
namespace HeroClipEvent {

inline const Symbol Attack("EventAttack");
inline const Symbol ToggleWeapon("EventToggleWeapon");
inline const Symbol LevelUp("EventLevelUp");

}  // namespace HeroClipEvent

// The model has a picture for each of these, and shows one at a time: at rest, the first.
inline constexpr std::array HeroExpressions{"calm", "blink", "aim", "ouch", "out", "joy"};

// They only move, turn, scale and show parts, so they serve in the world and in the interface alike.
const Animations& HeroClips(HeroStance stance);

}  // namespace quenvald
