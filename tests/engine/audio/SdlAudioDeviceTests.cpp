#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioVoice.h"
#include "engine/backends/sdl2/audio/SdlAudioDevice.h"
#include "tests/engine/audio/TestClips.h"

#include <chrono>
#include <gtest/gtest.h>

namespace engine
{
namespace
{

// The real device runs on its own clock: the test waits for its buffers, with a bound generous enough
// for a loaded machine, instead of driving frames.
constexpr std::chrono::milliseconds DEVICE_BOUND{20000};

TEST(SdlAudioDevice, TheDummyDriverPullsTheMixInSmallBuffersAndDrivesTheClock)
{
    AudioMixer mixer;
    SdlAudioOptions options;
    options.driver = "dummy";
    auto opened = SdlAudioDevice::Open(mixer, options);
    ASSERT_TRUE(opened) << opened.ErrorText();
    const auto& device = *opened;
    EXPECT_EQ(device->DriverName(), "dummy");
    EXPECT_TRUE(device->IsSilent());
    EXPECT_EQ(device->BufferFrames(), 512);
    EXPECT_LE(device->Latency(), 0.02);
    EXPECT_EQ(mixer.SampleRate(), device->SampleRate());

    AudioVoice voice(mixer);
    voice.SetClip(test::ConstantClip(device->SampleRate() * 10, 0.1f, device->SampleRate()));
    const std::int64_t before = device->FramesConsumed();
    voice.Play();
    ASSERT_TRUE(device->WaitForFramesConsumed(before + device->SampleRate() / 10, DEVICE_BOUND));
    voice.Pause();
    const std::int64_t played = voice.TimeSamples();
    const std::int64_t consumed = device->FramesConsumed() - before;
    // The voice heard at most what the device took after Play, and lost no more than a buffer of it.
    EXPECT_GT(played, 0);
    EXPECT_LE(played, consumed);
    EXPECT_GE(played, consumed - 2 * device->BufferFrames());
}

TEST(SdlAudioDevice, OpensWhateverTheMachineHasWithoutALSANoise)
{
    AudioMixer mixer;
    ::testing::internal::CaptureStderr();
    auto opened = SdlAudioDevice::Open(mixer);
    const std::string printed = ::testing::internal::GetCapturedStderr();
    ASSERT_TRUE(opened) << opened.ErrorText();
    const auto& device = *opened;
    EXPECT_EQ(printed.find("ALSA lib"), std::string::npos) << printed;
    if (device->IsSilent())
    {
        EXPECT_NE(printed.find("dummy driver"), std::string::npos) << printed;
    }
}

} // namespace
} // namespace engine
