/*
 * Checks a request before its bytes reach the MP3 decoder.
 */
#include "engine/web/AudioClipDownload.h"

#include "engine/web/WebRequest.h"

namespace engine
{

Result<std::shared_ptr<AudioClip>> AudioClipDownload::GetAudioClip(const WebRequest& request, bool streaming)
{
    // Error() is also empty while a request is still running, so done is checked first.
    if (!request.IsDone()) return Fail("the request for " + request.Url() + " has not finished");
    if (!request.Error().empty()) return Fail(request.Url() + ": " + request.Error());
    auto clip = AudioClip::FromMp3Bytes(request.Bytes(), streaming);
    if (!clip) return Fail(request.Url() + ": ", clip);
    return clip;
}

} // namespace engine
