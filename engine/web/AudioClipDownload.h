#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Result.h"

#include <memory>
#include <string>

namespace engine
{

class WebRequest;

/// A finished web request's bytes taken as an MP3 audio clip. Apart from WebRequest so that only the
/// code that decodes audio links the audio engine.
class AudioClipDownload
{
public:
    /// The clip, streaming (kept compressed) or decoded; an error naming the address when the request is
    /// not done, failed, or did not bring MP3 data.
    static Result<std::shared_ptr<AudioClip>> GetAudioClip(const WebRequest& request, bool streaming);
};

} // namespace engine
