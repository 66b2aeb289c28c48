#pragma once

#include "engine/core/Coroutine.h"
#include "engine/web/WebRequestOptions.h"
#include "foundation/SingletonMono.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine
{
class WebRequest;
}

namespace Nuvari::Utils
{

/// The downloader: fetches an address, reports progress, fails an attempt whose progress stands still
/// for too many polls, and retries. Lives on its own scene object for the whole run. Main thread only;
/// results arrive through the callbacks in a later frame (or at once for an empty address).
class DownloadFileUtil : public SingletonMono<DownloadFileUtil>
{
public:
    /// The finished request, or nullptr when every attempt failed.
    using ResultCallback = std::function<void(const std::shared_ptr<engine::WebRequest>& request)>;
    using ProcessCallback = std::function<void(float progress)>;
    using RequestFactory = std::function<std::shared_ptr<engine::WebRequest>(const std::string& url)>;

    /// Polls without progress allowed per second of secondTimeout.
    static constexpr float POLLS_PER_TIMEOUT_SECOND = 10.0f;
    /// After this many stalled polls the routine pauses for FREEZE_PAUSE_SECONDS.
    static constexpr int FREEZE_POLLS = 21;
    static constexpr float FREEZE_PAUSE_SECONDS = 0.05f;

    /// Starts a download. An empty url calls resultCallback with nullptr at once. A negative
    /// secondTimeout counts as 1. At most maxRetry + 1 attempts; only the last failure is reported.
    void OnDownloadFile(const std::string& url, ResultCallback resultCallback, ProcessCallback processCallback,
                        float secondTimeout, bool isCacheWWW, int maxRetry, float wait);
    /// The same with limits of its own for the requests of url (all its attempts), such as a response size
    /// far below the general one for a file that is always small.
    void OnDownloadFile(const std::string& url, ResultCallback resultCallback, ProcessCallback processCallback,
                        float secondTimeout, bool isCacheWWW, int maxRetry, float wait,
                        const engine::WebRequestOptions& options);
    /// Starts attempt retryCount + 1 when retries are left, else reports nullptr.
    void RetryAttempDownloadFile(const std::string& url, ResultCallback resultCallback, ProcessCallback processCallback,
                                 float secondTimeout, bool isCacheWWW, int maxRetry, int retryCount);

    /// Where requests come from: engine::WebRequest::Get unless a test or tool sets its own; an empty
    /// factory restores the default.
    static void SetRequestFactory(RequestFactory factory);

protected:
    void Start() override;

private:
    /// The state of one running attempt.
    struct DownloadAttempt
    {
        std::string url;
        ResultCallback resultCallback;
        ProcessCallback processCallback;
        float secondTimeout = 1.0f;
        bool isCacheWWW = false;
        int maxRetry = 0;
        int retryCount = 0;
        float wait = 0.0f;
        std::shared_ptr<engine::WebRequest> w{};
        float cachePercent = 0.0f;
        int unDownLoadStep = 0;
        bool isFailDownload = false;
        int freezeTime = 0;
    };

    /// Runs the attempt in a routine of this component, which owns it from then on.
    void StartAttempt(DownloadAttempt attempt);
    engine::Coroutine DownloadRoutine(DownloadAttempt attempt);
    /// One poll of a running request; true when the attempt has failed.
    static bool PollFailed(DownloadAttempt& attempt);
    /// One log line for a failed attempt: the address and the reason (an HTTP status, a transfer error, a stall).
    static void LogFailedAttempt(const DownloadAttempt& attempt);

    static inline RequestFactory s_requestFactory;
    /// Limits asked for by address; other addresses get the defaults.
    std::map<std::string, engine::WebRequestOptions> m_optionsByUrl;
};

} // namespace Nuvari::Utils
