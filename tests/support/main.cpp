/*
 * Runs the tests under a log listener that turns each error it hears into a test failure.
 */
#include <gmock/gmock.h>

#include "platform/core/log.h"

int main(int argc, char** argv) {
    using namespace quenvald;

    testing::InitGoogleMock(&argc, argv);
    const LogListener failOnErrors([](LogLevel level, std::string_view message) {
        if (level == LogLevel::Error) ADD_FAILURE() << "unexpected error in the log: " << message;
    });
    return RUN_ALL_TESTS();
}
