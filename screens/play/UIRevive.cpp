/*
 * Runs the short countdown between losing the last life and the result page. Enable resets the
 * count and starts the ring, and Update counts the seconds down, holding both while an
 * advertisement is under way. The page ends in one of two ways: the count reaches zero and TimeOut
 * opens the result page, or the video's reward callback revives the run. The flags m_isTimeout and
 * m_isRevive keep the second outcome from following the first.
 */
#include "screens/play/UIRevive.h"

#include "ads/AdsHandle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "game/MapData.h"
#include "game/SnowGamePlayManager.h"
#include "screens/play/UIGameComplete.h"
#include "screens/shared/MenuResourceLoader.h"
#include "screens/shared/UiFactory.h"

using engine::GameObject;
namespace ui = engine::ui;

UIRevive* UIRevive::Create(engine::GameObject* handler)
{
    GameObject* root = UiFactory::Canvas("UIRevive", handler);
    auto* page = root->AddComponent<UIRevive>();
    page->m_bg = UiFactory::Backdrop(root, "bg_winter");
    UiFactory::DarkPanel(root, *page, {0.1f, 0.12f, 0.3f, 0.7f}); // dark enough for white texts on snow
    UiFactory::Label(root, "Header", "Out of lives!", 84, {1000, 140}, {0, 640}, engine::Color::white(), true);
    UiFactory::Picture(root, "RingTrack", "ring_track", {520, 520}, {0, 220})->raycastTarget = false;
    page->m_imgClockFill = UiFactory::Picture(root, "Ring", "ring_countdown", {520, 520}, {0, 220});
    // As a filled radial image the ring can be cut to a fraction of its circle, which is what the
    // countdown animates; the track beneath stays whole.
    page->m_imgClockFill->type = ui::Image::Type::Filled;
    page->m_imgClockFill->fillMethod = ui::Image::FillMethod::Radial360;
    page->m_imgClockFill->raycastTarget = false;
    page->m_tmpTime = UiFactory::Label(root, "Time", "4", 200, {400, 260}, {0, 220}, engine::Color::white(), true);

    page->m_reviveHolder = UiFactory::Rect(root, "ReviveHolder", {900, 420}, {0, -400})->gameObject();
    // The glow is larger than the button (760 by 420 against 620 by 190), so it must not take
    // touches meant for what lies around it.
    page->m_imgGlow = UiFactory::Picture(page->m_reviveHolder, "Glow", "glow", {760, 420}, {0, 0});
    page->m_imgGlow->raycastTarget = false;
    ui::Button* revive =
        UiFactory::MakeButton(page->m_reviveHolder, "ButtonRevive", "button_green", {620, 190}, {0, 0});
    UiFactory::Icon(revive->gameObject(), "icon_video", {100, 100}, {-200, 8});
    UiFactory::Label(revive->gameObject(), "Label", "Revive", 72, {400, 120}, {60, 8}, UiFactory::InkOn("button_green"),
                     true);
    UiFactory::Label(page->m_reviveHolder, "Hint", "Watch a video to go on with full lives", 38, {900, 60}, {0, -150},
                     engine::Color::white(), false);
    return page;
}

void UIRevive::Enable(bool bEnable)
{
    MenuResourceLoader::ShowSeasonBackground(m_bg);
    ScreenPage::Enable(bEnable);
    // This comes before the early return, so the ring's tween stops on closing as well as before a
    // fresh start.
    engine::Tweens::Kill(m_imgClockFill);
    if (!bEnable) return;
    m_isRevive = false;
    m_isTimeout = false;
    m_timeCurrent = m_timeAmount;
    m_countTimePerSecond = 0.0f;
    m_tmpTime->SetText(std::to_string(m_timeCurrent));
    m_imgClockFill->SetFillAmount(1.0f);
    // Linear easing keeps the ring in step with the digits: with 4 seconds it stands at three
    // quarters after one second and at half after two.
    ui::DOFillAmount(*m_imgClockFill, 0.0f, static_cast<float>(m_timeAmount)).SetEase(engine::Ease::Linear);

    engine::DOKill(m_reviveHolder->transform());
    m_reviveHolder->transform().SetLocalScale(engine::Vector3::zero());
    engine::DOScale(m_reviveHolder->transform(), 1.0f, 0.25f).SetEase(engine::Ease::OutBack).SetDelay(0.5f);

    // These two tweens loop without end, so those of an earlier showing are killed and the start
    // values restored before new ones begin. Fade and growth both take one second and so restart
    // together as one pulse.
    engine::Tweens::Kill(m_imgGlow);
    engine::DOKill(m_imgGlow->transform());
    m_imgGlow->SetAlpha(1.0f);
    m_imgGlow->transform().SetLocalScale(engine::Vector3::one());
    ui::DOFade(*m_imgGlow, 0.0f, 1.0f).SetLoops(-1, engine::LoopType::Restart);
    engine::DOScale(m_imgGlow->transform(), 1.2f, 1.0f).SetLoops(-1, engine::LoopType::Restart);
}

void UIRevive::Update()
{
    UIPage::Update();
    if (!IsShown() || m_isTimeout || m_isRevive) return;
    // The advertisement covers the page: the countdown waits for it, as it would with the game paused.
    if (AdsHandle::IsAdvertisementUnderWay())
    {
        // Returning here also leaves the count untouched, so the ring and the digits stand still
        // together.
        engine::Tweens::Kill(m_imgClockFill);
        return;
    }
    // No tween on the ring means it was stopped for an advertisement, so it goes on from where it
    // stands. With 3 on display and 0.4 seconds of it gone, 2.6 seconds are left, and the ring
    // takes that long to empty.
    if (!engine::Tweens::IsTweening(m_imgClockFill))
    {
        const float left =
            (static_cast<float>(m_timeCurrent) - m_countTimePerSecond) / static_cast<float>(m_timeAmount);
        ui::DOFillAmount(*m_imgClockFill, 0.0f, left * static_cast<float>(m_timeAmount)).SetEase(engine::Ease::Linear);
    }
    m_countTimePerSecond += engine::Time::deltaTime();
    if (m_countTimePerSecond <= 1.0f) return;
    m_countTimePerSecond = 0.0f;
    --m_timeCurrent;
    m_tmpTime->SetText(std::to_string(m_timeCurrent));
    if (m_timeCurrent <= 0)
    {
        // Set before TimeOut, so that a reward arriving later finds the run already given up and
        // does nothing.
        m_isTimeout = true;
        TimeOut();
    }
}

// The state becomes GAMEOVER before the result page opens, and that page then reads score, stars
// and lives from the same controller.
void UIRevive::TimeOut()
{
    Enable(false);
    if (SnowGamePlayManager* controller = SnowGamePlayManager::Instance())
        controller->m_gameState = SnowGamePlayManager::GameState::GAMEOVER;
    if (UIGameComplete* result = GetMenu<UIGameComplete>()) result->Enable(true);
}

void UIRevive::OnButtonClicked(ui::Button* button)
{
    if (button->gameObject()->name() != "ButtonRevive") return;
    AdsHandle* ads = AdsHandle::Instance();
    if (!ads) return;
    // The callback may run after the page is gone, so it holds a weak reference and checks it
    // instead of keeping a plain pointer.
    engine::WeakRef<UIRevive> self(this);
    ads->OnClickVideoAds(RewardType::Ruby, [self] {
        UIRevive* page = self.Get();
        if (!page || page->m_isTimeout) return;
        // Stops the countdown in Update, so the revived run cannot time out as well.
        page->m_isRevive = true;
        engine::Tweens::Kill(page->m_imgClockFill);
        page->Enable(false);
        if (SnowGamePlayManager* controller = SnowGamePlayManager::Instance()) controller->ReviveGame();
    });
}
