#include "chart/TrackMerger.h"

#include <algorithm>
#include <bitset>
#include <limits>
#include <utility>

namespace Nuvari::Synth::BinaryContent
{

namespace
{

/// Events rewritten per piece handed on: small enough that they are still in cache for the receiver.
constexpr size_t PIECE_EVENTS = 2048;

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

/// The absolute tick of each event: a 32-bit running sum of its track's sampleTime values, which is
/// the key the chart format's merge has always sorted by (it wraps on very long tracks).
EventIndices AbsoluteTicks(const std::vector<BinaryContentTrack>& tracks, const EventStore& events)
{
    EventIndices ticks(events.size());
    for (const BinaryContentTrack& track : tracks)
    {
        uint32_t tick = 0;
        for (uint32_t index : track.midiEvents)
        {
            tick += events[index].sampleTime;
            ticks[index] = tick;
        }
    }
    return ticks;
}

/// True when every track's ticks are in file order, i.e. no running sum wrapped.
bool TracksInOrder(const std::vector<BinaryContentTrack>& tracks, const EventIndices& ticks)
{
    for (const BinaryContentTrack& track : tracks)
    {
        uint32_t previous = 0;
        for (uint32_t index : track.midiEvents)
        {
            if (ticks[index] < previous) return false;
            previous = ticks[index];
        }
    }
    return true;
}

/// True when each track's events lie one after the other in the store, as the reader stores them.
bool TracksAreRanges(const std::vector<BinaryContentTrack>& tracks)
{
    for (const BinaryContentTrack& track : tracks)
    {
        const EventIndices& list = track.midiEvents;
        if (!list.empty() && static_cast<size_t>(list.back() - list.front()) + 1 != list.size()) return false;
        if (!std::is_sorted(list.begin(), list.end())) return false;
    }
    return true;
}

/// K-way merge of tracks whose ticks are in order and whose events are ranges of the store, by
/// (tick, track), so that equal ticks keep track order and then file order. The choice of the next
/// track is branch-free: with interleaved tracks a branch would mispredict on nearly every event.
EventIndices MergeInOrder(const std::vector<BinaryContentTrack>& tracks, const EventIndices& ticks, size_t total)
{
    struct Cursor
    {
        const uint32_t* tick;
        const uint32_t* end;
        uint32_t index;
        uint64_t track;
    };
    constexpr uint64_t EXHAUSTED = std::numeric_limits<uint64_t>::max();
    const auto keyOf = [](const Cursor& c) { return (uint64_t{*c.tick} << 32) | c.track; };
    std::vector<Cursor> cursors;
    std::vector<uint64_t> keys;
    for (uint32_t t = 0; t < tracks.size(); ++t)
    {
        const EventIndices& list = tracks[t].midiEvents;
        if (!list.empty())
        {
            const uint32_t* first = ticks.data() + list.front();
            cursors.push_back({first, first + list.size(), list.front(), t});
            keys.push_back(keyOf(cursors.back()));
        }
    }
    EventIndices merged(total);
    for (uint32_t& out : merged)
    {
        // Finished tracks leave the scan; their order in the list does not matter, the key holds the track.
        if (keys.back() == EXHAUSTED)
        {
            keys.pop_back();
            cursors.pop_back();
        }
        size_t best = 0;
        uint64_t bestKey = keys[0];
        for (size_t c = 1; c < keys.size(); ++c)
        {
            const bool smaller = keys[c] < bestKey;
            bestKey = smaller ? keys[c] : bestKey;
            best = smaller ? c : best;
        }
        Cursor& cursor = cursors[best];
        out = cursor.index++;
        if (++cursor.tick != cursor.end)
            keys[best] = keyOf(cursor);
        else
        {
            std::swap(keys[best], keys.back());
            std::swap(cursors[best], cursors.back());
            keys.back() = EXHAUSTED;
        }
    }
    return merged;
}

/// The same order by a stable sort, for tracks whose 32-bit ticks wrapped and so are out of order.
EventIndices StableSortByTick(const std::vector<BinaryContentTrack>& tracks, const EventIndices& ticks, size_t total)
{
    EventIndices merged;
    merged.reserve(total);
    for (const BinaryContentTrack& track : tracks)
        merged.insert(merged.end(), track.midiEvents.begin(), track.midiEvents.end());
    std::stable_sort(merged.begin(), merged.end(), [&](uint32_t a, uint32_t b) { return ticks[a] < ticks[b]; });
    return merged;
}

} // namespace

BinaryContentTrack TrackMerger::Merge(const std::vector<BinaryContentTrack>& tracks, EventStore& events,
                                      EventIndices absoluteTicks, const MergedPieceCallback& onMerged)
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

    const EventIndices ticks = absoluteTicks.empty() ? AbsoluteTicks(tracks, events) : std::move(absoluteTicks);
    combined.midiEvents = TracksAreRanges(tracks) && TracksInOrder(tracks, ticks)
                              ? MergeInOrder(tracks, ticks, total)
                              : StableSortByTick(tracks, ticks, total);

    uint32_t previous = 0;
    uint64_t totalTime = 0;
    const std::span<const uint32_t> order(combined.midiEvents);
    for (size_t begin = 0; begin < order.size(); begin += PIECE_EVENTS)
    {
        const std::span<const uint32_t> piece = order.subspan(begin, std::min(PIECE_EVENTS, order.size() - begin));
        for (uint32_t index : piece)
        {
            const uint32_t delta = ticks[index] - previous;
            events[index].sampleTime = delta;
            totalTime += delta;
            previous = ticks[index];
        }
        if (onMerged) onMerged(piece);
    }
    combined.totalTime = totalTime;
    combined.notesPlayed = notesPlayed;
    return combined;
}

} // namespace Nuvari::Synth::BinaryContent
