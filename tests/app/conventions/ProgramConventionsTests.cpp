// Every program in build/bin answers --help and --version, refuses an unknown option with exit code 2, never
// takes an option for a file or folder name, and names a missing file it was given.
#include "tests/engine/storage/TempFolder.h"
#include "tests/support/ProgramRun.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
namespace fs = std::filesystem;

using Outcome = ProgramOutcome;

std::vector<std::string> Programs()
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(SPINDLE_BIN_DIR))
        if (entry.is_regular_file() && access(entry.path().c_str(), X_OK) == 0)
            names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class ProgramConventions : public ::testing::Test
{
protected:
    void SetUp() override { fs::create_directory(work); }

    /// Runs a program from build/bin in `work` with no display, so that nothing can open a window.
    Outcome Run(const std::string& program, const std::string& args) const { return RunWith("", program, args); }
    /// The same with SDL's offscreen driver, so that a window opens and draws without a display.
    Outcome RunOffscreen(const std::string& program, const std::string& args) const
    {
        return RunWith("SDL_VIDEODRIVER=offscreen ", program, args);
    }
    bool WorkFolderIsEmpty() const { return fs::is_empty(work); }

    TempFolder temp;
    /// The program's working folder; nothing may appear in it.
    const std::string work = temp / "work";

private:
    Outcome RunWith(const std::string& environment, const std::string& program, const std::string& args) const
    {
        // The player's own folders stay out of it.
        return RunProgram("cd '" + work + "' && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + environment +
                              "XDG_DATA_HOME='" + (temp / "data") + "' XDG_STATE_HOME='" + (temp / "state") +
                              "' timeout 60 '" + SPINDLE_BIN_DIR + "/" + program + "' " + args,
                          temp.Path());
    }
};

TEST_F(ProgramConventions, EveryProgramAnswersHelpVersionAndAnUnknownOption)
{
    const std::vector<std::string> programs = Programs();
    for (const char* needed : {"spindle-rush", "spindle-chart", "spindle-song-server"})
        ASSERT_NE(std::find(programs.begin(), programs.end(), needed), programs.end()) << needed;
    for (const std::string& program : programs)
    {
        SCOPED_TRACE(program);
        const Outcome help = Run(program, "--help");
        EXPECT_EQ(help.exitCode, 0) << help.err;
        EXPECT_NE(help.out.find("sage"), std::string::npos) << help.out; // "Usage:" or "usage:"

        const Outcome version = Run(program, "--version");
        EXPECT_EQ(version.exitCode, 0) << version.err;
        EXPECT_EQ(version.out, program + " " + SPINDLE_VERSION + "\n");

        const Outcome unknown = Run(program, "--no-such-option");
        EXPECT_EQ(unknown.exitCode, 2);
        EXPECT_NE(unknown.err.find("--no-such-option"), std::string::npos) << unknown.err;
        EXPECT_EQ(unknown.out, "");

        EXPECT_TRUE(WorkFolderIsEmpty()) << "the program wrote into its working folder";
    }
}

struct MissingFileCase
{
    const char* program;
    const char* args;      // MISSING stands for a path that does not exist
    bool needsSdl = false; // built only with SPINDLE_SDL2
};

TEST_F(ProgramConventions, AMissingFileIsAnErrorThatNamesIt)
{
    const std::string missing = temp / "no-such/thing.bin";
    const MissingFileCase cases[] = {
        {"spindle-rush", "--headless --chart MISSING --audio MISSING"},
        {"spindle-rush", "--headless --input MISSING"},
        {"spindle-rush", "--headless --frames 1 --settings MISSING"},
        {"spindle-rush", "--headless --frames 2 --settings MISSING"},
        {"spindle-chart", "dump MISSING"},
        {"spindle-chart", "encrypt MISSING out.bin"},
        {"spindle-song-server", "--root MISSING"},
        {"spindle-analytics", "summary --data-dir MISSING"},
        {"spindle-sfx", "MISSING"}, // its parent is a file, so the folder cannot be made
        {"spindle-ui-art", "--out MISSING", true},
        {"spindle-ui-sample", "--headless --input MISSING", true},
        {"chart_bench", "--write-chart MISSING"},
        {"make-songs", "--check-timing --soundfont MISSING"},
    };
    std::ofstream(temp / "no-such") << "a file, not a folder";
    for (const MissingFileCase& c : cases)
    {
        if (c.needsSdl && !SPINDLE_WITH_SDL2) continue;
        // Benchmarks are left out of a build with SPINDLE_BENCH=OFF; the programs every build has are
        // required by the test above.
        if (!fs::exists(fs::path(SPINDLE_BIN_DIR) / c.program)) continue;
        std::string args = c.args;
        for (std::size_t at = args.find("MISSING"); at != std::string::npos; at = args.find("MISSING"))
            args.replace(at, 7, "'" + missing + "'");
        SCOPED_TRACE(std::string(c.program) + " " + args);
        const Outcome run = Run(c.program, args);
        EXPECT_TRUE(run.exitCode == 1 || run.exitCode == 2) << run.exitCode;
        EXPECT_NE(run.err.find("no-such"), std::string::npos) << run.err;
    }
    EXPECT_TRUE(WorkFolderIsEmpty());
}

TEST_F(ProgramConventions, GameUsageErrorsExitWithTwoAndNameTheMistake)
{
    const struct
    {
        const char* args;
        const char* named;
    } cases[] = {
        {"--headless --song abc", "abc"},
        {"--headless --song 1x", "1x"},
        {"--frames -3", "-3"},
        {"--data-dir --headless", "--data-dir"},
        {"--headless --frames=", "--frames"},
        {"--headless extra", "extra"},
        {"--headless=yes", "--headless"},
        {"--headless --ads fill=2", "fill=2"},
        {"--ads latency=soon", "latency=soon"},
        {"--ads colour=3", "colour=3"},
        {"--ads banner=left", "banner=left"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.args);
        const Outcome run = Run("spindle-rush", c.args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.err.find(c.named), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("spindle-rush --help"), std::string::npos) << run.err;
    }
    EXPECT_TRUE(WorkFolderIsEmpty());
}

// A folder where a file belongs, a device, or an address libcurl cannot read is caught before anything runs.
TEST_F(ProgramConventions, AFolderForAFileOrAMalformedAddressIsAUsageErrorNamingTheOption)
{
    const struct
    {
        const char* program;
        std::string args;
        const char* named;
        bool needsSdl = false;
    } cases[] = {
        {"spindle-rush", "--headless --frames 1 --input '" + temp.Path() + "'", "--input"},
        {"spindle-rush", "--headless --song 1 --input '" + temp.Path() + "'", "--input"},
        {"spindle-rush", "--headless --frames 1 --settings '" + temp.Path() + "'", "--settings"},
        {"spindle-rush", "--headless --frames 1 --settings /dev/zero", "--settings"},
        {"spindle-rush", "--headless --frames 1 --server 'http://[::1'", "--server"},
        {"spindle-rush", "--headless --frames 1 --server 'https://exa mple.org/'", "--server"},
        {"spindle-ui-sample", "--headless --frames 1 --input '" + temp.Path() + "'", "--input", true},
    };
    for (const auto& c : cases)
    {
        if (c.needsSdl && !SPINDLE_WITH_SDL2) continue;
        SCOPED_TRACE(std::string(c.program) + " " + c.args);
        const Outcome run = Run(c.program, c.args);
        EXPECT_EQ(run.exitCode, 2) << run.err;
        EXPECT_NE(run.err.find(c.named), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(std::string(c.program) + " --help"), std::string::npos) << run.err;
    }
    EXPECT_FALSE(fs::exists(temp / "data")) << "a usage error touched the data folder";
}

// A game that cannot open its window stops before it makes anything: no data folder, store, lock,
// screenshots folder or log.
TEST_F(ProgramConventions, WithoutADisplayTheGameTouchesNothing)
{
    for (const std::string& args : {std::string(), "--frames 5 --data-dir '" + (temp / "mine") + "'"})
    {
        SCOPED_TRACE(args);
        const Outcome run = Run("spindle-rush", args);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.err.find(SPINDLE_WITH_SDL2 ? "no display" : "no window"), std::string::npos) << run.err;
        EXPECT_FALSE(fs::exists(temp / "data")) << "the default data folder was made";
        EXPECT_FALSE(fs::exists(temp / "state")) << "the log folder was made";
        EXPECT_FALSE(fs::exists(temp / "mine")) << "the chosen data folder was made";
    }
    EXPECT_TRUE(WorkFolderIsEmpty());
}

// A picture that was asked for and could not be written fails the run and names the path, also in the
// probes, which measure first and silence the game's log while they do.
TEST_F(ProgramConventions, AScreenshotThatCannotBeWrittenFailsTheRunAndNamesIt)
{
    if (!SPINDLE_WITH_SDL2) GTEST_SKIP() << "no window programs without SDL";
    const std::string unwritable = "'" + (temp / "no-such/shot.png") + "'";
    std::ofstream(temp / "no-such") << "a file, not a folder";
    const struct
    {
        const char* program;
        std::string args;
    } cases[] = {
        {"spindle-rush", "--frames 5 --screenshot " + unwritable},
        {"spindle-view", "--frames 5 --screenshot " + unwritable},
        {"spindle-ui-sample", "--frames 5 --screenshot " + unwritable},
        {"spindle-actors", "--frames 5 --screenshot " + unwritable},
        {"spindle-scene-shot", "--frames 5 --out " + unwritable},
        {"engine_render_frame_probe", "10 0.25 " + unwritable},
        // The picture is taken at frame 200, after the 120 frames of warming up.
        {"game_scene_frame_probe", "winter 100 " + unwritable},
    };
    for (const auto& c : cases)
    {
        // Benchmarks are left out of a build with SPINDLE_BENCH=OFF.
        if (!fs::exists(fs::path(SPINDLE_BIN_DIR) / c.program)) continue;
        SCOPED_TRACE(std::string(c.program) + " " + c.args);
        const Outcome run = RunOffscreen(c.program, c.args);
        EXPECT_EQ(run.exitCode, 1) << run.err;
        EXPECT_NE(run.err.find("no-such/shot.png"), std::string::npos) << run.err;
    }
    EXPECT_TRUE(WorkFolderIsEmpty());
}

// A folder the player names must be usable; the game never carries on with its progress in memory only.
TEST_F(ProgramConventions, AnUnusableDataOrAssetsFolderIsAUsageErrorWithThePathAndTheReason)
{
    const std::string file = temp / "a-file";
    std::ofstream(file) << "not a folder";
    const struct
    {
        std::string args;
        const char* reason;
    } cases[] = {
        {"--headless --frames 1 --data-dir '" + file + "'", "not a folder"},
        {"--headless --frames 1 --data-dir '" + file + "/below'", "cannot be made"},
        {"--headless --song 1 --assets '" + temp.Path() + "'", "no songs/catalogue.json"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.args);
        const Outcome run = Run("spindle-rush", c.args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.err.find(temp.Path()), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
    }
}

} // namespace
