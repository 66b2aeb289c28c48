/*
 * Builds the page that ends a run and plays its entrance. Showing it goes through Enable, which
 * reads the run's score and stars from the game controller and the best score and title from the
 * save data, then starts two independent animations: the stars, landing in turn from a coroutine,
 * and the children of the button group, scaled up by tweens. The row for the next locked song sits
 * in that same group but is filled and timed separately. A click on home or replay closes the page
 * before the scene loader or the game controller takes over.
 */
#include "screens/play/UIGameComplete.h"

#include "ads/AdsHandle.h"
#include "engine/core/GameObject.h"
#include "engine/core/RandomSeed.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "foundation/Math.h"
#include "game/MapData.h"
#include "game/SnowGamePlayManager.h"
#include "screens/menu/SongInfoUIElement.h"
#include "screens/scene/GlobalLoader.h"
#include "screens/scene/ReplayWatch.h"
#include "screens/scene/SceneTransationManager.h"
#include "screens/shared/MenuResourceLoader.h"
#include "screens/shared/ScreensProcessState.h"
#include "screens/shared/UiFactory.h"
#include "songs/UserDataManager.h"
#include "ui/RadiusTouchUI.h"

#include <random>

using engine::GameObject;
namespace ui = engine::ui;

// Positions are relative to the parent: the score at -100 inside a panel centred at 380 stands at
// 280 on the canvas. The texts built here are placeholders until LoadDataAndShow fills them.
UIGameComplete* UIGameComplete::Create(engine::GameObject* handler)
{
    GameObject* root = UiFactory::Canvas("UIGameComplete", handler);
    auto* page = root->AddComponent<UIGameComplete>();
    page->m_bg = UiFactory::Backdrop(root, "bg_winter");
    // Clear, but it makes the page modal: the HUD and pages below get no touches and no back key.
    UiFactory::DarkPanel(root, *page, engine::Color::clear());
    ui::Image* rays = UiFactory::Picture(root, "Rays", "rays", {1400, 1400}, {0, 520});
    rays->raycastTarget = false;
    rays->reachesBars = true; // it fades out by itself, past the area's edge in a wide window

    // The centre at 380 and the height of 900 put the bottom edge at -70. ResultReplayEntry places
    // its button in the band below, so moving or resizing the panel means checking that button
    // too.
    ui::Image* panel = UiFactory::Picture(root, "Panel", "panel", {940, 900}, {0, 380});
    UiFactory::Picture(panel->gameObject(), "Header", "panel_header", {640, 150}, {0, 440});
    page->m_tmpHeading = UiFactory::Label(panel->gameObject(), "HeaderText", COMPLETE_HEADING, 58, {600, 100}, {0, 448},
                                          UiFactory::InkOn("panel_header"), true);
    page->m_tmpNameSong =
        UiFactory::Label(panel->gameObject(), "Title", "", 52, {860, 80}, {0, 300}, Palette::INK, true);
    // The three places stand at x -230, 0 and 230, the middle one 30 higher and 40 larger. An
    // empty slot lies at the same spot as its star, so a star that was not earned can be switched
    // off and leaves the slot in view. The list is filled from left to right, the order in which
    // ShowStarRate lands the stars.
    for (int i = 0; i < 3; ++i)
    {
        const engine::Vector2 at{-230.0f + 230.0f * static_cast<float>(i), i == 1 ? 120.0f : 90.0f};
        const float size = i == 1 ? 230.0f : 190.0f;
        UiFactory::Picture(panel->gameObject(), "StarSlot" + std::to_string(i), "star_big_empty", {size, size}, at);
        page->m_listStar.push_back(
            UiFactory::Picture(panel->gameObject(), "Star" + std::to_string(i), "star_big", {size, size}, at));
    }
    page->m_tmpScore =
        UiFactory::Label(panel->gameObject(), "Score", "0", 120, {860, 150}, {0, -100}, Palette::HEART_DARK, true);
    page->m_tmpBestScore =
        UiFactory::Label(panel->gameObject(), "Best", "Best: 0", 50, {860, 80}, {0, -220}, Palette::INK_SOFT, true);

    // PopIn animates whatever is a direct child of this group, so a new object put here gets the
    // entrance as well. The song row's centre comes to -560 + 180 = -380.
    page->m_grBtn = UiFactory::Rect(root, "Buttons", {1080, 700}, {0, -560})->gameObject();
    page->m_nextSong = SongInfoUIElement::Create(page->m_grBtn, 0);
    page->m_nextSong->transform().SetLocalPosition({0, 180, 0});
    // Until a locked song fills it the row shows an empty disc: no song to play or unlock.
    for (ui::Button* action :
         {page->m_nextSong->m_btnPlay, page->m_nextSong->m_btnGemUnlock, page->m_nextSong->m_btnVideoUnlock})
        action->gameObject()->SetActive(false);
    // The object names are the keys by which OnButtonClicked tells the buttons apart, and PopIn
    // looks for "ButtonReplay"; renaming one here means changing it there.
    ui::Button* home = UiFactory::MakeButton(page->m_grBtn, "ButtonHome", "button_round_blue", {190, 190}, {-250, -80});
    UiFactory::Icon(home->gameObject(), "icon_home", {100, 100}, {0, 8});
    ui::Button* replay =
        UiFactory::MakeButton(page->m_grBtn, "ButtonReplay", "button_round_green", {230, 230}, {0, -80});
    UiFactory::Icon(replay->gameObject(), "icon_replay", {120, 120}, {0, 8});
    ui::Button* favourite =
        UiFactory::MakeButton(page->m_grBtn, "ButtonFavorite", "button_round_orange", {190, 190}, {250, -80});
    UiFactory::Icon(favourite->gameObject(), "icon_heart", {100, 100}, {0, 8});
    // It does nothing yet: its margin never takes a touch from the replay beside it.
    favourite->GetComponent<RadiusTouchUI>()->m_priority = RadiusTouchUI::Priority::Low;
    return page;
}

// Closing ends right after the base call. In the menu scene the page closes itself again before
// any run data is read or any animation starts.
void UIGameComplete::Enable(bool bEnable)
{
    MenuResourceLoader::ShowSeasonBackground(m_bg);
    ScreenPage::Enable(bEnable);
    if (!bEnable) return;
    const engine::Scene* scene = engine::SceneManager::GetActiveScene();
    if (scene && scene->name() == SceneTransationManager::MENU_SCENE)
    {
        ScreenPage::Enable(false);
        return;
    }
    LoadDataAndShow();
    auto* canvas = GetComponent<ui::Canvas>();
    // A canvas that already has a camera keeps it, so showing the page again does not repeat the
    // search.
    if (canvas && !canvas->worldCamera())
        if (GameObject* camera = GameObject::FindWithTag("MainCamera"))
        {
            canvas->SetWorldCamera(camera->GetComponent<engine::Camera>());
            canvas->planeDistance = 3.0f;
        }
    PopIn();
}

void UIGameComplete::Update()
{
    UIPage::Update();
    // The menu steps its rows; here the page steps its own, so that a preview or download follows through.
    if (m_nextSong && m_nextSong->gameObject()->activeInHierarchy()) m_nextSong->OnUpdate();
}

// Scales the group's children up from zero. Tweens left from an earlier showing are killed first,
// or two would drive the same scale.
void UIGameComplete::PopIn()
{
    static std::mt19937& random =
        screens::ModuleState().Hold<std::mt19937>([] { return std::mt19937(engine::RandomSeed::Next()); });
    const auto between = [](float low, float high) { return std::uniform_real_distribution<float>(low, high)(random); };
    for (std::size_t i = 0; i < m_grBtn->GetChildCount(); ++i)
    {
        GameObject* child = m_grBtn->GetChild(i);
        engine::DOKill(child->transform());
        if (m_nextSong && child == m_nextSong->gameObject())
        {
            // A watched replay pays nothing: the row that unlocks a song with gems or a video stays away.
            if (ReplayWatch::IsWatching())
            {
                child->SetActive(false);
                continue;
            }
            // The first locked song; with none left the row keeps what it showed.
            if (const UserDataManager* store = UserDataManager::Instance(); store && store->m_userData)
                for (const SongDataSave& saved : store->m_userData->m_listSongDataSave)
                    if (!saved.m_isUnlock)
                    {
                        // The search stops at the first locked entry in the saved order, so the
                        // row offers one song even when several are locked.
                        m_nextSong->m_id = saved.m_id;
                        m_nextSong->LoadDataShowUI();
                        break;
                    }
            // The scale goes to zero while the row is off, so it does not flash at full size when
            // it comes back. Switching it on also undoes the hiding done for a watched replay.
            child->SetActive(false);
            child->transform().SetLocalScale(engine::Vector3::zero());
            child->SetActive(true);
            // The row grows from 1.0 to 1.2 seconds, while the other buttons finish somewhere
            // between 0.7 (0.2 + 0.5) and 1.5 (0.5 + 1.0) seconds.
            engine::DOScale(child->transform(), 1.0f, 0.2f).SetDelay(1.0f);
            continue;
        }
        // Replay settles larger than its neighbours: 230 * 1.2 = 276 wide, reaching 138 from the
        // centre, still clear of their inner edges at 250 - 95 = 155.
        const float end = child->name() == "ButtonReplay" ? 1.2f : 1.0f;
        child->transform().SetLocalScale(engine::Vector3::zero());
        engine::DOScale(child->transform(), end, between(0.5f, 1.0f))
            .SetEase(engine::Ease::OutElastic)
            .SetDelay(between(0.2f, 0.5f));
    }
}

// Copes with missing sources: without a controller the score and stars count as 0, and without a
// saved entry for the current song the title stays as it was.
void UIGameComplete::LoadDataAndShow()
{
    const SnowGamePlayManager* controller = SnowGamePlayManager::Instance();
    const int score = controller ? controller->m_score : 0;
    const int stars = controller ? controller->m_starRate : 0;
    UserDataManager* store = UserDataManager::Instance();
    const SongDataSave* saved =
        store && store->m_userData ? store->GetSongDataSaveByID(store->m_userData->m_songIndex) : nullptr;
    // A run that ran out of lives and let the revive pass ends here too: the heading says which.
    const bool outOfLives = controller && controller->m_lives <= 0;
    if (m_tmpHeading) m_tmpHeading->SetText(outOfLives ? OUT_OF_LIVES_HEADING : COMPLETE_HEADING);
    if (m_tmpScore) m_tmpScore->SetText(std::to_string(score));
    // A watched replay shows the best as its run's end saw it; the saved one may have moved on since.
    const std::optional<ReplayWatch::WatchedRun>& watched = ReplayWatch::Watched();
    // The order is the watched run's best, then the saved best, then this score. With a watched
    // best of 900 and a saved one of 1200 the page shows 900.
    const int best = watched ? watched->bestScore : saved ? saved->m_bestScore : score;
    if (m_tmpBestScore) m_tmpBestScore->SetText("Best: " + std::to_string(best));
    if (m_tmpNameSong && saved) m_tmpNameSong->SetText(saved->m_songName);
    // A sequence still running from an earlier showing would go on fading and scaling the same
    // star images, so it is stopped before the new one starts.
    if (m_stars.IsRunning()) StopCoroutine(m_stars);
    m_stars = StartCoroutine(ShowStarRate(stars, STAR_TIME));
}

// The first loop puts the stars in their starting state, the second lands the earned ones in turn.
// With a rate of 2 and both times at 0.25, the first star lands from 0.25 to 0.5 seconds, the
// second from 0.5 to 0.75, and the third stays off. A rate above the number of stars just lands
// them all.
engine::Coroutine UIGameComplete::ShowStarRate(int starRate, float TimeDelay)
{
    for (std::size_t i = 0; i < m_listStar.size(); ++i)
    {
        ui::Image* star = m_listStar[i];
        // Two kills are needed because the fade runs on the image and the scaling on its
        // transform.
        engine::Tweens::Kill(star);
        engine::DOKill(star->transform());
        const bool earned = static_cast<int>(i) < starRate;
        star->gameObject()->SetActive(earned);
        if (!earned) continue;
        // An earned star is active from the start but invisible, at seven times its size, until
        // its turn comes.
        star->SetAlpha(0.0f);
        star->transform().SetLocalScale(engine::Vector3::one() * STAR_START_SCALE);
    }
    co_await engine::WaitForSeconds(TimeDelay);
    for (std::size_t i = 0; i < m_listStar.size(); ++i)
    {
        if (static_cast<int>(i) >= starRate) continue;
        ui::DOFade(*m_listStar[i], 1.0f, STAR_TIME);
        engine::DOScale(m_listStar[i]->transform(), 1.0f, STAR_TIME);
        // The wait equals the length of the tweens, so the next star sets off as this one lands.
        co_await engine::WaitForSeconds(STAR_TIME);
    }
}

// A click on a button with another name, such as the favourite one, leaves the page open.
void UIGameComplete::OnButtonClicked(ui::Button* button)
{
    const std::string& name = button->gameObject()->name();
    if (name != "ButtonHome" && name != "ButtonReplay") return;
    Enable(false);
    // Leaving a watched replay shows no advertising.
    if (AdsHandle* ads = AdsHandle::Instance(); ads && !ReplayWatch::IsWatching()) ads->OnClickIntertitialAds();
    if (name == "ButtonHome")
    {
        if (GlobalLoader* loader = GlobalLoader::Instance()) loader->StartLoadMenuScene();
    }
    else if (SnowGamePlayManager* controller = SnowGamePlayManager::Instance())
        controller->ResetGame();
}
