/*
 * Resets the services when a guard goes, yet keeps the analytics collection switch as found.
 */
#include "services/ServicesProcessState.h"
#include "services/sdk/FirebaseAnalytics.h"
#include "tests/support/ProcessStateGuard.h"

namespace
{
ProcessStateGuard::Restore Save()
{
    const bool collection = sdk::FirebaseAnalytics::IsAnalyticsCollectionEnabled();
    return [=] {
        // Reset before the switch is set, or it could undo the saved choice.
        services::ResetProcessState();
        sdk::FirebaseAnalytics::SetAnalyticsCollectionEnabled(collection);
    };
}

const bool ADDED = ProcessStateGuard::AddPart("services", Save);
} // namespace
