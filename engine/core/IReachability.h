#pragma once

namespace engine
{

/// How the device can reach the internet.
enum class NetworkReachability
{
    NotReachable,
    ReachableViaCarrierDataNetwork,
    ReachableViaLocalAreaNetwork
};

class IReachability
{
public:
    virtual ~IReachability() = default;
    virtual NetworkReachability GetReachability() const = 0;
};

} // namespace engine
