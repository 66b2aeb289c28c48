#pragma once

#include "chart/Difficulty.h"
#include "engine/core/Result.h"

#include <cstdint>
#include <optional>
#include <string>

/// The best of one difficulty of one song.
struct DifficultyResult
{
    int m_score = 0;
    int m_bestScore = 0;
    int m_starRate = 0;
    bool m_isCompleted = false;
};

/// The player's difficulty of each song and the results of every difficulty but Easy, one JSON text under
/// the store key "SpindleRushDifficulty" beside the progress document, whose layout stays as it is: Easy's
/// results live there. A song is named by a text key of its caller's choosing (a catalogue song by its
/// `m_name`, an imported song by its audio's content), so any song list can keep its results here. The
/// store is read on every call and written at once on every change, like the progress; a write that fails
/// is logged here and handed back.
class DifficultyProgress
{
public:
    static constexpr const char* KEY = "SpindleRushDifficulty";
    using Difficulty = Nuvari::Data::Difficulty;

    /// The difficulty the player last chose for the song; Easy when none was chosen.
    static Difficulty Chosen(const std::string& song);
    static engine::Result<void> Choose(const std::string& song, Difficulty difficulty);
    /// The song's result at a difficulty other than Easy (zeros when it was never played).
    static DifficultyResult ResultOf(const std::string& song, Difficulty difficulty);
    /// The score of a finished run at a difficulty other than Easy: the last score, the best score (which
    /// never falls), and the difficulty completed.
    static engine::Result<void> RecordScore(const std::string& song, Difficulty difficulty, int score);
    /// The stars of a finished run at a difficulty other than Easy; the best stars never fall.
    static engine::Result<void> RecordStarRate(const std::string& song, Difficulty difficulty, int starRate);

    /// The next difficulty in the choice's round, SuperEasy after SuperHard.
    static Difficulty Next(Difficulty difficulty);
    /// A difficulty as a number counted from Easy: Easy 0, Normal 1, Advanced 2, SuperHard 3, SuperEasy 4. A
    /// replay notes its run's difficulty so, and the replays kept before runs noted one read as Easy, as they
    /// were played.
    static std::uint8_t CountedFromEasy(Difficulty difficulty);
    /// The difficulty `number` counts from Easy; nothing for a number no difficulty has.
    static std::optional<Difficulty> FromCountedFromEasy(std::uint8_t number);
    /// The name of the difficulty `number` counts from Easy ("Normal"), or "difficulty N" for a number none has.
    static std::string NameCountedFromEasy(std::uint8_t number);

private:
    static engine::Result<void> Write(const std::string& song, Difficulty difficulty, const DifficultyResult& result);
};
