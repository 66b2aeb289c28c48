#pragma once

#include "chart/BinaryContentEvent.h"
#include "chart/BinaryContentTrack.h"

#include <vector>

namespace Nuvari::Synth::BinaryContent
{

/// Merges tracks into one track in time order: a stable sort of all events by absolute tick, ties
/// going to the lower track and then to file order.
class TrackMerger
{
  public:
    /// Rewrites each event's `sampleTime` to the ticks since the previous event of the merged order
    /// and returns the merged track (its events are indices into `events`).
    static BinaryContentTrack Merge(const std::vector<BinaryContentTrack>& tracks,
                                    std::vector<BinaryContentEvent>& events);
};

} // namespace Nuvari::Synth::BinaryContent
