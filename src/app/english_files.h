#pragma once

namespace quenvald {

// Throws a ContentError when the content lacks an English text file that the game was built with. Texts are looked up
// only as they are shown, so nothing else would notice before the player did.
void CheckEnglishFiles();

}  // namespace quenvald
