// Feeds arbitrary bytes to the MIDI reader and, when they parse, to the merge and the note generator.
// Only the chart library's own errors are expected; anything else, and any broken invariant, crashes.

#include "chart/BinaryContentFile.h"
#include "chart/ChartErrors.h"
#include "chart/ContentNoteGenerator.h"

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <variant>

using namespace Nuvari::Synth::BinaryContent;

namespace
{

void Check(bool condition)
{
    if (!condition) std::abort();
}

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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::optional<BinaryContentFile> file;
    try
    {
        file.emplace(std::span<const uint8_t>(data, size));
    }
    catch (const Nuvari::MidiLoadError&)
    {
        return 0;
    }
    TouchParameters(*file);
    const auto difficulty = static_cast<Nuvari::Data::Difficulty>(size % 5);
    try
    {
        const auto notes = Nuvari::Data::ContentNoteGenerator::GenerateFromFile(*file, difficulty);
        for (size_t i = 0; i < notes.size(); ++i)
            Check(notes[i].noteOrder == static_cast<int32_t>(i) && notes[i].duration >= 0.0f);
    }
    catch (const Nuvari::NoteGenerationError&)
    {
    }
    if (file->combinedTrack()) CheckMergedOrder(*file);
    return 0;
}
