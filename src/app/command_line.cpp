/*
 * Reads a window size from text, and wraps a whole program so that its exceptions end as logged
 * lines and an exit status.
 */
#include "app/command_line.h"

#include <sstream>

#include "platform/core/errors.h"
#include "platform/core/log.h"

namespace quenvald {
namespace {

constexpr int SmallestSide = 90;
constexpr int LargestSide = 8192;

int Report(const std::exception& failure, int status) {
    std::istringstream lines(failure.what());
    for (std::string line; std::getline(lines, line);) {
        Log::Print(LogLevel::Error, line);
    }
    return status;
}

}  // namespace

Vec2 ParseSize(const std::string& text) {
    std::istringstream in(text);
    int width = 0;
    int height = 0;
    char cross = 0;
    in >> width >> cross >> height;
    // The eof check refuses trailing characters: "720x1280" ends with the height, but "720x1280px"
    // leaves "px" unread.
    if (!in || !in.eof() || cross != 'x' || std::min(width, height) < SmallestSide ||
        std::max(width, height) > LargestSide) {
        throw std::invalid_argument(
            fmt::format("\"{}\" is not a size like 720x1280, with sides of {} to {}", text, SmallestSide, LargestSide));
    }
    return {width, height};
}

int ReportFailures(const std::function<int()>& program) {
    // The narrower ContentError has to be caught first, or the general handler would turn its
    // status 2 into 1.
    try {
        return program();
    } catch (const ContentError& failure) {
        return Report(failure, ExitBadInput);
    } catch (const std::exception& failure) {
        return Report(failure, ExitFailure);
    }
}

}  // namespace quenvald
