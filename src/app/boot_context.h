#pragma once

#include <string>

#include "framework/context/context.h"

namespace quenvald {

// The first scene's context. It brings the services up and moves on: a returning player to the menu, a new one
// straight into the first chapter, free of charge.
class BootContext final : public Context {
public:
    std::string mainScene;
    std::string campaignActionScene;

private:
    void OnContextInitialized() override;
};

}  // namespace quenvald
