#pragma once

#include "playtest/tester.h"

namespace quenvald {

// Makes random gestures, mostly on things that react. Throws a PlayError at a screen that offers no way on.
void PlayLikeAMonkey(Tester& tester, int gestures);

}  // namespace quenvald
