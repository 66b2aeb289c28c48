#pragma once

#include "chart/BinaryContentEvent.h"
#include "chart/BinaryContentTrack.h"

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace Nuvari::Synth::BinaryContent
{

/// Merges tracks into one track in time order: a stable sort of all events by absolute tick, ties
/// going to the lower track and then to file order.
class TrackMerger
{
public:
    /// Rewrites each event's `sampleTime` to the ticks since the previous event of the merged order
    /// and returns the merged track (its events are indices into `events`). `absoluteTicks`, when not
    /// empty, holds for every event the 32-bit running sum of the `sampleTime` values of its track up
    /// to it; otherwise the merge computes them.
    /// `onMerged`, when set, receives the merged order piece by piece as the events are rewritten.
    using MergedPieceCallback = std::function<void(std::span<const uint32_t> mergedEvents)>;

    static BinaryContentTrack Merge(const std::vector<BinaryContentTrack>& tracks, EventStore& events,
                                    EventIndices absoluteTicks, const MergedPieceCallback& onMerged = nullptr);
};

} // namespace Nuvari::Synth::BinaryContent
