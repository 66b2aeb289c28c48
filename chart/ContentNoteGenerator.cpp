#include "chart/ContentNoteGenerator.h"

#include "chart/ChartErrors.h"
#include "chart/ChartLog.h"

#include <string>
#include <variant>

namespace Nuvari::Data
{

namespace
{

using Synth::BinaryContent::BinaryContentEvent;
using Synth::BinaryContent::BinaryContentFile;
using Synth::BinaryContent::BinaryContentTrack;
using Channel = Synth::BinaryContent::BinaryContentHelper::MidiChannelEvent;
using Meta = Synth::BinaryContent::BinaryContentHelper::MidiMetaEvent;

/// The first tempo event in track order, file order within a track (the merge has not run yet).
const BinaryContentEvent* FirstTempo(const BinaryContentFile& file)
{
    for (const BinaryContentTrack& track : file.tracks())
    {
        for (uint32_t index : track.midiEvents)
        {
            const BinaryContentEvent& event = file.Event(index);
            if (event.midiMetaEvent == Meta::Tempo && event.midiChannelEvent == Channel::None) return &event;
        }
    }
    return nullptr;
}

NoteData MakeNote(uint8_t key, uint64_t start, uint64_t end, float secondsPerTick, size_t order)
{
    NoteData note;
    const auto gap = static_cast<float>(end - start);
    note.duration = gap > ContentNoteGenerator::HELD_NOTE_TICKS ? secondsPerTick * gap : 0.0f;
    note.type = note.duration > 0.0f ? NoteDataType::Multi : NoteDataType::Single;
    note.nodeID = key;
    note.timeAppear = secondsPerTick * static_cast<float>(start);
    note.stringIndex = key % 12;
    note.noteOrder = static_cast<int32_t>(order);
    return note;
}

} // namespace

Difficulty ContentNoteGenerator::GetSuitableDifficulty(uint8_t note)
{
    for (size_t i = 0; i < lowestNotes.size(); ++i)
    {
        if (lowestNotes[i] <= note && note <= highestNotes[i]) return static_cast<Difficulty>(i);
    }
    return Difficulty::Easy;
}

void ContentNoteGenerator::GenerateNotes(std::span<const uint8_t> source, Difficulty difficulty,
                                         const ProgressCallback& OnProgress,
                                         const CompleteCallback& OnComplete, const ErrorCallback& OnError)
{
    if (source.empty())
    {
        ChartLog::Warning("Trying to parse note data from empty MIDI content, stopping progress...");
        if (OnError) OnError(MIDI_FILE_IS_EMPTY);
        return;
    }
    BinaryContentFile file(source);
    std::vector<NoteData> notes = GenerateFromFile(file, difficulty);
    if (OnProgress) OnProgress(1.0f, notes);
    if (OnComplete) OnComplete(std::move(notes));
}

std::vector<NoteData> ContentNoteGenerator::GenerateFromFile(BinaryContentFile& file, Difficulty difficulty)
{
    // The whole chart plays at its first tempo; later tempo changes are ignored.
    if (const BinaryContentEvent* tempo = FirstTempo(file))
        file.MicroSecondsPerQuarterNote(std::get<uint32_t>(file.Parameters(*tempo)[0]));
    const uint32_t microSecondsPerQuarterNote = file.MicroSecondsPerQuarterNote();
    const int32_t ticksPerQuarterNote = file.MidiHeader().deltaTicksPerQuarterNote;

    file.CombineTracks();
    const BinaryContentTrack* combined = file.combinedTrack() ? &*file.combinedTrack() : file.CombinedTrack();
    if (combined == nullptr)
        throw NoteGenerationError("A chart needs at least two tracks to merge, this one has " +
                                  std::to_string(file.tracks().size()));

    const float secondsPerTick = (static_cast<float>(microSecondsPerQuarterNote) / 1000000.0f) /
                                 static_cast<float>(ticksPerQuarterNote);

    std::array<bool, 256> inBand{};
    for (size_t key = 0; key < inBand.size(); ++key)
        inBand[key] = GetSuitableDifficulty(static_cast<uint8_t>(key)) == difficulty;

    // Open notes per key; a note-off closes the most recent one of its key, whatever the channel or track.
    std::array<std::vector<uint64_t>, 256> openNotes;
    std::vector<NoteData> notes;
    for (uint32_t index : combined->midiEvents)
    {
        const BinaryContentEvent& event = file.Event(index);
        if (event.midiMetaEvent != Meta::None) continue;
        const uint8_t key = event.parameter1;
        if (event.midiChannelEvent == Channel::Note_On)
            openNotes[key].push_back(event.deltaTimeFromStart);
        else if (event.midiChannelEvent == Channel::Note_Off)
        {
            std::vector<uint64_t>& open = openNotes[key];
            if (open.empty())
                throw NoteGenerationError("Note off without an open note of key " + std::to_string(key) +
                                          " at tick " + std::to_string(event.deltaTimeFromStart));
            const uint64_t start = open.back();
            open.pop_back();
            if (inBand[key])
                notes.push_back(MakeNote(key, start, event.deltaTimeFromStart, secondsPerTick, notes.size()));
        }
    }
    return notes;
}

} // namespace Nuvari::Data
