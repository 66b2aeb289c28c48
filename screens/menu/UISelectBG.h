#pragma once

#include "screens/shared/ScreenPage.h"

#include <vector>

namespace engine
{
class Prefab;
}
class ButtonScript;

/// The background page: one button per saved background, unlocked by completed songs; the selected
/// one stands behind the page as a scenery object ("EVR") seen by the menu's second camera.
class UISelectBG : public ScreenPage
{
public:
    static constexpr float PANEL_AWAY_Y = -1920.0f;
    /// The top of the page's panel above the screen's bottom, in reference units; the preview shows above it.
    static constexpr float PANEL_TOP = 1100.0f;

    UISelectBG() : ScreenPage("backgrounds") {}
    static UISelectBG* Create(engine::GameObject* handler);

    std::vector<ButtonScript*> m_listButton;
    engine::GameObject* m_buttonParent = nullptr;

    void ButtonBuilder();
    void Enable(bool bEnable) override;
    void ButtonUpdate();
    void ChangePreviewBG(const engine::Prefab& bg);

protected:
    void Start() override;
    void OnButtonClicked(engine::ui::Button* button) override;
};
