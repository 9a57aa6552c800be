#pragma once

#include <string>
#include <vector>

namespace quenvald {

// Shows web pages outside the game.
class Browser {
public:
    virtual ~Browser() = default;

    // Refuses all but http and https addresses, since the system would open a file or start a program just as readily.
    // A refusal or a failure is logged as a warning and answers false.
    bool Open(const std::string& url);

private:
    virtual bool Show(const std::string& url) = 0;
};

// The user's own browser. The address is handed over as one argument, never through a shell's command line.
class SystemBrowser final : public Browser {
    bool Show(const std::string& url) override;
};

class SimulatedBrowser final : public Browser {
public:
    std::vector<std::string> opened;

private:
    bool Show(const std::string& url) override;
};

}  // namespace quenvald
