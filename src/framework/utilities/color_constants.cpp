/*
 * Wraps text in colour tags and reads colours from hex text.
 */
#include "framework/utilities/color_constants.h"

#include "platform/core/log.h"

namespace quenvald::ColorConstants {

std::string AddColorToText(std::string_view text, Color color) {
    return fmt::format(ColorPrefix, color.ToHex()).append(text).append(ColorPostfix);
}

Color FromHex(std::string_view text) {
    // The error does not end the call: the text is still parsed, and white stands in if that
    // yields nothing.
    if (!text.starts_with('#')) Log::Error("Tried to parse a hex value that doesn't start with '#'.");
    return Color::Parse(text).value_or(White);
}

}  // namespace quenvald::ColorConstants
