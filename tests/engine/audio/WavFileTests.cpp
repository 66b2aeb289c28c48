/*
 * Checks the WAV encoder and decoder against each other and against files patched by hand. Wav()
 * lets the encoder write a header for no samples, then overwrites chosen fields and appends raw
 * bytes, so a test can feed the decoder formats and sizes of its own choosing. Good files are
 * compared sample by sample; bad ones must give a failed result with a reason.
 */
#include "engine/audio/WavFile.h"

#include <cstring>
#include <gtest/gtest.h>

namespace engine
{
namespace
{

// A WAV file built by hand: format fields and raw data bytes as given.
std::vector<std::uint8_t> Wav(std::uint16_t tag, std::uint16_t channels, std::uint32_t rate, std::uint16_t bits,
                              std::vector<std::uint8_t> data, std::uint32_t dataSize = 0xFFFFFFFF)
{
    // Channels and rate reach the header through Encode. The offsets patched below hold as long as
    // Encode writes the plain 44-byte header, with the format chunk at 12 and the data chunk at
    // 36.
    PcmData empty{int(rate), channels, {}};
    auto out = WavFile::Encode(empty);
    const auto put16 = [&](std::size_t at, std::uint16_t v) { std::memcpy(&out[at], &v, 2); };
    const auto put32 = [&](std::size_t at, std::uint32_t v) { std::memcpy(&out[at], &v, 4); };
    put16(20, tag);
    // Bytes per frame: 2 channels of 16 bits give 4.
    put16(32, std::uint16_t(channels * bits / 8));
    put16(34, bits);
    // 0xFFFFFFFF stands for "the real size", so that value itself cannot be passed as a false
    // size.
    put32(40, dataSize == 0xFFFFFFFF ? std::uint32_t(data.size()) : dataSize);
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

TEST(WavFile, EncodeThenDecodeGivesTheSamplesBack)
{
    // Three stereo frames with both ends of the 16-bit range, where a scaling or sign slip would
    // show.
    const PcmData pcm{22050, 2, {0, 1, -1, 32767, -32768, 1234}};
    const auto decoded = WavFile::Decode(WavFile::Encode(pcm));
    ASSERT_TRUE(decoded) << decoded.ErrorText();
    const PcmData& back = *decoded;
    EXPECT_EQ(back.sampleRate, 22050);
    EXPECT_EQ(back.channels, 2);
    EXPECT_EQ(back.samples, pcm.samples);
}

TEST(WavFile, EverySampleFormatBecomes16Bits)
{
    float half = 0.5f;
    std::vector<std::uint8_t> floatBytes(4);
    std::memcpy(floatBytes.data(), &half, 4);
    // 8-bit samples are centred on 128: (0xC0 - 128) * 256 = 16384. The wider integers are
    // little-endian and keep their top 16 bits: FF 00 C0 is 0xC000FF, so 0xC000 = -16384. The
    // float gives 0.5 * 32768 = 16384.
    const std::vector<std::tuple<const char*, std::uint16_t, std::uint16_t, std::vector<std::uint8_t>, std::int16_t>>
        cases = {
            {"8-bit unsigned", 1, 8, {0xC0}, 16384},
            {"24-bit", 1, 24, {0xFF, 0x00, 0xC0}, -16384},
            {"32-bit", 1, 32, {0, 0, 0x34, 0x12}, 0x1234},
            {"float", 3, 32, floatBytes, 16384},
        };
    for (const auto& [name, tag, bits, data, expected] : cases)
    {
        const auto decoded = WavFile::Decode(Wav(tag, 1, 8000, bits, data));
        ASSERT_TRUE(decoded) << name << ": " << decoded.ErrorText();
        const PcmData& pcm = *decoded;
        ASSERT_EQ(pcm.samples.size(), 1u) << name;
        // One step of leeway allows either rounding or truncation.
        EXPECT_NEAR(pcm.samples[0], expected, 1) << name;
    }
}

TEST(WavFile, ADataSizePastTheEndKeepsTheWholeFramesThereAre)
{
    // Six bytes at 4 bytes a frame make one whole frame; the half frame holding 3 is dropped.
    const auto pcm = WavFile::Decode(Wav(1, 2, 8000, 16, {1, 0, 2, 0, 3, 0}, 1000000));
    ASSERT_TRUE(pcm);
    EXPECT_EQ(pcm->samples, (std::vector<std::int16_t>{1, 2}));
}

TEST(WavFile, MalformedFilesAreRefusedWithAReason)
{
    auto dataFirst = Wav(1, 1, 8000, 16, {0, 0});
    std::memcpy(&dataFirst[12], "data", 4); // the format chunk renamed: data comes first
    auto noData = Wav(1, 1, 8000, 16, {});
    std::memcpy(&noData[36], "junk", 4);
    auto hugeFormat = Wav(1, 1, 8000, 16, {0, 0});
    // The format chunk's size becomes 0x7F0000FF, far past the end yet still positive as a signed
    // number.
    hugeFormat[16] = 0xFF;
    hugeFormat[19] = 0x7F;
    const std::vector<std::pair<const char*, std::vector<std::uint8_t>>> cases = {
        {"empty", {}},
        {"not RIFF", {'R', 'I', 'F', 'X', 0, 0, 0, 0, 'W', 'A', 'V', 'E'}},
        {"header only", {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'}},
        {"data before format", dataFirst},
        {"no data chunk", noData},
        {"format chunk past the end", hugeFormat},
        {"compressed", Wav(2, 1, 8000, 4, {0})},
        {"six channels", Wav(1, 6, 8000, 16, {})},
        {"12-bit", Wav(1, 1, 8000, 12, {})},
        {"no sample rate", Wav(1, 1, 0, 16, {})},
    };
    for (const auto& [name, bytes] : cases)
    {
        const auto pcm = WavFile::Decode(bytes);
        EXPECT_FALSE(pcm) << name;
        // rfind from position 0 can match nowhere else, so this tests that the text starts with
        // the prefix.
        EXPECT_EQ(pcm.ErrorText().rfind("WAV: ", 0), 0u) << name << ": " << pcm.ErrorText();
    }
}

} // namespace
} // namespace engine
