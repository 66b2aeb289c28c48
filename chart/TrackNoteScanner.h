#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace Nuvari::Synth::BinaryContent
{

/// Decodes one track chunk event by event, as the full reader does, but keeps only what note
/// generation needs: the first tempo and the notes of one key band, as merge records. Whatever the
/// full reader would refuse, and the rare shapes left to it, make the scan decline instead of raising.
class TrackNoteScanner
{
public:
    /// A note as the merge orders it: absolute tick in the high 32 bits, then the track (bits 16-31),
    /// then 1 for a sounding note-on (bit 8) and the key (bits 0-7).
    static constexpr uint64_t ON_BIT = uint64_t{1} << 8;
    /// Closes each track's records; above every note record.
    static constexpr uint64_t END_RECORD = ~uint64_t{0};

    /// Records written for a chunk of `chunkBytes` bytes at most, the closing one included.
    static constexpr size_t MostRecords(size_t chunkBytes) { return chunkBytes / 3 + 1; }

    explicit TrackNoteScanner(const std::array<bool, 256>& inBand)
    {
        for (size_t key = 0; key < inBand.size(); ++key) m_inBand[key] = inBand[key] ? 1 : 0;
    }

    /// Writes the records of the chunk's notes in the band from `out` on, then END_RECORD, and returns
    /// the position of END_RECORD; nullptr when the chunk is left to the full reader. That is also the
    /// case when a note-off of any key finds none open in its own track: only then can the merge meet
    /// a note-off without an open note, which is the full reader's error to report.
    uint64_t* Scan(std::span<const uint8_t> chunk, uint16_t track, uint64_t* out);

    /// Microseconds per quarter note of the first tempo event scanned, if any.
    std::optional<uint32_t> FirstTempo() const { return m_firstTempo; }
    /// Note-offs of the band scanned so far: an upper bound of the notes.
    size_t BandNoteOffs() const { return m_bandNoteOffs; }

private:
    /// Steps over an event that is not a note (meta, system exclusive, other channel messages) whose
    /// status byte is at `s`, noting the first tempo; false where the full reader would fail.
    bool SkipOther(std::span<const uint8_t> chunk, uint8_t status, size_t s, size_t& index);
    bool SkipMeta(std::span<const uint8_t> chunk, size_t s, size_t& index);

    std::array<uint8_t, 256> m_inBand{};
    std::optional<uint32_t> m_firstTempo;
    size_t m_bandNoteOffs = 0;
};

} // namespace Nuvari::Synth::BinaryContent
