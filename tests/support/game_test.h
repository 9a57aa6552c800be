#pragma once

#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/scene/world.h"
#include "playtest/script.h"

namespace quenvald {

// The real game with its real content, on files in memory. A test prepares the machine and then calls Start().
class GameTest : public testing::Test, public Tester {
protected:
    void TearDown() override { Quit(); }

    // Runs playtest commands, one a line.
    void Play(const std::string& commands) {
        std::istringstream script(commands);
        RunScript(*this, script);
    }
};

}  // namespace quenvald
