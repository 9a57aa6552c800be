#pragma once

#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/storage/json.h"
#include "playtest/game_service.h"
#include "support/game_test.h"

namespace quenvald {

// The real game, and what its analytics services have received.
class ServicesTest : public GameTest {
protected:
    // The lines of the log, each with a "name" and its "properties".
    std::vector<Json> Received(const std::string& service) const {
        std::vector<Json> calls;
        std::istringstream lines(files.Read("analytics.jsonl").text);
        for (std::string line; std::getline(lines, line);) {
            const Json call = Json::parse(line);
            if (call.at("service") == service) calls.push_back(call);
        }
        return calls;
    }

    // The same as texts: a name, followed by the properties if there are any.
    std::vector<std::string> Calls(const std::string& service) const {
        std::vector<std::string> texts;
        for (const Json& call : Received(service)) {
            const Json& properties = call.at("properties");
            texts.push_back(call.at("name").get<std::string>() + (properties.empty() ? "" : " " + properties.dump()));
        }
        return texts;
    }

    void ForgetCalls() { files.Put("analytics.jsonl", ""); }
};

using Texts = std::vector<std::string>;

}  // namespace quenvald
