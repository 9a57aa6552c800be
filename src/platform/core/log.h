#pragma once

#include <functional>
#include <string_view>
#include <utility>

#include <fmt/core.h>

namespace quenvald {

enum class LogLevel { Info, Warning, Error };

// The developer log. Warnings and errors go to standard error unless a LogListener is alive. An error means that
// something is wrong with the game or the machine, and fails any test that does not expect it.
namespace Log {

void Write(LogLevel level, std::string_view message);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

// Writes "error: ...", "warning: ..." or "info: ..." to standard error.
void Print(LogLevel level, std::string_view message);

}  // namespace Log

// Receives every line of the log for as long as it lives, in place of the listener before it.
class LogListener final {
public:
    using Callback = std::function<void(LogLevel, std::string_view)>;

    explicit LogListener(Callback callback);
    ~LogListener();
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;

private:
    Callback _callback;
};

}  // namespace quenvald
