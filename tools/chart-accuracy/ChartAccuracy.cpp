/*
 * Turns a MIDI file into lists of times in seconds and scores a planned chart against them.
 * Note-ons are gathered by tick across the tracks, then converted through the tempo changes, which
 * must be collected first. Scoring finds the closest note-on and eighth for each planned note by
 * binary search, so both lists must ascend; building them in tick order ensures that. Note times
 * and melody keys are parallel lists, and the index found in one is used in the other.
 */
#include "tools/chart-accuracy/ChartAccuracy.h"

#include "chart/BinaryContentFile.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

namespace chart_accuracy
{

namespace
{

using Nuvari::Synth::BinaryContent::BinaryContentFile;
using Channel = BinaryContentFile::MidiChannelEvent;
using Meta = BinaryContentFile::MidiMetaEvent;

// Seconds of each tick through the file's tempo changes.
class TempoMap
{
public:
    // The lower bound of 1 keeps a zero in the header from becoming a division by zero in Seconds.
    TempoMap(const BinaryContentFile& file)
        : m_ticksPerQuarter(std::max(1, static_cast<int>(file.MidiHeader().deltaTicksPerQuarterNote)))
    {
        for (const auto& track : file.tracks())
            for (const uint32_t index : track.midiEvents)
            {
                const auto& event = file.Event(index);
                if (event.midiMetaEvent == Meta::Tempo) m_changes[event.deltaTimeFromStart] = event.m_metaValue;
            }
        // A MIDI file without a tempo at tick 0 starts at the standard 500000 microseconds per
        // quarter, 120 BPM. The entry at 0 also lets Seconds count from the beginning.
        if (m_changes.empty() || m_changes.begin()->first != 0) m_changes.emplace(0, 500000u);
    }

    // Adds up the stretches between tempo changes until the tick is reached. With 480 ticks per
    // quarter, 500000 from tick 0 and 250000 from tick 960, tick 1440 gives 1.0 + 0.25 = 1.25 s.
    double Seconds(uint64_t tick) const
    {
        double seconds = 0.0;
        for (auto it = m_changes.begin(); it != m_changes.end(); ++it)
        {
            const auto next = std::next(it);
            const uint64_t end = next == m_changes.end() ? tick : std::min(tick, next->first);
            if (end <= it->first) break;
            seconds += static_cast<double>(end - it->first) * it->second / 1e6 / m_ticksPerQuarter;
        }
        return seconds;
    }

    int TicksPerQuarter() const { return m_ticksPerQuarter; }

private:
    int m_ticksPerQuarter;
    std::map<uint64_t, uint32_t> m_changes;
};

// Distance to the closest entry of an ascending list; a tie goes to the later one. For {1.0, 1.5}
// and 1.2 the result is 0.2 with index 0. An empty list gives infinity and index 0, which must not
// be used to look anything up.
double Nearest(const std::vector<double>& sorted, double time, size_t* at = nullptr)
{
    auto it = std::lower_bound(sorted.begin(), sorted.end(), time);
    double best = std::numeric_limits<double>::infinity();
    size_t index = 0;
    if (it != sorted.end()) best = *it - time, index = static_cast<size_t>(it - sorted.begin());
    if (it != sorted.begin() && time - *std::prev(it) < best)
        best = time - *std::prev(it), index = static_cast<size_t>(it - sorted.begin()) - 1;
    if (at) *at = index;
    return best;
}

} // namespace

SongTruth TruthFromMidi(std::span<const uint8_t> midi)
{
    const BinaryContentFile file(midi);
    const TempoMap tempo(file);
    std::map<uint64_t, int> tops;
    uint64_t lastTick = 0;
    for (const auto& track : file.tracks())
        for (const uint32_t index : track.midiEvents)
        {
            const auto& event = file.Event(index);
            lastTick = std::max(lastTick, event.deltaTimeFromStart);
            if (event.midiChannelEvent != Channel::Note_On) continue;
            // Notes starting on one tick share an entry: keys 60, 64 and 67 leave 67. The -1
            // remains where just drums start, and Measure skips such keys for the melody.
            int& top = tops.try_emplace(event.deltaTimeFromStart, -1).first->second;
            // Drums sound but carry no melody.
            if (event.channel != 9) top = std::max(top, static_cast<int>(event.parameter1));
        }
    SongTruth truth;
    for (const auto& [tick, key] : tops)
    {
        truth.noteOns.push_back(tempo.Seconds(tick));
        truth.topKeys.push_back(key);
    }
    const auto step = static_cast<uint64_t>(tempo.TicksPerQuarter() / 2);
    // Stepping in ticks rather than seconds makes the grid follow tempo changes.
    for (uint64_t tick = 0; tick <= lastTick; tick += step) truth.eighths.push_back(tempo.Seconds(tick));
    return truth;
}

LevelFigures Measure(const SongTruth& truth, const std::vector<audiochart::PlannedNote>& notes, double seconds)
{
    LevelFigures figures;
    figures.notes = notes.size();
    // Leaves the other figures at zero, and guards the topKeys lookup and the shares' division
    // below.
    if (notes.empty() || truth.noteOns.empty()) return figures;
    figures.perSecond = static_cast<double>(notes.size()) / seconds;
    figures.minGap = std::numeric_limits<double>::infinity();
    size_t near30 = 0, near20 = 0, grid = 0, moves = 0, follows = 0;
    int previousKey = -1, previousLane = 0;
    for (size_t i = 0; i < notes.size(); ++i)
    {
        size_t at = 0;
        const double error = Nearest(truth.noteOns, notes[i].time, &at);
        near30 += error <= 0.030;
        near20 += error <= 0.020;
        grid += Nearest(truth.eighths, notes[i].time) <= 0.030;
        if (i > 0) figures.minGap = std::min(figures.minGap, notes[i].time - notes[i - 1].time);
        const int key = truth.topKeys[at];
        if (key >= 0 && previousKey >= 0 && key != previousKey && error <= 0.030)
        {
            ++moves;
            // Key 60 to 64 with lane 1 to 3 counts. The second test is needed because a falling
            // key on an unchanged lane would otherwise compare false with false and count too.
            follows += (key > previousKey) == (notes[i].lane > previousLane) && notes[i].lane != previousLane;
        }
        // The key is kept across notes without a melody match, while the lane is updated for every
        // note.
        if (key >= 0 && error <= 0.030) previousKey = key;
        previousLane = notes[i].lane;
    }
    const auto share = [&](size_t count) { return static_cast<double>(count) / static_cast<double>(notes.size()); };
    figures.within30 = share(near30);
    figures.within20 = share(near20);
    figures.onGrid = share(grid);
    figures.laneFollow = moves ? static_cast<double>(follows) / static_cast<double>(moves) : 0.0;
    return figures;
}

} // namespace chart_accuracy
