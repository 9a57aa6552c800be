#pragma once

#include "endure/trial.h"

namespace quenvald {

// The monkey plays while clocks jump, services fail and the game is restarted. The trials take the players in turn.
Ordeal MonkeyOrdeal(int gestures);
// A process that plays on a real folder is killed again and again, and each next one must find the player whole.
Ordeal KillOrdeal(int kills);
// A save, version file or preference file is damaged. The save must be loaded or set aside, and the game must play.
Ordeal DamagedSaveOrdeal();
// A content file is damaged. The game must play with it, or refuse it with a message.
Ordeal DamagedContentOrdeal();
// The heap and the textures after all the runs must each be within 5% of what they were after a tenth of them.
Ordeal MemoryOrdeal(int runs);

}  // namespace quenvald
