#pragma once

#include "chart/BinaryContentEvent.h"
#include "chart/BinaryContentHeader.h"
#include "chart/BinaryContentTrack.h"
#include "chart/ByteStream.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace Nuvari::Synth::BinaryContent
{

/// A parsed Standard MIDI File: header, one event list per track and, once merged, one track of all
/// events in time order. The file owns every event; tracks refer to them by index.
class BinaryContentFile
{
public:
    using MidiChannelEvent = BinaryContentHelper::MidiChannelEvent;
    using MidiMetaEvent = BinaryContentHelper::MidiMetaEvent;

    /// Parses `bytes`; any failure is raised as MidiLoadError ("Midi Failed to Load!") with the
    /// failure that stopped the reader nested inside it.
    explicit BinaryContentFile(std::span<const uint8_t> bytes);

    /// Parses header and tracks from `stream`, replacing what the file held.
    void loadStream(ByteStream& stream);

    /// Reads one variable-length quantity at `data[currentIndex]` (at most four bytes).
    static uint32_t ReadDeltaTime(std::span<const uint8_t> data, size_t currentIndex, int& numOfBytes);

    static int GetChannel(uint8_t statusbyte) { return statusbyte & 0x0F; }

    /// Builds the merged track from all tracks; nothing happens with fewer than two tracks. It rewrites
    /// the events' `sampleTime`, so it is meant to run once per file.
    void CombineTracks();
    /// The same, handing the merged order to `onMerged` piece by piece while the merge writes it (so a
    /// caller that walks the merged events anyway finds them in cache).
    void CombineTracks(const std::function<void(std::span<const uint32_t> mergedEvents)>& onMerged);

    /// The merged track, merging first when there is none yet; null for a file with fewer than two tracks.
    const BinaryContentTrack* CombinedTrack();

    /// Every event of both kinds given, from the merged track when there is one and `isRequireOriginal`
    /// is false, else from the tracks in order. Never merges.
    std::vector<const BinaryContentEvent*> getAllMidiEventsofType(MidiChannelEvent eventChannelType,
                                                                  MidiMetaEvent eventMetaType,
                                                                  bool isRequireOriginal) const;

    uint32_t MicroSecondsPerQuarterNote() const { return MPQN; }
    /// Stores the tempo and the beats per minute it gives (0 for a tempo of 0).
    void MicroSecondsPerQuarterNote(uint32_t value);

    const BinaryContentHeader& MidiHeader() const { return m_header; }
    const std::vector<BinaryContentTrack>& tracks() const { return m_tracks; }
    const std::optional<BinaryContentTrack>& combinedTrack() const { return m_combinedTrack; }

    const BinaryContentEvent& Event(uint32_t index) const { return m_events[index]; }
    size_t EventCount() const { return m_events.size(); }

    /// The five parameter slots of `event`, decoded as the reader stores them for its kind.
    EventParameters Parameters(const BinaryContentEvent& event) const;

    uint32_t BPM = 120;
    uint32_t MPQN = 500000;
    /// Carried for compatibility; the reader never reads or sets it.
    bool sequenceReadyFormat = false;

private:
    void ReadHeader(ByteStream& stream, int16_t& trackCount);
    void ReadTrack(ByteStream& stream, BinaryContentTrack& track);

    BinaryContentHeader m_header;
    std::vector<BinaryContentTrack> m_tracks;
    std::optional<BinaryContentTrack> m_combinedTrack;
    EventStore m_events;
    /// Bytes of the texts and byte arrays of meta events, referred to by the events.
    std::vector<uint8_t> m_payloads;
    /// The merge key of each event while `sampleTime` still holds the file's deltas: the 32-bit running
    /// tick of its track. Noted while parsing, handed to the first merge, which rewrites the deltas.
    EventIndices m_absoluteTicks;
};

} // namespace Nuvari::Synth::BinaryContent
