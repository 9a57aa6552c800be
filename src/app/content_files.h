#pragma once

namespace quenvald {

// Throws a ContentError naming the first file that the game was built with and the content now lacks: an English text
// file or a file of the catalog. Texts are looked up only as they are shown, so nothing else would notice a missing one
// before the player did, and a missing catalog file would be reported only through every reference to its records.
void CheckContentFiles();

}  // namespace quenvald
