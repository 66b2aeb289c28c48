// The game's own command line: `spindle-rush --screenshot FILE [--frames N]`, and the message when there
// is no display. Runs the real executable.
#include <SDL.h>
#include <SDL_image.h>
#include <array>
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
// The exit code stays -1 when no pipe could be opened or the process did not exit normally, which
// no real exit status can equal.
struct Result
{
    int exitCode = -1;
    std::string output;
};

/// Runs a shell command line, stderr folded into the output.
Result RunCommand(const std::string& command)
{
    Result r;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr) return r;
    std::array<char, 512> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe) != nullptr) r.output += buffer.data();
    // Reading to the end comes first, so the command is never held up by a full pipe. pclose then
    // waits for it and gives a wait status, not the exit code: on Linux an exit with 1 arrives as
    // 256.
    const int status = pclose(pipe);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

class SpindleRushCommand : public ::testing::Test
{
protected:
    // Has to be declared before game, whose initialiser uses it.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("spindle-rush-command-" + std::to_string(::getpid()));
    std::string game = std::string(SPINDLE_RUSH_EXE) + " --data-dir " + (folder / "data").string();

    void SetUp() override { std::filesystem::create_directories(folder); }
    void TearDown() override { std::filesystem::remove_all(folder); }
};
} // namespace

TEST_F(SpindleRushCommand, ScreenshotRunsTheFramesWritesAPictureAndExits)
{
    const std::string png = (folder / "shot.png").string();
    // Variables written in front of the command reach only the child, so the test's own
    // environment is unchanged.
    const Result r =
        RunCommand("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " + game + " --screenshot " + png + " --frames 5");
    EXPECT_EQ(r.exitCode, 0) << r.output;
    SDL_Surface* image = IMG_Load(png.c_str());
    ASSERT_NE(image, nullptr) << r.output;
    EXPECT_EQ(image->w, 540);
    EXPECT_EQ(image->h, 960);
    SDL_FreeSurface(image);
}

TEST_F(SpindleRushCommand, UnwritableScreenshotFailsWithAMessage)
{
    // SetUp makes only the outer folder, so the file cannot be created.
    const Result r = RunCommand("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " + game + " --screenshot " +
                                (folder / "no-such-folder" / "shot.png").string() + " --frames 2");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.output.find("no screenshot was written"), std::string::npos) << r.output;
}

TEST_F(SpindleRushCommand, NoDisplayExitsWithOneLineThatSaysWhatToDo)
{
    // Unsetting the variables for the child gives the same result on a desktop that has a display.
    const Result r = RunCommand("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + game + " --frames 1");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.output.find("--headless"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("xvfb-run"), std::string::npos) << r.output;
    // And --screenshot refuses --headless at once.
    EXPECT_EQ(RunCommand(game + " --headless --screenshot x.png").exitCode, 2);
}
