// Feeds arbitrary bytes to the MIDI reader and, when they parse, to the merge and the note generator.
// Only the chart library's own errors are expected; anything else, and any broken invariant, crashes.
// The direct note reader reads the same bytes: it must give the full reader's notes to the bit, or
// decline, and decline whatever the full reader refuses.

#include "chart/BinaryContentFile.h"
#include "chart/ChartErrors.h"
#include "chart/ContentNoteGenerator.h"
#include "chart/DirectNoteReader.h"
#include "fuzz/FuzzCheck.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <variant>

using namespace Nuvari::Synth::BinaryContent;
using fuzz::Check;

namespace
{

/// The merged order is every event once, by 32-bit absolute tick, ties by track and file order (the
/// order of the event store).
void CheckMergedOrder(const BinaryContentFile& file)
{
    const BinaryContentTrack& combined = *file.combinedTrack();
    Check(combined.midiEvents.size() == file.EventCount());
    uint32_t tick = 0;
    uint64_t total = 0;
    std::optional<uint32_t> previous;
    for (uint32_t index : combined.midiEvents)
    {
        const uint32_t delta = file.Event(index).sampleTime;
        Check(tick + delta >= tick);
        Check(delta > 0 || !previous || *previous < index);
        tick += delta;
        total += delta;
        previous = index;
    }
    Check(total == combined.totalTime);
}

void TouchParameters(const BinaryContentFile& file)
{
    for (size_t i = 0; i < file.EventCount(); ++i)
    {
        for (const EventParameter& slot : file.Parameters(file.Event(static_cast<uint32_t>(i))))
            Check(slot.index() < std::variant_size_v<EventParameter>);
    }
}

bool SameNotes(const std::vector<Nuvari::Data::NoteData>& a, const std::vector<Nuvari::Data::NoteData>& b)
{
    const auto same = [](const Nuvari::Data::NoteData& x, const Nuvari::Data::NoteData& y) {
        return std::memcmp(&x.timeAppear, &y.timeAppear, sizeof(float)) == 0 &&
               std::memcmp(&x.duration, &y.duration, sizeof(float)) == 0 && x.nodeID == y.nodeID &&
               x.stringIndex == y.stringIndex && x.noteOrder == y.noteOrder && x.type == y.type &&
               x.isSlash == y.isSlash && x.isShake == y.isShake && x.numberNoteID == y.numberNoteID;
    };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), same);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto difficulty = static_cast<Nuvari::Data::Difficulty>(size % 5);
    const auto direct = Nuvari::Data::DirectNoteReader::TryRead(std::span<const uint8_t>(data, size), difficulty);
    std::optional<BinaryContentFile> file;
    try
    {
        file.emplace(std::span<const uint8_t>(data, size));
    }
    catch (const Nuvari::MidiLoadError&)
    {
        Check(!direct);
        return 0;
    }
    TouchParameters(*file);
    try
    {
        const auto notes = Nuvari::Data::ContentNoteGenerator::GenerateFromFile(*file, difficulty);
        for (size_t i = 0; i < notes.size(); ++i)
            Check(notes[i].noteOrder == static_cast<int32_t>(i) && notes[i].duration >= 0.0f);
        Check(!direct || SameNotes(*direct, notes));
    }
    catch (const Nuvari::NoteGenerationError&)
    {
        Check(!direct);
    }
    if (file->combinedTrack()) CheckMergedOrder(*file);
    return 0;
}
