#pragma once

#include <string>
#include <vector>

#include "platform/core/random.h"
#include "platform/storage/json.h"

namespace quenvald {

// Damages a text as a failing disk would, byte by byte, or as a careless hand would, value by value. The second kind
// gets past the parser, and so reaches the code that believes what it reads.
class Mutator final {
public:
    explicit Mutator(RandomGenerator& whim) : _whim(whim) {}

    // JSON has up to `mostValues` of its values changed; other text has a number changed. Sometimes it is bytes
    // instead.
    std::string Mutate(std::string text, int mostValues);

    // What has been done so far, in words.
    std::vector<std::string> changes;

private:
    void ChangeBytes(std::string& text);
    void ChangeNumber(std::string& text);
    void ChangeValue(Json& root, bool keepsType);
    Json OtherNumber(const Json& number);
    Json OtherList(Json list);

    RandomGenerator& _whim;
};

}  // namespace quenvald
