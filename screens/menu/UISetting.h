#pragma once

#include "screens/shared/ScreenPage.h"

namespace engine::ui
{
class Image;
class Text;
} // namespace engine::ui

/// The settings page: music, sound effects and vibration switches, each saved at once. Music and sound
/// act on the menu's two audio sources; vibration is read by the play scene.
class UISetting : public ScreenPage
{
public:
    UISetting() : ScreenPage("settings") {}
    static UISetting* Create(engine::GameObject* handler);

    engine::ui::Image* m_imgSound = nullptr;
    engine::ui::Text* m_tmpSoundStatus = nullptr;
    engine::ui::Button* m_btnSound = nullptr;
    engine::ui::Image* m_imgMusic = nullptr;
    engine::ui::Text* m_tmpMusicStatus = nullptr;
    engine::ui::Button* m_btnMusic = nullptr;
    engine::ui::Image* m_imgVibration = nullptr;
    engine::ui::Text* m_tmpVibration = nullptr;
    engine::ui::Button* m_btnVibration = nullptr;
    engine::ui::Image* m_bg = nullptr;

    void Enable(bool bEnable) override;
    void UpdateSoundStatus();
    void UpdateMusicStatus();
    void UpdateVibration();

protected:
    void Start() override;
    void OnButtonClicked(engine::ui::Button* button) override;
};
