#pragma once

#include <string_view>

// The tags by which scene objects recognise each other on contact.
namespace quenvald::TagId {

inline constexpr std::string_view Agent = "Agent";
inline constexpr std::string_view Bullet = "Bullet";
inline constexpr std::string_view Character = "Character";
inline constexpr std::string_view Block = "Block";

}  // namespace quenvald::TagId
