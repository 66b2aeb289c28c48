/*
 * Fills in what a replay notes about its song and session, and later finds that song again and
 * proves it is the same one. Describing starts with the session's settings, then adds song,
 * difficulty and earlier best score; the file digests come last and can be left to a separate
 * NoteSongFiles call, since they need whole files read. Checking goes the other way, comparing
 * stored digests with fresh ones of the files in the data folder. Song ids from
 * MyMusicStore::FIRST_ID up mean imported songs, lower ones the catalogue, and lookups branch on
 * that.
 */
#include "app/spindle-rush/RunRecording.h"

#include "engine/audio/Audio.h"
#include "engine/cli/Version.h"
#include "engine/storage/DataFolder.h"
#include "options/OptionsStore.h"
#include "replay/ReplayCodec.h"
#include "replay/ReplayDigest.h"
#include "replay/ReplayStore.h"
#include "songlinks/MyMusicLinks.h"
#include "songs/DifficultyProgress.h"
#include "songs/SongDataFactory.h"
#include "songs/UserDataManager.h"

#include <chrono>
#include <cstdio>

namespace
{
// The title is added only when the replay has one: id 12 titled Dawn gives song 12 "Dawn", without
// a title just song 12.
std::string SongLabel(const Replay& replay)
{
    return "song " + std::to_string(replay.songId) + (replay.songName.empty() ? "" : " \"" + replay.songName + "\"");
}

engine::Result<Replay::Digest> FileDigest(const SongData& song, const char* extension)
{
    return ReplayDigest::OfFile(SongDataFactory::CachedFilePath(song.m_name, extension));
}
/// What every replay notes of the session: the game, the seed, the player's timing and the time.
Replay DescribedSession(std::uint32_t seed)
{
    Replay replay;
    replay.gameVersion = std::string("spindle-rush ") + engine::cli::Version();
    replay.seed = seed;
    const GameOptions& options = OptionsStore::Get();
    replay.audioOffsetMs = options.m_audioOffsetMs;
    replay.compensateLatency = options.m_compensateLatency;
    // Latency and timing options are taken as they stand at this call, so it has to come before
    // anything changes them for the run.
    replay.deviceLatency = engine::Audio::OutputLatency();
    // Whole seconds since the clock's epoch; the cast drops the fraction, so 1999 ms becomes 1.
    replay.recordedAt =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    return replay;
}

std::string ImportedLabel(const Replay& replay)
{
    return "imported song \"" + replay.songName + "\"";
}
} // namespace

engine::Result<Replay> DescribeRun(int songId, std::uint32_t seed, std::optional<Nuvari::Data::Difficulty> asked)
{
    // The session comes first, so an unknown id fails here with its own message before any file is
    // read.
    auto replay = DescribeSession(songId, seed, asked);
    if (!replay) return replay;
    const SongFiles files = FilesOfSong(songId);
    SPINDLE_TRY(NoteSongFiles(*replay, files));
    return replay;
}

engine::Result<Replay> DescribeImportedRun(const mymusic::ImportedSong& song, std::uint32_t seed,
                                           Nuvari::Data::Difficulty difficulty, int bestScoreBefore)
{
    Replay replay = DescribedSession(seed);
    replay.songId = song.id;
    replay.songName = song.title;
    // Stored as a number counted from Easy; playback turns it back with FromCountedFromEasy, which
    // can refuse a number it does not know.
    replay.difficulty = DifficultyProgress::CountedFromEasy(difficulty);
    replay.bestScoreBefore = bestScoreBefore;
    SPINDLE_TRY(NoteSongFiles(replay, FilesOfImportedSong(song)));
    return replay;
}

// Cannot fail, as it reads no song files: the digests stay unset until NoteSongFiles is called on
// the result.
Replay DescribeImportedSession(const mymusic::ImportedSong& song, std::uint32_t seed)
{
    const Nuvari::Data::Difficulty difficulty = ChosenDifficulty(song);
    // Easy's best is in the imported songs' store, the others' beside the catalogue songs', as the run reads them.
    const int best = difficulty == Nuvari::Data::Difficulty::Easy
                         ? mymusic::MyMusicStore::Load().ProgressOf(song.key).bestScore
                         : DifficultyProgress::ResultOf(song.DifficultyKey(), difficulty).m_bestScore;
    Replay replay = DescribedSession(seed);
    replay.songId = song.id;
    replay.songName = song.title;
    replay.difficulty = DifficultyProgress::CountedFromEasy(difficulty);
    replay.bestScoreBefore = best;
    return replay;
}

engine::Result<Replay> DescribeSession(int songId, std::uint32_t seed, std::optional<Nuvari::Data::Difficulty> asked)
{
    SongDataFactory* catalogue = SongDataFactory::Instance();
    // The catalogue instance may be null; that ends in the same error as an id it does not have.
    const SongData* song = catalogue ? catalogue->GetSongDataByID(songId) : nullptr;
    if (!song) return engine::Fail("no song with id " + std::to_string(songId) + " in the catalogue");
    Replay replay = DescribedSession(seed);
    replay.songId = songId;
    replay.songName = song->m_songName;
    const Nuvari::Data::Difficulty difficulty = asked.value_or(DifficultyProgress::Chosen(song->m_name));
    replay.difficulty = DifficultyProgress::CountedFromEasy(difficulty);
    // Easy's best is in the progress, the others' beside it, as the run's end reads them.
    if (difficulty != Nuvari::Data::Difficulty::Easy)
        replay.bestScoreBefore = DifficultyProgress::ResultOf(song->m_name, difficulty).m_bestScore;
    else if (UserDataManager* store = UserDataManager::Instance())
        if (const SongDataSave* record = store->GetSongDataSaveByID(songId))
            replay.bestScoreBefore = record->m_bestScore;
    return replay;
}

SongFiles FilesOfSong(int songId)
{
    // FIRST_ID itself already counts as imported, the same bound as in IsImportedReplay; the two
    // must stay in step.
    if (songId >= mymusic::MyMusicStore::FIRST_ID)
    {
        const mymusic::MyMusicStore store = mymusic::MyMusicStore::Load();
        const mymusic::ImportedSong* song = store.FindById(songId);
        return song ? FilesOfImportedSong(*song) : SongFiles{};
    }
    SongDataFactory* catalogue = SongDataFactory::Instance();
    const SongData* song = catalogue ? catalogue->GetSongDataByID(songId) : nullptr;
    if (!song) return {};
    return {SongDataFactory::CachedFilePath(song->m_name, ".bin"),
            SongDataFactory::CachedFilePath(song->m_name, ".mp3")};
}

SongFiles FilesOfImportedSong(const mymusic::ImportedSong& song)
{
    const std::string base = engine::DataFolder::Get() + "/" + song.FileName();
    return {base + ".bin", base + ".mp3"};
}

bool IsImportedReplay(const Replay& replay)
{
    return replay.songId >= mymusic::MyMusicStore::FIRST_ID;
}

// Goes through all imported songs and compares audio digests, not ids. The first song with
// matching audio decides: its chart must match too, or the search ends with an error. Without a
// match, the title only chooses between two messages, another audio of this song or a song not
// imported here.
engine::Result<mymusic::ImportedSong> ImportedSongOfReplay(const Replay& replay)
{
    const mymusic::MyMusicStore store = mymusic::MyMusicStore::Load();
    bool sameTitle = false;
    for (const mymusic::ImportedSong& song : store.Songs())
    {
        const SongFiles files = FilesOfImportedSong(song);
        sameTitle = sameTitle || song.title == replay.songName;
        const auto audio = ReplayDigest::OfFile(files.audio);
        // A song whose audio cannot be read is passed over, so one missing file does not stop the
        // search for the others.
        if (!audio || *audio != replay.audioDigest) continue;
        const auto chart = ReplayDigest::OfFile(files.chart);
        if (!chart || *chart != replay.chartDigest)
            return engine::Fail("the replay was recorded with another version of " + ImportedLabel(replay) +
                                " (its chart differs from the one here), so it is not played");
        return song;
    }
    if (sameTitle)
        return engine::Fail("the replay was recorded with another audio of " + ImportedLabel(replay) +
                            " than the one imported here, so it is not played: import the audio file it was "
                            "recorded with (--add-song FILE or the menu's import)");
    return engine::Fail("the replay's " + ImportedLabel(replay) +
                        " is not on this machine: import its audio file first with --add-song FILE (or the menu's "
                        "import)");
}

// Both digests are worked out before either is stored, so a failure leaves the replay as it was.
engine::Result<void> NoteSongFiles(Replay& replay, const SongFiles& files)
{
    auto chart = ReplayDigest::OfFile(files.chart);
    if (!chart) return engine::Fail(chart);
    auto audio = ReplayDigest::OfFile(files.audio);
    if (!audio) return engine::Fail(audio);
    replay.chartDigest = *chart;
    replay.audioDigest = *audio;
    return engine::Ok();
}

engine::Result<void> CheckReplaySong(const Replay& replay)
{
    if (IsImportedReplay(replay))
    {
        // The search already compares audio and chart, so finding the song is the whole check.
        auto song = ImportedSongOfReplay(replay);
        if (!song) return engine::Fail(song);
        return engine::Ok();
    }
    SongDataFactory* catalogue = SongDataFactory::Instance();
    const SongData* song = catalogue ? catalogue->GetSongDataByID(replay.songId) : nullptr;
    if (!song)
        return engine::Fail("the replay's " + SongLabel(replay) +
                            " is not in this game's song list: get the game version that has it (the replay was "
                            "recorded with " +
                            replay.gameVersion + ") or its song server (--server URL)");
    const auto chart = FileDigest(*song, ".bin");
    const auto audio = FileDigest(*song, ".mp3");
    // A file that cannot be digested is reported as not downloaded; this must come before the
    // comparison below, which dereferences both results.
    if (!chart || !audio)
        return engine::Fail("the replay's " + SongLabel(replay) +
                            " has not been downloaded: play it once from the song list (or give --server URL)");
    // One differing file is enough to refuse the replay. When both differ, the message names the
    // chart.
    if (*chart != replay.chartDigest || *audio != replay.audioDigest)
        return engine::Fail("the replay was recorded with another version of " + SongLabel(replay) + " (its " +
                            (*chart != replay.chartDigest ? "chart" : "audio") +
                            " differs from the one here), so it is not played");
    return {};
}

// The two writes are independent: a failed write to recordPath still lets the run be kept in the
// data folder, and either failure makes the result false. With an empty recordPath only the data
// folder copy is written.
bool SaveRecordedRun(const Replay& replay, const std::string& recordPath)
{
    bool saved = true;
    if (!recordPath.empty())
        if (auto written = ReplayStore::WriteWhole(ReplayCodec::Encode(replay), recordPath); !written)
        {
            std::fprintf(stderr, "spindle-rush: %s\n", written.ErrorText().c_str());
            saved = false;
        }
    if (auto kept = ReplayStore::Keep(replay, ReplayStore::DataFolderReplays()); !kept)
    {
        std::fprintf(stderr, "spindle-rush: %s\n", kept.ErrorText().c_str());
        saved = false;
    }
    return saved;
}
