#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <sys/types.h>

namespace quenvald {

// A function that runs in a process of its own, where it may crash, hang or be killed, and that sends lines back.
class ChildProcess final {
public:
    using Send = std::function<void(std::string_view line)>;

    // An exception is printed, and ends the child as a failure. So does using up its processor time.
    ChildProcess(int processorSeconds, const std::function<void(const Send&)>& work);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Waits for the next line. Nothing once the child has ended.
    std::optional<std::string> ReadLine();
    // Waits for the end, and answers what went wrong, if anything did.
    std::optional<std::string> Wait();
    // Sends SIGKILL, and answers whether it was this that ended the child.
    bool Kill();

private:
    int Reap();

    pid_t _id = 0;
    int _pipe = -1;
};

}  // namespace quenvald
