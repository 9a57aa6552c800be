/*
 * One thread accepts clients in turn on a loopback port, reads each request up to the blank line
 * after its headers, counts it and sends the constructor's bytes. The destructor shuts the
 * listening socket down, which ends the accept loop, and then joins the thread.
 */
#include "support/loopback_server.h"

#include <cstdlib>
#include <list>
#include <stdexcept>
#include <utility>

#include <arpa/inet.h>
#include <fmt/core.h>
#include <sys/socket.h>

namespace quenvald {
namespace {

// False when the client hung up first.
bool ReadRequest(const FileDescriptor& connection) {
    std::string request;
    while (!request.ends_with("\r\n\r\n")) {
        char byte = 0;
        if (recv(connection.Number(), &byte, 1, 0) != 1) return false;
        request += byte;
    }
    return true;
}

}  // namespace

LoopbackServer::LoopbackServer(std::string reply)
    : _reply(std::move(reply)), _listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // A proxy in the developer's environment would carry the requests off this machine.
    setenv("no_proxy", "*", 1);

    // The port is left at 0, so the kernel picks a free one, and getsockname writes it back into
    // the address.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof(address);
    const int listener = _listener.Number();
    if (bind(listener, generic, size) < 0 || listen(listener, SOMAXCONN) < 0 ||
        getsockname(listener, generic, &size) < 0) {
        throw std::runtime_error("cannot listen on the loopback interface");
    }
    _port = ntohs(address.sin_port);
    _thread = std::thread(&LoopbackServer::Serve, this);
}

LoopbackServer::~LoopbackServer() {
    // This wakes the thread from accept, which then fails and ends the loop. Without it join would
    // wait forever.
    shutdown(_listener.Number(), SHUT_RDWR);
    _thread.join();
}

std::string LoopbackServer::Reply(int status, const std::string& headerLines, const std::string& body) {
    return fmt::format("HTTP/1.1 {} Test\r\n{}Content-Length: {}\r\nConnection: close\r\n\r\n{}", status, headerLines,
                       body.size(), body);
}

std::string LoopbackServer::RefusingUrl() {
    // The temporary server is gone once its address has been made, so nothing listens on that
    // port.
    return LoopbackServer("").Url();
}

void LoopbackServer::Serve() {
    std::list<FileDescriptor> connections;
    while (const FileDescriptor& connection = connections.emplace_back(accept(_listener.Number(), nullptr, nullptr))) {
        // A client that connects and says nothing must not hold up the end of the test.
        const timeval patience{.tv_sec = 5};
        setsockopt(connection.Number(), SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof(patience));
        if (!ReadRequest(connection)) continue;
        // Counted before the reply goes out, so a client that has its answer is already in the
        // count.
        ++_requestCount;
        // The descriptor stays in the list, and so open, until Serve returns.
        if (_reply.empty()) continue;
        send(connection.Number(), _reply.data(), _reply.size(), MSG_NOSIGNAL);
        connections.pop_back();
    }
}

}  // namespace quenvald
