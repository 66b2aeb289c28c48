#include "ads/AdHelper.h"
#include "ads/AdsHandle.h"
#include "ads/network/LocalAdNetwork.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/SnowGamePlayManager.h"
#include "game/hud/UIManager.h"
#include "options/OptionsStore.h"
#include "screens/menu/MainMenu.h"
#include "screens/menu/ReplaysEntry.h"
#include "screens/menu/SongInfoUIElement.h"
#include "screens/menu/UICalibration.h"
#include "screens/menu/UIReplays.h"
#include "screens/menu/UISelectBG.h"
#include "screens/menu/UISetting.h"
#include "screens/menu/UISettingMore.h"
#include "screens/play/ResultReplayEntry.h"
#include "screens/play/UIGameComplete.h"
#include "screens/play/UIPause.h"
#include "screens/play/UIRevive.h"
#include "screens/scene/Scenes.h"
#include "screens/shared/UILoading.h"
#include "screens/shared/UiFactory.h"
#include "songs/UserDataManager.h"
#include "tests/screens/GameScreenshotTest.h"
#include "tests/screens/ReplayFixtures.h"

#include <algorithm>
#include <cmath>

using spindle_test::ContrastRatio;
using spindle_test::Greenish;
using spindle_test::Light;
using spindle_test::Orangeish;
using spindle_test::Pixel;
using ScreenshotTest = spindle_test::GameScreenshotTest;

namespace
{
/// The play scene is loaded and its loading page has gone.
bool PlaySceneReady()
{
    const UILoading* loading = ScreenPage::GetMenu<UILoading>();
    return engine::SceneManager::GetActiveScene()->name() == "GamePlay" && SnowGamePlayManager::Instance() && loading &&
           !loading->IsShown();
}

std::string Lines(const std::vector<std::string>& lines)
{
    std::string all;
    for (const std::string& line : lines) all += line + "\n";
    return all;
}

/// Whether the widget's centre lies outside the mask of a scroll list or title box around it.
bool MaskedAway(engine::ui::Graphic& g)
{
    // Corners 0 and 2 are opposite ones, lower left and upper right, so their mean is the centre.
    // A widget cut by a mask still counts as shown while its centre is inside.
    const auto corners = g.rectTransform().GetWorldCorners();
    const float x = (corners[0].x + corners[2].x) / 2.0f, y = (corners[0].y + corners[2].y) / 2.0f;
    // The walk starts at the parent and goes on past the first mask found, because lists and boxes
    // can nest and being outside one of them is enough to hide the widget.
    for (engine::GameObject* up = g.gameObject()->GetParent(); up; up = up->GetParent())
        if (up->GetComponent<engine::ui::RectMask2D>())
        {
            const auto mask = up->GetComponent<engine::ui::RectTransform>()->GetWorldCorners();
            if (x < mask[0].x || x > mask[2].x || y < mask[0].y || y > mask[2].y) return true;
        }
    return false;
}

/// What a page shows to read: its texts and its icons (the glyphs for tinting named "Icon"; pictures
/// in colours of their own, such as gems, are left out).
std::vector<engine::ui::Graphic*> Readables(engine::GameObject* page)
{
    std::vector<engine::ui::Graphic*> graphics, found;
    page->GetComponentsInChildren<engine::ui::Graphic>(graphics);
    for (engine::ui::Graphic* g : graphics)
    {
        // Hidden, masked or mostly transparent graphics would change few or no pixels when
        // switched off and so be reported as unreadable; they are dropped here.
        if (!g->enabled() || !g->gameObject()->activeInHierarchy() || g->color().a < 0.5f || MaskedAway(*g)) continue;
        const auto* text = dynamic_cast<engine::ui::Text*>(g);
        const auto* image = dynamic_cast<engine::ui::Image*>(g);
        const bool glyph = image && g->gameObject()->name() == "Icon" && image->sprite() && image->sprite()->tintable();
        if ((text && !text->text().empty()) || glyph) found.push_back(g);
    }
    return found;
}

/// Screenshots of whole pages, read for the contrast of what they show.
class ContrastTest : public ScreenshotTest
{
protected:
    /// The page's texts and icons that read at less than 4.5:1 against what lies under them, each with
    /// its ratio. The page is shot twice, with and without them: the pixels that change most are the
    /// ink, and the same pixels of the second picture its background.
    std::vector<std::string> ContrastFaults(engine::GameObject* page, const std::string& name)
    {
        // The list is made once, before anything is switched off: Readables skips disabled
        // graphics, so a second call between the shots would find none of these.
        const std::vector<engine::ui::Graphic*> readables = Readables(page);
        auto with = Shoot(name + "-ink.png");
        for (engine::ui::Graphic* g : readables) g->SetEnabled(false);
        auto without = Shoot(name + "-paper.png");
        // Switched on again before the pictures are checked, so a failed shot does not leave the
        // page blank. Each graphic in the list was enabled when it was collected, so plain true
        // restores it.
        for (engine::ui::Graphic* g : readables) g->SetEnabled(true);
        if (!with || !without) return {"no picture"};
        std::vector<std::string> faults;
        for (engine::ui::Graphic* g : readables)
        {
            const auto corners = g->rectTransform().GetWorldCorners();
            const int x0 = std::max(0, static_cast<int>(corners[0].x));
            const int x1 = std::min(with->w, static_cast<int>(corners[2].x));
            // World y grows upwards and picture rows grow downwards, so the top corner gives the
            // first row: in a picture 1280 high, corners at y 1200 and 1240 become rows 40 to 80.
            // The clamps keep the pixel reads inside the picture.
            const int y0 = std::max(0, with->h - static_cast<int>(corners[2].y));
            const int y1 = std::min(with->h, with->h - static_cast<int>(corners[0].y));
            // The largest change within the rectangle sets the scale for this widget. With a
            // largest change of 400, pixels that change by 200 or more count as ink, which leaves
            // out the blended edges of the letters and the untouched background between them.
            int most = 0;
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x)
                    most = std::max(most, Difference(At(with.get(), x, y), At(without.get(), x, y)));
            std::vector<Pixel> ink, paper;
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x)
                    if (most > 0 && 2 * Difference(At(with.get(), x, y), At(without.get(), x, y)) >= most)
                    {
                        ink.push_back(At(with.get(), x, y));
                        paper.push_back(At(without.get(), x, y));
                    }
            // Ink that changes nothing is invisible; a widget outside the picture or masked away has no pixels.
            const bool inside = x0 < x1 && y0 < y1;
            // No ink means that switching the widget off changed nothing; the ratio 1.0 then
            // reports it as a fault if its rectangle is in the picture. The test also keeps Median
            // from being called with no pixels.
            const double ratio = ink.empty() ? 1.0 : ContrastRatio(Median(ink), Median(paper));
            if (inside && ratio < 4.5)
                faults.push_back(name + ": " + g->gameObject()->GetParent()->name() + "/" + g->gameObject()->name() +
                                 " " + std::to_string(ratio));
        }
        return faults;
    }
    // Sum of the channel differences, from 0 to 765; it only ranks pixels, and the contrast itself
    // comes from luminance.
    static int Difference(const Pixel& a, const Pixel& b)
    {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    }
    // Takes the middle value of each channel separately, so a few stray pixels cannot shift the
    // colour as they would a mean. The list must not be empty; with an even count the upper middle
    // is taken, 30 out of 10, 20, 30 and 40.
    static Pixel Median(const std::vector<Pixel>& pixels)
    {
        const auto middle = [&](int Pixel::*member) {
            std::vector<int> values;
            for (const Pixel& p : pixels) values.push_back(p.*member);
            std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2),
                             values.end());
            return values[values.size() / 2];
        };
        return {middle(&Pixel::r), middle(&Pixel::g), middle(&Pixel::b)};
    }
};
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
    auto [bx, by] = FromReference(250.0f, firstRow + 80.0f); // above the play button, clear of the row's texts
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
    auto [cx, cy] = FromReference(0.0f, -210.0f); // between the last switch and the way to more settings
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

    // Play the first song and show its result, from the top of the list where its row is shown.
    menu->m_scrollRect->SetVerticalNormalizedPosition(1.0f);
    Frames(10);
    menu->GetSongInfoUIElement(1)->PlayGame();
    ASSERT_TRUE(RunUntil(PlaySceneReady));
    auto playing = Shoot("play.png");
    ASSERT_TRUE(playing);
    // A hit with reduced flashing: a thin edge pulse, the middle of the screen untouched by it.
    Frames(60); // the loading page has faded
    auto calmShot = Shoot("play-calm.png");
    ASSERT_TRUE(calmShot);
    OptionsStore::Get().m_reducedFlashing = true;
    UIManager::Instance()->HitEff();
    // The pulse at its height, held there for the three frames the picture takes.
    const auto* pulseGroup = UIManager::Instance()->m_edgePulse->GetComponent<engine::ui::CanvasGroup>();
    ASSERT_TRUE(RunUntil([&] { return pulseGroup->alpha >= 0.8f * UIManager::EDGE_PULSE_ALPHA; }, 120));
    engine::Time::SetTimeScale(0.0f);
    auto pulse = Shoot("reduced-flash.png");
    engine::Time::SetTimeScale(1.0f);
    ASSERT_TRUE(pulse);
    const Pixel edge = At(pulse.get(), 2, 480), before = At(calmShot.get(), 2, 480);
    EXPECT_GT(edge.r - edge.b, before.r - before.b + 20) << "the edge is tinted coral";
    const Pixel inside = At(pulse.get(), 40, 480), calm = At(calmShot.get(), 40, 480);
    EXPECT_NEAR(inside.r - inside.b, calm.r - calm.b, 12) << "past the edge bar nothing flashes";
    OptionsStore::Get().m_reducedFlashing = false;
    UIManager::Instance()->HitEff();
    Frames(10);
    ASSERT_TRUE(Shoot("hit-flash.png"));
    OptionsStore::Get().m_reducedFlashing.reset();
    Frames(30);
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

TEST_F(ContrastTest, EveryPageReadsAtLeastFourAndAHalfToOne)
{
    ASSERT_TRUE(started);
    Scenes::StartAtMenu();
    MainMenu* menu = nullptr;
    ASSERT_TRUE(RunUntil([&] { return (menu = ScreenPage::GetMenu<MainMenu>()) && menu->IsShown(); }));
    // The first song previews on the summer disc; the second row's icon sits on the winter disc.
    menu->GetSongInfoUIElement(1)->PlayPreview();
    ASSERT_TRUE(RunUntil([&] { return menu->GetSongInfoUIElement(1)->IsPlaying(); }, 600));
    Frames(30);
    std::vector<std::string> faults = ContrastFaults(menu->gameObject(), "menu");
    const auto page = [&](ScreenPage* shown, const std::string& name, int frames = 60) {
        ASSERT_NE(shown, nullptr) << name;
        shown->Enable(true);
        Frames(frames); // faded in, its panel and rows in place
        for (const std::string& fault : ContrastFaults(shown->gameObject(), name)) faults.push_back(fault);
        shown->Enable(false);
        Frames(20);
    };
    page(ScreenPage::GetMenu<UISetting>(), "settings");
    // "Off" too.
    UserDataManager::Instance()->ToggleMusic();
    page(ScreenPage::GetMenu<UISetting>(), "settings-off");
    UserDataManager::Instance()->ToggleMusic();
    page(ScreenPage::GetMenu<UISettingMore>(), "settings-more");
    page(ScreenPage::GetMenu<UISelectBG>(), "backgrounds");
    page(ScreenPage::GetMenu<UILoading>(), "loading");
    // The replays page before any run is kept, and with runs and their Watch buttons.
    page(ScreenPage::GetMenu<UIReplays>(), "replays-empty");
    for (int i = 0; i < 3; ++i)
        spindle_test::KeepReplay(
            spindle_test::FixtureReplay(i + 1, "Sunny Shores", 0, 12345 * i, i + 1, 1'800'000'000));
    page(ScreenPage::GetMenu<UIReplays>(), "replays");
    // And saying why a replay cannot be watched.
    auto* replays = ScreenPage::GetMenu<UIReplays>();
    replays->Enable(true);
    Frames(60);
    replays->ShownRows().front()->watch->Press();
    Frames(2);
    for (const std::string& fault : ContrastFaults(replays->gameObject(), "replays-notice")) faults.push_back(fault);
    replays->Enable(false);
    Frames(20);

    menu->GetSongInfoUIElement(1)->PlayGame();
    ASSERT_TRUE(RunUntil(PlaySceneReady));
    page(ScreenPage::GetMenu<UIRevive>(), "revive");
    SnowGamePlayManager::Instance()->m_starRate = 2;
    // With the run just played kept, the result page offers to watch it.
    spindle_test::KeepReplay(spindle_test::FixtureReplay(1, "Sunny Shores", 0, 500, 2, 1'800'000'100));
    page(ScreenPage::GetMenu<UIGameComplete>(), "result", 150);
    EXPECT_TRUE(faults.empty()) << Lines(faults);
}

TEST_F(ScreenshotTest, AClickInAButtonsTouchMarginReachesItInTheWindow)
{
    ASSERT_TRUE(started);
    Scenes::StartAtMenu();
    Frames(30);
    UISetting* settings = ScreenPage::GetMenu<UISetting>();
    ASSERT_NE(settings, nullptr);
    const auto click = [&](float referenceY) {
        auto [x, y] = FromReference(440.0f, referenceY); // under the settings button (130 units at y 860)
        ClickAt(x, y);
    };
    // The button's lower edge is at 860 - 65 = 795. With a margin of 20, for example, the clicks
    // would land at 760, which must miss, and at 785, which must hit. The miss comes first,
    // because a hit opens the page and would spoil the check that it is still closed.
    const float bottom = 860.0f - 65.0f;
    const float margin = UiFactory::TouchMargin({130.0f, 130.0f});
    click(bottom - margin - 15.0f);
    EXPECT_FALSE(settings->IsEnabled()) << "beyond the margin";
    click(bottom - margin + 10.0f);
    EXPECT_TRUE(settings->IsEnabled()) << "within the margin, off the button's picture";
}

TEST_F(ScreenshotTest, TheBackgroundPageSlidesItsPictureInOverNoBareSkyAndKeepsThePulseOffItsPanel)
{
    ASSERT_TRUE(started);
    Scenes::StartAtMenu();
    Frames(30);
    MainMenu* menu = ScreenPage::GetMenu<MainMenu>();
    ASSERT_NE(menu, nullptr);
    // What the cameras clear to: nothing of the preview drawn there.
    const auto bare = [](const Pixel& p) {
        return std::abs(p.r - 0x31) + std::abs(p.g - 0x4D) + std::abs(p.b - 0x79) < 24;
    };
    menu->Click("ButtonBGSelected");
    std::vector<std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>> sliding;
    for (int i = 0; i < 12; ++i) sliding.push_back(Shoot("backgrounds-slide-" + std::to_string(i) + ".png"));
    Frames(60);
    auto settled = Shoot("backgrounds-settled.png");
    ASSERT_TRUE(settled);
    // The preview's band above the panel, where the menu has moved away after 0.3 s; and the panel, which
    // the frame's pulse grows past: nowhere more orange than it is once settled.
    const auto [left, top] = FromReference(-500.0f, 150.0f);
    const auto [right, bottom] = FromReference(500.0f, -900.0f);
    const auto warmth = [](const Pixel& p) { return p.r - p.b; };
    for (std::size_t i = 0; i < sliding.size(); ++i)
    {
        SCOPED_TRACE(i);
        ASSERT_TRUE(sliding[i]);
        if (i >= 7)
            for (const float x : {-450.0f, 0.0f, 450.0f})
                for (const float y : {400.0f, 650.0f, 900.0f})
                {
                    const auto [px, py] = FromReference(x, y);
                    EXPECT_FALSE(bare(At(sliding[i].get(), px, py))) << x << ", " << y;
                }
        int warmer = 0;
        // The first three (to 0.13 s in, each picture three frames of 1/60 s): the menu, with its own
        // orange buttons, still moving away under the panel as it fades in.
        for (int y = i < 3 ? bottom : top; y < bottom; y += 2)
            for (int x = left; x < right; x += 2)
                warmer += warmth(At(sliding[i].get(), x, y)) > warmth(At(settled.get(), x, y)) + 60;
        EXPECT_LT(warmer, 10) << "pixels of the panel warmed by the pulse";
    }
    for (const float x : {-450.0f, 0.0f, 450.0f})
    {
        const auto [px, py] = FromReference(x, 900.0f);
        EXPECT_FALSE(bare(At(settled.get(), px, py)));
    }
}

TEST_F(ContrastTest, TheBonusTextReadsOverTheSkyAsTheOtherTextsDo)
{
    ASSERT_TRUE(started);
    Scenes::StartAtMenu();
    Frames(30);
    ScreenPage::GetMenu<MainMenu>()->GetSongInfoUIElement(1)->PlayGame(); // summer: the lightest sky
    ASSERT_TRUE(RunUntil(PlaySceneReady));
    Frames(60);
    UIManager::Instance()->ShowText("AWESOME");
    const auto shown = [] {
        for (std::size_t i = 0; i < UIManager::Instance()->gameObject()->GetChildCount(); ++i)
            if (engine::GameObject* child = UIManager::Instance()->gameObject()->GetChild(i);
                child->name() == UIManager::BONUS_TEXT_KEY && child->activeSelf() &&
                child->GetComponent<engine::ui::Text>()->alpha() > 0.99f && child->transform().localScale().x < 1.21f)
                return child;
        return static_cast<engine::GameObject*>(nullptr);
    };
    // Shown at 2 s, at its full size from 2.25 s.
    ASSERT_TRUE(RunUntil([&] { return shown() != nullptr; }, 600));
    engine::GameObject* bonus = shown();
    // Held at its full size for the two pictures, so that both show the same text.
    engine::Time::SetTimeScale(0.0f);
    const std::vector<std::string> faults = ContrastFaults(bonus, "bonus");
    engine::Time::SetTimeScale(1.0f);
    EXPECT_TRUE(faults.empty()) << Lines(faults);
}

TEST_F(ScreenshotTest, TheTitlePlateIsOneEvenColourWhateverTheSkyBehindIt)
{
    ASSERT_TRUE(started);
    Scenes::StartAtMenu();
    Frames(60);
    auto shot = Shoot("menu-title.png");
    ASSERT_TRUE(shot);
    // Along the plate below its text and stars, where a cloud stands behind its right half.
    int low = 255, high = 0;
    for (float x = -300.0f; x <= 300.0f; x += 10.0f)
    {
        const auto [px, py] = FromReference(x, 262.0f - 62.0f);
        const Pixel p = At(shot.get(), px, py);
        low = std::min(low, p.r + p.g + p.b);
        high = std::max(high, p.r + p.g + p.b);
    }
    EXPECT_LT(high - low, 18) << "a lighter patch shows through";
}

TEST_F(ScreenshotTest, WithABannerThePlayerAndTheResultButtonsShowAboveIt)
{
    ASSERT_TRUE(started);
    const auto banner = LocalAdNetwork::SetCommandLine("banner=bottom,latency=0.1,fill-interstitial=0");
    ASSERT_TRUE(banner) << banner.ErrorText();
    Scenes::StartAtMenu();
    Nuvari::Utils::AdHelper::Instance()->Initialize("", nullptr);
    ASSERT_TRUE(RunUntil([] { return LocalAdNetwork::Instance()->IsBannerShown(); }, 600));
    Frames(10);
    ASSERT_TRUE(Shoot("banner-menu.png"));
    ScreenPage::GetMenu<MainMenu>()->GetSongInfoUIElement(1)->PlayGame();
    ASSERT_TRUE(RunUntil([] {
        const UILoading* loading = ScreenPage::GetMenu<UILoading>();
        return engine::SceneManager::GetActiveScene()->name() == "GamePlay" && SnowGamePlayManager::Instance() &&
               loading && !loading->IsShown();
    }));
    Frames(60);
    auto playing = Shoot("banner-play.png");
    ASSERT_TRUE(playing);
    // The player stands above the banner: at its feet the picture is not the banner's cream strip.
    const engine::Vector3 feet = SnowGamePlayManager::Instance()->PlayerScreenPosition();
    const float inset = static_cast<float>(engine::Screen::bottomInset());
    ASSERT_GT(feet.y, inset);
    const engine::Pillarbox& box = backend.video().pillarbox();
    const float toWindow = static_cast<float>(box.height) / static_cast<float>(engine::Screen::height());
    const Pixel atFeet = At(playing.get(), box.x + static_cast<int>(feet.x * toWindow),
                            box.height - static_cast<int>((feet.y + 10.0f) * toWindow));
    EXPECT_FALSE(atFeet.r > 240 && atFeet.g > 235 && atFeet.b > 220) << "the banner covers the player";

    SnowGamePlayManager::Instance()->m_score = 100;
    ScreenPage::GetMenu<UIGameComplete>()->Enable(true);
    Frames(120);
    ASSERT_TRUE(Shoot("banner-result.png"));
}

// The replays page as the player sees it, reached from the menu's top bar, empty and then with a long list;
// and the result page's way to watch the run just played, between its panel and the next song.
TEST_F(ScreenshotTest, TheReplaysPageAndItsEntriesOnTheMenuAndTheResultPage)
{
    ASSERT_TRUE(started);
    Scenes::StartAtMenu();
    Frames(60 * 4); // the dark fill over the list while songs load is gone
    MainMenu* menu = ScreenPage::GetMenu<MainMenu>();
    ASSERT_NE(menu, nullptr);
    auto shot = Shoot("replays-menu.png");
    ASSERT_TRUE(shot);
    auto [ex, ey] = FromReference(30.0f, 860.0f - 40.0f); // the entry's white face, below its icon
    EXPECT_TRUE(Light(At(shot.get(), ex, ey))) << "the replays button in the top bar";

    menu->Click(ReplaysEntry::BUTTON);
    Frames(60);
    auto empty = Shoot("replays-empty.png");
    ASSERT_TRUE(empty);
    auto [px, py] = FromReference(0.0f, -600.0f);
    EXPECT_TRUE(Light(At(empty.get(), px, py))) << "the page's panel";
    auto* page = ScreenPage::GetMenu<UIReplays>();
    page->Enable(false);
    Frames(30);

    // Two songs at two difficulties, played often: more rows than the panel holds.
    const char* titles[] = {"Sunny Shores", "Frost Parade"};
    for (int i = 0; i < 9; ++i)
        spindle_test::KeepReplay(spindle_test::FixtureReplay(1 + i % 2, titles[i % 2],
                                                             static_cast<std::uint8_t>(i % 3 == 0), 1000 * i + 345,
                                                             i % 4, 1'800'000'000 + 3600 * i));
    menu->Click(ReplaysEntry::BUTTON);
    Frames(60);
    auto full = Shoot("replays.png");
    ASSERT_TRUE(full);
    const UIReplays::Row* first = page->ShownRows().front();
    const auto corners = first->watch->GetComponent<engine::ui::RectTransform>()->GetWorldCorners();
    const int wx = static_cast<int>(corners[0].x + 8.0f); // left of its label
    const int wy = full->h - static_cast<int>((corners[0].y + corners[2].y) / 2.0f);
    EXPECT_TRUE(Greenish(At(full.get(), wx, wy))) << "the first row's Watch";
    page->m_scrollRect->SetVerticalNormalizedPosition(0.0f);
    Frames(10);
    auto end = Shoot("replays-scrolled.png");
    ASSERT_TRUE(end);
    page->ShownRows().back()->watch->Press(); // no window session here to watch it: the page says so
    Frames(2);
    ASSERT_TRUE(Shoot("replays-notice.png"));
    page->Enable(false);
    Frames(30);

    menu->GetSongInfoUIElement(1)->PlayGame();
    ASSERT_TRUE(RunUntil(PlaySceneReady));
    SnowGamePlayManager::Instance()->m_score = 1234;
    SnowGamePlayManager::Instance()->m_starRate = 3;
    spindle_test::KeepReplay(spindle_test::FixtureReplay(1, "Sunny Shores", 0, 1234, 3, 1'800'100'000));
    ScreenPage::GetMenu<UIGameComplete>()->Enable(true);
    Frames(120);
    auto result = Shoot("result-replay.png");
    ASSERT_TRUE(result);
    const auto* entry = ScreenPage::GetMenu<UIGameComplete>()->GetComponent<ResultReplayEntry>();
    ASSERT_TRUE(entry->m_btnWatch->gameObject()->activeInHierarchy());
    // Its face where the sea was before it came: the button's light blue, lighter than the sea.
    auto [rx, ry] = FromReference(-170.0f, -170.0f);
    const Pixel face = At(result.get(), rx, ry);
    EXPECT_TRUE(face.b > 200 && face.r + face.g + face.b > 500) << face.r << " " << face.g << " " << face.b;
}
