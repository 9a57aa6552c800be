#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace quenvald {

// A text is not JSON, or a value in it has the wrong type. The message says where.
class SaveFormatError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// These two take the root of a file: PlayerSave_0_5, AppInfoSave or, for reading, PlayerSave_0_4.

// Compact JSON that always reads back: a NaN is written as 0, and an infinity as the largest number of its sign.
template <class Root>
std::string WriteSaveText(Root root);

// Keys that the text lacks keep their value in `defaults`, and unknown keys are ignored. Throws a SaveFormatError.
template <class Root>
Root ReadSaveText(std::string_view text, Root defaults = {});

}  // namespace quenvald
