#pragma once

#include "screens/shared/ScreenPage.h"

namespace engine::ui
{
class Image;
class Text;
} // namespace engine::ui

/// The second settings page, opened from the settings page: music and effects volumes, the audio
/// offset with its calibration, reduced flashing, and the keys of the desktop game. Every change is
/// saved at once with the options (not the progress).
class UISettingMore : public ScreenPage
{
public:
    static constexpr int VOLUME_STEP = 10;
    static constexpr int OFFSET_STEP_MS = 10;
    static constexpr const char* KEY_HELP =
        "Aim: Left / Right or A / D\nPause: Esc    Restart: R\nFull screen: F11    Screenshot: F12";
    /// The same help for a game controller, shown once one is used.
    static constexpr const char* PAD_HELP =
        "Aim: left stick or d-pad\nPause: Start    Back: B\nPress: A    Move: d-pad";

    UISettingMore() : ScreenPage("settings-more") {}
    static UISettingMore* Create(engine::GameObject* handler);

    void Enable(bool bEnable) override;
    /// Shows the options as they are saved.
    void Refresh();

    engine::ui::Text* m_tmpMusicVolume = nullptr;
    engine::ui::Text* m_tmpEffectsVolume = nullptr;
    engine::ui::Text* m_tmpOffset = nullptr;
    engine::ui::Text* m_tmpReducedFlashing = nullptr;
    engine::ui::Button* m_btnReducedFlashing = nullptr;
    engine::ui::Image* m_bg = nullptr;

protected:
    void OnButtonClicked(engine::ui::Button* button) override;
};
