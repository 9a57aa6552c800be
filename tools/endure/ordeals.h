#pragma once

#include "endure/trial.h"

namespace quenvald {

// The monkey plays while clocks jump, services fail and the game is restarted. The trials take the players in turn.
Ordeal MonkeyOrdeal(int gestures);
// A process that plays on a real folder is killed again and again, and each next one must find the player whole.
Ordeal KillOrdeal(int kills);
// Careers played by the bot are quit, or killed after a stay in the background, at random moments and at the screens
// that wait for the player, and sometimes left for a while and returned to. Each next start must give back what was
// held, pay nothing twice, leave progress, levels and timers as they were, leave a fallen hero fallen, resume a climb
// that goes on as it was, and still owe the pop-ups and lessons that were up. The ways out that no quit interrupts are
// checked as they happen.
Ordeal QuitOrdeal(int quits);
// A save, version file or preference file is damaged. The save must be loaded or set aside, and the game must play.
Ordeal DamagedSaveOrdeal();
// A content file is damaged. The game must play with it, or refuse it with a message.
Ordeal DamagedContentOrdeal();
// The heap and the textures after all the runs must each be within 5% of what they were after a tenth of them.
Ordeal MemoryOrdeal(int runs);

}  // namespace quenvald
