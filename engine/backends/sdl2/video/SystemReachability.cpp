/*
 * Answers reachability from two sources: the system's interface list, read on the caller's thread,
 * and an optional probe thread that keeps trying one server. The probe writes its result to an
 * atomic flag, and GetReachability combines that flag with the interface result, so it never waits
 * for a connect. StopProbe resets the shared flags and runs before each new probe and on
 * destruction.
 */
#include "engine/backends/sdl2/video/SystemReachability.h"

#include <cerrno>
#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace engine::sdl2
{

SystemReachability::~SystemReachability()
{
    StopProbe();
}

bool SystemReachability::HasNetworkInterface()
{
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool up = false;
    // The list has one entry per interface address, and an entry's address may be null or of
    // another family, so the scan continues until an IPv4 or IPv6 one turns up.
    for (const ifaddrs* a = list; a != nullptr && !up; a = a->ifa_next)
    {
        if (a->ifa_addr == nullptr || (a->ifa_flags & IFF_UP) == 0 || (a->ifa_flags & IFF_LOOPBACK) != 0) continue;
        const int family = a->ifa_addr->sa_family;
        up = family == AF_INET || family == AF_INET6;
    }
    freeifaddrs(list);
    return up;
}

bool SystemReachability::TryConnect(const std::string& host, int port, std::chrono::milliseconds timeout)
{
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    // Name lookup can itself block; this runs on the probe thread only.
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return false;
    bool ok = false;
    for (const addrinfo* a = found; a != nullptr && !ok; a = a->ai_next)
    {
        // Non-blocking, so that connect returns at once and poll can bound the wait. The time-out
        // counts per address: two silent addresses at 2000 ms take about 4 seconds.
        const int fd = socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
        if (fd < 0) continue;
        if (connect(fd, a->ai_addr, a->ai_addrlen) == 0)
            ok = true;
        else if (errno == EINPROGRESS)
        {
            pollfd p{fd, POLLOUT, 0};
            int err = 0;
            socklen_t len = sizeof err;
            // A refused connect also wakes poll, so SO_ERROR decides whether the connection was
            // made; poll returns 0 on time-out.
            ok = poll(&p, 1, static_cast<int>(timeout.count())) == 1 &&
                 getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len) == 0 && err == 0;
        }
        close(fd);
    }
    freeaddrinfo(found);
    return ok;
}

void SystemReachability::StopProbe()
{
    // The flags are reset only after the join, since the thread may still write its result until
    // then. Were m_stop left true, the next probe's loop would end at once.
    m_stop = true;
    if (m_probe.joinable()) m_probe.join();
    m_stop = false;
    m_probing = false;
    m_serverReachable = true;
}

void SystemReachability::SetProbeServer(std::string host, int port, std::chrono::seconds period)
{
    // Assigning to a std::thread that is still joinable would terminate the program, so the old
    // probe is joined first.
    StopProbe();
    if (host.empty()) return;
    m_probing = true;
    m_probe = std::thread([this, host = std::move(host), port, period] {
        using namespace std::chrono;
        while (!m_stop)
        {
            m_serverReachable = TryConnect(host, port, milliseconds(2000));
            // Sleep in small steps so that the destructor never waits long.
            for (auto slept = milliseconds(0); slept < period && !m_stop; slept += milliseconds(100))
                std::this_thread::sleep_for(milliseconds(100));
        }
    });
}

NetworkReachability SystemReachability::GetReachability() const
{
    const auto now = std::chrono::steady_clock::now();
    if (now - m_checkedAt > std::chrono::seconds(1))
    {
        m_interfaceUp = HasNetworkInterface();
        m_checkedAt = now;
    }
    // The server's result counts only while probing; until the first attempt ends it stands at
    // true, so the interface alone decides.
    if (!m_interfaceUp || (m_probing && !m_serverReachable)) return NetworkReachability::NotReachable;
    return NetworkReachability::ReachableViaLocalAreaNetwork;
}

} // namespace engine::sdl2
