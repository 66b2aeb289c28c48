/*
 * Runs the HUD's behaviour on widgets that were built and assigned beforehand: it wires the
 * buttons, counts the score up, pops bonus texts, flashes on a hit and scales the hearts. Most
 * motion is fire-and-forget tweens, linked to their objects or guarded by weak references because
 * an object may go before its tween ends. `oldScore` is the number currently displayed, shared by
 * the counting coroutines and the resets. Bonus texts come from the pool and return to it by being
 * deactivated.
 */
#include "game/hud/UIManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/WeakRef.h"
#include "engine/tween/ObjectLink.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "game/SnowGamePlayManager.h"
#include "game/hud/TextOutline.h"
#include "game/models/Palette.h"
#include "game/pool/PoolManager.h"
#include "options/OptionsStore.h"

#include <string>

using engine::Ease;

void UIManager::Start()
{
    // The hand glides out for 1.5 s and back for 1.5 s, without end. The sequence is kept in
    // `m_swipe` so that OnDestroy can kill it.
    if (m_hand != nullptr)
        m_swipe = engine::Tweens::Sequence()
                      .Append(engine::ui::DOAnchorPosX(*m_hand, HAND_SWIPE_X, 1.5f).SetEase(Ease::InOutSine))
                      .Append(engine::ui::DOAnchorPosX(*m_hand, 0.0f, 1.5f).SetEase(Ease::InOutSine))
                      .SetLoops(-1, engine::LoopType::Restart)
                      .SetLink(engine::LinkTo(*m_hand->gameObject()));
    if (m_btnRestart != nullptr) m_btnRestart->onClick.AddListener([this] { OnRestart(); });
    if (m_btnMenu != nullptr) m_btnMenu->onClick.AddListener([this] { OnMenu(); });
}

void UIManager::OnDestroy()
{
    m_swipe.Kill();
    TSingleton<UIManager>::OnDestroy();
}

void UIManager::Update()
{
    if (!m_btnRestart || !engine::Input::GetKeyDown(engine::KeyCode::R)) return;
    // R is the restart button's key: it works only where the button could be pressed, never through a page
    // or an advertisement over the run (the revive page would lose the run, the result page its interstitial).
    const SnowGamePlayManager* game = SnowGamePlayManager::Instance();
    if (game && game->m_links.pages && game->m_links.pages->IsSceneCovered()) return;
    m_btnRestart->Press();
}

void UIManager::OnRestart()
{
    if (SnowGamePlayManager* game = SnowGamePlayManager::Instance()) game->ResetGame();
    oldScore = 0;
}

void UIManager::OnMenu()
{
    if (SnowGamePlayManager* game = SnowGamePlayManager::Instance()) game->MenuScene();
    oldScore = 0;
}

void UIManager::ShowPanelPlay(bool show)
{
    if (m_panelPlay != nullptr) m_panelPlay->SetActive(show);
}

void UIManager::ScoreCounter(int score, const std::string& textBonus)
{
    ShowText(textBonus);
    if (m_score == nullptr) return;
    engine::Transform& t = m_score->transform();
    // The count starts only when the 0.1 s swell has finished, and the score shrinks back while
    // the digits run.
    engine::DOScale(t, 1.4f, 0.1f).SetEase(Ease::OutBack).OnComplete([this, score, &t] {
        StartCoroutine(Counter(score));
        engine::DOScale(t, 1.0f, 0.15f).SetEase(Ease::OutElastic);
    });
}

// Raises the displayed score by one per wait until it reaches `score`: from 3 to 5 it shows 4,
// then 5, and ends on the third pass. Counters started close together share `oldScore`, so they
// advance it together and stop at the highest target. A target at or below the displayed number
// changes nothing.
engine::Coroutine UIManager::Counter(int score)
{
    for (;;)
    {
        co_await engine::WaitForSeconds(0.01f);
        if (oldScore >= score) co_return;
        ++oldScore;
        if (m_score != nullptr) m_score->SetText(std::to_string(oldScore));
    }
}

void UIManager::ShowText(const std::string& textBonus)
{
    PoolManager* pool = PoolManager::Instance;
    if (pool == nullptr) return;
    // The key is the one BonusTextPrefab is made with. Without a pool, a free object or a Text on
    // it, the bonus is skipped and the score still counts.
    engine::GameObject* bonus = pool->GetFreeObjectPool(BONUS_TEXT_KEY, transform().position(), false);
    auto* text = bonus ? bonus->GetComponent<engine::ui::Text>() : nullptr;
    if (text == nullptr) return;
    // A text asked for again while still waiting to show is the same object: its earlier motion goes.
    engine::Tweens::Kill(&bonus->transform());
    // The motion is spread over two targets, the transform for scale and the pending activation
    // and the graphic for the fade, so both have to be cleared.
    engine::Tweens::Kill(static_cast<engine::ui::Graphic*>(text));
    text->SetText(textBonus);
    bonus->SetParent(gameObject(), true);
    // Scale and anchored position are relative to the parent, so they are set after the
    // reparenting.
    bonus->transform().SetLocalScale(engine::Vector3::one() * 3.0f);
    text->SetAlpha(0.0f);
    bonus->GetComponent<engine::ui::RectTransform>()->SetAnchoredPosition({0.0f, BONUS_TEXT_Y});
    const engine::WeakRef<engine::GameObject> ref(bonus);
    // Activation runs as a tween callback. Giving the sequence the transform as its target lets
    // the Kill above cancel an activation that is still pending.
    engine::Tweens::Sequence()
        .AppendCallback([ref] {
            if (engine::GameObject* o = ref.Get()) o->SetActive(true);
        })
        .SetTarget(&bonus->transform())
        .SetLink(engine::LinkTo(*bonus));

    engine::ui::DOFade(*text, 1.0f, 0.2f).SetDelay(BONUS_TEXT_DELAY);
    // Starts together with the fade-in: the text drops from scale 3 to 1.2 in 0.25 s, and its
    // completion schedules the exit one second later.
    engine::DOScale(bonus->transform(), 1.2f, 0.25f)
        .SetEase(Ease::OutQuad)
        .SetDelay(BONUS_TEXT_DELAY)
        .OnComplete([ref, text] {
            engine::GameObject* o = ref.Get();
            if (o == nullptr) return;
            engine::DOScale(o->transform(), 0.0f, 0.25f).SetEase(Ease::InCubic).SetDelay(1.0f);
            engine::ui::DOFade(*text, 0.0f, 0.01f).SetDelay(1.0f).OnComplete([ref] {
                if (engine::GameObject* done = ref.Get()) done->SetActive(false);
            });
        });
}

void UIManager::HitEff()
{
    if (OptionsStore::ReducedFlashing())
    {
        EdgePulse();
        return;
    }
    engine::GameObject* self = gameObject();
    engine::GameObject* border = nullptr;
    // An active border is one still flashing, so the first inactive one is taken. A flash lasts
    // 0.4 s; if every border is busy, the search finds none and this hit shows no flash.
    for (std::size_t i = 0; i < self->GetChildCount() && border == nullptr; ++i)
    {
        engine::GameObject* child = self->GetChild(i);
        if (child->name() == BORDER_NAME && !child->activeSelf()) border = child;
    }
    auto* image = border ? border->GetComponent<engine::ui::Image>() : nullptr;
    if (image == nullptr) return;
    border->SetActive(true);
    image->SetAlpha(0.0f);
    const engine::WeakRef<engine::GameObject> ref(border);
    engine::Tweens::Sequence()
        .Append(engine::ui::DOFade(*image, 1.0f, 0.2f).SetEase(Ease::InSine))
        .Append(engine::ui::DOFade(*image, 0.0f, 0.2f).SetEase(Ease::OutSine))
        .AppendCallback([ref] {
            // Deactivating marks the border as free for the next search; without it each border
            // would flash once and then stay taken.
            if (engine::GameObject* o = ref.Get()) o->SetActive(false);
        })
        .SetLink(engine::LinkTo(*border));
}

void UIManager::EdgePulse()
{
    auto* group = m_edgePulse ? m_edgePulse->GetComponent<engine::ui::CanvasGroup>() : nullptr;
    if (group == nullptr) return;
    // A hit during a pulse starts it again rather than stacking a second one.
    engine::Tweens::Kill(group);
    m_edgePulse->SetActive(true);
    // A pulse killed halfway leaves its alpha where it was, so the new one starts from zero.
    group->alpha = 0.0f;
    const engine::WeakRef<engine::GameObject> ref(m_edgePulse);
    engine::Tweens::Sequence()
        .Append(engine::ui::DOFade(*group, EDGE_PULSE_ALPHA, 0.2f).SetEase(Ease::InSine))
        .Append(engine::ui::DOFade(*group, 0.0f, 0.2f).SetEase(Ease::OutSine))
        .AppendCallback([ref] {
            if (engine::GameObject* o = ref.Get()) o->SetActive(false);
        })
        .SetLink(engine::LinkTo(*m_edgePulse));
}

void UIManager::ShowLives(int live)
{
    for (std::size_t i = 0; i < m_listLives.size(); ++i)
    {
        // With `live` at 3, hearts 0 to 2 go to full size and hearts 3 and 4 to nothing. A value
        // of zero or less empties the row, and one above the list's size fills it.
        const float scale = static_cast<int>(i) < live ? 1.0f : 0.0f;
        engine::DOScale(m_listLives[i]->transform(), scale, 0.2f).SetEase(Ease::InBounce);
    }
}

void UIManager::GameReset()
{
    // A counter still running would otherwise count up again from the zeroed `oldScore` toward the
    // previous run's score.
    StopAllCoroutines();
    oldScore = 0;
    if (m_score != nullptr) m_score->SetText("0");
}

engine::Prefab UIManager::BonusTextPrefab()
{
    return engine::Prefab(BONUS_TEXT_KEY, [](engine::GameObject& root) {
        // The words are empty here because ShowText sets them on each use, and the outline's
        // copies pick them up. The outline also takes over this text's colour for the rim, so the
        // gold belongs to the face, while fading this one text fades the whole stack.
        auto* text = root.AddComponent<engine::ui::Text>("", 96);
        text->wrap = false;
        root.GetComponent<engine::ui::RectTransform>()->SetSizeDelta({1000.0f, 160.0f});
        // Light gold reads over the road but not over a light sky: a dark rim around it does over both.
        TextOutline::Add(*text, Palette::INK, Palette::GOLD_LIGHT);
        root.SetActive(false);
    });
}
