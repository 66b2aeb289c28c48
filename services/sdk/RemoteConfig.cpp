/*
 * Fetches a JSON document of parameters and serves its values over built-in defaults. FetchAsync
 * lists a Fetch and queues it for the main thread, StartTransfer runs the request there, and
 * Finish judges the bytes on the SDK worker. Accepted values wait in fetched until ActivateFetched
 * makes them the ones GetValue sees. One lock guards all this state, and completions are called
 * without it. A fetch's entry in inFlight is its right to answer: Finish or CancelFetches,
 * whichever removes it, gives the one answer.
 */
#include "services/sdk/RemoteConfig.h"

#include "engine/time/TimeText.h"
#include "engine/web/WebRequest.h"
#include "foundation/DoOnMainThread.h"
#include "foundation/PlatformLog.h"
#include "services/ServicesProcessState.h"
#include "services/sdk/SdkWorker.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

namespace sdk
{
namespace
{
using TimePoint = std::chrono::system_clock::time_point;

// A call to FetchAsync that needs a transfer and has not been answered yet.
struct Fetch
{
    std::uint64_t id = 0;
    RemoteConfig::Completed completed;
    std::shared_ptr<engine::WebRequest> request; // set on the main thread once started
};

struct ConfigState
{
    std::mutex lock;
    std::string address;
    bool developerMode = false;
    std::map<std::string, ConfigValue> defaults;
    std::map<std::string, ConfigValue> active;
    std::optional<std::map<std::string, ConfigValue>> fetched; // waiting for ActivateFetched
    // A second copy of the accepted values: activation empties fetched, and a later fetch served
    // from the cache fills it again from here.
    std::optional<std::map<std::string, ConfigValue>> lastFetched;
    // Compared with address in FetchAsync; the cached values are reused only while the two are
    // equal.
    std::string lastFetchedAddress;
    ConfigInfo info;
    std::optional<TimePoint> lastSuccess;
    std::vector<Fetch> inFlight;
    std::uint64_t nextId = 1;
    RemoteConfig::Clock clock;
};

ConfigState& State()
{
    static ConfigState& state = services::ModuleState().Hold<ConfigState>();
    // Before the state goes back, the fetches on their way hear they were cancelled.
    static const bool cancels = (services::ModuleState().OnReset([] { RemoteConfig::CancelFetches(); }), true);
    (void)cancels;
    return state;
}

// Callers hold the state's lock, so a clock set by SetClock must not call back into RemoteConfig:
// the mutex is not recursive.
TimePoint Now(const ConfigState& state)
{
    return state.clock ? state.clock() : std::chrono::system_clock::now();
}

struct Document
{
    std::map<std::string, ConfigValue> values;
    std::optional<TimePoint> throttledUntil;
};

// Gives nullopt for bytes that are not a JSON object, a "throttled_until" that is not a readable
// time, or "parameters" that is not an object. A document without "parameters" is valid and has no
// values.
std::optional<Document> ParseDocument(const std::vector<std::uint8_t>& bytes)
{
    const auto json = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (json.is_discarded() || !json.is_object()) return std::nullopt;
    Document document;
    if (const auto it = json.find("throttled_until"); it != json.end())
    {
        if (!it->is_string()) return std::nullopt;
        // "2026-12-25T10:00:00Z"; fractions and offsets are not taken.
        const engine::Result<engine::WallTime> until =
            engine::ParseUtcText(engine::TimeForm::Iso, it->get<std::string>());
        if (!until) return std::nullopt;
        document.throttledUntil = *until;
    }
    const auto parameters = json.find("parameters");
    if (parameters == json.end()) return document;
    if (!parameters->is_object()) return std::nullopt;
    // Text is kept without its quotes and any other kind as its JSON text: "blue" gives blue, 5
    // gives 5, true gives true.
    for (const auto& [key, value] : parameters->items())
        document.values[key] = ConfigValue{value.is_string() ? value.get<std::string>() : value.dump()};
    return document;
}

/// Takes the fetch out of the list; nullopt when it was called off meanwhile.
std::optional<Fetch> TakeFetch(ConfigState& state, std::uint64_t id)
{
    const auto it =
        std::find_if(state.inFlight.begin(), state.inFlight.end(), [id](const Fetch& f) { return f.id == id; });
    if (it == state.inFlight.end()) return std::nullopt;
    Fetch fetch = std::move(*it);
    state.inFlight.erase(it);
    return fetch;
}

/// On the worker: what came back for fetch id, the document's bytes or why none came.
void Finish(std::uint64_t id, engine::Result<std::vector<std::uint8_t>> answer)
{
    ConfigState& state = State();
    std::unique_lock guard(state.lock);
    // Taking the entry out under the lock settles who answers; a fetch that CancelFetches took
    // first ends here silently.
    std::optional<Fetch> fetch = TakeFetch(state, id);
    if (!fetch) return;
    FetchOutcome outcome = FetchOutcome::Succeeded;
    // Turned into a failure before parsing, so an oversized answer takes the same path as a failed
    // transfer.
    if (answer && answer->size() > RemoteConfig::MAX_DOCUMENT_BYTES)
        answer = engine::Fail("the document is larger than the limit of " +
                              std::to_string(RemoteConfig::MAX_DOCUMENT_BYTES) + " bytes");
    if (!answer)
    {
        // The layer's answer says only that the fetch failed; the reason goes to the log.
        PlatformLog::Warning("The remote configuration from " + state.address +
                             " was not taken: " + answer.ErrorText());
        outcome = FetchOutcome::Faulted;
        state.info.lastFetchStatus = LastFetchStatus::Failure;
        state.info.lastFetchFailureReason = FetchFailureReason::Error;
    }
    else if (const auto document = ParseDocument(*answer); !document)
    {
        state.info.lastFetchStatus = LastFetchStatus::Failure;
        state.info.lastFetchFailureReason = FetchFailureReason::Error;
    }
    else if (document->throttledUntil && *document->throttledUntil > Now(state))
    {
        state.info.lastFetchStatus = LastFetchStatus::Failure;
        state.info.lastFetchFailureReason = FetchFailureReason::Throttled;
        state.info.throttledEndTime = *document->throttledUntil;
    }
    else
    {
        // Only made ready here; active is untouched, so readers see no change until
        // ActivateFetched.
        state.fetched = document->values;
        state.lastFetched = document->values;
        state.lastFetchedAddress = state.address;
        state.lastSuccess = Now(state);
        state.info.fetchTime = *state.lastSuccess;
        state.info.lastFetchStatus = LastFetchStatus::Success;
    }
    // A later fetch still on its way is what the status speaks of.
    if (!state.inFlight.empty()) state.info.lastFetchStatus = LastFetchStatus::Pending;
    // Unlocked first, because the callback may well call ActivateFetched or GetValue, which take
    // the same lock.
    guard.unlock();
    fetch->completed(outcome);
}

/// On the main thread: the transfer of fetch id.
void StartTransfer(std::uint64_t id, const std::string& address)
{
    engine::WebRequestOptions options;
    options.overallTimeoutSeconds = RemoteConfig::FETCH_TIMEOUT_SECONDS;
    // The transfer stops at the limit, so a huge document is never held whole.
    options.maxResponseBytes = RemoteConfig::MAX_DOCUMENT_BYTES;
    auto request = engine::WebRequest::Get(address, options);
    {
        ConfigState& state = State();
        std::lock_guard guard(state.lock);
        const auto it =
            std::find_if(state.inFlight.begin(), state.inFlight.end(), [id](const Fetch& f) { return f.id == id; });
        // Cancelled between being queued and starting: the cancellation has been answered already,
        // so the request is only let go.
        if (it == state.inFlight.end())
        {
            request->Release();
            return;
        }
        // Kept in the list so that CancelFetches can release a running transfer.
        it->request = request;
    }
    // Set after the lock above is left, since the handler takes it itself. It holds the id rather
    // than the Fetch, which may be gone by then.
    request->SetCompleted([id](engine::WebRequest& done) {
        // The request is let go here, on the main thread that owns it.
        {
            ConfigState& state = State();
            std::lock_guard guard(state.lock);
            // From here until Finish the fetch is listed without a request. A cancel in that gap
            // still removes the entry, and the posted Finish then finds nothing to answer.
            for (Fetch& fetch : state.inFlight)
                if (fetch.id == id) fetch.request.reset();
        }
        engine::Result<std::vector<std::uint8_t>> answer = done.Bytes();
        if (!done.Error().empty()) answer = engine::Fail(done.Error());
        SdkWorker::Post([id, answer = std::move(answer)]() mutable { Finish(id, std::move(answer)); });
    });
}
} // namespace

// Reads the leading whole number: "12abc" gives 12, "3.9" gives 3 and "1e3" gives 1. Numbers out
// of range stop at the largest or smallest long long. Only a text with no such start goes through
// DoubleValue, so ".5" becomes 0.5 and then 0.
std::int64_t ConfigValue::LongValue() const
{
    char* end = nullptr;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    if (end != text.c_str()) return value;
    return static_cast<std::int64_t>(DoubleValue());
}

// Text after the number is ignored, so "2.5x" gives 2.5; text that does not start with a number
// gives 0.
double ConfigValue::DoubleValue() const
{
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    return end == text.c_str() ? 0.0 : value;
}

bool ConfigValue::BooleanValue() const
{
    std::string lower = text;
    // The unsigned char matters: tolower is undefined for negative values, which bytes of
    // non-ASCII text can be as plain char.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    // The whole text must match, so "On" is true, but "2" and " true" are false.
    return lower == "true" || lower == "1" || lower == "yes" || lower == "on";
}

void RemoteConfig::SetAddress(const std::string& url)
{
    std::lock_guard guard(State().lock);
    State().address = url;
}

void RemoteConfig::SetDeveloperMode(bool enabled)
{
    std::lock_guard guard(State().lock);
    State().developerMode = enabled;
}

bool RemoteConfig::IsDeveloperMode()
{
    std::lock_guard guard(State().lock);
    return State().developerMode;
}

// Replaces the whole set; earlier defaults not in the new map are gone.
void RemoteConfig::SetDefaults(const std::map<std::string, ConfigValue>& defaults)
{
    std::lock_guard guard(State().lock);
    State().defaults = defaults;
}

// Ends in one of three ways: the cached values, an immediate fault, or a transfer. The first two
// post their answer to the worker, because calling completed here would run it under the lock.
void RemoteConfig::FetchAsync(std::chrono::duration<double> cacheExpiration, Completed completed)
{
    ConfigState& state = State();
    std::lock_guard guard(state.lock);
    // With an expiration of 3600 s, a success 600 s ago is fresh and one 3600 s ago is not. With 0
    // s, even a success at this very moment is not.
    const bool fresh = state.lastSuccess && state.lastFetchedAddress == state.address &&
                       Now(state) - *state.lastSuccess < cacheExpiration;
    if (fresh)
    {
        // Put back so that ActivateFetched has something to activate, even when these values were
        // activated before.
        state.fetched = state.lastFetched;
        state.info.lastFetchStatus = LastFetchStatus::Success;
        SdkWorker::Post([completed = std::move(completed)] { completed(FetchOutcome::Succeeded); });
        return;
    }
    if (state.address.empty())
    {
        state.info.lastFetchStatus = LastFetchStatus::Failure;
        state.info.lastFetchFailureReason = FetchFailureReason::Error;
        SdkWorker::Post([completed = std::move(completed)] { completed(FetchOutcome::Faulted); });
        return;
    }
    // Ids count up and are not handed out twice, so a late callback cannot be matched to another
    // fetch.
    const std::uint64_t id = state.nextId++;
    // Listed before the transfer is queued, since StartTransfer gives up on an id it does not
    // find.
    state.inFlight.push_back({id, std::move(completed), nullptr});
    state.info.lastFetchStatus = LastFetchStatus::Pending;
    // The address is copied now; a later SetAddress does not redirect this transfer.
    Nuvari::Utils::DoOnMainThread::QueueOnMainThread([id, address = state.address] { StartTransfer(id, address); });
}

// Replaces the active set whole: a key the new document lacks falls back to its default. A second
// call returns false until another fetch has been accepted.
bool RemoteConfig::ActivateFetched()
{
    std::lock_guard guard(State().lock);
    ConfigState& state = State();
    if (!state.fetched) return false;
    state.active = std::move(*state.fetched);
    state.fetched.reset();
    return true;
}

// Active values come before defaults, and an unknown key gives a default-constructed value, not an
// error.
ConfigValue RemoteConfig::GetValue(const std::string& key)
{
    std::lock_guard guard(State().lock);
    const ConfigState& state = State();
    if (const auto it = state.active.find(key); it != state.active.end()) return it->second;
    if (const auto it = state.defaults.find(key); it != state.defaults.end()) return it->second;
    return {};
}

ConfigInfo RemoteConfig::Info()
{
    std::lock_guard guard(State().lock);
    return State().info;
}

void RemoteConfig::CancelFetches()
{
    std::vector<Fetch> cancelled;
    {
        ConfigState& state = State();
        std::lock_guard guard(state.lock);
        // The swap claims all the fetches at once under the lock; the releasing and posting below
        // work on the local list without it.
        cancelled.swap(state.inFlight);
        if (!cancelled.empty()) state.info.lastFetchStatus = LastFetchStatus::Failure;
    }
    for (Fetch& fetch : cancelled)
    {
        // Released requests never call back, so the one answer is the cancellation.
        if (fetch.request) fetch.request->Release();
        SdkWorker::Post([completed = std::move(fetch.completed)] { completed(FetchOutcome::Cancelled); });
    }
}

// An empty clock brings the system clock back.
void RemoteConfig::SetClock(Clock clock)
{
    std::lock_guard guard(State().lock);
    State().clock = std::move(clock);
}

} // namespace sdk
