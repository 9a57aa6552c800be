/*
 * Forks a child that runs the given work and sends text lines through a pipe, while the parent
 * reads them and learns how the child ended. Waiting and killing both go through one reaping step
 * that clears the process id, so a child must be waited for or killed only once.
 */
#include "endure/child_process.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <system_error>
#include <utility>

#include <fmt/core.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/command_line.h"

namespace quenvald {
namespace {

[[noreturn]] void RunChild(int pipe, int processorSeconds, const std::function<void(const ChildProcess::Send&)>& work) {
    // The kernel kills the child if the parent dies first, so no orphan plays on.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // Processor time, so that a busy machine is not taken for a hang.
    rlimit limit{};
    getrlimit(RLIMIT_CPU, &limit);
    // Passing the soft limit raises SIGXCPU, which Wait reports as a hang.
    limit.rlim_cur = processorSeconds;
    setrlimit(RLIMIT_CPU, &limit);

    // _exit skips the exit handlers and unflushed stdio buffers inherited from the parent.
    _exit(ReportFailures([&] {
        work([pipe](std::string_view line) { dprintf(pipe, "%s\n", std::string(line).c_str()); });
        return 0;
    }));
}

}  // namespace

ChildProcess::ChildProcess(int processorSeconds, const std::function<void(const Send&)>& work) {
    int ends[2];
    if (pipe(ends) != 0 || (_id = fork()) < 0) throw std::system_error(errno, std::generic_category(), "cannot fork");
    if (_id == 0) RunChild(ends[1], processorSeconds, work);
    // While the parent held this end open, ReadLine would never see the end of the pipe.
    close(ends[1]);
    _pipe = ends[0];
}

ChildProcess::~ChildProcess() {
    if (_id != 0) Kill();
    close(_pipe);
}

std::optional<std::string> ChildProcess::ReadLine() {
    std::string line;
    for (char next = 0; read(_pipe, &next, 1) == 1; line += next) {
        if (next == '\n') return line;
    }
    return std::nullopt;
}

std::optional<std::string> ChildProcess::Wait() {
    const int status = Reap();
    if (WIFSIGNALED(status)) return WTERMSIG(status) == SIGXCPU ? "it hangs" : strsignal(WTERMSIG(status));
    if (WEXITSTATUS(status) != 0) return fmt::format("exit status {}", WEXITSTATUS(status));
    return std::nullopt;
}

bool ChildProcess::Kill() {
    kill(_id, SIGKILL);
    const int status = Reap();
    // False if the child had already ended: the signal then changes nothing, and the status tells
    // the earlier end.
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

int ChildProcess::Reap() {
    int status = 0;
    // A zero id keeps the destructor from signalling a process that is already reaped.
    waitpid(std::exchange(_id, 0), &status, 0);
    return status;
}

}  // namespace quenvald
