/*
 * Shows the music, sound and vibration switches and keeps them in step with the saved user data. A
 * click has UserDataManager toggle the value; the matching Update method then reads it back,
 * redraws the switch and, for music and sound, passes it on to MenuManager. The page holds no copy
 * of the values. Start runs the three updates once, so the switches leave their built state for
 * the saved one.
 */
#include "screens/menu/UISetting.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/MapData.h"
#include "screens/menu/MenuManager.h"
#include "screens/menu/UISettingMore.h"
#include "screens/shared/MenuResourceLoader.h"
#include "screens/shared/UiFactory.h"
#include "songs/UserDataManager.h"

using engine::GameObject;
namespace ui = engine::ui;

namespace
{
// The parts of one row that change after it is built. Create copies them into the page's members;
// the plate and the label need no pointer.
struct SwitchRow
{
    ui::Image* icon;
    ui::Text* status;
    ui::Button* button;
};

SwitchRow MakeSwitch(GameObject* panel, const char* label, const char* buttonName, const char* icon, float y)
{
    ui::Image* plate = UiFactory::Picture(panel, std::string(label) + "Row", "panel_inset", {780, 170}, {0, y});
    SwitchRow row{};
    ui::Image* disc = UiFactory::Picture(plate->gameObject(), "IconPlate", "button_round_blue", {130, 130}, {-300, 0});
    disc->raycastTarget = false;
    row.icon = UiFactory::Icon(disc->gameObject(), icon, {80, 80}, {0, 4});
    UiFactory::Label(plate->gameObject(), "Label", label, 52, {300, 80}, {-60, 0}, Palette::INK, true,
                     ui::TextAnchor::MiddleLeft);
    // OnButtonClicked compares this name, so a change here has to be made there as well. The row
    // is built as on, until ShowSwitch draws the real value.
    row.button = UiFactory::MakeButton(plate->gameObject(), buttonName, "toggle_track_on", {200, 100}, {250, 0});
    // ShowSwitch changes the word and the track but not the text's colour, so this one ink serves
    // both states.
    row.status = UiFactory::Label(row.button->gameObject(), "Status", "On", 40, {180, 80}, {0, 4},
                                  UiFactory::InkOn("toggle_track_off"), true);
    return row;
}

// Gives null while there is no store or it has no user data. The store owns the data, so callers
// fetch the pointer anew each time and do not keep it.
const UserData* Settings()
{
    const UserDataManager* store = UserDataManager::Instance();
    return store ? store->m_userData.get() : nullptr;
}

void ShowSwitch(ui::Image* icon, ui::Text* status, ui::Button* button, bool on, const std::string& onSprite,
                const std::string& offSprite)
{
    // The sprites passed in and the track names below are full sprite names with their "ui/"
    // folder, unlike the bare names given to UiFactory.
    icon->SetSprite(on ? onSprite : offSprite);
    status->SetText(on ? "On" : "Off");
    // The track is the picture on the button's own object; a button without one still gets its
    // icon and word.
    if (auto* track = button->GetComponent<ui::Image>())
        track->SetSprite(on ? "ui/toggle_track_on" : "ui/toggle_track_off");
}
} // namespace

UISetting* UISetting::Create(engine::GameObject* handler)
{
    GameObject* root = UiFactory::Canvas("UISetting", handler);
    auto* page = root->AddComponent<UISetting>();
    page->m_bg = UiFactory::Backdrop(root, "bg_forest");
    UiFactory::DarkPanel(root, *page, {0.1f, 0.14f, 0.28f, 0.45f});
    ui::Image* panel = UiFactory::Picture(root, "Panel", "panel", {900, 900}, {0, 40});
    UiFactory::Picture(panel->gameObject(), "Header", "panel_header", {560, 150}, {0, 440});
    UiFactory::Label(panel->gameObject(), "HeaderText", "Settings", 64, {500, 100}, {0, 448},
                     UiFactory::InkOn("panel_header"), true);
    ui::Button* close =
        UiFactory::MakeButton(panel->gameObject(), "ButtonClose", "button_round_red", {130, 130}, {390, 420});
    UiFactory::Icon(close->gameObject(), "icon_close", {64, 64}, {0, 4});

    // The rows stand 185 apart and are 170 high, which leaves a gap of 15 between them.
    const SwitchRow music = MakeSwitch(panel->gameObject(), "Music", "ButtonMusic", "icon_music_on", 225);
    const SwitchRow sound = MakeSwitch(panel->gameObject(), "Sound", "ButtonSound", "icon_sound_on", 40);
    const SwitchRow vibration =
        MakeSwitch(panel->gameObject(), "Vibration", "ButtonVibration", "icon_vibration_on", -145);
    // The desktop's own options (volumes, audio offset, reduced flashing, keys) are one page further.
    UiFactory::MakeButton(panel->gameObject(), "ButtonMore", "button_blue", {520, 100}, {0, -320}, "More settings", 42);
    // The commas join three assignments into one statement for each row.
    page->m_imgMusic = music.icon, page->m_tmpMusicStatus = music.status, page->m_btnMusic = music.button;
    page->m_imgSound = sound.icon, page->m_tmpSoundStatus = sound.status, page->m_btnSound = sound.button;
    page->m_imgVibration = vibration.icon, page->m_tmpVibration = vibration.status,
    page->m_btnVibration = vibration.button;
    UiFactory::SlideIn(panel->gameObject(), {0.0f, -UiFactory::PANEL_SLIDE});
    return page;
}

// Besides drawing the switches, this brings the menu's sound and music in line with the saved
// values.
void UISetting::Start()
{
    UpdateSoundStatus();
    UpdateMusicStatus();
    UpdateVibration();
}

// The switches are not redrawn on opening. Code that changes these values elsewhere has to call
// the matching Update method itself.
void UISetting::Enable(bool bEnable)
{
    MenuResourceLoader::ShowSeasonBackground(m_bg);
    ScreenPage::Enable(bEnable);
}

void UISetting::UpdateSoundStatus()
{
    const UserData* data = Settings();
    if (!data) return;
    const auto& pictures = MenuResourceLoader::Get();
    ShowSwitch(m_imgSound, m_tmpSoundStatus, m_btnSound, data->m_sound, pictures.m_sprSoundOn, pictures.m_sprSoundOff);
    // Applied from the saved value on every update, so the switch and what is heard come from the
    // same source. Without a manager the switch is still drawn.
    if (MenuManager* manager = MenuManager::Instance()) manager->SetSound(data->m_sound);
}

void UISetting::UpdateMusicStatus()
{
    const UserData* data = Settings();
    if (!data) return;
    const auto& pictures = MenuResourceLoader::Get();
    ShowSwitch(m_imgMusic, m_tmpMusicStatus, m_btnMusic, data->m_music, pictures.m_sprMusicOn, pictures.m_sprMusicOff);
    if (MenuManager* manager = MenuManager::Instance()) manager->SetMusic(data->m_music);
}

// Vibration has nothing to apply in the menu, so only the switch is drawn.
void UISetting::UpdateVibration()
{
    const UserData* data = Settings();
    if (!data) return;
    const auto& pictures = MenuResourceLoader::Get();
    ShowSwitch(m_imgVibration, m_tmpVibration, m_btnVibration, data->m_vibration, pictures.m_vibrationOn,
               pictures.m_vibrationOff);
}

void UISetting::OnButtonClicked(ui::Button* button)
{
    const std::string& name = button->gameObject()->name();
    UserDataManager* store = UserDataManager::Instance();
    // Closing and the second page come before the check for the store, so they work even when
    // there is none; the switches below need it.
    if (name == "ButtonClose")
        Enable(false);
    else if (name == "ButtonMore")
    {
        // This page stays enabled under the second one, so closing that one leads back here.
        if (UISettingMore* more = GetMenu<UISettingMore>()) more->Enable(true);
    }
    else if (!store)
        return;
    else if (name == "ButtonMusic")
    {
        // Toggle first, then update: the update reads the stored value, and in the other order it
        // would draw and apply the old one.
        store->ToggleMusic();
        UpdateMusicStatus();
    }
    else if (name == "ButtonSound")
    {
        store->ToggleSound();
        UpdateSoundStatus();
    }
    else if (name == "ButtonVibration")
    {
        store->ToggleVibration();
        UpdateVibration();
    }
}
