/*
 * Plays one chart under several device latencies and player offsets and compares the traces: the
 * song has to start earlier by the sum of the two, while the enemies keep their times. Play sets
 * everything up, runs to the end and returns a copy of the trace, from which the helpers pick
 * single events. The random seed is fixed anew for each run, since the traces are compared entry
 * by entry and would otherwise differ by chance.
 */
#include "engine/core/RandomSeed.h"
#include "options/OptionsStore.h"
#include "tests/game/PlayTestSupport.h"

namespace
{
// Ten notes 0.7 s apart, the last at 1.0 + 0.7 * 9 = 7.3 s.
std::vector<GeneratedChart::Note> Chart()
{
    std::vector<GeneratedChart::Note> notes;
    for (int i = 0; i < 10; ++i) notes.push_back({1.0f + 0.7f * static_cast<float>(i), 72});
    return notes;
}

class MusicLeadTest : public PlayTest
{
protected:
    // Play writes the offset into shared options, so each test starts from reset ones.
    MusicLeadTest() { OptionsStore::Reset(); }
    ~MusicLeadTest() override
    {
        // The device is this fixture's and goes before the engine does.
        engine::Audio::SetDevice(nullptr);
    }

    /// The run's trace with the device reporting `latency` and the player's offset `offsetMs`.
    std::vector<nlohmann::json> Play(double latency, int offsetMs)
    {
        // The trace is a member that outlives a run; uncleared, it would still hold the previous
        // run's events.
        trace.clear();
        engine::RandomSeed::Fix(3);
        audio.SetLatency(latency);
        engine::Audio::SetDevice(&audio);
        OptionsStore::Get().m_audioOffsetMs = offsetMs;
        StartRun(Chart());
        // The condition may be asked before the scene has made its controller, so the instance is
        // checked before it is used.
        EXPECT_TRUE(FramesUntil([&] { return SnowGamePlayManager::Instance() && Controller().tempOver; }));
        return trace;
    }
    static double PlayClock(const std::vector<nlohmann::json>& lines)
    {
        for (const auto& line : lines)
            if (line["event"] == "music" && line["action"] == "play") return line["clock"].get<double>();
        // A run without a play event gives -1, far from the expected 5.0, and so fails the
        // comparison.
        return -1.0;
    }
    static std::vector<nlohmann::json> Of(const std::vector<nlohmann::json>& lines, const char* event)
    {
        std::vector<nlohmann::json> found;
        for (const auto& line : lines)
            if (line["event"] == event) found.push_back(line);
        return found;
    }
};

TEST_F(MusicLeadTest, TheSongStartsEarlierByTheLatencyPlusTheOffsetAndZeroChangesNothing)
{
    const std::vector<nlohmann::json> plain = Play(0.0, 0);
    EXPECT_NEAR(PlayClock(plain), 5.0, 1e-4);
    const struct
    {
        double latency;
        int offsetMs;
    } cases[] = {{0.02, 30}, {0.0, -50}, {0.05, 0}, {0.0, 300}};
    for (const auto& c : cases)
    {
        // The latency is in seconds, the offset in milliseconds. 0.02 s and 30 ms give a lead of
        // 0.05 s, so the song starts at 4.95 instead of 5.0; -50 ms alone gives 5.05.
        const double lead = c.latency + c.offsetMs / 1000.0;
        const std::vector<nlohmann::json> shifted = Play(c.latency, c.offsetMs);
        EXPECT_NEAR(PlayClock(shifted), PlayClock(plain) - lead, 1e-4) << c.latency << " " << c.offsetMs;
        // Every enemy reaches the throw line as the song, ahead by the lead, plays its note.
        const auto crossPlain = Of(plain, "cross");
        const auto crossShifted = Of(shifted, "cross");
        ASSERT_EQ(crossShifted.size(), crossPlain.size());
        for (std::size_t i = 0; i < crossPlain.size(); ++i)
        {
            // The enemies' clock must match exactly; only the song's position at that moment
            // moves.
            EXPECT_EQ(crossShifted[i]["clock"], crossPlain[i]["clock"]);
            EXPECT_NEAR(crossShifted[i]["music"].get<double>() - crossPlain[i]["music"].get<double>(), lead, 1e-4);
        }
        EXPECT_EQ(Of(shifted, "score").size(), Of(plain, "score").size());
    }
    const std::vector<nlohmann::json> again = Play(0.0, 0);
    // Back at zero, the trace equals the first one entry for entry, so nothing of the shifted runs
    // carries over.
    EXPECT_EQ(again, plain);
}
} // namespace
