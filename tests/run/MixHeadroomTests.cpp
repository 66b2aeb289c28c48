// The mix of a whole run as the player hears it at the default volumes: the song and every effect of the
// run (throws, hits, misses, the bonus chimes) leave the limiter's ceiling alone but for rare peaks.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "tests/game/PlayTestSupport.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace
{
// Plays shipped songs through a headless run with perfect autoplay and listens to the mixer's
// output while it is made. The test finds a song by its number, hands chart and clip to the run,
// and registers a listener that feeds a counter with every buffer mixed during play. The counter
// cuts that stream into seconds and notes those that reach the ceiling; the verdict is drawn after
// the run has ended. The listener must be set before the run begins, or its opening would go
// uncounted.
constexpr double FRAME = 1.0 / 60.0;

/// One-second blocks of the output, and those in which a sample reached the limiter's ceiling.
struct CeilingCount
{
    std::size_t frames = 0;
    std::size_t blocks = 0;
    std::size_t touching = 0;
    bool touchedInBlock = false;
    float peak = 0.0f;

    // Samples are interleaved, so frame i's channel c sits at i * channels + c. The counts carry
    // over between calls, so a second may span many buffers: at 48000 Hz, block 1 closes on frame
    // 48000 whichever call brings it. A last second that is not filled is never counted as a
    // block.
    void Add(const float* samples, std::size_t frameCount, int channels, int rate)
    {
        for (std::size_t i = 0; i < frameCount; ++i)
        {
            for (int c = 0; c < channels; ++c) peak = std::max(peak, std::abs(samples[i * channels + c]));
            // The small margin counts samples held just under the limit as touching, since
            // rounding may keep them from equalling it.
            for (int c = 0; c < channels; ++c)
                touchedInBlock |= std::abs(samples[i * channels + c]) >= engine::AudioMixer::LIMIT - 1e-3f;
            if (++frames % static_cast<std::size_t>(rate) != 0) continue;
            ++blocks;
            touching += touchedInBlock;
            touchedInBlock = false;
        }
    }
};

class MixHeadroomTest : public PlayTest, public ::testing::WithParamInterface<int>
{
};

TEST_P(MixHeadroomTest, AtDefaultVolumesAtMostOnePercentOfSecondsTouchTheCeiling)
{
    const std::string name = [&] {
        for (const auto& entry : std::filesystem::directory_iterator(std::string(SPINDLE_SOURCE_DIR) + "/assets/songs"))
            if (entry.path().extension() == ".mp3" &&
                entry.path().stem().string().ends_with("_0" + std::to_string(GetParam())))
                return entry.path().stem().string();
        return std::string();
    }();
    ASSERT_FALSE(name.empty());
    const std::string folder = std::string(SPINDLE_SOURCE_DIR) + "/assets/songs/";
    std::ifstream chart(folder + name + ".bin", std::ios::binary);
    WriteData(name + ".bin", std::vector<uint8_t>(std::istreambuf_iterator<char>(chart), {}));
    SongData song;
    song.m_name = name;
    song.m_id = GetParam();
    auto clip = engine::AudioClip::FromFile(folder + name + ".mp3", false);
    ASSERT_TRUE(clip) << clip.ErrorText();
    song.m_audioClip = std::move(clip).Value();

    CeilingCount count;
    // The manager is checked first because buffers can arrive while there is none. Sound outside
    // PLAYING, such as during a pause, would dilute the share.
    audio.SetListener([&](const float* samples, std::size_t frames) {
        if (SnowGamePlayManager::Instance() && Controller().m_gameState == SnowGamePlayManager::GameState::PLAYING)
            count.Add(samples, frames, audio.Channels(), audio.SampleRate());
    });
    // Every throw scores: its throw and hit sounds join the song.
    run = std::make_unique<HeadlessRun>(std::move(song), AutoplayMode{AutoplayMode::Kind::Perfect},
                                        [this](Autoplay::PointerAction action, engine::Vector2 position) {
                                            action == Autoplay::PointerAction::Up
                                                ? backend.ReleasePointer(position)
                                                : backend.InjectPointer(action == Autoplay::PointerAction::Down,
                                                                        position);
                                        });
    run->Begin();
    const HeadlessRun::Result result = run->Run(engine, run->FrameBudget(FRAME));
    ASSERT_TRUE(result.ended) << result.failure;
    ASSERT_GT(count.blocks, 30u);
    // One percent without division: 99 blocks allow no touching second, 100 to 199 allow one.
    EXPECT_LE(count.touching * 100, count.blocks) << count.touching << " of " << count.blocks << " seconds";
    RecordProperty("SecondsAtTheCeiling", std::to_string(count.touching) + " of " + std::to_string(count.blocks) +
                                              ", peak " + std::to_string(count.peak));
}

INSTANTIATE_TEST_SUITE_P(ShippedSongs, MixHeadroomTest, ::testing::Values(1, 2, 5));
} // namespace
