#pragma once

#include "engine/core/Result.h"
#include "replay/Replay.h"

#include <string>

/// The SHA-256 of a song file, to tell whether a replay's song is the one it was recorded with.
namespace ReplayDigest
{
engine::Result<Replay::Digest> OfFile(const std::string& path);
}
