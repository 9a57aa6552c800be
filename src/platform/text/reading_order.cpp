/*
 * Puts one line's letters into display order with FriBidi. A line that needs no reordering comes
 * back as the caller's own span; otherwise whole letters are copied into a static buffer, so
 * colour, scale and sprite travel with each character. That shared buffer rules out calls from
 * several threads at once.
 */
#include "platform/text/reading_order.h"

#include <algorithm>
#include <vector>

#include <fribidi.h>

namespace quenvald {
namespace {

constexpr char32_t FirstRightToLeftCharacter = 0x0590;

bool RunsRightToLeft(const Letter& letter) {
    return letter.code >= FirstRightToLeftCharacter && FRIBIDI_IS_RTL(fribidi_get_bidi_type(letter.code));
}

}  // namespace

std::span<const Letter> LeftToRight(std::span<const Letter> line, bool sentenceRunsRightToLeft) {
    if (line.empty() || (!sentenceRunsRightToLeft && std::ranges::none_of(line, RunsRightToLeft))) return line;

    std::vector<FriBidiChar> logical(line.size());
    std::ranges::transform(line, logical.begin(), &Letter::code);
    std::vector<FriBidiChar> visual(line.size());
    std::vector<FriBidiStrIndex> origins(line.size());
    FriBidiParType direction = sentenceRunsRightToLeft ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
    const auto count = static_cast<FriBidiStrIndex>(line.size());
    // If FriBidi fails, the line keeps its logical order.
    if (!fribidi_log2vis(logical.data(), count, &direction, visual.data(), nullptr, origins.data(), nullptr)) {
        return line;
    }

    static std::vector<Letter> ordered;
    ordered.clear();
    for (std::size_t i = 0; i < line.size(); ++i) {
        // `origins` gives the logical index for each visual place. Only the code is then replaced,
        // by its mirrored or joined form.
        ordered.push_back(line[static_cast<std::size_t>(origins[i])]);
        ordered.back().code = visual[i];
    }
    return ordered;
}

}  // namespace quenvald
