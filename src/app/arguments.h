#pragma once

#include <optional>

#include <CLI/CLI.hpp>

#include "app/command_line.h"
#include "platform/core/log.h"

// Apart from command_line.h, because only a main function should pay for including the parser.

namespace quenvald {

// An option whose text a function reads. Where that throws std::invalid_argument, the option is reported as bad.
inline void AddParsedOption(CLI::App& arguments, const std::string& name, const std::string& form,
                            const std::string& help, const std::function<void(const std::string&)>& read) {
    const auto readOrReport = [name, read](const std::string& text) {
        try {
            read(text);
        } catch (const std::invalid_argument& failure) {
            throw CLI::ValidationError(name, failure.what());
        }
    };
    arguments.add_option_function<std::string>(name, readOrReport, help)->type_name(form);
}

// Answers the exit status when the program is done already: it printed its help, or an argument was bad.
inline std::optional<int> ParseArguments(CLI::App& arguments, int argc, char** argv) {
    try {
        arguments.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::Success& request) {
        return arguments.exit(request);
    } catch (const CLI::ParseError& failure) {
        Log::Print(LogLevel::Error, failure.what());
        return ExitBadInput;
    }
}

}  // namespace quenvald
