#pragma once

#include <functional>
#include <string>

namespace sdk
{

/// The SDK's answer to its dependency check.
enum class DependencyStatus
{
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdateRequired,
    UnavailableUpdating,
    UnavailableOther,
};

const char* ToString(DependencyStatus status);

/// The SDK's start: checks that what it needs on this machine is there (the data folder's analytics
/// folder can be written) and answers on the SDK worker thread.
class FirebaseApp
{
public:
    using Answer = std::function<void(DependencyStatus status)>;
    static void CheckAndFixDependenciesAsync(Answer answer);
};

} // namespace sdk
