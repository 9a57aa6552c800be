#pragma once

#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "platform/host/simulation.h"
#include "platform/scene/world.h"

namespace quenvald {

// A running application with an empty scene.
class SceneTest : public testing::Test, public Simulation {
protected:
    SceneTest() { Launch(); }
    void TearDown() override { Quit(); }

    static SceneObject& NewObject(std::string name = "Object") { return SceneRoot().AddChild(std::move(name)); }
};

}  // namespace quenvald
