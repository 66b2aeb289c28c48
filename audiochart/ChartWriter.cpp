#include "audiochart/ChartWriter.h"

#include "chart/MidiWriter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>

namespace audiochart
{

namespace
{

using Nuvari::Synth::BinaryContent::MidiWriter;

constexpr uint16_t TICKS_PER_QUARTER = 480;
// Under the 86 ticks from which the game calls a note held.
constexpr uint32_t NOTE_TICKS = 60;
constexpr uint8_t VELOCITY = 100;
// The lowest key of each difficulty's band, SuperEasy first.
constexpr std::array<uint8_t, LEVEL_COUNT> BAND_LOW{60, 72, 84, 96, 120};

struct NoteEvent
{
    uint64_t tick;
    bool on;
    uint8_t key;
};

} // namespace

std::vector<uint8_t> ChartMidi(const ChartPlan& plan)
{
    const auto mpqn = static_cast<uint32_t>(std::clamp(std::lround(plan.secondsPerBeat * 1e6), 200000L, 2000000L));
    const double ticksPerSecond = 1e6 * TICKS_PER_QUARTER / mpqn;
    std::vector<NoteEvent> events;
    for (size_t level = 0; level < plan.levels.size(); ++level)
        for (const PlannedNote& note : plan.levels[level])
        {
            const auto tick = static_cast<uint64_t>(std::llround(note.time * ticksPerSecond));
            const auto key = static_cast<uint8_t>(BAND_LOW[level] + std::clamp(note.lane, 0, LANE_COUNT - 1));
            events.push_back({tick, true, key});
            events.push_back({tick + NOTE_TICKS, false, key});
        }
    // Offs before ons at one tick, so a key that sounds again right away closes first.
    std::sort(events.begin(), events.end(), [](const NoteEvent& a, const NoteEvent& b) {
        return std::tie(a.tick, a.on, a.key) < std::tie(b.tick, b.on, b.key);
    });
    MidiWriter writer(TICKS_PER_QUARTER, 1);
    writer.AddTrack().TrackName(0, "conductor").Tempo(0, mpqn).EndOfTrack();
    MidiWriter::Track& track = writer.AddTrack().TrackName(0, "chart");
    uint64_t at = 0;
    for (const NoteEvent& event : events)
    {
        const auto delta = static_cast<uint32_t>(event.tick - at);
        if (event.on)
            track.NoteOn(delta, 0, event.key, VELOCITY);
        else
            track.NoteOff(delta, 0, event.key);
        at = event.tick;
    }
    track.EndOfTrack();
    return writer.Bytes();
}

} // namespace audiochart
