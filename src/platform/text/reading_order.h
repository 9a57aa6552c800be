#pragma once

#include <span>

#include "platform/text/rich_text.h"

namespace quenvald {

// One line's letters as they stand from left to right, with brackets mirrored and Arabic joined. The answer is good
// until the next call.
std::span<const Letter> LeftToRight(std::span<const Letter> line, bool sentenceRunsRightToLeft);

}  // namespace quenvald
