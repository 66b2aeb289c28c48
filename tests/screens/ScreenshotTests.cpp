#include "ads/AdHelper.h"
#include "ads/AdsHandle.h"
#include "engine/backends/sdl2/video/SdlBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/ScrollRect.h"
#include "engine/web/WebRequest.h"
#include "foundation/PlatformLog.h"
#include "game/SnowGamePlayManager.h"
#include "screens/MainMenu.h"
#include "screens/Scenes.h"
#include "screens/SongInfoUIElement.h"
#include "screens/UIGameComplete.h"
#include "screens/UILoading.h"
#include "screens/UIRevive.h"
#include "screens/UISelectBG.h"
#include "screens/UISetting.h"
#include "tests/engine/storage/TempFolder.h"
#include "tests/support/ProcessStateGuard.h"

#include <SDL_image.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace
{
struct Pixel
{
    int r, g, b;
};

/// The game in a 540 x 960 window on SDL's offscreen driver; pictures are read back and checked where
/// the pages put their widgets. With SPINDLE_SHOTS set, the pictures are also copied into that folder.
class ScreenshotTest : public ::testing::Test
{
protected:
    ScreenshotTest()
    {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        engine::DataFolder::Set(temp / "data");
        engine::PlayerPrefs::Open(engine::DataFolder::Get());
        PlatformLog::SetEchoToStandardError(false);
        std::string error;
        started = engine.Start(error);
        EXPECT_TRUE(started) << error;
    }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            engine::WebRequest::WaitForWorker(std::chrono::milliseconds(1));
            engine.RunFrame();
        }
    }
    bool RunUntil(const std::function<bool()>& done, int limit = 3000)
    {
        for (int i = 0; i < limit && !done(); ++i) Frames(1);
        return done();
    }

    /// The next frame as a picture.
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> Shoot(const std::string& name)
    {
        const std::string path = temp / name;
        backend.renderer().ScheduleScreenshot(path, engine::Time::frameCount() + 2);
        Frames(3);
        if (const char* keep = std::getenv("SPINDLE_SHOTS"))
            std::filesystem::copy_file(path, std::filesystem::path(keep) / name,
                                       std::filesystem::copy_options::overwrite_existing);
        SDL_Surface* loaded = IMG_Load(path.c_str());
        SDL_Surface* rgba = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
        if (loaded) SDL_FreeSurface(loaded);
        return {rgba, SDL_FreeSurface};
    }
    static Pixel At(const SDL_Surface* image, int x, int y)
    {
        const auto* p = static_cast<const std::uint8_t*>(image->pixels) + y * image->pitch + x * 4;
        return {p[0], p[1], p[2]};
    }
    /// Where a point of the 1080 x 1920 reference lands in the 540 x 960 picture (from the top-left).
    static std::pair<int, int> FromReference(float x, float y)
    {
        return {static_cast<int>(270 + x / 2), static_cast<int>(480 - y / 2)};
    }

    TempFolder temp;
    ProcessStateGuard state;
    engine::sdl2::SdlBackend backend;
    engine::Engine engine{backend, {.title = "test", .width = 540, .height = 960}};
    bool started = false;
};

bool Greenish(Pixel p)
{
    return p.g > p.r + 30 && p.g > p.b + 30;
}
bool Orangeish(Pixel p)
{
    return p.r > 200 && p.g > 90 && p.b < 110;
}
bool Light(Pixel p)
{
    return p.r > 200 && p.g > 200 && p.b > 180;
}
} // namespace

TEST_F(ScreenshotTest, MenuSongListSettingsAndResult)
{
    ASSERT_TRUE(started);
    Scenes::StartAtMenu();
    Frames(30);
    MainMenu* menu = ScreenPage::GetMenu<MainMenu>();
    ASSERT_NE(menu, nullptr);

    auto shot = Shoot("menu.png");
    ASSERT_TRUE(shot);
    // The first row's play button is green, the third song's gem price orange, the rows' bars light.
    const float firstRow = -380.0f + 560.0f - 100.0f - 10.0f; // list top, first row's centre
    auto [px, py] = FromReference(345.0f + 75.0f, firstRow);
    EXPECT_TRUE(Greenish(At(shot.get(), px, py)));
    auto [gx, gy] = FromReference(345.0f, firstRow - 2 * 218.0f - 30.0f);
    EXPECT_TRUE(Orangeish(At(shot.get(), gx, gy)));
    auto [bx, by] = FromReference(150.0f, firstRow - 60.0f);
    EXPECT_TRUE(Light(At(shot.get(), bx, by)));

    // The song list scrolled to its end shows the last songs.
    menu->m_scrollRect->SetVerticalNormalizedPosition(0.0f);
    Frames(10);
    auto list = Shoot("song-list.png");
    ASSERT_TRUE(list);
    EXPECT_NE(At(list.get(), px, py).g, At(shot.get(), px, py).g);

    menu->Click("ButtonSetting");
    Frames(30);
    auto settings = Shoot("settings.png");
    ASSERT_TRUE(settings);
    auto [cx, cy] = FromReference(0.0f, -300.0f);
    EXPECT_TRUE(Light(At(settings.get(), cx, cy))) << "the settings panel";
    ScreenPage::GetMenu<UISetting>()->Enable(false);
    Frames(20);

    menu->Click("ButtonBGSelected");
    Frames(60);
    auto backgrounds = Shoot("backgrounds.png");
    ASSERT_TRUE(backgrounds);
    auto [tx, ty] = FromReference(330.0f, -700.0f);
    EXPECT_TRUE(Light(At(backgrounds.get(), tx, ty))) << "the background page's panel";
    ScreenPage::GetMenu<UISelectBG>()->Enable(false);
    Frames(40);

    // Play the first song and show its result.
    menu->GetSongInfoUIElement(1)->PlayGame();
    ASSERT_TRUE(RunUntil([] {
        const UILoading* loading = ScreenPage::GetMenu<UILoading>();
        return engine::SceneManager::GetActiveScene()->name() == "GamePlay" && SnowGamePlayManager::Instance() &&
               loading && !loading->IsShown();
    }));
    auto playing = Shoot("play.png");
    ASSERT_TRUE(playing);
    ScreenPage::GetMenu<UIRevive>()->Enable(true);
    Frames(60);
    auto revive = Shoot("revive.png");
    ASSERT_TRUE(revive);
    auto [rx, ry] = FromReference(230.0f, -400.0f);
    EXPECT_TRUE(Greenish(At(revive.get(), rx, ry))) << "the revive button";
    ScreenPage::GetMenu<UIRevive>()->Enable(false);
    Frames(30);

    SnowGamePlayManager::Instance()->m_score = 1234;
    SnowGamePlayManager::Instance()->m_starRate = 3;
    ScreenPage::GetMenu<UIGameComplete>()->Enable(true);
    Frames(120);
    auto result = Shoot("result.png");
    ASSERT_TRUE(result);
    auto [sx, sy] = FromReference(0.0f, 380.0f + 120.0f);
    const Pixel star = At(result.get(), sx, sy);
    EXPECT_TRUE(star.r > 200 && star.g > 150 && star.b < 120)
        << "the middle star is gold: " << star.r << " " << star.g << " " << star.b;

    // The local network's interstitial over the page.
    Nuvari::Utils::AdHelper::Instance()->Initialize("", nullptr);
    Frames(150); // its first interstitial loads
    AdsHandle::Instance()->OnClickIntertitialAds();
    Frames(20);
    auto ad = Shoot("ad.png");
    ASSERT_TRUE(ad);
    auto [ax, ay] = FromReference(-280.0f, 560.0f);
    EXPECT_TRUE(Light(At(ad.get(), ax, ay))) << "the frame around the advertisement's picture";
    auto [actionX, actionY] = FromReference(0.0f, -430.0f);
    EXPECT_TRUE(Greenish(At(ad.get(), actionX, actionY))) << "the call to action";
}
