/*
 * Passes each log line to the newest living LogListener. With none alive, warnings and errors are
 * printed and info is dropped.
 */
#include "platform/core/log.h"

#include <array>
#include <cstdio>
#include <vector>

namespace quenvald {
namespace {

// Built on first use, so logging works even while other static objects are being initialised.
std::vector<const LogListener::Callback*>& Listeners() {
    static std::vector<const LogListener::Callback*> listeners;
    return listeners;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    if (!Listeners().empty()) {
        (*Listeners().back())(level, message);
    } else if (level != LogLevel::Info) {
        Print(level, message);
    }
}

void Log::Print(LogLevel level, std::string_view message) {
    static constexpr std::array labels{"info", "warning", "error"};
    // fmt::print would throw when standard error is closed or full.
    std::fputs(fmt::format("{}: {}\n", labels.at(static_cast<std::size_t>(level)), message).c_str(), stderr);
}

LogListener::LogListener(Callback callback) : _callback(std::move(callback)) {
    // The list holds the callback's address, which stays valid because a listener can be neither
    // copied nor moved.
    Listeners().push_back(&_callback);
}

LogListener::~LogListener() {
    // Erasing by address lets listeners die in any order, not just newest first.
    std::erase(Listeners(), &_callback);
}

}  // namespace quenvald
