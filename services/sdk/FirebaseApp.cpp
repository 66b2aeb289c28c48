/*
 * Answers the SDK's dependency check by trying whether the analytics folder exists, or can be
 * made, and is writable. The path is fixed on the caller's thread, and the file system work and
 * the answer follow on the SDK worker.
 */
#include "services/sdk/FirebaseApp.h"

#include "engine/storage/DataFolder.h"
#include "services/sdk/AnalyticsLog.h"
#include "services/sdk/SdkWorker.h"

#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace sdk
{
namespace
{
DependencyStatus Check(const std::string& folder)
{
    std::error_code ec;
    // An error here is not looked at: the next check decides by what stands at the path, and
    // overwrites ec.
    std::filesystem::create_directories(folder, ec);
    // A plain file at that path also ends here, so this status covers more than missing rights.
    if (!std::filesystem::is_directory(folder, ec)) return DependencyStatus::UnavailablePermission;
    return ::access(folder.c_str(), W_OK) == 0 ? DependencyStatus::Available : DependencyStatus::UnavailablePermission;
}
} // namespace

const char* ToString(DependencyStatus status)
{
    switch (status)
    {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdateRequired: return "UnavailableUpdateRequired";
    case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
    case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return "UnavailableOther";
}

void FirebaseApp::CheckAndFixDependenciesAsync(Answer answer)
{
    // The folder is taken now, on the caller's thread: the data folder of the moment.
    const std::string folder = engine::DataFolder::Get() + "/" + AnalyticsLog::FOLDER;
    SdkWorker::Post([folder, answer = std::move(answer)] { answer(Check(folder)); });
}

} // namespace sdk
