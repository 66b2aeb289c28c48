#pragma once

#include "screens/shared/ScreenPage.h"

namespace engine
{
class GameObject;
}
namespace engine::ui
{
class Text;
}

/// The pause page of the play scene: "Resume", "Restart" and "Home" over the held run. Resume (also its
/// back key) hands over to the game controller, which counts 3-2-1 on this page and then goes on.
class UIPause : public ScreenPage
{
public:
    UIPause() : ScreenPage("pause") { m_closeOnBack = false; }
    static UIPause* Create(engine::GameObject* handler);

    /// The count before the run goes on, in place of the buttons; 0 shows the buttons.
    void ShowCountdown(int seconds);

    engine::GameObject* m_buttons = nullptr;
    engine::ui::Text* m_countdown = nullptr;

protected:
    /// The back key also while the page fades in: a second quick press resumes as it will once it is in.
    void Update() override;
    void OnButtonClicked(engine::ui::Button* button) override;
    void OnBackButtonDown() override;
};
