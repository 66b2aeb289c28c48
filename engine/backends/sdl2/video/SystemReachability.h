#pragma once

#include "engine/core/IReachability.h"

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace engine::sdl2
{

/// Whether the internet can be reached, from the system's network state: a network interface that is
/// up, is not the loopback and has an address. Optionally a configured server is also tried now and
/// then (a TCP connect on a worker thread, so the frame never waits): when it cannot be reached, the
/// answer is NotReachable even with a network up. A desktop has no carrier data network.
class SystemReachability final : public IReachability
{
public:
    SystemReachability() = default;
    SystemReachability(const SystemReachability&) = delete;
    SystemReachability& operator=(const SystemReachability&) = delete;
    ~SystemReachability() override;

    /// Tries `host`:`port` every `period` (an empty host stops the probing).
    void SetProbeServer(std::string host, int port, std::chrono::seconds period = std::chrono::seconds(10));
    NetworkReachability GetReachability() const override;

    /// The interface check alone.
    static bool HasNetworkInterface();
    /// One TCP connect with a time-out; true when the server answered.
    static bool TryConnect(const std::string& host, int port, std::chrono::milliseconds timeout);

private:
    void StopProbe();

    std::thread m_probe;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_serverReachable{true};
    std::atomic<bool> m_probing{false};
    // The interface check is cheap but not free; it is repeated at most once a second.
    mutable std::chrono::steady_clock::time_point m_checkedAt{};
    mutable bool m_interfaceUp = false;
};

} // namespace engine::sdl2
