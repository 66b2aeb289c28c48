// Played from the keyboard, the focused button of each page wears its ring in the window: a light frame
// inside a dark one, and one of the two stands out from what lies around the button at 4.5:1 at least.

#include "ads/AdHelper.h"
#include "ads/AdsHandle.h"
#include "ads/network/LocalAdNetwork.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/SnowGamePlayManager.h"
#include "screens/menu/MainMenu.h"
#include "screens/menu/UISetting.h"
#include "screens/play/UIGameComplete.h"
#include "screens/play/UIRevive.h"
#include "screens/scene/Scenes.h"
#include "screens/shared/UILoading.h"
#include "tests/screens/GameScreenshotTest.h"
#include "ui/PageFocus.h"

#include <algorithm>

using spindle_test::ContrastRatio;
using spindle_test::Pixel;

namespace
{
class FocusRingShotTest : public spindle_test::GameScreenshotTest
{
protected:
    /// A key down and up through SDL, as the player's keyboard sends it.
    void Press(SDL_Keycode key)
    {
        SDL_Event e{};
        e.key.keysym.sym = key;
        for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP})
        {
            e.type = type;
            SDL_PushEvent(&e);
            Frames(2);
        }
    }
    /// The picture `name` of the focused button `expected`: just outside its left edge, half-way up, the
    /// ring's two frames, the light one inside, and what lies beyond them.
    void CheckRing(const std::string& name, const std::string& expected)
    {
        const engine::ui::Button* focused = PageFocus::Current()->Focused();
        ASSERT_NE(focused, nullptr) << name;
        EXPECT_EQ(focused->gameObject()->name(), expected) << name;
        EXPECT_TRUE(PageFocus::Current()->IsShown()) << name;
        const auto corners = focused->GetComponent<engine::ui::RectTransform>()->GetWorldCorners();
        const auto shot = Shoot(name);
        ASSERT_TRUE(shot);
        const int y = shot->h - static_cast<int>((corners[0].y + corners[1].y) / 2.0f);
        const int left = static_cast<int>(corners[0].x);
        const Pixel light = At(shot.get(), left - 1, y), dark = At(shot.get(), left - 5, y);
        const Pixel beyond = At(shot.get(), left - 10, y);
        EXPECT_GT(light.r + light.g + light.b, 600) << name;
        EXPECT_LT(dark.r + dark.g + dark.b, 150) << name;
        EXPECT_GE(std::max(ContrastRatio(light, beyond), ContrastRatio(dark, beyond)), 4.5) << name;
    }
};
} // namespace

TEST_F(FocusRingShotTest, TheFocusedButtonOfEachMenuPageShowsItsRing)
{
    ASSERT_TRUE(started);
    Scenes::StartAtMenu();
    Frames(60 * 4);     // the dark fill over the list while songs load is gone
    Press(SDLK_RETURN); // shows the focus on the first song's Play
    CheckRing("focus-menu.png", "ButtonPlay");
    Press(SDLK_TAB);
    Press(SDLK_TAB);
    CheckRing("focus-menu-tab.png", "ButtonDifficulty"); // the next row's, after its disc
    ScreenPage::GetMenu<MainMenu>()->Click("ButtonSetting");
    Frames(30);
    CheckRing("focus-settings.png", "ButtonMusic");
    ScreenPage::GetMenu<UISetting>()->Click("ButtonMore");
    Frames(30);
    CheckRing("focus-settings-more.png", "ButtonMusicVolumeDown");
    Press(SDLK_ESCAPE);
    Press(SDLK_ESCAPE);
    Frames(30);
    ScreenPage::GetMenu<MainMenu>()->Click("ButtonBGSelected");
    Frames(40);
    CheckRing("focus-backgrounds.png", "ButtonSelect");
}

TEST_F(FocusRingShotTest, TheFocusedButtonOfEachPageOfARunShowsItsRing)
{
    ASSERT_TRUE(started);
    Scenes::StartAtMenu();
    Frames(60 * 4);
    Press(SDLK_RETURN);
    Press(SDLK_RETURN); // Play on the first song
    ASSERT_TRUE(RunUntil([] {
        const UILoading* loading = ScreenPage::GetMenu<UILoading>();
        return engine::SceneManager::GetActiveScene()->name() == "GamePlay" && SnowGamePlayManager::Instance() &&
               loading && !loading->IsShown();
    }));
    Press(SDLK_LEFT); // the first key starts the run
    ASSERT_TRUE(RunUntil(
        [] { return SnowGamePlayManager::Instance()->m_gameState == SnowGamePlayManager::GameState::PLAYING; }, 120));
    Frames(60);
    Press(SDLK_ESCAPE);
    Frames(30);
    CheckRing("focus-pause.png", "ButtonResume");
    Press(SDLK_RETURN);
    Frames(60 * 4); // through the count back into the run
    while (SnowGamePlayManager::Instance()->m_lives > 0) SnowGamePlayManager::Instance()->PlayerHit();
    Frames(60);
    CheckRing("focus-revive.png", "ButtonRevive");
    ASSERT_TRUE(RunUntil([] { return ScreenPage::GetMenu<UIGameComplete>()->IsShown(); }, 400));
    Frames(120); // its buttons have popped in
    CheckRing("focus-result.png", "ButtonHome");
}

TEST_F(FocusRingShotTest, TheFocusedButtonOfAnAdvertisementShowsItsRing)
{
    ASSERT_TRUE(started);
    Scenes::StartAtMenu();
    Nuvari::Utils::AdHelper::Instance()->Initialize("", nullptr);
    Frames(60 * 4); // the network has loaded
    Press(SDLK_RETURN);
    LocalAdNetwork& network = *LocalAdNetwork::Instance();
    AdsHandle::Instance()->OnClickIntertitialAds();
    ASSERT_TRUE(RunUntil([&] { return network.IsPageOpen(); }, 60));
    Frames(10);
    CheckRing("focus-interstitial.png", "ButtonClose");
    Press(SDLK_RETURN);
    ASSERT_FALSE(network.IsPageOpen());
    AdsHandle::Instance()->OnClickVideoAds(RewardType::Ruby, [] {});
    ASSERT_TRUE(RunUntil([&] { return network.IsVideoPlaying(); }, 120));
    Frames(10);
    CheckRing("focus-video.png", "ButtonAd");
    ASSERT_TRUE(RunUntil([&] { return !network.IsVideoPlaying(); }, 60 * 20));
    Frames(10);
    CheckRing("focus-video-watched.png", "ButtonClose");
}

namespace
{
/// A game controller that SDL opens like a real one: plugged in, its buttons pressed and its stick moved
/// through SDL's virtual joystick, as a pad in the player's hands would.
class VirtualPad
{
public:
    VirtualPad()
        : m_background(
              // SDL drops a pad's input while no window of the program has the keyboard, and the offscreen
              // driver's window never gets it: the pad is heard as if the window were in front.
              SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1")),
          m_index(SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                            SDL_CONTROLLER_BUTTON_MAX, 0)),
          m_stick(m_index >= 0 ? SDL_JoystickOpen(m_index) : nullptr)
    {
    }
    ~VirtualPad()
    {
        if (m_stick) SDL_JoystickClose(m_stick);
        if (m_index >= 0) SDL_JoystickDetachVirtual(m_index);
        SDL_ResetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS);
    }
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    bool Plugged() const { return m_stick != nullptr; }
    void Button(SDL_GameControllerButton button, bool down) { SDL_JoystickSetVirtualButton(m_stick, button, down); }
    void StickX(float x) { SDL_JoystickSetVirtualAxis(m_stick, SDL_CONTROLLER_AXIS_LEFTX, ToAxis(x)); }

private:
    static Sint16 ToAxis(float x) { return static_cast<Sint16>(std::clamp(x, -1.0f, 1.0f) * 32767.0f); }

    bool m_background;
    int m_index;
    SDL_Joystick* m_stick;
};
} // namespace

// The whole visit with a game controller alone: A shows the focus and presses Play, the stick starts the run
// and aims across the road, Start pauses, the d-pad moves the focus on the pause page and A resumes (so do
// Start and B); out of lives, the revive page and then the result page wear the focus, and A on Home goes back
// to the menu.
TEST_F(FocusRingShotTest, AGameControllerAlonePlaysFromTheMenuToTheResultAndHome)
{
    using GameState = SnowGamePlayManager::GameState;
    ASSERT_TRUE(started);
    Scenes::StartAtMenu();
    VirtualPad pad;
    ASSERT_TRUE(pad.Plugged()) << SDL_GetError();
    Frames(60 * 4);
    const auto tap = [&](SDL_GameControllerButton button) {
        pad.Button(button, true);
        Frames(2);
        pad.Button(button, false);
        Frames(2);
    };
    const auto controller = [] { return SnowGamePlayManager::Instance(); };
    const auto focused = [] {
        const engine::ui::Button* b = PageFocus::Current()->Focused();
        return b ? b->gameObject()->name() : std::string();
    };

    tap(SDL_CONTROLLER_BUTTON_A); // shows the focus
    CheckRing("pad-menu.png", "ButtonPlay");
    const engine::ui::Button* first = PageFocus::Current()->Focused();
    tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    EXPECT_NE(PageFocus::Current()->Focused(), first) << "the d-pad moves along the song list";
    tap(SDL_CONTROLLER_BUTTON_DPAD_UP);
    ASSERT_EQ(PageFocus::Current()->Focused(), first);
    tap(SDL_CONTROLLER_BUTTON_A);
    ASSERT_TRUE(RunUntil([&] {
        const UILoading* loading = ScreenPage::GetMenu<UILoading>();
        return engine::SceneManager::GetActiveScene()->name() == "GamePlay" && controller() && loading &&
               !loading->IsShown();
    }));

    // The stick: its first push starts the run, and it aims as a held finger would; let go, the aim stays.
    pad.StickX(0.6f);
    ASSERT_TRUE(RunUntil([&] { return controller()->m_gameState == GameState::PLAYING; }, 120));
    Frames(5);
    EXPECT_GT(controller()->ThrowPosition().x, 1.0f);
    pad.StickX(-0.6f);
    Frames(5);
    const float left = controller()->ThrowPosition().x;
    EXPECT_LT(left, -1.0f);
    pad.StickX(0.0f);
    Frames(5);
    EXPECT_FLOAT_EQ(controller()->ThrowPosition().x, left);

    tap(SDL_CONTROLLER_BUTTON_START);
    Frames(30);
    ASSERT_EQ(controller()->m_gameState, GameState::PAUSE);
    CheckRing("pad-pause.png", "ButtonResume");
    tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    EXPECT_EQ(focused(), "ButtonRestart");
    tap(SDL_CONTROLLER_BUTTON_DPAD_UP);
    EXPECT_EQ(focused(), "ButtonResume");
    tap(SDL_CONTROLLER_BUTTON_A);
    ASSERT_TRUE(RunUntil([&] { return controller()->m_gameState == GameState::PLAYING; }, 300));
    // Start resumes as it pauses, and B is the back key there too.
    for (const SDL_GameControllerButton resume : {SDL_CONTROLLER_BUTTON_START, SDL_CONTROLLER_BUTTON_B})
    {
        Frames(30); // the pause page has faded out
        tap(SDL_CONTROLLER_BUTTON_START);
        Frames(30);
        ASSERT_EQ(controller()->m_gameState, GameState::PAUSE);
        tap(resume);
        ASSERT_TRUE(RunUntil([&] { return controller()->m_gameState == GameState::PLAYING; }, 300)) << resume;
    }

    while (controller()->m_lives > 0) controller()->PlayerHit(); // the enemies' balls take every life
    Frames(60);
    CheckRing("pad-revive.png", "ButtonRevive");
    ASSERT_TRUE(RunUntil([] { return ScreenPage::GetMenu<UIGameComplete>()->IsShown(); }, 400));
    Frames(120);
    CheckRing("pad-result.png", "ButtonHome");
    tap(SDL_CONTROLLER_BUTTON_A);
    ASSERT_TRUE(RunUntil([] { return engine::SceneManager::GetActiveScene()->name() == "Menu"; }, 120));
}
