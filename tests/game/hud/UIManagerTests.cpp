/*
 * Builds the HUD by itself, without a run, and checks its animations by stepping frames of 1/60 s.
 * A test calls one HUD method, runs the time its animation needs and reads scale, opacity,
 * position or active state. The pool for bonus texts and the HUD are made in the constructor, with
 * one frame run, before any test body begins. Times near a limit are chosen so that whole frames
 * fall clearly on one side of it.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/hud/HudLayout.h"
#include "game/hud/UIManager.h"
#include "game/pool/PoolManager.h"
#include "options/OptionsStore.h"
#include "tests/game/GameTestSupport.h"

#include <cmath>

namespace
{
using engine::GameObject;

class UIManagerTest : public GameTest
{
protected:
    UIManagerTest() : GameTest({.fixedStep = 1.0 / 60.0})
    {
        // The pool is made before the HUD and holds the prefab that bonus texts are taken from.
        GameObject::Create("PoolManager")
            ->AddComponent<PoolManager>(std::vector<TypePool>{{"Texts", {{"bonus", 2, UIManager::BonusTextPrefab()}}}});
        hud = HudLayout::Build();
        Frames(1);
    }

    std::string Shown() const { return hud->m_score->text(); }
    /// Runs frames for `seconds` of game time.
    void Run(double seconds) { Frames(static_cast<int>(std::lround(seconds * 60.0))); }
    // Matches by name alone, so hidden texts are found as well as shown ones.
    std::vector<GameObject*> BonusTexts() const
    {
        std::vector<GameObject*> found;
        for (std::size_t i = 0; i < hud->gameObject()->GetChildCount(); ++i)
            if (hud->gameObject()->GetChild(i)->name() == UIManager::BONUS_TEXT_KEY)
                found.push_back(hud->gameObject()->GetChild(i));
        return found;
    }

    UIManager* hud = nullptr;
};

TEST_F(UIManagerTest, TheScoreCountsUpOneAFrameAfterItsPop)
{
    hud->ScoreCounter(5, "");
    // The pop to 1.4 takes 0.1 s; then one step a frame, since a frame is longer than 0.01 s.
    Run(0.1);
    std::vector<std::string> seen;
    for (int i = 0; i < 10; ++i)
    {
        Frames(1);
        // Keeps a value only when it differs from the last one, so a number shown for several
        // frames appears once.
        if (seen.empty() || seen.back() != Shown()) seen.push_back(Shown());
    }
    const std::vector<std::string> expected = {"0", "1", "2", "3", "4", "5"};
    std::vector<std::string> counted(seen.begin(), seen.end());
    // The count may have left 0 by the first frame looked at, so the start value is added when it
    // is absent.
    if (!counted.empty() && counted.front() != "0") counted.insert(counted.begin(), "0");
    EXPECT_EQ(counted, expected);
    EXPECT_EQ(hud->oldScore, 5);
    Run(0.3);
    EXPECT_NEAR(hud->m_score->transform().localScale().x, 1.0f, 1e-4f);

    // Overlapping count-ups all add until each reaches its own target.
    hud->ScoreCounter(8, "");
    // Starts while the count to 8 is still under way; the display has to end at the later target.
    hud->ScoreCounter(10, "");
    Run(1.0);
    EXPECT_EQ(Shown(), "10");

    hud->ScoreCounter(50, "");
    Run(0.2);
    // Comes in the middle of the count to 50. The check half a second later shows that the count
    // does not go on after the reset.
    hud->GameReset();
    EXPECT_EQ(Shown(), "0");
    Run(0.5);
    EXPECT_EQ(Shown(), "0");
    EXPECT_EQ(hud->oldScore, 0);
}

TEST_F(UIManagerTest, ABonusTextIsHiddenForTwoSecondsAndGoneAfterThreePointTwoSix)
{
    hud->ShowText("AWESOME");
    Frames(1);
    const auto texts = BonusTexts();
    ASSERT_EQ(texts.size(), 1u);
    GameObject* bonus = texts[0];
    auto* text = bonus->GetComponent<engine::ui::Text>();
    EXPECT_TRUE(bonus->activeSelf());
    EXPECT_EQ(text->text(), "AWESOME");
    EXPECT_EQ(bonus->GetComponent<engine::ui::RectTransform>()->anchoredPosition(), engine::Vector2(0, 540));
    EXPECT_FLOAT_EQ(bonus->transform().localScale().x, 3.0f);
    // 117 frames and the one above make 118, or 1.97 s, just before the text starts to show.
    Run(1.95);
    EXPECT_EQ(text->alpha(), 0.0f);
    Run(0.35); // t = 2.3: faded in, scaled to 1.2
    EXPECT_NEAR(text->alpha(), 1.0f, 1e-4f);
    EXPECT_NEAR(bonus->transform().localScale().x, 1.2f, 1e-3f);
    // 118 + 21 + 55 = 194 frames, or 3.23 s, so the text is still there.
    Run(0.92); // t = 3.23
    EXPECT_TRUE(bonus->activeSelf());
    // Four more frames make 198, which is past the end at 3.26 s.
    Run(0.06); // t = 3.28
    EXPECT_FALSE(bonus->activeSelf());
}

TEST_F(UIManagerTest, TwoBonusTextsInOneFrameShareOneObjectWithTheLaterText)
{
    hud->ScoreCounter(5, "");
    hud->ShowText("INCREDIBLE");
    Frames(1);
    const auto texts = BonusTexts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->GetComponent<engine::ui::Text>()->text(), "INCREDIBLE");
    Run(3.3);
    EXPECT_FALSE(texts[0]->activeSelf());
}

TEST_F(UIManagerTest, LivesShrinkAndGrowWithTheCount)
{
    struct Case
    {
        int lives;
        int shown;
    };
    // Nine lives still show five, since the row has no more images.
    for (const Case c : {Case{0, 0}, Case{3, 3}, Case{9, 5}, Case{5, 5}})
    {
        hud->ShowLives(c.lives);
        Run(0.25);
        int shown = 0;
        for (const engine::ui::Image* life : hud->m_listLives)
        {
            const float s = life->transform().localScale().x;
            // After 0.25 s the animation is over, so a life is either fully shown or fully gone.
            EXPECT_TRUE(std::abs(s) < 1e-4f || std::abs(s - 1.0f) < 1e-4f) << s;
            shown += s > 0.5f ? 1 : 0;
        }
        EXPECT_EQ(shown, c.shown) << c.lives;
    }
}

TEST_F(UIManagerTest, AHitFlashesABorderAndEveryBorderBusySkipsTheFlash)
{
    // Counts active borders only; the idle ones stay under the HUD as hidden children.
    auto borders = [this] {
        int active = 0;
        for (std::size_t i = 0; i < hud->gameObject()->GetChildCount(); ++i)
        {
            const GameObject* child = hud->gameObject()->GetChild(i);
            if (child->name() == UIManager::BORDER_NAME && child->activeSelf()) ++active;
        }
        return active;
    };
    hud->HitEff();
    EXPECT_EQ(borders(), 1);
    Run(0.2);
    GameObject* first = nullptr;
    for (std::size_t i = 0; i < hud->gameObject()->GetChildCount() && !first; ++i)
        if (hud->gameObject()->GetChild(i)->name() == UIManager::BORDER_NAME) first = hud->gameObject()->GetChild(i);
    EXPECT_NEAR(first->GetComponent<engine::ui::Image>()->alpha(), 1.0f, 0.05f);
    // Asks for two flashes more than there are borders. The extra ones must neither add a border
    // nor fail.
    for (int i = 0; i < HudLayout::BORDERS + 2; ++i) hud->HitEff();
    EXPECT_EQ(borders(), HudLayout::BORDERS);
    Run(0.5);
    EXPECT_EQ(borders(), 0);
}

TEST_F(UIManagerTest, TheHandSwipesBetweenZeroAnd437EveryThreeSeconds)
{
    engine::ui::RectTransform* hand = hud->m_hand;
    auto x = [hand] { return hand->anchoredPosition().x; };
    // Start values far outside the path, so the first frame replaces both.
    float lowest = 1e9f;
    float highest = -1e9f;
    // 180 frames are one full swipe cycle, so both ends are passed wherever the hand began.
    for (int i = 0; i < 180; ++i)
    {
        Frames(1);
        lowest = std::min(lowest, x());
        highest = std::max(highest, x());
    }
    EXPECT_NEAR(lowest, 0.0f, 0.5f);
    EXPECT_NEAR(highest, 437.0f, 0.5f);
    const float now = x();
    Run(3.0);
    EXPECT_NEAR(x(), now, 1.0f);
    // Half a cycle on, the hand has to be well away from the place it returned to after a whole
    // one.
    Run(1.5);
    EXPECT_GT(std::abs(x() - now), 100.0f);
}

TEST_F(UIManagerTest, ThePanelPlayFollowsTheController)
{
    hud->ShowPanelPlay(true);
    EXPECT_TRUE(hud->m_panelPlay->activeSelf());
    hud->ShowPanelPlay(false);
    EXPECT_FALSE(hud->m_panelPlay->activeSelf());
}

} // namespace

namespace
{
TEST_F(UIManagerTest, KeyRRestartsThroughTheRestartButton)
{
    int presses = 0;
    hud->m_btnRestart->onClick.AddListener([&presses] { ++presses; });
    // Set to something other than 0, so the reset by the button can be seen.
    hud->oldScore = 12;
    backend.PressKey(engine::KeyCode::R);
    Frames(1);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(hud->oldScore, 0);
}
} // namespace

namespace
{
TEST_F(UIManagerTest, ReducedFlashingPulsesAThinEdgeAtLowOpacityInPlaceOfTheFullScreenBorder)
{
    // The options are shared by all tests in the process, so they are reset before the change and
    // again at the end.
    OptionsStore::Reset();
    OptionsStore::Get().m_reducedFlashing = true;
    hud->HitEff();
    for (std::size_t i = 0; i < hud->gameObject()->GetChildCount(); ++i)
    {
        const GameObject* child = hud->gameObject()->GetChild(i);
        // The full-screen border must stay hidden while the setting is on.
        EXPECT_FALSE(child->name() == UIManager::BORDER_NAME && child->activeSelf());
    }
    ASSERT_TRUE(hud->m_edgePulse->activeSelf());
    const auto* group = hud->m_edgePulse->GetComponent<engine::ui::CanvasGroup>();
    float highest = 0.0f;
    // Half a second covers the whole pulse: the peak is caught on the way and the edge is hidden
    // again afterwards.
    for (int frame = 0; frame < 30; ++frame)
    {
        Frames(1);
        highest = std::max(highest, group->alpha);
    }
    EXPECT_NEAR(highest, UIManager::EDGE_PULSE_ALPHA, 0.02f);
    EXPECT_FALSE(hud->m_edgePulse->activeSelf());
    // Every bar is a thin strip along one edge of the screen.
    engine::ui::Canvas::ForceUpdateCanvases();
    for (std::size_t i = 0; i < hud->m_edgePulse->GetChildCount(); ++i)
    {
        const engine::Vector2 size = hud->m_edgePulse->GetChild(i)->GetComponent<engine::ui::RectTransform>()->size();
        // The smaller side is the thickness, whichever way the bar runs.
        EXPECT_LE(std::min(size.x, size.y), HudLayout::EDGE_PULSE_WIDTH + 0.01f);
    }
    OptionsStore::Reset();
}
} // namespace
