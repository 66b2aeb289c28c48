#include "chart/TrackMerger.h"

#include <algorithm>
#include <bitset>
#include <cstdint>
#include <functional>
#include <limits>
#include <queue>
#include <utility>

namespace Nuvari::Synth::BinaryContent
{

namespace
{

void AppendDistinct(std::vector<uint8_t>& into, std::bitset<256>& seen, const std::vector<uint8_t>& from)
{
    for (uint8_t program : from)
    {
        if (!seen.test(program))
        {
            seen.set(program);
            into.push_back(program);
        }
    }
}

/// Writes each event's absolute tick (a 32-bit running sum, as the chart format's merge always did)
/// into its sampleTime. Returns false when some track's sum wrapped past 32 bits, so that its ticks
/// are no longer in file order.
bool WriteAbsoluteTicks(const std::vector<BinaryContentTrack>& tracks,
                        std::vector<BinaryContentEvent>& events)
{
    bool inOrder = true;
    for (const BinaryContentTrack& track : tracks)
    {
        uint32_t tick = 0;
        uint64_t wideTick = 0;
        for (uint32_t index : track.midiEvents)
        {
            tick += events[index].sampleTime;
            wideTick += events[index].sampleTime;
            events[index].sampleTime = tick;
        }
        inOrder = inOrder && wideTick <= std::numeric_limits<uint32_t>::max();
    }
    return inOrder;
}

/// K-way merge of tracks whose ticks are in order; the heap key (tick, track) puts the lower track
/// first on equal ticks.
std::vector<uint32_t> MergeSortedTracks(const std::vector<BinaryContentTrack>& tracks,
                                        const std::vector<BinaryContentEvent>& events, size_t total)
{
    using Head = std::pair<uint32_t, uint32_t>; // (tick, track)
    std::priority_queue<Head, std::vector<Head>, std::greater<>> heads;
    std::vector<size_t> next(tracks.size(), 0);
    for (uint32_t t = 0; t < tracks.size(); ++t)
    {
        if (!tracks[t].midiEvents.empty()) heads.emplace(events[tracks[t].midiEvents[0]].sampleTime, t);
    }
    std::vector<uint32_t> merged;
    merged.reserve(total);
    while (!heads.empty())
    {
        const uint32_t t = heads.top().second;
        heads.pop();
        const std::vector<uint32_t>& list = tracks[t].midiEvents;
        // Take the whole run of this track that stays before the next track's head.
        const Head limit =
            heads.empty() ? Head{std::numeric_limits<uint32_t>::max(), UINT32_MAX} : heads.top();
        size_t& at = next[t];
        do
        {
            merged.push_back(list[at]);
            ++at;
        } while (at < list.size() && Head{events[list[at]].sampleTime, t} < limit);
        if (at < list.size()) heads.emplace(events[list[at]].sampleTime, t);
    }
    return merged;
}

std::vector<uint32_t> StableSortByTick(const std::vector<BinaryContentTrack>& tracks,
                                       const std::vector<BinaryContentEvent>& events, size_t total)
{
    std::vector<uint32_t> merged;
    merged.reserve(total);
    for (const BinaryContentTrack& track : tracks)
        merged.insert(merged.end(), track.midiEvents.begin(), track.midiEvents.end());
    std::stable_sort(merged.begin(), merged.end(),
                     [&](uint32_t a, uint32_t b) { return events[a].sampleTime < events[b].sampleTime; });
    return merged;
}

} // namespace

BinaryContentTrack TrackMerger::Merge(const std::vector<BinaryContentTrack>& tracks,
                                      std::vector<BinaryContentEvent>& events)
{
    BinaryContentTrack combined;
    std::bitset<256> seenPrograms;
    std::bitset<256> seenDrumPrograms;
    uint32_t notesPlayed = 0;
    size_t total = 0;
    for (const BinaryContentTrack& track : tracks)
    {
        AppendDistinct(combined.programs, seenPrograms, track.programs);
        AppendDistinct(combined.drumPrograms, seenDrumPrograms, track.drumPrograms);
        notesPlayed += track.notesPlayed;
        total += track.midiEvents.size();
    }

    const bool inOrder = WriteAbsoluteTicks(tracks, events);
    combined.midiEvents =
        inOrder ? MergeSortedTracks(tracks, events, total) : StableSortByTick(tracks, events, total);

    uint32_t previous = 0;
    for (uint32_t index : combined.midiEvents)
    {
        const uint32_t absolute = events[index].sampleTime;
        events[index].sampleTime = absolute - previous;
        combined.totalTime += events[index].sampleTime;
        previous = absolute;
    }
    combined.notesPlayed = notesPlayed;
    return combined;
}

} // namespace Nuvari::Synth::BinaryContent
