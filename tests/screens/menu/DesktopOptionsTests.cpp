/*
 * Opens the menu's settings pages by clicking their buttons and checks that what they show agrees
 * with what is stored, played and drawn. Options are read back from the text kept in PlayerPrefs
 * as well as from OptionsStore, so a change that stays in memory is noticed. Calibration is driven
 * by a loop that watches the click track's own clock and taps a fixed delay after each beat. The
 * layout checks compare on-screen corners of texts, buttons and panels. The pages open in a chain,
 * settings, then more settings, then calibration, and the helpers follow that order.
 */
#include "engine/audio/AudioSource.h"
#include "engine/core/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "foundation/VoskHelper.h"
#include "game/MapData.h"
#include "options/OptionsJson.h"
#include "options/OptionsStore.h"
#include "screens/menu/UICalibration.h"
#include "screens/menu/UISetting.h"
#include "screens/menu/UISettingMore.h"
#include "screens/shared/MenuResourceLoader.h"
#include "tests/screens/ScreensTestSupport.h"
#include "ui/PageFocus.h"

#include <cmath>
#include <fstream>
#include <functional>

namespace
{
using engine::PlayerPrefs;

class DesktopOptionsTest : public ScreensTest
{
protected:
    // A test may hand the fixture's device to the mixer's clock; it goes before the device does.
    ~DesktopOptionsTest() override { engine::Audio::SetDevice(nullptr); }
    // An ASSERT that fails in here returns from this helper only, so the calling test carries on
    // with its next line.
    void OpenMore()
    {
        StartMenu();
        Menu()->Click("ButtonSetting");
        Frames(30);
        ScreenPage::GetMenu<UISetting>()->Click("ButtonMore");
        Frames(30);
        ASSERT_TRUE(More()->IsShown());
    }
    static UISettingMore* More() { return ScreenPage::GetMenu<UISettingMore>(); }
    static UICalibration* Calibration() { return ScreenPage::GetMenu<UICalibration>(); }
    void Space() { backend.PressKey(engine::KeyCode::Space); }
    // Calibration is reached through the second settings page, which stays available behind it:
    // the tests read its offset label after a save.
    void OpenCalibration()
    {
        OpenMore();
        More()->Click("ButtonCalibrate");
        Frames(30);
        ASSERT_TRUE(Calibration()->IsShown());
    }
    /// Starts the calibration (unless it runs already) and taps, Space unless told, `late` seconds after each
    /// beat is heard by the track's clock.
    void TapEveryBeatLate(double late, const std::function<void()>& tap = {})
    {
        // A test may have pressed Start with a key or the pad already; the click is then skipped
        // so the running beats are left alone.
        if (!Calibration()->IsRunning()) Calibration()->Click("ButtonStart");
        ASSERT_TRUE(Calibration()->IsRunning());
        // The lead-in beats are only listened to. Tapping begins with the beat after them and
        // stops after TAP_BEATS taps.
        int beat = CalibrationTaps::LEAD_IN_BEATS;
        // The loop is bounded at 1200 frames, twenty seconds at 60 a second, so a track that never
        // finishes fails the caller's checks and doesn't hang the test.
        for (int frame = 0; frame < 60 * 20 && Calibration()->IsRunning(); ++frame)
        {
            // The clock is read before the frame runs, and the key injected now is handled by the
            // Frames(1) below. Advancing a frame between the two would make each tap later than
            // intended.
            const double at = Calibration()->m_track->time();
            // With `late` at 0.05, a beat at 2.0 s is tapped in the first frame whose clock reads
            // 2.05 or more. The 1e-9 accepts a clock that falls short by rounding alone; without
            // it the tap would slip by a whole frame.
            if (beat < CalibrationTaps::LEAD_IN_BEATS + CalibrationTaps::TAP_BEATS &&
                at >= CalibrationTaps::BeatTime(beat) + late - 1e-9)
            {
                // An empty std::function tests false, which is how the default argument selects
                // Space.
                tap ? tap() : Space();
                ++beat;
            }
            Frames(1);
        }
    }
};

TEST_F(DesktopOptionsTest, TheSecondPageSavesEachOptionAtOnceAndLeavesTheProgressAlone)
{
    OpenMore();
    // Taken before any option is touched, to compare with the stored progress at the end.
    const std::string progress = PlayerPrefs::GetString("SpindleRushData");
    for (int i = 0; i < 3; ++i) More()->Click("ButtonMusicVolumeDown");
    More()->Click("ButtonEffectsVolumeDown");
    // The offset has to stop at its limit however many presses follow; the label checked below
    // puts that limit at 300 ms.
    for (int i = 0; i < 40; ++i) More()->Click("ButtonOffsetUp");
    More()->Click("ButtonReducedFlashing");
    Frames(2);
    // Parsed from the stored text, not taken from OptionsStore, so each press must have been
    // written without any save button.
    const GameOptions saved = OptionsJson::Read(PlayerPrefs::GetString(OptionsStore::KEY)).options;
    EXPECT_EQ(saved.m_musicVolume, 70);
    EXPECT_EQ(saved.m_effectsVolume, 90);
    EXPECT_EQ(saved.m_audioOffsetMs, GameOptions::OFFSET_LIMIT_MS);
    EXPECT_EQ(saved.m_reducedFlashing, true);
    EXPECT_EQ(More()->m_tmpMusicVolume->text(), "70 %");
    EXPECT_EQ(More()->m_tmpOffset->text(), "+300 ms");
    EXPECT_EQ(More()->m_tmpReducedFlashing->text(), "On");
    // The mixer works in fractions where the options hold percent: 70 becomes 0.7.
    EXPECT_FLOAT_EQ(engine::Audio::Mixer().GroupVolume(engine::AudioGroup::Music), 0.7f);
    EXPECT_FLOAT_EQ(engine::Audio::Mixer().GroupVolume(engine::AudioGroup::Effects), 0.9f);
    EXPECT_EQ(PlayerPrefs::GetString("SpindleRushData"), progress);
    // The switches keep their meaning: music off is off whatever the volume.
    EXPECT_TRUE(UserDataManager::Instance()->m_userData->m_music);
}

TEST_F(DesktopOptionsTest, CalibrationMeasuresTheTapsAgainstTheClickTrackAndSavesTheOffset)
{
    OpenCalibration();
    // Taps 50 ms late save +50 ms; on a device that plays 20 ms after it is handed the samples, the 20 ms are
    // the device's and the offset keeps only the player's +30 ms.
    const struct
    {
        double latency;
        int savedMs;
        const char* shown;
        // Part of the result text, matched literally, so the line break has to be where the page
        // puts it.
        const char* explained;
    } cases[] = {{0.0, 50, "+50 ms", "You tapped +50 ms from the beat"},
                 {0.02, 30, "+30 ms", "less 20 ms that the\nsound output itself lags"}};
    const auto caption = [] { return Calibration()->m_tmpStartCaption->text(); };
    // rfind with position 0 can match only at the start, so this is a "begins with" test.
    EXPECT_EQ(Calibration()->m_tmpStatus->text().rfind("Click or press Space", 0), 0u)
        << "a desktop has no screen to tap";
    EXPECT_EQ(caption(), "Start");
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.latency);
        audio.SetLatency(c.latency);
        engine::Audio::SetDevice(&audio);
        // The second case starts from the finished first one: the same ButtonStart, now captioned
        // "Again", runs the beats anew.
        TapEveryBeatLate(0.05);
        EXPECT_EQ(caption(), "Again");
        const std::string result = Calibration()->m_tmpResult->text();
        EXPECT_NE(result.find(c.explained), std::string::npos) << result;
        EXPECT_NE(result.find(std::string("Save sets the audio offset to ") + c.shown), std::string::npos) << result;
        ASSERT_FALSE(Calibration()->IsRunning());
        ASSERT_TRUE(Calibration()->Measured());
        EXPECT_EQ(Calibration()->Measured()->taps, CalibrationTaps::TAP_BEATS);
        // The page reads the track's clock in the frame the key arrives.
        EXPECT_NEAR(Calibration()->Measured()->medianMs, 50.0, 1e-6);
        // Taps can only fall on frames, so their spread has to stay below the length of one, about
        // 16.7 ms.
        EXPECT_LT(Calibration()->Measured()->spreadMs, 1000.0 / 60.0);
        // One save must reach four places: the options in memory, the stored text, the label on
        // the page behind, and the result line, which empties.
        Calibration()->Click("ButtonSave");
        EXPECT_EQ(OptionsStore::Get().m_audioOffsetMs, c.savedMs);
        EXPECT_EQ(OptionsJson::Read(PlayerPrefs::GetString(OptionsStore::KEY)).options.m_audioOffsetMs, c.savedMs);
        EXPECT_EQ(More()->m_tmpOffset->text(), c.shown);
        EXPECT_EQ(Calibration()->m_tmpResult->text(), "") << "the measure is saved: its offer goes";
    }
    // Opened afresh it offers a first try again.
    Calibration()->Enable(false);
    Frames(30);
    More()->Click("ButtonCalibrate");
    Frames(2);
    EXPECT_EQ(caption(), "Start");
}

// With a game controller alone: the page says to press A, A on the focused Start runs the beats, and A taps
// them (it closes nothing while they run); Return from the keyboard taps as Space does.
TEST_F(DesktopOptionsTest, CalibrationIsTappedWithAPadsAOrReturnAndTheFocusPressesNothingMeanwhile)
{
    OpenCalibration();
    Seconds(1.0f);
    const auto pad = [this] { backend.PressPadButton(engine::PadButton::A); };
    const auto enter = [this] { backend.PressKey(engine::KeyCode::Return); };
    for (const auto& tap : {std::function<void()>(pad), std::function<void()>(enter)})
    {
        // The first press only reveals the focus and starts nothing; the second one presses the
        // focused button.
        tap(); // shows the focus on Start
        Frames(1);
        ASSERT_TRUE(PageFocus::Current()->IsShown());
        ASSERT_EQ(PageFocus::Current()->Focused()->gameObject()->name(), "ButtonStart");
        // The prompt follows the device used last, so the expected wording changes between the two
        // passes.
        const bool onPad = engine::Input::LastDevice() == engine::InputDevice::Pad;
        EXPECT_EQ(Calibration()->m_tmpStatus->text().rfind(onPad ? "Press A" : "Click or press Space", 0), 0u)
            << Calibration()->m_tmpStatus->text();
        tap(); // presses Start
        Frames(1);
        ASSERT_TRUE(Calibration()->IsRunning());
        // The beats run already, so the helper goes straight to tapping with the same button that
        // started them.
        TapEveryBeatLate(0.05, tap);
        EXPECT_TRUE(Calibration()->IsShown());
        ASSERT_TRUE(Calibration()->Measured());
        // A full count shows that no tap was swallowed by the focus.
        EXPECT_EQ(Calibration()->Measured()->taps, CalibrationTaps::TAP_BEATS);
        // Reopening the page gives the second pass the same start: a hidden focus that its first
        // press must reveal.
        Calibration()->Enable(false);
        Frames(30);
        More()->Click("ButtonCalibrate");
        Seconds(1.0f);
    }
}

TEST_F(DesktopOptionsTest, TheSettingsPagesFollowTheSeason)
{
    StartMenu();
    // Two seasons in a row, so a page that kept the picture of its first opening fails in the
    // second round.
    for (const MapData::TypeRoad season : {MapData::TypeRoad::Winter, MapData::TypeRoad::Summer})
    {
        MapData::Instance()->m_typeRoad = season;
        Menu()->Click("ButtonSetting");
        Frames(30);
        ScreenPage::GetMenu<UISetting>()->Click("ButtonMore");
        Frames(30);
        More()->Click("ButtonCalibrate");
        Frames(30);
        const std::string& picture = MenuResourceLoader::Get().Background(season);
        for (engine::ui::Image* bg : {ScreenPage::GetMenu<UISetting>()->m_bg, More()->m_bg, Calibration()->m_bg})
            EXPECT_EQ(bg->sprite()->name(), engine::ui::Sprites::Get(picture)->name())
                << bg->gameObject()->GetParent()->name();
        // Closed from the innermost page outwards, so the next round can open the chain from the
        // menu again. The list's type is spelled out because the three pointers have different
        // types.
        for (ScreenPage* page :
             std::initializer_list<ScreenPage*>{Calibration(), More(), ScreenPage::GetMenu<UISetting>()})
            page->Enable(false);
        Frames(30);
    }
}

/// The horizontal extent, in screen units, of what a text draws (its ink, not its rectangle).
std::pair<float, float> InkSpan(const engine::ui::Text& text)
{
    // Corner 0 is the lower left and corner 2 the upper right. The preferred width is in the
    // text's own units, so it is scaled by screen width over rectangle width, which must not be
    // zero. A rectangle 200 wide that covers 100 to 200 on screen gives 0.5, and a preferred width
    // of 80 becomes 40.
    const auto corners = text.rectTransform().GetWorldCorners();
    const float scale = (corners[2].x - corners[0].x) / text.rectTransform().rect().width;
    const float width = text.PreferredWidth() * scale, centre = (corners[0].x + corners[2].x) / 2.0f;
    // Left-aligned ink starts at the rectangle's edge, 100 to 140 in that example; any other
    // alignment is treated as centred, 130 to 170.
    if (text.alignment == engine::ui::TextAnchor::MiddleLeft) return {corners[0].x, corners[0].x + width};
    return {centre - width / 2.0f, centre + width / 2.0f};
}

// Unlike InkSpan, this is the widget's whole rectangle, whatever is drawn in it.
std::pair<float, float> Span(const engine::Component& widget)
{
    const auto corners = widget.GetComponent<engine::ui::RectTransform>()->GetWorldCorners();
    return {corners[0].x, corners[2].x};
}

TEST_F(DesktopOptionsTest, EachSteppersValueAndLabelKeepClearOfItsButtons)
{
    OpenMore();
    // The widest values each stepper shows.
    OptionsStore::Get().m_audioOffsetMs = -GameOptions::OFFSET_LIMIT_MS;
    // The option was set directly in the store, not with a button, so the page has to be told to
    // show it.
    More()->Refresh();
    for (const char* name : {"MusicVolume", "EffectsVolume", "Offset"})
    {
        SCOPED_TRACE(name);
        // The rows share the child names "Value" and "Label", so those are searched for within one
        // row and not on the whole page.
        const auto* plate =
            VoskHelper::FindChildRecursive<engine::ui::Image>(More()->gameObject(), std::string(name) + "Row");
        ASSERT_NE(plate, nullptr);
        const engine::GameObject* row = plate->gameObject();
        const auto* value = VoskHelper::FindChildRecursive<engine::ui::Text>(row, "Value");
        const auto* label = VoskHelper::FindChildRecursive<engine::ui::Text>(row, "Label");
        const auto down =
            Span(*VoskHelper::FindChildRecursive<engine::ui::Button>(row, "Button" + std::string(name) + "Down"));
        const auto up =
            Span(*VoskHelper::FindChildRecursive<engine::ui::Button>(row, "Button" + std::string(name) + "Up"));
        // From left to right a row reads label, minus, value, plus; no neighbours may touch.
        const auto ink = InkSpan(*value);
        EXPECT_GT(ink.first, down.second) << value->text() << " reaches the minus";
        EXPECT_LT(ink.second, up.first) << value->text() << " reaches the plus";
        EXPECT_LT(InkSpan(*label).second, down.first) << label->text();
    }
}

TEST_F(DesktopOptionsTest, CalibrationSaysSoWhenTheOffsetCouldNotBeSaved)
{
    OpenCalibration();
    // A settings store whose folder is a file lives in memory only: nothing it is given reaches the disk.
    std::ofstream(temp / "not-a-folder") << "x";
    // Swapped only once the page is open, so the menu has started with the usual store and just
    // the save meets this one.
    PlayerPrefs::Open(temp / "not-a-folder");
    TapEveryBeatLate(0.05);
    ASSERT_TRUE(Calibration()->Measured());
    Calibration()->Click("ButtonSave");
    EXPECT_EQ(Calibration()->m_tmpStatus->text().rfind("Not saved", 0), 0u) << Calibration()->m_tmpStatus->text();
    EXPECT_TRUE(Calibration()->m_btnSave->activeSelf()) << "the player can try again";
    EXPECT_EQ(OptionsStore::Get().m_audioOffsetMs, 50) << "the offset still holds for this session";
    EXPECT_TRUE(Logged("The audio offset was not saved"));
}
TEST_F(DesktopOptionsTest, TheWayToMoreSettingsLiesInsideTheSettingsPanel)
{
    StartMenu();
    Menu()->Click("ButtonSetting");
    // The corners are measured on screen, so the page is given time to settle first.
    Frames(60);
    engine::GameObject* page = ScreenPage::GetMenu<UISetting>()->gameObject();
    const auto panel =
        VoskHelper::FindChildRecursive<engine::ui::Image>(page, "Panel")->rectTransform().GetWorldCorners();
    const auto button = VoskHelper::FindChildRecursive<engine::ui::Button>(page, "ButtonMore")
                            ->GetComponent<engine::ui::RectTransform>()
                            ->GetWorldCorners();
    // Inside the panel's border (its picture's outer 4 % is rim and shadow).
    const float rim = (panel[2].y - panel[0].y) * 0.04f;
    // The rim comes from the panel's height and serves for the sides too: a panel 1000 units tall
    // keeps 40 clear at the bottom, left and right.
    EXPECT_GT(button[0].y, panel[0].y + rim);
    EXPECT_GT(button[0].x, panel[0].x + rim);
    EXPECT_LT(button[2].x, panel[2].x - rim);
}
} // namespace
