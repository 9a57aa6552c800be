#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quenvald {

// A name that compares as fast as a number: of a picture, a sound, a clip, a material's parameter. Making one from
// text costs a table look-up, so code that runs every frame keeps its symbols in constants.
class Symbol final {
public:
    Symbol() = default;
    Symbol(std::string_view text);
    Symbol(const char* text) : Symbol(std::string_view(text)) {}
    Symbol(const std::string& text) : Symbol(std::string_view(text)) {}

    const std::string& Text() const;

    // Small and dense, so it can index a vector. It depends on what was named before, so nothing is ordered by it.
    std::uint32_t Index() const { return _index; }

    explicit operator bool() const { return _index != 0; }
    bool operator==(const Symbol&) const = default;

private:
    std::uint32_t _index = 0;
};

}  // namespace quenvald
