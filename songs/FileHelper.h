#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Coroutine.h"

#include <functional>
#include <memory>
#include <string>

/// Loads cached song files as playable clips.
class FileHelper
{
public:
    using ClipCallback = std::function<void(std::shared_ptr<engine::AudioClip>)>;

    /// A routine for the caller to start (and await if it likes): reads the audio file at the absolute
    /// `path` through a "file://" request and passes the clip to `callback`, or nothing (with "no audio
    /// found." logged) when the file holds no audio.
    static engine::Coroutine LoadAutioClip(std::string path, ClipCallback callback);
};
