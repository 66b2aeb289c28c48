/*
 * Runs the built chart tool as a separate process and checks its exit code, standard output, error
 * output and the files it leaves. Before each test the fixture writes one small MIDI song into a
 * fresh folder, plain as song.mid and encrypted as song.bin, so a test can give either form to the
 * tool. The tests parse what was printed as JSON, or compare bytes where the exact text matters.
 * They hold the tool to three results: 0 for success, 1 for a file it cannot use and 2 for a
 * mistaken command line.
 */
#include "chart/CryptoHelper.h"
#include "chart/MidiWriter.h"

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using Nuvari::Synth::BinaryContent::MidiWriter;

namespace
{

struct ToolRun
{
    // Stays -1 when the command did not exit normally, a value no exit status can have.
    int exitCode = -1;
    std::string out;
    std::string err;
};

std::string ReadText(const fs::path& path)
{
    // Binary mode keeps each byte as it is, so encrypted files can be compared through strings
    // too. A file that cannot be opened reads as an empty string.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteBytes(const fs::path& path, const std::vector<uint8_t>& bytes)
{
    // The stream closes on return, so the whole file is on disk before the tool is started on it.
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

class SpindleChartTool : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The process id and the test name keep the folders apart when several test processes run
        // at once.
        m_folder = fs::temp_directory_path() / ("spindle-chart-test-" + std::to_string(::getpid()) + "-" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(m_folder);
        MidiWriter writer(480);
        writer.AddTrack().TrackName(0, "Conductor").Tempo(0, 500000).EndOfTrack();
        // Times are ticks since the previous event. At 480 ticks and 500000 microseconds a beat,
        // 960 ticks are two beats or 1.0 s, and the track ends at 960 + 87 + 0 + 10 = 1057 ticks.
        // The two pitches, 74 and 62, belong to different difficulties, which lets a test tell
        // which one was listed.
        writer.AddTrack()
            .NoteOn(960, 0, 74, 100)
            .NoteOff(87, 0, 74)
            .NoteOn(0, 0, 62, 100)
            .NoteOff(10, 0, 62)
            .EndOfTrack();
        m_midi = writer.Bytes();
        WriteBytes(Path("song.mid"), m_midi);
        WriteBytes(Path("song.bin"), Nuvari::Content::CryptoHelper::EnCryptContentFile(m_midi));
    }

    // GoogleTest calls this after a failed assertion as well, so the folder goes away either way.
    void TearDown() override { fs::remove_all(m_folder); }

    fs::path Path(const std::string& name) const { return m_folder / name; }

    /// Runs the tool with `args` (simple words, no quoting needed) and collects its output.
    ToolRun Run(const std::string& args) const
    {
        // Each run overwrites these two files. Their text is copied into the ToolRun before
        // returning, so an earlier result stays valid after later runs. Both files also count when
        // a test counts what lies in the folder.
        const fs::path out = Path("stdout.txt");
        const fs::path err = Path("stderr.txt");
        // The time limit turns a tool that hangs into a failed test: timeout then exits with 124,
        // which no test expects.
        const std::string command =
            "timeout 60 " + std::string(SPINDLE_CHART_EXE) + " " + args + " >" + out.string() + " 2>" + err.string();
        const int status = std::system(command.c_str());
        ToolRun run;
        // std::system returns a wait status, not the exit code itself, so the code has to be taken
        // out of it.
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        run.out = ReadText(out);
        run.err = ReadText(err);
        return run;
    }

    fs::path m_folder;
    std::vector<uint8_t> m_midi;
};

} // namespace

TEST_F(SpindleChartTool, NotesPrintsTheDifficultysNotesAsJson)
{
    // Without --difficulty only the note of pitch 74 is listed; SuperEasy below gives only pitch
    // 62.
    const ToolRun easy = Run("notes " + Path("song.bin").string());
    ASSERT_EQ(easy.exitCode, 0) << easy.err;
    const nlohmann::json notes = nlohmann::json::parse(easy.out);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_DOUBLE_EQ(notes[0]["timeAppear"].get<double>(), 1.0);
    EXPECT_EQ(notes[0]["nodeID"], 74);
    // 87 ticks last 0.090625 s, which has no exact binary form, hence the tolerance. The start
    // time of 1.0 s is exact.
    EXPECT_NEAR(notes[0]["duration"].get<double>(), 87 * 0.5 / 480, 1e-7);
    EXPECT_EQ(notes[0]["stringIndex"], 2);
    EXPECT_EQ(notes[0]["noteOrder"], 0);
    EXPECT_EQ(notes[0]["type"], "Multi");

    const ToolRun superEasy = Run("notes --plain " + Path("song.mid").string() + " --difficulty SuperEasy");
    ASSERT_EQ(superEasy.exitCode, 0) << superEasy.err;
    const nlohmann::json plainNotes = nlohmann::json::parse(superEasy.out);
    ASSERT_EQ(plainNotes.size(), 1u);
    EXPECT_EQ(plainNotes[0]["nodeID"], 62);
    EXPECT_EQ(plainNotes[0]["type"], "Single");

    // The option is also taken with an equals sign. A difficulty without notes is no failure: it
    // prints an empty array and exits with 0.
    const ToolRun none = Run("notes " + Path("song.bin").string() + " --difficulty=SuperHard");
    EXPECT_EQ(none.exitCode, 0);
    EXPECT_EQ(nlohmann::json::parse(none.out), nlohmann::json::array());
}

TEST_F(SpindleChartTool, DumpShowsHeaderTracksAndEvents)
{
    const ToolRun run = Run("dump " + Path("song.bin").string());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const nlohmann::json dump = nlohmann::json::parse(run.out);
    EXPECT_EQ(dump["format"], "MultiTrack");
    EXPECT_EQ(dump["timeFormat"], "TicksPerBeat");
    EXPECT_EQ(dump["ticksPerQuarterNote"], 480);
    ASSERT_EQ(dump["tracks"].size(), 2u);
    EXPECT_EQ(dump["tracks"][0]["trackName"], "Conductor");
    // The second track was written without a name event, which shows as null and not as an empty
    // string.
    EXPECT_TRUE(dump["tracks"][1]["trackName"].is_null());
    EXPECT_EQ(dump["tracks"][1]["notesPlayed"], 2);
    EXPECT_EQ(dump["tracks"][1]["totalTime"], 1057);
    // No program change was written, yet program 0 is listed for the track.
    EXPECT_EQ(dump["tracks"][1]["programs"], nlohmann::json::array({0}));
    const nlohmann::json& event = dump["tracks"][1]["events"][1];
    EXPECT_EQ(event["channelEvent"], "Note_Off");
    EXPECT_EQ(event["metaEvent"], "None");
    EXPECT_EQ(event["deltaTime"], 87);
    // Counted from the start of the track: 960 ticks to the note's start plus its length of 87.
    EXPECT_EQ(event["deltaTimeFromStart"], 1047);
    EXPECT_EQ(event["parameter1"], 74);
    EXPECT_EQ(event["channel"], 0);
    EXPECT_EQ(event["parameter2"], 0);
    // The listing must depend on the music alone, so the plain file gives the same text as the
    // encrypted one.
    EXPECT_EQ(Run("dump --plain " + Path("song.mid").string()).out, run.out);
}

TEST_F(SpindleChartTool, EncryptAndDecryptAreInverse)
{
    ASSERT_EQ(Run("encrypt " + Path("song.mid").string() + " " + Path("made.bin").string()).exitCode, 0);
    // Equal bytes also show that encryption is repeatable: the same song gives the same file each
    // time.
    EXPECT_EQ(ReadText(Path("made.bin")), ReadText(Path("song.bin")));
    const ToolRun run = Run("decrypt " + Path("made.bin").string() + " " + Path("back.mid").string());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(ReadText(Path("back.mid")), ReadText(Path("song.mid")));
}

TEST_F(SpindleChartTool, FailuresPrintTheErrorAndItsCauses)
{
    // A MIDI file starts with MThd, so these four bytes fail at the header. The error text has the
    // outer message first and its cause on the next line.
    WriteBytes(Path("junk.mid"), {'R', 'I', 'F', 'F'});
    const ToolRun junk = Run("notes --plain " + Path("junk.mid").string());
    EXPECT_EQ(junk.exitCode, 1);
    EXPECT_EQ(junk.out, "");
    EXPECT_EQ(junk.err, "Midi Failed to Load!\nNot a valid midi file!\n");

    // Here decryption succeeds and yields no bytes, so the failure comes from the MIDI reading
    // after it.
    WriteBytes(Path("empty.bin"), Nuvari::Content::CryptoHelper::EnCryptContentFile({}));
    const ToolRun empty = Run("notes " + Path("empty.bin").string());
    EXPECT_EQ(empty.exitCode, 1);
    EXPECT_EQ(empty.out, "");
    EXPECT_NE(empty.err.find("MIDI file is empty"), std::string::npos);

    // A plain MIDI file is no chart file: decryption fails and no output file appears.
    const ToolRun notChart = Run("decrypt " + Path("song.mid").string() + " " + Path("out.mid").string());
    EXPECT_NE(notChart.exitCode, 0);
    EXPECT_NE(notChart.err.find("Chart decryption failed"), std::string::npos);
    EXPECT_FALSE(fs::exists(Path("out.mid")));
    // The six are song.mid, song.bin, stdout.txt, stderr.txt, junk.mid and empty.bin. Writing
    // another file earlier in this test changes the count.
    EXPECT_EQ(std::distance(fs::directory_iterator(m_folder), fs::directory_iterator()), 6); // no temporaries

    const ToolRun missing = Run("dump " + Path("nothing.bin").string());
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.err.find("nothing.bin"), std::string::npos);
}

// A device or a folder given as the chart is refused before a byte is read (/dev/zero never ended).
TEST_F(SpindleChartTool, WhatIsNotARegularFileIsRefusedUnread)
{
    const std::vector<std::string> cases = {"notes /dev/zero", "dump --plain /dev/zero",
                                            "encrypt /dev/zero " + Path("out.bin").string(),
                                            "notes " + m_folder.string()};
    for (const std::string& args : cases)
    {
        SCOPED_TRACE(args);
        const ToolRun run = Run(args);
        // Reading /dev/zero to its end would run into the time limit and give 124, so a 1 shows
        // the early refusal.
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.err.find("not a regular file") != std::string::npos ||
                    run.err.find("a folder, not a file") != std::string::npos)
            << run.err;
    }
    EXPECT_FALSE(fs::exists(Path("out.bin")));
}

TEST_F(SpindleChartTool, CommandLineMistakesAreExplained)
{
    const ToolRun help = Run("--help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("notes FILE [--difficulty NAME] [--plain]"), std::string::npos);

    // In order: no command, an unknown one, no file, one file too many, an unknown difficulty, an
    // option without its value, a missing output path and an unknown option. The files a and b do
    // not exist, yet the result is 2 and not 1, so the words are checked before a file is opened.
    const std::vector<std::string> mistakes{"",
                                            "play",
                                            "notes",
                                            "notes a b",
                                            "notes " + Path("song.bin").string() + " --difficulty Hard",
                                            "notes " + Path("song.bin").string() + " --difficulty",
                                            "encrypt onlyone",
                                            "dump " + Path("song.bin").string() + " --fast"};
    for (const std::string& args : mistakes)
    {
        const ToolRun run = Run(args);
        EXPECT_EQ(run.exitCode, 2) << args;
        EXPECT_EQ(run.out, "") << args;
        EXPECT_NE(run.err.find("spindle-chart --help"), std::string::npos) << args;
    }
}

// The listings are written directly, not through a JSON document: every number, string and key must
// come out exactly as the JSON library writes it, so that listings compare byte for byte with earlier
// ones. Its own dump of the parsed listing is that text; the chart's names need escaping and replacing,
// and some note times lie exactly half-way between two shortest decimals, where digit generators differ.
TEST_F(SpindleChartTool, ListingsAreTheJsonLibrarysOwnText)
{
    MidiWriter writer(480);
    // Control bytes, bytes that are never UTF-8 and a sequence cut short at the end.
    static const char ODD_NAME[] = "\x01 control \xff\xfe bad \xe2\x82";
    // The explicit length of the second name leaves out the closing zero byte that sizeof counts.
    writer.AddTrack()
        .TrackName(0, "Caf\xc3\xa9 \"quoted\" \\ back\tslash")
        .TrackName(0, std::string(ODD_NAME, sizeof ODD_NAME - 1))
        .Tempo(0, 500000)
        .EndOfTrack();
    // The first note starts at 64000 ticks, 64000 * 0.5 / 480 = 66.67 s. Each later one starts 7
    // to 19 ticks after the previous note ends, and the lengths grow from 90 to 389 ticks, so the
    // start times vary widely.
    MidiWriter::Track& notes = writer.AddTrack();
    // Past a minute a float's last bits fall on such ties now and then.
    for (uint32_t i = 0; i < 300; ++i) notes.NoteOn(i == 0 ? 64000 : 7 + i % 13, 0, 74, 100).NoteOff(90 + i, 0, 74);
    notes.EndOfTrack();
    const std::vector<uint8_t> midi = writer.Bytes();
    WriteBytes(Path("odd.mid"), midi);

    // ordered_json keeps the keys in the order they were read, where the plain json type would
    // sort them and the comparison would fail. The arguments ask for one compact line with UTF-8
    // left unescaped.
    const auto libraryText = [](const std::string& listing) {
        return nlohmann::ordered_json::parse(listing).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) +
               "\n";
    };
    const ToolRun listed = Run("notes --plain " + Path("odd.mid").string());
    ASSERT_EQ(listed.exitCode, 0) << listed.err;
    EXPECT_EQ(listed.out, libraryText(listed.out));
    const ToolRun dumped = Run("dump --plain " + Path("odd.mid").string());
    ASSERT_EQ(dumped.exitCode, 0) << dumped.err;
    EXPECT_EQ(dumped.out, libraryText(dumped.out));

    // The fixture holds what it is meant to: a time whose shortest text std::to_chars would write otherwise.
    int ties = 0;
    for (const auto& note : nlohmann::json::parse(listed.out))
    {
        char text[64];
        const double time = note["timeAppear"].get<double>();
        // std::to_chars writes no closing zero, so the string is built from the start and the
        // returned end.
        const std::string shortest(text, std::to_chars(text, text + sizeof text, time).ptr);
        const std::string library = nlohmann::json(time).dump();
        // Whole numbers are left out, since they differ for another reason: the library writes
        // 70.0 where std::to_chars writes 70.
        if (library != shortest && shortest.find('.') != std::string::npos) ++ties;
    }
    EXPECT_GT(ties, 0);
}
