#include "chart/DirectNoteReader.h"

#include "chart/LargeBlockAllocator.h"
#include "chart/NoteTiming.h"
#include "chart/OpenNoteStacks.h"
#include "chart/TrackNoteScanner.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace Nuvari::Data
{

namespace
{

using Synth::BinaryContent::LargeBlockAllocator;
using Synth::BinaryContent::TrackNoteScanner;

constexpr uint32_t DEFAULT_TEMPO = 500000;

/// The header's ticks per quarter note and the track chunks, when the full reader would accept them
/// and there are at least two tracks to merge.
struct ChartLayout
{
    int32_t ticksPerQuarterNote = 0;
    std::vector<std::span<const uint8_t>> tracks;
};

uint32_t BigEndian(const uint8_t* bytes, int count)
{
    uint32_t value = 0;
    for (int i = 0; i < count; ++i) value = (value << 8) | bytes[i];
    return value;
}

std::optional<ChartLayout> ReadLayout(std::span<const uint8_t> midi)
{
    constexpr size_t HEADER = 14;
    constexpr size_t CHUNK_HEAD = 8;
    if (midi.size() < HEADER || std::memcmp(midi.data(), "MThd", 4) != 0) return std::nullopt;
    const auto trackCount = static_cast<int16_t>(BigEndian(&midi[10], 2));
    const uint32_t division = BigEndian(&midi[12], 2);
    if (trackCount < 2 || (division & 0x8000) != 0 || division == 0) return std::nullopt;
    ChartLayout layout;
    layout.ticksPerQuarterNote = static_cast<int32_t>(division);
    size_t at = HEADER; // the header's own length is ignored, as the full reader does
    for (int16_t t = 0; t < trackCount; ++t)
    {
        if (midi.size() - at < CHUNK_HEAD || std::memcmp(&midi[at], "MTrk", 4) != 0) return std::nullopt;
        const uint32_t length = BigEndian(&midi[at + 4], 4);
        at += CHUNK_HEAD;
        if (length > std::numeric_limits<int32_t>::max() || length > midi.size() - at) return std::nullopt;
        layout.tracks.push_back(midi.subspan(at, length));
        at += length;
    }
    return layout;
}

/// Room for the merge records of all tracks, sized by the chunks; pages are touched only as filled.
class RecordBuffer
{
public:
    explicit RecordBuffer(size_t count) : m_count(count), m_records(LargeBlockAllocator<uint64_t>().allocate(count)) {}
    ~RecordBuffer() { LargeBlockAllocator<uint64_t>().deallocate(m_records, m_count); }
    RecordBuffer(const RecordBuffer&) = delete;
    RecordBuffer& operator=(const RecordBuffer&) = delete;

    uint64_t* Data() { return m_records; }

private:
    size_t m_count;
    uint64_t* m_records;
};

/// Merges the tracks' records by (tick, track), file order within a track, and pairs them as they come.
/// Each track's records end with END_RECORD, so a finished track just stops being chosen. `cursors` is
/// a fixed-size array for the usual few tracks, so that the choice unrolls; it is branch-free, since
/// interleaved tracks would defeat a branch.
template <typename Cursors, typename Emit> bool MergeAndPair(Cursors cursors, OpenNoteStacks& stacks, Emit& emit)
{
    for (;;)
    {
        size_t best = 0;
        uint64_t bestKey = *cursors[0];
        for (size_t c = 1; c < cursors.size(); ++c)
        {
            const uint64_t key = *cursors[c];
            const bool smaller = key < bestKey;
            bestKey = smaller ? key : bestKey;
            best = smaller ? c : best;
        }
        if (bestKey == TrackNoteScanner::END_RECORD) return true;
        if (!stacks.Take(bestKey, emit)) return false;
        // Every cursor by a constant index, so that a fixed-size array of them lives in registers.
        for (size_t c = 0; c < cursors.size(); ++c) cursors[c] += c == best ? 1 : 0;
    }
}

template <size_t N, typename Emit>
bool MergeFixed(std::span<const uint64_t* const> first, OpenNoteStacks& stacks, Emit& emit)
{
    static const uint64_t NONE = TrackNoteScanner::END_RECORD;
    std::array<const uint64_t*, N> cursors;
    cursors.fill(&NONE);
    std::copy(first.begin(), first.end(), cursors.begin());
    return MergeAndPair(cursors, stacks, emit);
}

/// Merges and pairs the records of the tracks that have any; false when the full reader has to.
template <typename Emit> bool PairAll(std::span<const uint64_t* const> tracks, Emit& emit)
{
    OpenNoteStacks stacks;
    if (tracks.empty()) return true;
    if (tracks.size() <= 2) return MergeFixed<2>(tracks, stacks, emit);
    if (tracks.size() <= 4) return MergeFixed<4>(tracks, stacks, emit);
    if (tracks.size() <= 8) return MergeFixed<8>(tracks, stacks, emit);
    return MergeAndPair(std::vector<const uint64_t*>(tracks.begin(), tracks.end()), stacks, emit);
}

} // namespace

std::optional<std::vector<NoteData>> DirectNoteReader::TryRead(std::span<const uint8_t> midi, Difficulty difficulty)
{
    // The full reader counts events and meta text in 32 bits; below 4 GB of input neither can overflow.
    if (midi.size() >= std::numeric_limits<uint32_t>::max()) return std::nullopt;
    const std::optional<ChartLayout> layout = ReadLayout(midi);
    if (!layout) return std::nullopt;

    size_t capacity = 0;
    for (std::span<const uint8_t> track : layout->tracks) capacity += TrackNoteScanner::MostRecords(track.size());
    RecordBuffer records(capacity);
    const std::array<bool, 256> inBand = KeysOfDifficulty(difficulty);
    TrackNoteScanner scanner(inBand);
    std::vector<const uint64_t*> withNotes;
    uint64_t* out = records.Data();
    for (size_t t = 0; t < layout->tracks.size(); ++t)
    {
        uint64_t* end = scanner.Scan(layout->tracks[t], static_cast<uint16_t>(t), out);
        if (end == nullptr) return std::nullopt;
        if (end != out) withNotes.push_back(out);
        out = end + 1;
    }

    // The whole chart plays at its first tempo in track order.
    const float secondsPerTick =
        SecondsPerTick(scanner.FirstTempo().value_or(DEFAULT_TEMPO), layout->ticksPerQuarterNote);
    std::vector<NoteData> notes;
    notes.reserve(scanner.BandNoteOffs());
    // A chart of mostly this band's notes fills tens of megabytes of fresh memory here.
    Synth::BinaryContent::AdviseHugePages(notes.data(), notes.capacity() * sizeof(NoteData));
    auto emit = [&](uint8_t key, uint32_t start, uint32_t end) {
        notes.push_back(MakeNote(key, start, end, secondsPerTick, static_cast<int32_t>(notes.size())));
    };
    if (!PairAll(withNotes, emit)) return std::nullopt;
    return notes;
}

} // namespace Nuvari::Data
