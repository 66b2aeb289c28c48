// The UI sample in a real window on SDL's offscreen driver (it renders like Xvfb, no X server needed):
// the song list page alone, and with the quit question open over it.
#include <SDL.h>
#include <SDL_image.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace
{
struct Pixel
{
    int r = 0, g = 0, b = 0;
    int luminance() const { return (r * 3 + g * 6 + b) / 10; }
};

class Picture
{
public:
    explicit Picture(const std::string& path) : m_surface(IMG_Load(path.c_str())) {}
    ~Picture()
    {
        if (m_surface) SDL_FreeSurface(m_surface);
    }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    bool ok() const { return m_surface != nullptr; }
    int width() const { return m_surface->w; }
    int height() const { return m_surface->h; }
    /// x from the left, y from the top.
    Pixel At(int x, int y) const
    {
        const auto* row = static_cast<const Uint8*>(m_surface->pixels) + y * m_surface->pitch;
        const int bytes = m_surface->format->BytesPerPixel;
        Uint32 value = 0;
        for (int i = 0; i < bytes; ++i) value |= static_cast<Uint32>(row[x * bytes + i]) << (8 * i);
        Uint8 r = 0, g = 0, b = 0;
        SDL_GetRGB(value, m_surface->format, &r, &g, &b);
        return {r, g, b};
    }

private:
    SDL_Surface* m_surface;
};

class SampleScreenshot : public ::testing::Test
{
protected:
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("spindle-ui-sample-" + std::to_string(::getpid()));
    void SetUp() override { std::filesystem::create_directories(folder); }
    void TearDown() override { std::filesystem::remove_all(folder); }

    /// Runs the sample to a screenshot, on the offscreen driver or in a real X window under Xvfb.
    std::string Shoot(const std::string& name, const std::string& options, bool xvfb = false)
    {
        const std::string png = (folder / name).string();
        // Display numbers start from one of our own, so parallel test programs rarely race for one.
        const std::string xvfbRun =
            "xvfb-run -a -n " + std::to_string(100 + ::getpid() % 800) + " env SDL_VIDEODRIVER=x11 ";
        const std::string driver = xvfb ? xvfbRun : "SDL_VIDEODRIVER=offscreen ";
        const std::string command = driver + SAMPLE_EXE + " " + options + " --screenshot " + png + " > /dev/null 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        return png;
    }
};
} // namespace

TEST_F(SampleScreenshot, MessageBoxDimsThePageAndShowsItsPanel)
{
    const Picture menu(Shoot("menu.png", ""));
    const Picture box(Shoot("box.png", "--message"));
    ASSERT_TRUE(menu.ok());
    ASSERT_TRUE(box.ok());
    EXPECT_EQ(box.width(), 540);
    EXPECT_EQ(box.height(), 960);

    // The wallpaper in the corner, under the dark panel at 90 %.
    const Pixel cornerMenu = menu.At(20, 940);
    const Pixel cornerBox = box.At(20, 940);
    EXPECT_GT(cornerMenu.luminance(), 30);
    EXPECT_LT(cornerBox.luminance() * 4, cornerMenu.luminance());

    // A play button of the list is green alone and hidden by the box's cream panel with it open.
    const Pixel play = menu.At(400, 460);
    EXPECT_GT(play.g, play.r + 40);
    const Pixel panel = box.At(400, 460);
    EXPECT_GT(panel.luminance(), 220);
    EXPECT_LT(std::abs(panel.r - panel.g), 30);

    // The "YES" button sits on the panel, green.
    const Pixel yes = box.At(215, 512);
    EXPECT_GT(yes.g, yes.r + 40);
}

TEST_F(SampleScreenshot, UnderXvfbTheMessageBoxLooksTheSame)
{
    if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    const Picture offscreen(Shoot("offscreen.png", "--message"));
    const Picture x11(Shoot("x11.png", "--message", true));
    ASSERT_TRUE(offscreen.ok());
    ASSERT_TRUE(x11.ok());
    ASSERT_EQ(x11.width(), offscreen.width());
    ASSERT_EQ(x11.height(), offscreen.height());
    // The same frame of the same fade: only edges may differ between the two GL paths.
    int differing = 0;
    for (int y = 0; y < x11.height(); y += 8)
        for (int x = 0; x < x11.width(); x += 8)
            if (std::abs(x11.At(x, y).luminance() - offscreen.At(x, y).luminance()) > 24) ++differing;
    EXPECT_LT(differing, (x11.width() / 8) * (x11.height() / 8) / 50);
}

TEST_F(SampleScreenshot, HeadlessScriptAnswersTheQuitQuestionByTappingItsButtons)
{
    // A 540 x 960 screen shows the 1080 x 1920 design at half size: "QUIT" is at (385, 80), and the
    // box's "YES" at (270, 435), in pixels from the bottom-left corner.
    const std::string script = (folder / "quit.txt").string();
    std::FILE* file = std::fopen(script.c_str(), "w");
    ASSERT_NE(file, nullptr);
    std::fputs("1.0 down 385 80\n1.05 up 385 80\n2.0 down 270 435\n2.05 up 270 435\n", file);
    std::fclose(file);
    const std::string out = (folder / "out.txt").string();
    const std::string command =
        std::string(SAMPLE_EXE) + " --headless --frames 600 --input " + script + " > " + out + " 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::FILE* result = std::fopen(out.c_str(), "r");
    ASSERT_NE(result, nullptr);
    unsigned long long frames = 0;
    EXPECT_EQ(std::fscanf(result, "frames: %llu", &frames), 1);
    std::fclose(result);
    EXPECT_GT(frames, 120u); // not before the second tap
    EXPECT_LT(frames, 130u);
}
