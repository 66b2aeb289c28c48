// Feeds arbitrary bytes to the MP3 clip path that downloads take: AudioClip::FromMp3Bytes, decoded or
// streaming, then a reader of the clip that reads, seeks and reads again. Refusals must come back as
// an error with a reason.

#include "engine/audio/AudioClip.h"
#include "fuzz/FuzzCheck.h"

#include <cstdint>
#include <string>
#include <vector>

namespace
{
void ReadSome(engine::AudioClipReader& reader, int channels)
{
    constexpr std::size_t FRAMES = 1152;
    std::vector<float> buffer(FRAMES * std::size_t(channels));
    for (int i = 0; i < 4; ++i)
    {
        if (reader.Read(buffer.data(), FRAMES) == 0) break;
    }
}
} // namespace

using fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The first byte picks the path, so that both see every input shape.
    if (size == 0) return 0;
    const bool streaming = data[0] & 1;
    const auto made = engine::AudioClip::FromMp3Bytes(std::vector<uint8_t>(data + 1, data + size), streaming);
    if (!made)
    {
        Check(!made.ErrorText().empty());
        return 0;
    }
    const std::shared_ptr<engine::AudioClip>& clip = *made;
    Check(clip != nullptr);

    const auto reader = clip->CreateReader();
    // A streaming clip opens a decoder of its own, which may refuse; a decoded one always has a reader.
    Check(reader != nullptr || streaming);
    if (!reader) return 0;
    ReadSome(*reader, clip->Channels());
    reader->Seek(clip->LengthFrames() / 2);
    ReadSome(*reader, clip->Channels());
    reader->Seek(0);
    ReadSome(*reader, clip->Channels());
    return 0;
}
