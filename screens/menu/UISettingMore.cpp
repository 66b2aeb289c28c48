/*
 * Lets the player change the volumes, the audio offset and reduced flashing, and leads on to the
 * calibration page. Create gives each button a name, and OnButtonClicked uses it to pick the
 * option, which it changes directly in OptionsStore. Each change then runs the same way: save,
 * apply the volumes, redraw through Refresh. The page keeps no copy of the options, so what it
 * shows is read from the store.
 */
#include "screens/menu/UISettingMore.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/DeviceHint.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/PlatformLog.h"
#include "options/OptionsStore.h"
#include "screens/menu/UICalibration.h"
#include "screens/shared/MenuResourceLoader.h"
#include "screens/shared/UiFactory.h"

#include <algorithm>
#include <string>

using engine::GameObject;
namespace ui = engine::ui;

namespace
{
// Returns the plate so that the caller can hang its controls on it. The label's box ends at x -50,
// which leaves the right part of the row to them.
ui::Image* Row(GameObject* panel, const std::string& name, const std::string& label, float y)
{
    ui::Image* plate = UiFactory::Picture(panel, name + "Row", "panel_inset", {800, 150}, {0, y});
    UiFactory::Label(plate->gameObject(), "Label", label, 36, {330, 80}, {-215, 0}, Palette::INK, true,
                     ui::TextAnchor::MiddleLeft);
    return plate;
}

/// A row with a value between a minus and a plus button (named `button` + "Down" / "Up").
ui::Text* Stepper(GameObject* panel, const std::string& name, const std::string& label, float y)
{
    // The names are put together from `name`: "Offset" gives "ButtonOffsetDown" and
    // "ButtonOffsetUp". OnButtonClicked spells these out in full, so renaming a row here means
    // renaming them there.
    GameObject* plate = Row(panel, name, label, y)->gameObject();
    // The value's gap between the buttons takes the widest one, "\u2212300 ms".
    UiFactory::MakeButton(plate, "Button" + name + "Down", "button_round_blue", {100, 100}, {-5, 0}, "\u2212", 60);
    // Empty until Refresh writes the value. The box reaches from x 50 to 290, between the minus
    // button's edge at 45 and the plus button's at 295.
    ui::Text* value = UiFactory::Label(plate, "Value", "", 40, {240, 80}, {170, 0}, Palette::INK, true);
    UiFactory::MakeButton(plate, "Button" + name + "Up", "button_round_blue", {100, 100}, {345, 0}, "+", 60);
    return value;
}

std::string Percent(int value)
{
    return std::to_string(value) + " %";
}

// A plus is added only above zero, as a negative number brings its own sign: 20 gives "+20 ms",
// -20 gives "-20 ms" and 0 gives "0 ms".
std::string Milliseconds(int value)
{
    return (value > 0 ? "+" : "") + std::to_string(value) + " ms";
}

// Changes the value in place and stops at the limits. With a top of 100, a step of 10 takes 95 to
// 100, and the next step down gives 90, not 95.
void Step(int& value, int by, int low, int high)
{
    value = std::clamp(value + by, low, high);
}
} // namespace

UISettingMore* UISettingMore::Create(engine::GameObject* handler)
{
    GameObject* root = UiFactory::Canvas("UISettingMore", handler);
    auto* page = root->AddComponent<UISettingMore>();
    page->m_bg = UiFactory::Backdrop(root, "bg_forest");
    UiFactory::DarkPanel(root, *page, {0.1f, 0.14f, 0.28f, 0.45f});
    GameObject* panel = UiFactory::Picture(root, "Panel", "panel", {920, 1400}, {0, 0})->gameObject();
    UiFactory::Picture(panel, "Header", "panel_header", {640, 150}, {0, 690});
    UiFactory::Label(panel, "HeaderText", "More settings", 60, {600, 100}, {0, 698}, UiFactory::InkOn("panel_header"),
                     true);
    ui::Button* close = UiFactory::MakeButton(panel, "ButtonClose", "button_round_red", {130, 130}, {400, 670});
    UiFactory::Icon(close->gameObject(), "icon_close", {64, 64}, {0, 4});

    page->m_tmpMusicVolume = Stepper(panel, "MusicVolume", "Music volume", 470);
    page->m_tmpEffectsVolume = Stepper(panel, "EffectsVolume", "Effects volume", 300);
    page->m_tmpOffset = Stepper(panel, "Offset", "Audio offset", 130);
    UiFactory::MakeButton(panel, "ButtonCalibrate", "button_blue", {800, 130}, {0, -20}, "Calibrate the offset", 48);

    GameObject* flashing = Row(panel, "ReducedFlashing", "Reduced flashing", -190)->gameObject();
    // Built as off; Refresh sets the track and the word to the stored state.
    page->m_btnReducedFlashing =
        UiFactory::MakeButton(flashing, "ButtonReducedFlashing", "toggle_track_off", {200, 100}, {270, 0});
    page->m_tmpReducedFlashing = UiFactory::Label(page->m_btnReducedFlashing->gameObject(), "Status", "Off", 40,
                                                  {180, 80}, {0, 4}, UiFactory::InkOn("toggle_track_off"), true);

    ui::Image* keys = UiFactory::Picture(panel, "KeysRow", "panel_inset", {800, 300}, {0, -450});
    UiFactory::Label(keys->gameObject(), "KeysHeader", "Keys", 44, {700, 70}, {0, 90}, Palette::INK, true);
    // The hint sits on the text's own object and holds both wordings, one for the keyboard and one
    // for the pad. The label starts with the one for the keys.
    auto* help = UiFactory::Label(keys->gameObject(), "KeysHelp", KEY_HELP, 36, {760, 180}, {0, -35}, Palette::INK)
                     ->gameObject()
                     ->AddComponent<engine::ui::DeviceHint>();
    help->m_keys = KEY_HELP;
    help->m_pad = PAD_HELP;
    return page;
}

// The values are written before the page is shown, so it does not appear with empty or old ones.
// Closing skips this.
void UISettingMore::Enable(bool bEnable)
{
    if (bEnable) Refresh();
    // Opened from the settings page, it keeps its season.
    MenuResourceLoader::ShowSeasonBackground(m_bg);
    ScreenPage::Enable(bEnable);
}

// Redraws all the values, not just the changed one, so callers need not say what they changed. It
// reads the store and changes nothing there.
void UISettingMore::Refresh()
{
    const GameOptions& options = OptionsStore::Get();
    m_tmpMusicVolume->SetText(Percent(options.m_musicVolume));
    m_tmpEffectsVolume->SetText(Percent(options.m_effectsVolume));
    m_tmpOffset->SetText(Milliseconds(options.m_audioOffsetMs));
    // Asked through the same function that the click handler negates, so a click always turns the
    // state shown here into its opposite.
    const bool reduced = OptionsStore::ReducedFlashing();
    m_tmpReducedFlashing->SetText(reduced ? "On" : "Off");
    if (auto* track = m_btnReducedFlashing->GetComponent<ui::Image>())
        track->SetSprite(reduced ? "ui/toggle_track_on" : "ui/toggle_track_off");
}

void UISettingMore::OnButtonClicked(ui::Button* button)
{
    const std::string& name = button->gameObject()->name();
    if (name == "ButtonClose")
    {
        Enable(false);
        return;
    }
    // Returns before the saving below, as opening the other page changes no option.
    if (name == "ButtonCalibrate")
    {
        if (UICalibration* calibration = GetMenu<UICalibration>()) calibration->Enable(true);
        return;
    }
    // A reference to the store's own options, so each step below takes effect there at once,
    // before anything is saved.
    GameOptions& options = OptionsStore::Get();
    constexpr int VOLUME_MAX = GameOptions::VOLUME_MAX;
    constexpr int OFFSET_MAX = GameOptions::OFFSET_LIMIT_MS;
    // Volumes run from 0 up to their maximum, while the offset may go equally far to either side
    // of zero. A button with another name leaves through the last branch, so nothing is saved for
    // it. A click at a limit leaves the value as it is but still goes through the save.
    if (name == "ButtonMusicVolumeDown")
        Step(options.m_musicVolume, -VOLUME_STEP, 0, VOLUME_MAX);
    else if (name == "ButtonMusicVolumeUp")
        Step(options.m_musicVolume, VOLUME_STEP, 0, VOLUME_MAX);
    else if (name == "ButtonEffectsVolumeDown")
        Step(options.m_effectsVolume, -VOLUME_STEP, 0, VOLUME_MAX);
    else if (name == "ButtonEffectsVolumeUp")
        Step(options.m_effectsVolume, VOLUME_STEP, 0, VOLUME_MAX);
    else if (name == "ButtonOffsetDown")
        Step(options.m_audioOffsetMs, -OFFSET_STEP_MS, -OFFSET_MAX, OFFSET_MAX);
    else if (name == "ButtonOffsetUp")
        Step(options.m_audioOffsetMs, OFFSET_STEP_MS, -OFFSET_MAX, OFFSET_MAX);
    else if (name == "ButtonReducedFlashing")
        options.m_reducedFlashing = !OptionsStore::ReducedFlashing();
    else
        return;
    // The change holds for this session either way.
    if (auto saved = OptionsStore::Save(); !saved)
        PlatformLog::Error("The options were not saved: " + saved.ErrorText());
    // Runs after every change, even of the offset or the flashing, and also when the save failed,
    // so the volumes heard match the options in memory.
    OptionsStore::ApplyVolumes();
    // Comes last, to show the value as the limits left it, not as the click asked for it.
    Refresh();
}
