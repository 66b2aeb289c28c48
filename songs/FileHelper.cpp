#include "songs/FileHelper.h"

#include "engine/web/AudioClipDownload.h"
#include "engine/web/WebRequest.h"
#include "foundation/PlatformLog.h"

namespace
{
/// Releases the request however the routine leaves, also when the callback throws.
struct ReleaseOnExit
{
    engine::WebRequest& request;
    ~ReleaseOnExit() { request.Release(); }
};
} // namespace

engine::Coroutine FileHelper::LoadAutioClip(std::string path, ClipCallback callback)
{
    // The request is shared with the web worker, which may still hold it while it finishes.
    const std::shared_ptr<engine::WebRequest> request = engine::WebRequest::Get(engine::WebRequest::FileUrl(path));
    ReleaseOnExit release{*request};
    co_await engine::WaitUntil{[&request] { return request->IsDone(); }};
    // Streaming keeps only the compressed bytes in memory; 3D sound has no meaning for our mixer.
    auto clip = engine::AudioClipDownload::GetAudioClip(*request, true);
    if (!clip)
    {
        // The line as it stands, then the reason on its own.
        PlatformLog::Warning("no audio found.");
        PlatformLog::Warning("The cached audio " + path + " does not load: " + clip.ErrorText());
        if (callback) callback(nullptr);
        co_return;
    }
    if (callback) callback(std::move(clip).Value());
}
