#pragma once

#include <atomic>
#include <string>
#include <thread>

#include "platform/storage/file_descriptor.h"

namespace quenvald {

// A web server on this machine that says the same to every request, from a thread of its own.
class LoopbackServer final {
public:
    // Sends these bytes and hangs up. With none it stays silent and holds the line.
    explicit LoopbackServer(std::string reply);
    ~LoopbackServer();

    // A well-formed reply: Reply(200, "Date: ...\r\n").
    static std::string Reply(int status, const std::string& headerLines = "", const std::string& body = "");
    // An address at which the connection is refused.
    static std::string RefusingUrl();

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port) + "/"; }
    int RequestCount() const { return _requestCount; }

private:
    void Serve();

    std::string _reply;
    FileDescriptor _listener;
    int _port = 0;
    std::atomic<int> _requestCount = 0;
    std::thread _thread;
};

}  // namespace quenvald
