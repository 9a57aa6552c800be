#pragma once

#include <functional>
#include <string_view>

namespace quenvald {

class Tester;

// Players to start from. None has an unlock pop-up or a tutorial due.
enum class Player {
    // As the game creates one, but in the menu.
    New,
    // Three towers cleared and the fourth begun, so that every feature is open: a hero of level 8, a few talents, some
    // gear of which the bow can be merged, milestones to claim, and money for a while.
    Middling,
    // Every difficulty beaten and every milestone claimed, the highest level, no rolls left, all gear, a full purse.
    Maxed,
};

// Throws a PlayError for any name but "new", "middling" and "maxed".
Player PlayerNamed(std::string_view name);

// Replaces the save and starts the game again, up to its main menu. `adjust` runs just before the save is written, and
// may change it through the services.
void StartAs(Tester& tester, Player player, const std::function<void()>& adjust = {});

// For `adjust`: leaves a player who has just cleared this many chapters, with their unlock pop-ups and guided
// tutorials still to come.
void TakeBackTo(int chapters);

}  // namespace quenvald
