#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace sdk
{

/// One remote-configuration value: kept as text, read as the kind the caller asks for.
struct ConfigValue
{
    std::string text;

    std::int64_t LongValue() const;
    double DoubleValue() const;
    const std::string& StringValue() const { return text; }
    /// "true", "1", "yes", "on" (any case) are true.
    bool BooleanValue() const;
};

enum class LastFetchStatus
{
    Success,
    Failure,
    Pending,
};
enum class FetchFailureReason
{
    Invalid,
    Throttled,
    Error,
};

struct ConfigInfo
{
    LastFetchStatus lastFetchStatus = LastFetchStatus::Failure;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
    /// When the values in use were fetched; the epoch before any fetch succeeded.
    std::chrono::system_clock::time_point fetchTime;
    std::chrono::system_clock::time_point throttledEndTime;
};

/// How a fetch task ended.
enum class FetchOutcome
{
    Succeeded, // the answer arrived; ConfigInfo says what came of it
    Faulted,   // no answer: no address, the transfer failed
    Cancelled, // the fetch was called off
};

/// The remote configuration, kept locally: a JSON document at an address,
/// `{"parameters": {"key": value, ...}, "throttled_until": "2026-12-25T10:00:00Z"}` ("throttled_until"
/// optional), fetched through the engine's web requests and answered on the SDK worker thread. Fetched
/// values take effect with ActivateFetched; until then, and for keys the document lacks, the defaults
/// hold. A document that is not such an object ends the fetch as a failure of no particular reason.
/// Process-wide, any thread; the transfer itself is started on the main thread through DoOnMainThread.
class RemoteConfig
{
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;
    /// How the fetch ended, its one answer: why a transfer failed goes to the log, not to the caller.
    using Completed = std::function<void(FetchOutcome outcome)>;

    /// A document bigger than this is refused (the fetch faults).
    static constexpr std::size_t MAX_DOCUMENT_BYTES = 1024 * 1024;
    static constexpr long FETCH_TIMEOUT_SECONDS = 30;

    /// "file://…" or "http(s)://…"; empty: nothing to fetch (every fetch faults).
    static void SetAddress(const std::string& url);
    static void SetDeveloperMode(bool enabled);
    static bool IsDeveloperMode();
    static void SetDefaults(const std::map<std::string, ConfigValue>& defaults);

    /// Fetches, unless values fetched less than cacheExpiration ago are at hand (then it succeeds at once
    /// with them). completed runs on the SDK worker thread.
    static void FetchAsync(std::chrono::duration<double> cacheExpiration, Completed completed);
    /// Puts the last fetched values in force; false when there were none new.
    static bool ActivateFetched();
    /// The value in force for key: activated, else default, else empty.
    static ConfigValue GetValue(const std::string& key);
    static ConfigInfo Info();
    /// Calls off the fetches in flight: each ends Cancelled. Main thread.
    static void CancelFetches();

    /// Now, as the cache's expiry sees it (tests set their own).
    static void SetClock(Clock clock);
};

} // namespace sdk
