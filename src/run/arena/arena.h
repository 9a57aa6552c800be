#pragma once

// The space of a fight, in world units: x runs from the left wall and y from the floor, on the plane z = 0.
namespace quenvald::Arena {

inline constexpr float Width = 360;
inline constexpr float Height = 520;
// How far up the screen the floor lies, whatever the screen's shape.
inline constexpr float FloorShareOfScreen = 0.2f;

}  // namespace quenvald::Arena
