#pragma once

#include "chart/BinaryContentFile.h"
#include "chart/INoteGenerator.h"
#include "chart/NoteTiming.h"

#include <array>

namespace Nuvari::Data
{

/// Pairs the note-on and note-off events of one difficulty's key band into notes, timed with the
/// chart's first tempo.
class ContentNoteGenerator : public INoteGenerator
{
public:
    /// Lowest and highest key (inclusive) of each difficulty's band, indexed by Difficulty.
    static constexpr std::array<uint8_t, 5> lowestNotes{60, 72, 84, 96, 120};
    static constexpr std::array<uint8_t, 5> highestNotes{64, 76, 88, 102, 124};

    /// Notes longer than this many ticks are held notes.
    static constexpr float HELD_NOTE_TICKS = Data::HELD_NOTE_TICKS;

    /// The first band containing `note`; Easy when none does.
    static Difficulty GetSuitableDifficulty(uint8_t note);

    /// Parses `source` and reports its notes of `difficulty`. Empty bytes are reported to OnError as
    /// "MIDI file is empty"; parse and pairing failures are raised, with no callback run.
    void GenerateNotes(std::span<const uint8_t> source, Difficulty difficulty, const ProgressCallback& OnProgress,
                       const CompleteCallback& OnComplete, const ErrorCallback& OnError) override;

    /// The notes of `difficulty` of a parsed chart. Merges the file's tracks, so it runs once per file.
    static std::vector<NoteData> GenerateFromFile(Synth::BinaryContent::BinaryContentFile& file, Difficulty difficulty);
};

} // namespace Nuvari::Data
