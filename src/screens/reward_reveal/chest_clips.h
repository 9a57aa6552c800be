#pragma once

#include "platform/animation/animation_set.h"

namespace quenvald {

// The moments of the clips at which a chest's particles and sounds go off.
namespace ChestEvent {
inline constexpr char Land[] = "Land";
inline constexpr char Burst[] = "Burst";
inline constexpr char Drop[] = "Drop";
}  // namespace ChestEvent

// For a rig with a Body that holds a Lid and an OpenLid, or else a LooseLid, and with a Shadow and the lights Glow,
// Radiance, Mouth and Flash.
const Animations& ChestAnimations();

}  // namespace quenvald
