/*
 * Gives the scene names one spelling for all code that refers to them.
 */
#pragma once

namespace quenvald::SceneNames {

inline constexpr const char* Boot = "Boot";
inline constexpr const char* MainMenu = "MainMenu";
inline constexpr const char* Campaign = "Campaign";
inline constexpr const char* Endless = "Endless";

}  // namespace quenvald::SceneNames
