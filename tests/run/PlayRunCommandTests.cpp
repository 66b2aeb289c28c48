// spindle-rush --headless with a song: the whole run from the command line, as a chart author tries it.
#include "chart/BandReport.h"
#include "chart/NoteGeneration.h"
#include "engine/storage/PlayerPrefs.h"
#include "run/GeneratedChart.h"
#include "songs/DifficultyProgress.h"
#include "tests/engine/storage/TempFolder.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <sys/wait.h>

namespace
{
namespace fs = std::filesystem;

// Runs the game's executable as a child process and judges it by its exit code, its printed text,
// its trace and the files it leaves behind. Each test builds an argument string, and the fixture
// adds the headless switch and a data folder inside the test's own temporary folder. Runs within
// one test share that folder, so a later run sees what an earlier one stored. Some tests also read
// the shipped charts or the saved progress in this process, to work out what the child should have
// reported.
struct Outcome
{
    int exitCode = -1;
    std::string out;
    std::string err;
};

class PlayRunCommand : public ::testing::Test
{
protected:
    // The arguments go to the shell as they are, so a caller must quote a path that holds a space.
    // Both output files are overwritten by the next call, which is why their text is read into the
    // result at once.
    Outcome Run(const std::string& args) const
    {
        const std::string command = std::string(SPINDLE_RUSH_EXE) + " --headless --data-dir " + (temp / "data") + " " +
                                    args + " >" + (temp / "out.txt") + " 2>" + (temp / "err.txt");
        const int status = std::system(command.c_str());
        // std::system returns a wait status, not the exit code, and WEXITSTATUS means something
        // only after a normal exit. Otherwise the code is -1, which no tested exit code equals.
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Read(temp / "out.txt"), Read(temp / "err.txt")};
    }
    static std::string Read(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // The stream is a temporary that closes at the end of the statement, so the bytes are on file
    // before a following Run starts the child.
    void Write(const std::string& name, const std::vector<uint8_t>& bytes) const
    {
        std::ofstream(temp / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // One JSON document per line. A missing file gives an empty list, so callers check for that
    // before using back(); a malformed line throws and fails the test.
    std::vector<nlohmann::json> Trace(const std::string& name = "trace.jsonl") const
    {
        std::vector<nlohmann::json> lines;
        std::ifstream in(temp / name);
        for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }

    TempFolder temp;
    const std::string mp3 = std::string(SPINDLE_SOURCE_DIR) + "/assets/songs/SunnyShores_01.mp3";
};

TEST_F(PlayRunCommand, AChartWithAnyMp3PlaysAsAOneOffSongStoredUnderItsOwnName)
{
    // Twelve notes at five points each make the 60 expected below. The space in the file name
    // tests both the quoting and the stored name, which drops it: "my chart" becomes
    // Custom_mychart.
    Write("my chart.bin", GeneratedChart::Make(GeneratedChart::Evenly(12, 1.0f, 0.6f)));
    const Outcome run = Run("--chart '" + (temp / "my chart.bin") + "' --audio " + mp3 +
                            " --autoplay perfect --trace " + (temp / "trace.jsonl"));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("score 60 of 60, stars 3"), std::string::npos) << run.out;
    EXPECT_TRUE(fs::is_regular_file(temp / "data/Custom_mychart.bin"));
    EXPECT_TRUE(fs::is_regular_file(temp / "data/Custom_mychart.mp3"));
    const auto trace = Trace();
    ASSERT_FALSE(trace.empty());
    EXPECT_EQ(trace.back()["event"], "page");
    for (const auto& line : trace)
    {
        EXPECT_TRUE(line.contains("clock") && line.contains("music")) << line;
        if (line["event"] == "end")
        {
            EXPECT_EQ(line["bestScore"], 60);
        }
    }
}

TEST_F(PlayRunCommand, ABrokenChartEndsTheRunWithTheLoadingMessage)
{
    // Forty-eight equal bytes form a file that exists and can be read but does not load as a
    // chart, so the failure comes from its content and not from a missing path.
    Write("broken.bin", std::vector<uint8_t>(48, 1));
    const Outcome run = Run("--chart " + (temp / "broken.bin") + " --audio " + mp3);
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.err.find("This song could not be loaded"), std::string::npos) << run.err;
}

TEST_F(PlayRunCommand, ACatalogueSongPlaysFromTheShippedFiles)
{
    const Outcome run = Run("--song 2 --autoplay perfect --assets " + std::string(SPINDLE_SOURCE_DIR) + "/assets");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("stars 3"), std::string::npos) << run.out;
    EXPECT_TRUE(fs::is_regular_file(temp / "data/FrostParade_02.bin"));
}

TEST_F(PlayRunCommand, EveryShippedSongPlayedPerfectlyEndsWithThreeStars)
{
    std::ifstream in(std::string(SPINDLE_SOURCE_DIR) + "/assets/songs/catalogue.json");
    const nlohmann::json catalogue = nlohmann::json::parse(in);
    ASSERT_FALSE(catalogue.empty());
    // By the finger, by the arrow keys alone and by the pad's stick alone.
    for (const char* mode : {"perfect", "keys", "pad"})
        for (const auto& song : catalogue)
        {
            const int id = song.at("m_id").get<int>();
            const Outcome run = Run("--song " + std::to_string(id) + " --autoplay " + mode);
            ASSERT_EQ(run.exitCode, 0) << "song " << id << ": " << run.err;
            // The two start values differ, so text that cannot be parsed fails the equality check
            // too instead of passing as a perfect score.
            int score = -1, max = -2;
            EXPECT_EQ(std::sscanf(run.out.c_str(), "score %d of %d", &score, &max), 2) << run.out;
            EXPECT_EQ(score, max) << mode << " song " << id;
            EXPECT_NE(run.out.find("stars 3"), std::string::npos) << mode << " song " << id << ": " << run.out;
        }
}

namespace
{
using Nuvari::Data::Difficulty;

constexpr Difficulty EVERY_DIFFICULTY[] = {Difficulty::SuperEasy, Difficulty::Easy, Difficulty::Normal,
                                           Difficulty::Advanced, Difficulty::SuperHard};

nlohmann::json ShippedCatalogue()
{
    std::ifstream in(std::string(SPINDLE_SOURCE_DIR) + "/assets/songs/catalogue.json");
    return nlohmann::json::parse(in);
}

// Builds the notes in this process from the shipped file, giving the tests a count that does not
// come from the child's output. The list is filled by the callback, so it must have been called by
// the time LoadFileContent returns; if it is not called, the result is empty.
std::vector<Nuvari::Data::NoteData> ShippedNotes(const std::string& name, Difficulty difficulty)
{
    std::ifstream in(std::string(SPINDLE_SOURCE_DIR) + "/assets/songs/" + name + ".bin", std::ios::binary);
    const std::vector<uint8_t> chart{std::istreambuf_iterator<char>(in), {}};
    std::vector<Nuvari::Data::NoteData> notes;
    Nuvari::Data::NoteGeneration::LoadFileContent(
        chart, difficulty, [&](std::vector<Nuvari::Data::NoteData> made) { notes = std::move(made); }, nullptr);
    return notes;
}
} // namespace

// A difficulty is playable when its enemies come no closer than a hand can follow, spread over the band's
// lanes, and each difficulty asks for more than the one below it.
TEST_F(PlayRunCommand, EveryDifficultyOfEveryShippedChartIsSpacedAndSpreadToBePlayable)
{
    // The order matters: each row is compared with the one before it, so the rows must run from
    // the easiest difficulty to the hardest. The gaps are lower bounds and shrink along the way.
    const struct
    {
        Difficulty difficulty;
        float shortestGap;
    } rules[] = {{Difficulty::SuperEasy, 0.75f},
                 {Difficulty::Easy, 0.5f},
                 {Difficulty::Normal, 0.25f},
                 {Difficulty::Advanced, 0.15f},
                 {Difficulty::SuperHard, 0.1f}};
    for (const auto& song : ShippedCatalogue())
    {
        const std::string name = song.at("m_name").get<std::string>();
        // Starts again at zero for each song, so SuperEasy needs at least one note and every later
        // difficulty strictly more than its predecessor. Equal counts fail.
        std::size_t below = 0;
        for (const auto& rule : rules)
        {
            const Nuvari::Data::BandReport report =
                Nuvari::Data::ReportBand(rule.difficulty, ShippedNotes(name, rule.difficulty));
            SCOPED_TRACE(name + " " + std::string(ToString(rule.difficulty)));
            EXPECT_GT(report.notes, below);
            EXPECT_GE(report.shortestGap, rule.shortestGap);
            EXPECT_GE(report.keys.size(), 3u) << "lanes in use";
            below = report.notes;
        }
    }
}

TEST_F(PlayRunCommand, EveryDifficultyOfEveryShippedSongPlayedPerfectlyScoresItsWholeBandWithThreeStars)
{
    for (const auto& song : ShippedCatalogue())
        for (const Difficulty difficulty : EVERY_DIFFICULTY)
        {
            const int id = song.at("m_id").get<int>();
            const std::string name(ToString(difficulty));
            const Outcome run = Run("--song " + std::to_string(id) + " --autoplay perfect --difficulty " + name);
            ASSERT_EQ(run.exitCode, 0) << "song " << id << " " << name << ": " << run.err;
            int score = -1, max = -2;
            EXPECT_EQ(std::sscanf(run.out.c_str(), "score %d of %d", &score, &max), 2) << run.out;
            // The expected maximum comes from the chart itself: a band of 40 notes must print "of
            // 200". A run that ignored --difficulty would still score its own maximum, and only
            // this comparison would show that it played another band.
            const auto notes = static_cast<int>(ShippedNotes(song.at("m_name").get<std::string>(), difficulty).size());
            EXPECT_EQ(max, notes * 5) << "song " << id << " " << name << " plays its own band";
            EXPECT_EQ(score, max) << "song " << id << " " << name;
            EXPECT_NE(run.out.find("stars 3"), std::string::npos) << "song " << id << " " << name << ": " << run.out;
        }
}

// The result of a harder run lands beside the progress document, whose record of the song stays Easy's.
TEST_F(PlayRunCommand, ADifficultysResultIsKeptApartFromEasysAndAChosenDifficultyIsWhatASongRunPlays)
{
    const std::string data = temp / "data";
    const auto normalMax = static_cast<int>(ShippedNotes("SunnyShores_01", Difficulty::Normal).size()) * 5;
    // This run has to finish before the preferences are opened below, since it writes the results
    // that are read there.
    ASSERT_EQ(Run("--song 1 --autoplay perfect --difficulty Normal").exitCode, 0);
    engine::PlayerPrefs::Open(data);
    const nlohmann::json document = nlohmann::json::parse(engine::PlayerPrefs::GetString("SpindleRushData"));
    const DifficultyResult normal = DifficultyProgress::ResultOf("SunnyShores_01", Difficulty::Normal);
    // The run above was given Normal on the command line, yet the stored choice still reads Easy:
    // the option holds for that run alone.
    EXPECT_EQ(DifficultyProgress::Chosen("SunnyShores_01"), Difficulty::Easy) << "--difficulty is no choice";
    // The player's choice is what a run plays when no --difficulty is given.
    ASSERT_TRUE(DifficultyProgress::Choose("SunnyShores_01", Difficulty::SuperEasy));
    // Closed before the next Run, so that this process no longer holds the store when the child
    // opens the same data folder. The values needed later have already been copied out.
    engine::PlayerPrefs::Close();
    EXPECT_EQ(normal.m_bestScore, normalMax);
    EXPECT_EQ(normal.m_starRate, 3);
    // The song's main record stays at zero points and stars although the Normal run was perfect;
    // only the completed flag is shared between difficulties.
    for (const auto& record : document.at("m_listSongDataSave"))
        if (record.at("m_id") == 1)
        {
            EXPECT_EQ(record.at("m_bestScore"), 0);
            EXPECT_EQ(record.at("m_starRate"), 0);
            EXPECT_EQ(record.at("m_isCompleted"), true) << "a finished run completes the song at any difficulty";
        }

    const Outcome chosen = Run("--song 1 --autoplay perfect");
    ASSERT_EQ(chosen.exitCode, 0) << chosen.err;
    // The maximum in the output tells which band was played, since each difficulty of a song has
    // its own note count. Finding SuperEasy's number shows that the stored choice was used.
    const auto superEasyMax = ShippedNotes("SunnyShores_01", Difficulty::SuperEasy).size() * 5;
    EXPECT_NE(chosen.out.find("of " + std::to_string(superEasyMax) + ", stars 3"), std::string::npos) << chosen.out;
}

TEST_F(PlayRunCommand, ADifficultyIsOneOfTheFiveNamesAndNeedsASongRun)
{
    // The second case shows that names are matched with their case and that the message quotes the
    // rejected word. The third has a valid name but no song to apply it to. Each expected text is
    // a fragment, so the rest of the message may change freely.
    const struct
    {
        const char* args;
        const char* says;
    } cases[] = {{"--song 1 --difficulty Hard", "--difficulty needs SuperEasy, Easy, Normal, Advanced or SuperHard"},
                 {"--song 1 --difficulty easy", "not \"easy\""},
                 {"--difficulty Normal", "--difficulty needs --song or --chart with --audio"}};
    for (const auto& c : cases)
    {
        const Outcome run = Run(c.args);
        EXPECT_EQ(run.exitCode, 2) << c.args;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << c.args << ": " << run.err;
    }
}

TEST_F(PlayRunCommand, APlainMidiChartSaysThatChartsAreEncryptedAndHowToMakeOne)
{
    // The path is kept in a variable because the message must repeat it: the hint is a complete
    // command the user can copy.
    const std::string midi = std::string(SPINDLE_SOURCE_DIR) + "/assets/songs/SunnyShores_01.mid";
    const Outcome run = Run("--chart " + midi + " --audio " + mp3);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("plain MIDI file"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("spindle-chart encrypt " + midi), std::string::npos) << run.err;
}

TEST_F(PlayRunCommand, AFolderWhereTheSongsChartGoesEndsTheRunWithAMessage)
{
    const std::string shipped = std::string(SPINDLE_SOURCE_DIR) + "/assets/songs/";
    // The two ways of starting a song store the chart under different names and report failure in
    // different words, so each case names its own obstacle and message.
    const struct
    {
        std::string args;
        const char* folderInTheWay;
        const char* says;
    } cases[] = {
        {"--song 2", "FrostParade_02.bin", "could not be stored"},
        {"--chart " + shipped + "FrostParade_02.bin --audio " + shipped + "FrostParade_02.mp3",
         "Custom_FrostParade_02.bin", "cannot store Custom_FrostParade_02.bin"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.args);
        // Clears what the previous case left, so only this case's obstacle is in the data folder.
        fs::remove_all(temp / "data");
        // A folder with the chart's own name makes writing the file fail whatever rights the user
        // has, which removing write permission would not do for root.
        fs::create_directories(temp / ("data/" + std::string(c.folderInTheWay)));
        const Outcome run = Run(c.args);
        EXPECT_EQ(run.exitCode, 1) << run.err;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    }
}

// Scripted input reaches a one-off run as it reaches one through the menu: Escape pauses, Escape again
// resumes through the 3-2-1, and the run plays on as if it had not stopped.
TEST_F(PlayRunCommand, EscapeInAScriptPausesAndResumesAOneOffRunThatEndsAsAnUnpausedOne)
{
    std::ofstream(temp / "pause.txt") << "10 key Escape\n14 key Escape\n";
    for (const std::string& song : {std::string("--song 1"), "--chart " + std::string(SPINDLE_SOURCE_DIR) +
                                                                 "/assets/songs/SunnyShores_01.bin --audio " + mp3})
    {
        SCOPED_TRACE(song);
        // Both runs share one seed, so any difference between them comes from the pause. The
        // string ends in --trace because each run appends its own file name, keeping the two
        // traces apart.
        const std::string args = song + " --autoplay perfect --seed 7 --trace ";
        const Outcome plain = Run(args + (temp / "plain.jsonl"));
        const Outcome paused = Run(args + (temp / "paused.jsonl") + " --input " + (temp / "pause.txt"));
        ASSERT_EQ(plain.exitCode, 0) << plain.err;
        ASSERT_EQ(paused.exitCode, 0) << paused.err;
        // Only the part before the first semicolon is compared; without a semicolon the whole text
        // is.
        EXPECT_EQ(paused.out.substr(0, paused.out.find(';')), plain.out.substr(0, plain.out.find(';')));

        // The pause page opened, counted down and closed; the run held still in between (its pause and resume
        // at one clock), and its own events are those of the plain run at the same clock and music times.
        std::vector<std::string> pausePage;
        // The paused trace is sorted three ways: the pause page's events, the pause and resume
        // pair, and the run's own events. Events of other pages are dropped here and from the
        // plain trace alike, so the two lists can be compared directly.
        std::vector<nlohmann::json> holds;
        std::vector<nlohmann::json> playPlain;
        std::vector<nlohmann::json> playPaused;
        for (const auto& line : Trace("paused.jsonl"))
        {
            if (line["event"] == "page" && line["page"] == "pause")
                pausePage.push_back(line.dump());
            else if (line["event"] == "pause" || line["event"] == "resume")
                holds.push_back(line);
            else if (line["event"] != "page")
                playPaused.push_back(line);
        }
        // Stops the test before the indexing below if there are more or fewer than one pause and
        // one resume.
        ASSERT_EQ(holds.size(), 2u);
        EXPECT_EQ(holds[0]["event"], "pause");
        EXPECT_EQ(holds[1]["event"], "resume");
        EXPECT_EQ(holds[0]["clock"], holds[1]["clock"]);
        for (const auto& line : Trace("plain.jsonl"))
            if (line["event"] != "page") playPlain.push_back(line);
        ASSERT_GE(pausePage.size(), 4u);
        EXPECT_NE(pausePage.front().find("\"enabled\":true"), std::string::npos) << pausePage.front();
        EXPECT_NE(pausePage.back().find("\"enabled\":false"), std::string::npos) << pausePage.back();
        // Whole events are compared, in order and with all their fields, so one extra event, a
        // lost one or a shifted time fails.
        EXPECT_EQ(playPaused, playPlain);
    }
}

TEST_F(PlayRunCommand, BadOptionsAreRefusedWithAReason)
{
    // The cases cover an unknown id, an id that is not a number, one half of a pair of options,
    // and an unknown mode. Any non-zero exit code will do here; the message carries the check.
    const struct
    {
        const char* args;
        const char* says;
    } cases[] = {
        {"--song 99", "no song with id 99"},
        {"--song x", "--song needs a song id"},
        {"--chart a.bin", "--chart and --audio go together"},
        {"--song 1 --autoplay sometimes", "--autoplay needs"},
    };
    for (const auto& c : cases)
    {
        // The assets folder is given explicitly, so "no song with id 99" is answered from the
        // shipped catalogue.
        const Outcome run = Run(std::string(c.args) + " --assets " + SPINDLE_SOURCE_DIR + "/assets");
        EXPECT_NE(run.exitCode, 0) << c.args;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << c.args << ": " << run.err;
    }
}
} // namespace
