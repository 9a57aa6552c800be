/*
 * Takes arguments off the front of a view of the line, which it does not own; between calls the
 * view is empty or starts with a non-blank, so emptiness alone means that no argument is left.
 */
#include "playtest/words.h"

#include <charconv>
#include <utility>

#include "playtest/tester.h"

namespace quenvald {
namespace {

constexpr std::string_view Blanks = " \t\r";
// Some three hundred years of seconds.
constexpr double LargestNumber = 1e10;

}  // namespace

std::string Words::Word() {
    if (AtEnd()) throw PlayError("an argument is missing");
    const std::string_view word = _rest.substr(0, _rest.find_first_of(Blanks));
    _rest.remove_prefix(word.size());
    SkipBlanks();
    return std::string(word);
}

std::string Words::Rest() {
    if (AtEnd()) throw PlayError("an argument is missing");
    const std::string_view rest = std::exchange(_rest, {});
    // Blanks between words stay, so a file name may hold them, while those at the end go.
    return std::string(rest.substr(0, rest.find_last_not_of(Blanks) + 1));
}

double Words::Number() {
    const std::string word = Word();
    double number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // The whole word must be used up, so "12x" fails, and the negated comparison also rejects NaN.
    if (error != std::errc() || end != word.data() + word.size() || !(std::abs(number) <= LargestNumber)) {
        throw PlayError('"' + word + "\" is not a number");
    }
    return number;
}

float Words::Amount() {
    const double number = Number();
    if (number < 0) throw PlayError("an amount cannot be negative");
    return static_cast<float>(number);
}

Vec2 Words::Place() {
    // Braces evaluate from left to right, so the numbers are taken in the order of the line.
    return Vec2{Number(), Number()};
}

bool Words::Switch() {
    const std::string word = Word();
    if (word != "on" && word != "off") throw PlayError("expected on or off");
    return word == "on";
}

void Words::SkipBlanks() {
    _rest.remove_prefix(std::min(_rest.find_first_not_of(Blanks), _rest.size()));
}

}  // namespace quenvald
