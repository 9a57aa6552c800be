#pragma once

namespace quenvald {

enum class GameMode { CAMPAIGN, ENDLESS };

}  // namespace quenvald
