// Feeds arbitrary bytes to the WAV reader and to the clip made from it. A refusal must come back as the
// reader's error with a reason, or the clip's error with a reason; anything else only must not crash.

#include "engine/audio/AudioClip.h"
#include "engine/audio/WavFile.h"
#include "fuzz/FuzzCheck.h"

#include <cstdint>
#include <string>
#include <vector>

using fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto pcm = engine::WavFile::Decode(std::span<const uint8_t>(data, size));
    if (!pcm)
    {
        Check(!pcm.ErrorText().empty());
        return 0;
    }
    // The clip path adds its own checks on what the reader accepted.
    const auto clip = engine::AudioClip::FromWavBytes(std::vector<uint8_t>(data, data + size));
    Check(clip ? *clip != nullptr : !clip.ErrorText().empty());
    return 0;
}
