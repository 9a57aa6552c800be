#pragma once

// The space of a fight, in world units: x runs from the left wall and y from the floor, on the plane z = 0.
namespace quenvald::Arena {

inline constexpr float Width = 360;
inline constexpr float Height = 520;
// How far up the screen the floor lies, unless the ceiling would then show below the top bar: a taller screen shows
// more of the ground.
inline constexpr float FloorShareOfScreen = 0.2f;

}  // namespace quenvald::Arena
