#pragma once

#include "engine/core/Coroutine.h"
#include "engine/core/Prefab.h"
#include "engine/tween/Tween.h"
#include "foundation/TSingleton.h"
#include "game/GamePlayLinks.h"

#include <string>
#include <vector>

namespace engine
{
class GameObject;
}
namespace engine::ui
{
class Button;
class Image;
class RectTransform;
class Text;
} // namespace engine::ui

/// The in-game display: the score counting up, five lives, a red border flash when the player is hit,
/// floating bonus texts, the swiping hand that shows how to aim, and the restart and menu buttons. It
/// holds no game rules: the controller calls it to show what happened.
class UIManager : public TSingleton<UIManager>, public GameHud
{
public:
    engine::ui::Button* m_btnRestart = nullptr;
    engine::ui::Button* m_btnMenu = nullptr;
    engine::ui::Text* m_score = nullptr;
    /// One icon per life, in order.
    std::vector<engine::ui::Image*> m_listLives;
    /// Shown while the run waits for the first touch.
    engine::GameObject* m_panelPlay = nullptr;
    /// The swipe-hint hand.
    engine::ui::RectTransform* m_hand = nullptr;
    /// The thin edge pulse that stands in for the border flash when flashing is reduced.
    engine::GameObject* m_edgePulse = nullptr;
    /// What the score text shows now; it counts up towards the real score.
    int oldScore = 0;

    /// The name of the border flash images among the HUD's children.
    static constexpr const char* BORDER_NAME = "Boder";
    static constexpr const char* EDGE_PULSE_NAME = "EdgePulse";
    /// The edge pulse's opacity at its height.
    static constexpr float EDGE_PULSE_ALPHA = 0.35f;
    static constexpr const char* BONUS_TEXT_KEY = "BonusText";
    /// Where bonus texts float, in canvas units from the HUD's centre.
    static constexpr float BONUS_TEXT_Y = 540.0f;
    /// A bonus text shows this long after it is asked for (the scenery's confetti waits as long).
    static constexpr float BONUS_TEXT_DELAY = 2.0f;
    /// A bonus text is back in the pool this long after it was asked for.
    static constexpr float BONUS_TEXT_LIFETIME = 3.26f;
    /// How far the hand swipes, in canvas units.
    static constexpr float HAND_SWIPE_X = 437.0f;

    void ShowPanelPlay(bool show) override;
    void ScoreCounter(int score, const std::string& textBonus) override;
    void ShowText(const std::string& textBonus) override;
    /// The border flash; with reduced flashing a thin edge pulse at low opacity instead.
    void HitEff() override;
    void ShowLives(int live) override;
    void GameReset() override;
    /// One count-up towards `score`: a step every 0.01 s (at least a frame) while the shown score is lower.
    engine::Coroutine Counter(int score);

    /// The pool template of a floating bonus text.
    static engine::Prefab BonusTextPrefab();

protected:
    void Start() override;
    /// R restarts the song as the restart button does.
    void Update() override;
    void OnDestroy() override;

private:
    void OnRestart();
    void OnMenu();
    void EdgePulse();

    engine::Tween m_swipe;
};
