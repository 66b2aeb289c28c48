// The upright game in landscape windows: the menu and the play scene whole in the middle, the page's
// backdrop beside the menu and the world beside the road, and a click in the window landing on the button
// under it.
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/SnowGamePlayManager.h"
#include "screens/menu/MainMenu.h"
#include "screens/menu/SongInfoUIElement.h"
#include "screens/menu/UISetting.h"
#include "screens/play/UIGameComplete.h"
#include "screens/scene/Scenes.h"
#include "screens/shared/UILoading.h"
#include "tests/screens/GameScreenshotTest.h"

#include <algorithm>
#include <string>

using spindle_test::Greenish;
using spindle_test::Light;
using spindle_test::Orangeish;
using spindle_test::Pixel;

namespace
{
struct Window
{
    int width;
    int height;
};

class LandscapeScreenshotTest : public spindle_test::GameScreenshotTest, public ::testing::WithParamInterface<Window>
{
protected:
    LandscapeScreenshotTest()
        : GameScreenshotTest(
              {.title = "test", .width = GetParam().width, .height = GetParam().height, .maxAspect = 540.0f / 960.0f})
    {
    }
    std::string Name(const std::string& what) const
    {
        return what + "-" + std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height) + ".png";
    }
    static bool Bluish(Pixel p) { return p.b > p.r + 30; }
    static bool Dark(Pixel p) { return p.r + p.g + p.b < 120; }
    /// The dark blue of the plates, darker than the sky behind them.
    static bool Plate(Pixel p) { return Bluish(p) && p.r + p.g + p.b < 450; }
    static bool Close(Pixel a, Pixel b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 40; }

    /// The whole menu: the top bar's three widgets, the disc's button and the first song's row.
    void ExpectWholeMenu(const SDL_Surface* shot)
    {
        auto [sx, sy] = FromReference(461.0f, 866.0f);
        const Pixel cog = At(shot, sx, sy);
        EXPECT_TRUE(Bluish(cog) && cog.r + cog.g + cog.b < 200) << "the settings button's cog, in dark ink";
        auto [bx, by] = FromReference(290.0f, 812.0f);
        EXPECT_TRUE(Orangeish(At(shot, bx, by))) << "the background button";
        auto [gx, gy] = FromReference(-200.0f, 820.0f);
        EXPECT_TRUE(Plate(At(shot, gx, gy))) << "the gem balance's plate";
        auto [dx, dy] = FromReference(0.0f, 520.0f);
        EXPECT_TRUE(Greenish(At(shot, dx, dy))) << "the disc's play button";
        auto [px, py] = FromReference(420.0f, 70.0f);
        EXPECT_TRUE(Greenish(At(shot, px, py))) << "the first song's play button";
    }
    /// How much the brightness varies along a row of the left bar, `num` / `den` of the way down.
    int LeftBarSpread(const SDL_Surface* shot, int num, int den) const
    {
        const engine::Pillarbox& box = backend.video().pillarbox();
        int low = 765, high = 0;
        for (int x = 0; x < box.x; x += 2)
        {
            const Pixel p = At(shot, x, box.height * num / den);
            low = std::min(low, p.r + p.g + p.b);
            high = std::max(high, p.r + p.g + p.b);
        }
        return high - low;
    }
    /// Beside the area the backdrop's edge goes on: a bar's pixel next to the area matches the area's edge.
    void ExpectBarsContinueTheArea(const SDL_Surface* shot)
    {
        const engine::Pillarbox& box = backend.video().pillarbox();
        ASSERT_TRUE(box.hasBars());
        for (const int y : {box.height / 8, box.height / 2, box.height * 7 / 8})
        {
            EXPECT_TRUE(Close(At(shot, box.x - 2, y), At(shot, box.x + 1, y))) << "left, row " << y;
            EXPECT_TRUE(Close(At(shot, box.x + box.width + 1, y), At(shot, box.x + box.width - 2, y)))
                << "right, row " << y;
            EXPECT_FALSE(Dark(At(shot, 2, y))) << "the far left, row " << y;
        }
    }
};
} // namespace

TEST_P(LandscapeScreenshotTest, MenuAndPlaySceneShowWholeWithTheirColoursBeside)
{
    ASSERT_TRUE(started);
    Scenes::StartAtMenu();
    Frames(30);
    MainMenu* menu = ScreenPage::GetMenu<MainMenu>();
    ASSERT_NE(menu, nullptr);
    auto shot = Shoot(Name("menu"));
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->w, GetParam().width);
    ExpectWholeMenu(shot.get());
    ExpectBarsContinueTheArea(shot.get());
    EXPECT_GT(LeftBarSpread(shot.get(), 3, 5), 60) << "the backdrop's trees go on beside the menu, not a flat band";

    // A click on the settings button in the window opens the settings page; a click in a bar opens nothing.
    const auto [sx, sy] = FromReference(440.0f, 866.0f);
    ClickAt(2, sy);
    Frames(20);
    UISetting* settings = ScreenPage::GetMenu<UISetting>();
    ASSERT_NE(settings, nullptr);
    EXPECT_FALSE(settings->IsShown());
    ClickAt(sx, sy);
    Frames(30);
    EXPECT_TRUE(settings->IsShown());
    auto page = Shoot(Name("settings"));
    ASSERT_TRUE(page);
    const Pixel dimmedBar = At(page.get(), 2, backend.video().pillarbox().height / 8);
    const Pixel brightBar = At(shot.get(), 2, backend.video().pillarbox().height / 8);
    EXPECT_LT(dimmedBar.r + dimmedBar.g + dimmedBar.b, brightBar.r + brightBar.g + brightBar.b - 60)
        << "the page's dark panel reaches the bars";
    settings->Enable(false);
    Frames(20);

    menu->GetSongInfoUIElement(1)->PlayGame();
    ASSERT_TRUE(RunUntil([] {
        const UILoading* loading = ScreenPage::GetMenu<UILoading>();
        return engine::SceneManager::GetActiveScene()->name() == "GamePlay" && SnowGamePlayManager::Instance() &&
               loading && !loading->IsShown();
    }));
    Frames(60); // the loading page fades out
    auto play = Shoot(Name("play"));
    ASSERT_TRUE(play);
    auto [rx, ry] = FromReference(440.0f, 830.0f);
    EXPECT_TRUE(Light(At(play.get(), rx, ry))) << "the HUD's restart button at the top right";
    auto [cx, cy] = FromReference(0.0f, 830.0f);
    EXPECT_TRUE(Plate(At(play.get(), cx, cy))) << "the score plate at the top";
    // The bars carry the season's sky: its top colour above, the horizon's below.
    EXPECT_TRUE(Bluish(At(play.get(), 2, 2)));
    EXPECT_TRUE(Light(At(play.get(), 2, GetParam().height - 3)));
    // Below the horizon the camera's wider view shows the world beside the road: the shore, the sand and
    // its stripes, not one colour a row.
    EXPECT_GT(LeftBarSpread(play.get(), 3, 5), 60) << "a flat band beside the road";

    // The result page's sunburst fades out by itself past the area's edge, not cut off at it.
    ScreenPage::GetMenu<UIGameComplete>()->Enable(true);
    Frames(90);
    auto result = Shoot(Name("result"));
    ASSERT_TRUE(result);
    const engine::Pillarbox& box = backend.video().pillarbox();
    const int raysY = FromReference(0.0f, 520.0f + 300.0f).second;
    for (const int y : {raysY - 40, raysY, raysY + 40})
    {
        EXPECT_TRUE(Close(At(result.get(), box.x - 2, y), At(result.get(), box.x + 1, y))) << "left, row " << y;
        EXPECT_TRUE(Close(At(result.get(), box.x + box.width + 1, y), At(result.get(), box.x + box.width - 2, y)))
            << "right, row " << y;
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, LandscapeScreenshotTest, ::testing::Values(Window{900, 700}, Window{1920, 1080}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });
