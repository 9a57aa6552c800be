/*
 * Checks that the JSON parser refuses bad text with a reason, and that a content error names the
 * file at fault. ParseJson gives a result that is false on failure and writes the reason to its
 * optional second argument. The content test launches a simulation on a temporary folder first,
 * since Content::Read is given only a file name.
 */
#include "platform/storage/json.h"

#include <fstream>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "platform/core/errors.h"
#include "platform/host/simulation.h"
#include "platform/storage/content.h"
#include "support/temporary_folder.h"

namespace quenvald {
namespace {

using namespace testing;

TEST(JsonTest, HostileTextIsRefusedWithAReason) {
    const auto nested = [](std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_TRUE(ParseJson(nested(DeepestJsonNesting)));

    // The explicit length of 4 keeps the null and the x behind it, so bytes after a complete
    // object must be refused even beyond a null.
    const std::string hostile[] = {"", "{} x", "1e999", "\"\xff\"", std::string("{}\0x", 4), nested(1'000'000)};
    for (const std::string& text : hostile) {
        std::string error;
        EXPECT_FALSE(ParseJson(text, &error)) << text.substr(0, 10);
        EXPECT_NE(error, "");
    }
}

TEST(ContentTest, AFaultNamesItsFile) {
    const TemporaryFolder folder;
    std::ofstream(folder.Path() + "/good.json") << R"({"b": 1, "a": 2})";
    Simulation simulation;
    simulation.Launch({.contentFolder = folder.Path()});

    // The key b stays before a, so keys keep their order in the file instead of being sorted.
    EXPECT_EQ(DumpJson(*ParseJson(Content::Read("good.json"))), R"({"b":1,"a":2})");
    EXPECT_THAT([] { Content::Read("gone.json"); }, ThrowsMessage<ContentError>(HasSubstr("gone.json")));
}

}  // namespace
}  // namespace quenvald
