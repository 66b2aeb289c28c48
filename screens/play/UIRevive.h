#pragma once

#include "screens/shared/ScreenPage.h"

namespace engine::ui
{
class Image;
class Text;
} // namespace engine::ui

/// The revive page: a 4-second countdown with a ring, and a button that offers one more try for a
/// rewarded video. When the countdown runs out the run ends on the result page.
class UIRevive : public ScreenPage
{
public:
    UIRevive() : ScreenPage("revive") { m_closeOnBack = false; }
    static UIRevive* Create(engine::GameObject* handler);

    engine::ui::Image* m_imgClockFill = nullptr;
    engine::ui::Text* m_tmpTime = nullptr;
    engine::GameObject* m_reviveHolder = nullptr;
    engine::ui::Image* m_imgGlow = nullptr;
    int m_timeAmount = 4;
    int m_timeCurrent = 4;
    float m_countTimePerSecond = 0.0f;
    bool m_isTimeout = false;
    bool m_isRevive = false;
    engine::ui::Image* m_bg = nullptr;

    void Enable(bool bEnable) override;
    void TimeOut();

protected:
    void Update() override;
    void OnButtonClicked(engine::ui::Button* button) override;
};
