#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace spindle_test
{

/// A port of 127.0.0.1 that was free a moment ago: nothing listens there, so a connection is refused until
/// someone takes it (a server started for the test).
inline int FreePort()
{
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    const bool bound = ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                       ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length) == 0;
    ::close(probe);
    // Nothing is ever reached on port 0, so a test or benchmark sees a server that never came up.
    return bound ? ntohs(address.sin_port) : 0;
}

} // namespace spindle_test
