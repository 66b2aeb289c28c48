#include "songs/DownloadFileUtil.h"

#include "engine/web/WebRequest.h"
#include "foundation/PlatformLog.h"
#include "songs/GlobalData.h"
#include "songs/ResourceLoaderManager.h"

#include <algorithm>

namespace Nuvari::Utils
{

void DownloadFileUtil::SetRequestFactory(RequestFactory factory)
{
    s_requestFactory = std::move(factory);
}

void DownloadFileUtil::Start()
{
    gameObject()->AddComponent<GlobalData>();
}

void DownloadFileUtil::OnDownloadFile(const std::string& url, ResultCallback resultCallback,
                                      ProcessCallback processCallback, float secondTimeout, bool isCacheWWW,
                                      int maxRetry, float wait)
{
    if (url.empty())
    {
        if (resultCallback) resultCallback(nullptr);
        return;
    }
    if (secondTimeout < 0) secondTimeout = 1;
    StartAttempt({.url = url,
                  .resultCallback = std::move(resultCallback),
                  .processCallback = std::move(processCallback),
                  .secondTimeout = secondTimeout,
                  .isCacheWWW = isCacheWWW,
                  .maxRetry = maxRetry,
                  .wait = wait});
}

void DownloadFileUtil::OnDownloadFile(const std::string& url, ResultCallback resultCallback,
                                      ProcessCallback processCallback, float secondTimeout, bool isCacheWWW,
                                      int maxRetry, float wait, const engine::WebRequestOptions& options)
{
    if (!url.empty()) m_optionsByUrl[url] = options;
    OnDownloadFile(url, std::move(resultCallback), std::move(processCallback), secondTimeout, isCacheWWW, maxRetry,
                   wait);
}

void DownloadFileUtil::RetryAttempDownloadFile(const std::string& url, ResultCallback resultCallback,
                                               ProcessCallback processCallback, float secondTimeout, bool isCacheWWW,
                                               int maxRetry, int retryCount)
{
    if (retryCount >= maxRetry)
    {
        if (resultCallback) resultCallback(nullptr);
        return;
    }
    // A retry starts at once, without the first attempt's wait.
    StartAttempt({.url = url,
                  .resultCallback = std::move(resultCallback),
                  .processCallback = std::move(processCallback),
                  .secondTimeout = secondTimeout,
                  .isCacheWWW = isCacheWWW,
                  .maxRetry = maxRetry,
                  .retryCount = retryCount + 1});
}

void DownloadFileUtil::StartAttempt(DownloadAttempt attempt)
{
    // The routine owns its copy of the attempt; it lives as long as this component does.
    StartCoroutine(DownloadRoutine(std::move(attempt)));
}

bool DownloadFileUtil::PollFailed(DownloadAttempt& a)
{
    const float progress = a.w->Progress();
    if (progress != a.cachePercent)
    {
        a.cachePercent = progress;
        a.unDownLoadStep = 0;
        if (a.processCallback) a.processCallback(a.cachePercent);
        return false;
    }
    ++a.unDownLoadStep;
    if (static_cast<float>(a.unDownLoadStep) > a.secondTimeout * POLLS_PER_TIMEOUT_SECOND) return true;
    if (a.processCallback) a.processCallback(a.cachePercent);
    ++a.freezeTime;
    return false;
}

void DownloadFileUtil::LogFailedAttempt(const DownloadAttempt& a)
{
    // The player's row says only that the song could not be downloaded; the log says from where and why.
    // The stall limit counts polls, one a frame, not seconds: say what was counted.
    const int polls = static_cast<int>(a.secondTimeout * POLLS_PER_TIMEOUT_SECOND);
    const std::string reason =
        !a.w->Error().empty() ? a.w->Error() : "no data arrived in " + std::to_string(polls) + " frames";
    const int attempt = a.retryCount + 1;
    const int attempts = std::max(a.maxRetry, 0) + 1;
    // A warning: what the caller makes of the failure (an error, a retry, nothing) is the caller's to say.
    PlatformLog::Warning("Download of " + a.url + " failed (attempt " + std::to_string(attempt) + " of " +
                         std::to_string(attempts) + "): " + reason);
}

engine::Coroutine DownloadFileUtil::DownloadRoutine(DownloadAttempt a)
{
    if (a.wait > 0) co_await engine::WaitForSeconds(a.wait);
    if (auto cached = ResourceLoaderManager::Instance().GetWWW(a.url))
    {
        if (a.resultCallback) a.resultCallback(cached);
        if (a.processCallback) a.processCallback(1.0f);
        co_return;
    }
    PlatformLog::Debug("Downloading " + a.url);
    const auto options = m_optionsByUrl.find(a.url);
    a.w = s_requestFactory                  ? s_requestFactory(a.url)
          : options != m_optionsByUrl.end() ? engine::WebRequest::Get(a.url, options->second)
                                            : engine::WebRequest::Get(a.url);
    a.cachePercent = 0;
    a.unDownLoadStep = 0;
    a.isFailDownload = false;
    a.freezeTime = 0;
    for (;;)
    {
        if (!a.w->IsDone())
        {
            if (PollFailed(a))
            {
                a.isFailDownload = true;
                break;
            }
            if (a.freezeTime >= FREEZE_POLLS)
            {
                a.freezeTime = 0;
                co_await engine::WaitForSeconds(FREEZE_PAUSE_SECONDS);
            }
        }
        else
        {
            // A request that ended with an error is a failed attempt, never a result.
            if (!a.w->Error().empty()) a.isFailDownload = true;
            if (a.isFailDownload) break;
            if (a.isCacheWWW) ResourceLoaderManager::Instance().AddWWW(a.url, a.w);
            if (a.resultCallback) a.resultCallback(a.w);
            co_return;
        }
        if (!a.w->Error().empty()) a.isFailDownload = true;
        co_await engine::NextFrame{};
    }
    LogFailedAttempt(a);
    // The failed request is of no further use: stop its transfer instead of letting it run on.
    a.w->Release();
    RetryAttempDownloadFile(a.url, std::move(a.resultCallback), std::move(a.processCallback), a.secondTimeout,
                            a.isCacheWWW, a.maxRetry, a.retryCount);
}

} // namespace Nuvari::Utils
