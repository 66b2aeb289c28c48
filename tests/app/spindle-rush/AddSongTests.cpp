/*
 * Exercises song import from outside the game: each test writes audio files to a temporary folder,
 * starts the real executable on a data folder inside it, and judges the exit code, the output and
 * what was left on disk. Each start is a process of its own, so one run hands its songs and
 * results to the next only through the data folder. That is why an import has to succeed before
 * the runs that play its song. Two tests also open the preferences store in the test process,
 * after the runs, to see where results were kept.
 */
#include "engine/storage/PlayerPrefs.h"
#include "mymusic/MyMusicStore.h"
#include "songs/DifficultyProgress.h"
#include "tests/audiochart/SongFixture.h"
#include "tests/engine/storage/TempFolder.h"
#include "tests/support/ProcessStateGuard.h"
#include "tests/support/ProgramRun.h"

#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <sndfile.h>

namespace
{

namespace fs = std::filesystem;

class AddSongTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // SongFiles lists this folder with an iterator that throws when the folder is missing, so
        // it has to exist even if a run imports nothing.
        fs::create_directories(m_dir / "data");
        m_song = audiochart_test::MakeFixtureSong();
    }

    // Only the data folder is quoted here. The arguments go into the command line as they are, so
    // callers quote their own paths. A different `data` name plays the part of another machine.
    ProgramOutcome Run(const std::string& arguments, const std::string& data = "data") const
    {
        return RunProgram(std::string(SPINDLE_RUSH_EXE) + " --data-dir '" + (m_dir / data).string() + "' " + arguments,
                          m_dir.string());
    }
    // Quoted for the command line only; file system calls in the tests take m_dir / name without
    // quotes.
    std::string Path(const std::string& name) const { return "'" + (m_dir / name).string() + "'"; }

    // The song files and unfinished files an import may have left in the data folder.
    std::vector<std::string> SongFiles() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_dir / "data"))
        {
            const std::string name = entry.path().filename().string();
            // The prefix is case-sensitive and the listing does not descend, so the "my-music"
            // folder and the audio inside it do not count. An unfinished file does count and would
            // upset the expected totals.
            if (name.starts_with("MyMusic_") || name.find(".tmp-") != std::string::npos) names.push_back(name);
        }
        return names;
    }

    // A folder of its own: the test's name alone is shared by the runs of other checkouts at the same time.
    TempFolder m_folder;
    // Initialised from m_folder, which therefore has to stay declared before it.
    fs::path m_dir = m_folder.Path();
    audiochart_test::FixtureSong m_song;
};

TEST_F(AddSongTest, AnAddedSongPlaysToThreeStarsAndKeepsItsProgressApart)
{
    ASSERT_TRUE(audiochart_test::WriteAudio(m_dir / "climb.wav", m_song.samples, m_song.sampleRate,
                                            SF_FORMAT_WAV | SF_FORMAT_PCM_16, "Climb", "Tester"));
    // Written without title and artist, so the import has to fall back: "my_tune" becomes "my
    // tune" and the artist "Unknown artist".
    ASSERT_TRUE(audiochart_test::WriteAudio(m_dir / "my_tune.flac", m_song.samples, m_song.sampleRate,
                                            SF_FORMAT_FLAC | SF_FORMAT_PCM_16));
    const ProgramOutcome added =
        Run("--add-song '" + (m_dir / "climb.wav").string() + "' '" + (m_dir / "my_tune.flac").string() + "'");
    ASSERT_EQ(added.exitCode, 0) << added.err;
    // Numbers start at 1001 and follow the order of the arguments.
    EXPECT_EQ(added.out, "added song 1001: Climb - Tester\nadded song 1002: my tune - Unknown artist\n");
    EXPECT_EQ(SongFiles().size(), 4u); // a chart and an audio file each

    const ProgramOutcome played = Run("--headless --song 1001 --autoplay perfect");
    ASSERT_EQ(played.exitCode, 0) << played.err;
    EXPECT_NE(played.out.find("stars 3"), std::string::npos) << played.out;

    ProcessStateGuard guard;
    engine::PlayerPrefs::Open((m_dir / "data").string());
    const std::string mine = engine::PlayerPrefs::GetString("SpindleRushMyMusic");
    EXPECT_NE(mine.find("\"starRate\":3"), std::string::npos) << mine;
    // The catalogue's progress document never hears of imported songs.
    EXPECT_EQ(engine::PlayerPrefs::GetString("SpindleRushData").find("1001"), std::string::npos);
    engine::PlayerPrefs::Close();
}

// A harder run of an imported song plays its own band and keeps its best beside the catalogue songs' other
// difficulties, under the song's content; the imported songs' store keeps Easy's as it was.
TEST_F(AddSongTest, AnAddedSongPlayedAtSuperHardKeepsItsBestApartFromEasys)
{
    ASSERT_TRUE(audiochart_test::WriteAudio(m_dir / "climb.wav", m_song.samples, m_song.sampleRate,
                                            SF_FORMAT_WAV | SF_FORMAT_PCM_16, "Climb", "Tester"));
    ASSERT_EQ(Run("--add-song '" + (m_dir / "climb.wav").string() + "'").exitCode, 0);
    const ProgramOutcome easy = Run("--headless --song 1001 --autoplay perfect");
    ASSERT_EQ(easy.exitCode, 0) << easy.err;
    const ProgramOutcome hard = Run("--headless --song 1001 --autoplay perfect --difficulty SuperHard");
    ASSERT_EQ(hard.exitCode, 0) << hard.err;
    int easyScore = 0, easyMax = 0, hardScore = 0, hardMax = 0;
    // Both numbers must be read, at the very start of the output; otherwise the test stops here
    // instead of comparing the zeros set above.
    ASSERT_EQ(std::sscanf(easy.out.c_str(), "score %d of %d", &easyScore, &easyMax), 2) << easy.out;
    ASSERT_EQ(std::sscanf(hard.out.c_str(), "score %d of %d", &hardScore, &hardMax), 2) << hard.out;
    EXPECT_GT(hardMax, easyMax) << "SuperHard plays more notes than Easy";
    EXPECT_EQ(hardScore, hardMax);

    ProcessStateGuard guard;
    engine::PlayerPrefs::Open((m_dir / "data").string());
    const mymusic::MyMusicStore store = mymusic::MyMusicStore::Load();
    // Has to stop the test on failure, since front() on an empty list is undefined.
    ASSERT_EQ(store.Songs().size(), 1u);
    const mymusic::ImportedSong& song = store.Songs().front();
    // The SuperHard run came later and scored hardMax, which is above easyMax. Had it been written
    // to this store, the best score would no longer equal easyScore.
    EXPECT_EQ(store.ProgressOf(song.key).bestScore, easyScore);
    EXPECT_EQ(store.ProgressOf(song.key).starRate, 3);
    const DifficultyResult superHard =
        DifficultyProgress::ResultOf("my:" + song.key, Nuvari::Data::Difficulty::SuperHard);
    EXPECT_EQ(superHard.m_bestScore, hardMax);
    EXPECT_EQ(superHard.m_starRate, 3);
    // Playing once with --difficulty must not change the difficulty remembered for the song, so it
    // is still Easy after the SuperHard run.
    EXPECT_EQ(DifficultyProgress::Chosen("my:" + song.key), Nuvari::Data::Difficulty::Easy)
        << "--difficulty is no choice";
    engine::PlayerPrefs::Close();
}

TEST_F(AddSongTest, FilesThatCannotBeAddedAreNamedWithTheirReasonAndLeaveNothing)
{
    // This is a well-formed audio file, so it must be refused for its lack of beats and not for
    // its format.
    ASSERT_TRUE(audiochart_test::WriteAudio(m_dir / "silence.wav", std::vector<float>(22050 * 10, 0.0f), 22050,
                                            SF_FORMAT_WAV | SF_FORMAT_PCM_16));
    // Plain text under an audio extension: the name alone must not be enough to pass.
    std::ofstream(m_dir / "letter.mp3") << "Dear player, this is no song.\n";
    fs::create_directories(m_dir / "pictures");
    // The folder is not empty, so the reason has to come from looking at what kind of files it
    // holds.
    std::ofstream(m_dir / "pictures" / "cover.png") << "png";
    const struct
    {
        std::string file;
        std::string reason;
    } cases[] = {
        {"silence.wav", "no beats found"},
        {"letter.mp3", "not an audio file"},
        {"pictures", "a folder without audio files"},
        {"missing.ogg", "no such file or folder"},
    };
    std::string files;
    for (const auto& c : cases) files += " '" + (m_dir / c.file).string() + "'";
    // All four go into one command, so a refusal must not keep the later files from being examined
    // and named.
    const ProgramOutcome outcome = Run("--add-song" + files);
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_EQ(outcome.out, "");
    for (const auto& c : cases)
        EXPECT_NE(outcome.err.find("cannot add " + (m_dir / c.file).string() + ": " + c.reason), std::string::npos)
            << outcome.err;
    EXPECT_TRUE(SongFiles().empty());
}

TEST_F(AddSongTest, ASecondCopyOfASongIsRefusedAsAlreadyThere)
{
    ASSERT_TRUE(audiochart_test::WriteAudio(m_dir / "climb.wav", m_song.samples, m_song.sampleRate,
                                            SF_FORMAT_WAV | SF_FORMAT_PCM_16, "Climb", "Tester"));
    const std::string add = "--add-song '" + (m_dir / "climb.wav").string() + "'";
    ASSERT_EQ(Run(add).exitCode, 0);
    // Same bytes under a new file name, so the refusal cannot depend on the name.
    fs::copy_file(m_dir / "climb.wav", m_dir / "copy.wav");
    const ProgramOutcome again = Run("--add-song '" + (m_dir / "copy.wav").string() + "'");
    EXPECT_EQ(again.exitCode, 1);
    EXPECT_NE(again.err.find("it is already there, as song 1001: Climb"), std::string::npos) << again.err;
    EXPECT_EQ(SongFiles().size(), 2u);
}

TEST_F(AddSongTest, SongsPutIntoMyMusicArePickedUpOnceAtStart)
{
    fs::create_directories(m_dir / "data" / "my-music");
    ASSERT_TRUE(audiochart_test::WriteAudio(m_dir / "data" / "my-music" / "tune.ogg", m_song.samples, m_song.sampleRate,
                                            SF_FORMAT_OGG | SF_FORMAT_VORBIS, "Tune", "Me"));
    // No --add-song comes before this, so song 1001 can exist only if the start itself imported
    // the file.
    const ProgramOutcome first = Run("--headless --song 1001 --autoplay perfect");
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_NE(first.out.find("stars 3"), std::string::npos) << first.out;
    // The next start finds the song there and imports nothing again.
    const ProgramOutcome second = Run("--headless --song 1002 --autoplay perfect");
    // A repeated import would have taken the next number, 1002, and this run would have found a
    // song to play.
    EXPECT_EQ(second.exitCode, 1);
    EXPECT_EQ(SongFiles().size(), 2u);
}

// An imported song's run is recorded like a catalogue song's: its replay plays the same run again, and it is
// listed with the song's title.
TEST_F(AddSongTest, AnAddedSongsRunReplaysToTheSameTrace)
{
    ASSERT_TRUE(audiochart_test::WriteAudio(m_dir / "climb.wav", m_song.samples, m_song.sampleRate,
                                            SF_FORMAT_WAV | SF_FORMAT_PCM_16, "Climb", "Tester"));
    ASSERT_EQ(Run("--add-song " + Path("climb.wav")).exitCode, 0);
    const ProgramOutcome played = Run("--headless --song 1001 --autoplay perfect --seed 7 --trace " +
                                      Path("played.jsonl") + " --record " + Path("run.srr"));
    ASSERT_EQ(played.exitCode, 0) << played.err;
    const ProgramOutcome replayed =
        Run("--headless --replay " + Path("run.srr") + " --trace " + Path("replayed.jsonl"));
    ASSERT_EQ(replayed.exitCode, 0) << replayed.err;
    const std::string trace = ReadWholeFile((m_dir / "played.jsonl").string());
    // Guards the comparison below, which two empty traces would also pass.
    EXPECT_NE(trace.find("\"spawn\""), std::string::npos);
    EXPECT_EQ(ReadWholeFile((m_dir / "replayed.jsonl").string()), trace);
    const ProgramOutcome list = Run("--replays");
    ASSERT_EQ(list.exitCode, 0) << list.err;
    EXPECT_NE(list.out.find("best runs:\n  song 1001 \"Climb\""), std::string::npos) << list.out;
}

// On a machine without the song, or with another audio under its title, the replay names the song and how to
// import it, and plays nothing.
TEST_F(AddSongTest, AnAddedSongsReplayWithoutItsSongHereSaysWhichAndHowToImportIt)
{
    ASSERT_TRUE(audiochart_test::WriteAudio(m_dir / "climb.wav", m_song.samples, m_song.sampleRate,
                                            SF_FORMAT_WAV | SF_FORMAT_PCM_16, "Climb", "Tester"));
    // Another cut of the song under the same title.
    const std::vector<float> later(m_song.samples.begin() + m_song.sampleRate / 10, m_song.samples.end());
    // The first sampleRate / 10 samples are gone but title and artist are unchanged, so only the
    // audio tells the two songs apart.
    ASSERT_TRUE(audiochart_test::WriteAudio(m_dir / "other.wav", later, m_song.sampleRate,
                                            SF_FORMAT_WAV | SF_FORMAT_PCM_16, "Climb", "Tester"));
    ASSERT_EQ(Run("--add-song " + Path("climb.wav")).exitCode, 0);
    ASSERT_EQ(Run("--headless --song 1001 --autoplay perfect --seed 7 --record " + Path("run.srr")).exitCode, 0);
    // As the first import in its own data folder, this song is also number 1001. Neither number
    // nor title can then reveal the mismatch.
    ASSERT_EQ(Run("--add-song " + Path("other.wav"), "other-audio").exitCode, 0);
    struct Case
    {
        std::string data;
        std::string says;
    };
    // The "empty" folder is not prepared by the test; the replay is the first run to use it.
    const std::vector<Case> cases = {
        {"empty", "imported song \"Climb\" is not on this machine: import its audio file first with --add-song"},
        {"other-audio", "another audio of imported song \"Climb\""},
    };
    for (const Case& c : cases)
    {
        // Each case writes a trace named after its data folder, so one case cannot be judged by
        // the other's trace.
        const ProgramOutcome run =
            Run("--headless --replay " + Path("run.srr") + " --trace " + Path(c.data + ".jsonl"), c.data);
        EXPECT_EQ(run.exitCode, 1) << c.data;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << c.data << "\n" << run.err;
        EXPECT_EQ(ReadWholeFile((m_dir / (c.data + ".jsonl")).string()).find("\"spawn\""), std::string::npos);
    }
}

} // namespace
