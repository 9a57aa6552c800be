#pragma once

namespace quenvald {

// The services are told, so that they can keep a developer's purchases and installs apart from the players'.
#ifdef NDEBUG
inline constexpr bool IsDebugBuild = false;
#else
inline constexpr bool IsDebugBuild = true;
#endif

}  // namespace quenvald
