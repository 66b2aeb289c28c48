#pragma once

#include "game/GamePlayLinks.h"

#include <string>

/// The in-game display without a screen: it keeps what the HUD would show, so a run can be checked.
class HeadlessHud : public GameHud
{
public:
    void ShowPanelPlay(bool show) override { m_panelPlay = show; }
    void ScoreCounter(int score, const std::string& textBonus) override
    {
        m_score = score;
        ShowText(textBonus);
    }
    void ShowText(const std::string& textBonus) override { m_text = textBonus; }
    void HitEff() override { ++m_hitFlashes; }
    void ShowLives(int live) override { m_lives = live; }
    void GameReset() override { m_score = 0; }

    bool m_panelPlay = false;
    int m_score = 0;
    std::string m_text;
    int m_hitFlashes = 0;
    int m_lives = 5;
};
