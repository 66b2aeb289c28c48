#include "chart/ContentNoteGenerator.h"

#include "chart/ChartErrors.h"
#include "chart/ChartLog.h"
#include "chart/DirectNoteReader.h"
#include "chart/NoteTiming.h"

#include <optional>
#include <span>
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

/// Start ticks of the open notes of one key, last in first out. Most keys have at most one open note,
/// so the top lives outside the vector.
class OpenNotes
{
public:
    bool Empty() const { return m_depth == 0; }

    void Push(uint64_t start)
    {
        if (m_depth++ != 0) m_below.push_back(m_top);
        m_top = start;
    }

    uint64_t Pop()
    {
        const uint64_t start = m_top;
        if (--m_depth != 0)
        {
            m_top = m_below.back();
            m_below.pop_back();
        }
        return start;
    }

private:
    uint64_t m_top = 0;
    size_t m_depth = 0;
    std::vector<uint64_t> m_below;
};

/// Pairs note-ons and note-offs in merged order. A note-off closes the most recent open note of its
/// key, whatever the channel or track; only pairs in the requested band become notes.
class NotePairer
{
public:
    NotePairer(const BinaryContentFile& file, Difficulty difficulty, float secondsPerTick)
        : m_file(file), m_secondsPerTick(secondsPerTick), m_inBand(KeysOfDifficulty(difficulty))
    {
    }

    /// The next merged events. After a failure the rest is ignored; Finish() reports it.
    void Take(std::span<const uint32_t> mergedEvents)
    {
        if (m_failure) return;
        for (uint32_t index : mergedEvents)
        {
            const BinaryContentEvent& event = m_file.Event(index);
            if (event.midiMetaEvent != Meta::None) continue;
            const uint8_t key = event.parameter1;
            if (event.midiChannelEvent == Channel::Note_On)
                m_openNotes[key].Push(event.deltaTimeFromStart);
            else if (event.midiChannelEvent == Channel::Note_Off && !Close(key, event.deltaTimeFromStart))
                return;
        }
    }

    std::vector<NoteData> Finish()
    {
        if (m_failure) throw NoteGenerationError(*m_failure);
        return std::move(m_notes);
    }

private:
    bool Close(uint8_t key, uint64_t end)
    {
        OpenNotes& open = m_openNotes[key];
        if (open.Empty())
        {
            m_failure =
                "Note off without an open note of key " + std::to_string(key) + " at tick " + std::to_string(end);
            return false;
        }
        const uint64_t start = open.Pop();
        if (m_inBand[key])
            m_notes.push_back(MakeNote(key, start, end, m_secondsPerTick, static_cast<int32_t>(m_notes.size())));
        return true;
    }

    const BinaryContentFile& m_file;
    const float m_secondsPerTick;
    const std::array<bool, 256> m_inBand;
    std::array<OpenNotes, 256> m_openNotes;
    std::vector<NoteData> m_notes;
    std::optional<std::string> m_failure;
};

std::vector<NoteData> GenerateFromBytes(std::span<const uint8_t> source, Difficulty difficulty)
{
    BinaryContentFile file(source);
    return ContentNoteGenerator::GenerateFromFile(file, difficulty);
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

std::array<bool, 256> KeysOfDifficulty(Difficulty difficulty)
{
    std::array<bool, 256> inBand{};
    for (size_t key = 0; key < inBand.size(); ++key)
        inBand[key] = ContentNoteGenerator::GetSuitableDifficulty(static_cast<uint8_t>(key)) == difficulty;
    return inBand;
}

void ContentNoteGenerator::GenerateNotes(std::span<const uint8_t> source, Difficulty difficulty,
                                         const ProgressCallback& OnProgress, const CompleteCallback& OnComplete,
                                         const ErrorCallback& OnError)
{
    if (source.empty())
    {
        ChartLog::Warning("Trying to parse note data from empty MIDI content, stopping progress...");
        if (OnError) OnError(MIDI_FILE_IS_EMPTY);
        return;
    }
    // Charts are read straight into notes where they can be; any other chart, a broken one included,
    // goes through the full reader, whose notes and errors are the reference.
    std::optional<std::vector<NoteData>> direct = DirectNoteReader::TryRead(source, difficulty);
    std::vector<NoteData> notes = direct ? std::move(*direct) : GenerateFromBytes(source, difficulty);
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

    const float secondsPerTick = SecondsPerTick(microSecondsPerQuarterNote, ticksPerQuarterNote);

    // The pairing walks the merged order as the merge writes it.
    NotePairer pairer(file, difficulty, secondsPerTick);
    file.CombineTracks([&](std::span<const uint32_t> merged) { pairer.Take(merged); });
    if (file.CombinedTrack() == nullptr)
        throw NoteGenerationError("A chart needs at least two tracks to merge, this one has " +
                                  std::to_string(file.tracks().size()));
    return pairer.Finish();
}

} // namespace Nuvari::Data
