#include "ads/AdHelper.h"
#include "ads/AdsHandle.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/ScrollRect.h"
#include "game/SnowGamePlayManager.h"
#include "screens/MainMenu.h"
#include "screens/Scenes.h"
#include "screens/SongInfoUIElement.h"
#include "screens/UICalibration.h"
#include "screens/UIGameComplete.h"
#include "screens/UILoading.h"
#include "screens/UIPause.h"
#include "screens/UIRevive.h"
#include "screens/UISelectBG.h"
#include "screens/UISetting.h"
#include "screens/UISettingMore.h"
#include "tests/screens/GameScreenshotTest.h"

using spindle_test::Greenish;
using spindle_test::Light;
using spindle_test::Orangeish;
using spindle_test::Pixel;
using ScreenshotTest = spindle_test::GameScreenshotTest;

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

    // The second settings page and its calibration page.
    ScreenPage::GetMenu<UISetting>()->Click("ButtonMore");
    Frames(30);
    auto more = Shoot("settings-more.png");
    ASSERT_TRUE(more);
    auto [kx, ky] = FromReference(-360.0f, -560.0f);
    EXPECT_TRUE(Light(At(more.get(), kx, ky))) << "the keys' panel";
    auto [vx, vy] = FromReference(50.0f, 470.0f);
    const Pixel minus = At(more.get(), vx - 20, vy);
    EXPECT_TRUE(minus.b > minus.r + 40) << "the music volume's minus button is blue";
    ScreenPage::GetMenu<UISettingMore>()->Click("ButtonCalibrate");
    Frames(30);
    auto calibration = Shoot("calibration.png");
    ASSERT_TRUE(calibration);
    auto [qx, qy] = FromReference(-200.0f, -160.0f);
    EXPECT_TRUE(Greenish(At(calibration.get(), qx, qy))) << "the calibration's start button";
    ScreenPage::GetMenu<UICalibration>()->Enable(false);
    ScreenPage::GetMenu<UISettingMore>()->Enable(false);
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
    ScreenPage::GetMenu<UIPause>()->Enable(true);
    Frames(40);
    auto paused = Shoot("pause.png");
    ASSERT_TRUE(paused);
    auto [ux, uy] = FromReference(-200.0f, 180.0f);
    EXPECT_TRUE(Greenish(At(paused.get(), ux, uy))) << "the pause page's Resume button";
    ScreenPage::GetMenu<UIPause>()->Enable(false);
    Frames(30);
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
