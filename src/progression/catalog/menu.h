#pragma once

namespace quenvald {

// The places of the main menu that can be jumped to.
enum class Menu { Campaign, Adventure, DailyQuests, Seasons, Character, HeroSelection, Equipment, Talents, Shop };

}  // namespace quenvald
