#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/log.h"

namespace quenvald {

// A logged error fails the test, unless one of these is alive to collect it.
class LogWatch final {
public:
    struct Line {
        LogLevel level;
        std::string message;
    };

    std::vector<Line> lines;

    // How many lines of this level contain the text.
    int Count(LogLevel level, std::string_view text = "") const {
        int count = 0;
        for (const Line& line : lines) {
            if (line.level == level && line.message.find(text) != std::string::npos) ++count;
        }
        return count;
    }

private:
    LogListener _listener{[this](LogLevel level, std::string_view text) {
        lines.push_back({level, std::string(text)});
    }};
};

}  // namespace quenvald
