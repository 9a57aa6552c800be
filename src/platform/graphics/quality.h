#pragma once

namespace quenvald {

// How much the machine can draw: with no graphics processor, with a mobile one, with a desktop one.
enum class GraphicsTier { Low, Medium, High };

inline constexpr int DefaultAntiAliasingSamples = 4;

}  // namespace quenvald
