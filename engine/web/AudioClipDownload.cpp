#include "engine/web/AudioClipDownload.h"

#include "engine/web/WebRequest.h"

namespace engine
{

std::shared_ptr<AudioClip> AudioClipDownload::GetAudioClip(const WebRequest& request, bool streaming,
                                                           std::string* error)
{
    auto fail = [&](std::string reason) -> std::shared_ptr<AudioClip> {
        if (error) *error = std::move(reason);
        return nullptr;
    };
    if (!request.IsDone()) return fail("the request for " + request.Url() + " has not finished");
    if (!request.Error().empty()) return fail(request.Url() + ": " + request.Error());
    auto clip = AudioClip::FromMp3Bytes(request.Bytes(), streaming);
    if (!clip) return fail(request.Url() + ": " + clip.ErrorText());
    return std::move(clip).Value();
}

} // namespace engine
