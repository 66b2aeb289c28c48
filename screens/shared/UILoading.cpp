/*
 * Runs the loading page's bar and status text and decides when a failure may be shown. Each frame
 * Update works out a slow creep and lets DownloadStatus replace it with the download's real share
 * or start a failed download again. ShowFailure stores its message, which reaches the screen
 * through SetFailed only once DownloadStatus has nothing left to wait for. From then on Update
 * leaves the page alone until the failure is cleared.
 */
#include "screens/shared/UILoading.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/scene/GlobalLoader.h"
#include "screens/shared/MenuResourceLoader.h"
#include "screens/shared/UiFactory.h"
#include "songs/SongDataFactory.h"
#include "songs/UserDataManager.h"

#include <algorithm>

namespace
{
constexpr float BAR_WIDTH = 720.0f;
/// Without a download to follow, the bar creeps towards this share while the chart is read.
constexpr float CREEP_LIMIT = 0.9f;
// Share of the remaining way to the limit covered per second.
constexpr float CREEP_RATE = 0.6f;
} // namespace

UILoading* UILoading::Create(engine::GameObject* handler)
{
    engine::GameObject* root = UiFactory::Canvas("UILoading", handler);
    auto* page = root->AddComponent<UILoading>();
    page->m_bg = UiFactory::Backdrop(root, "bg_winter");
    UiFactory::DarkPanel(root, *page, {0.1f, 0.14f, 0.28f, 0.35f});
    UiFactory::Picture(root, "Logo", "logo", {820, 453}, {0, 420})->raycastTarget = false;
    page->m_spinner = UiFactory::Picture(root, "Spinner", "spinner", {150, 150}, {0, -120});
    UiFactory::Picture(root, "BarFrame", "progress_frame", {BAR_WIDTH + 24, 72}, {0, -330});
    page->m_fill = UiFactory::Picture(root, "BarFill", "progress_fill_gold", {BAR_WIDTH, 48}, {0, -330});
    page->m_fill->type = engine::ui::Image::Type::Filled;
    page->m_fill->fillMethod = engine::ui::Image::FillMethod::Horizontal;
    page->m_fill->SetFillAmount(0.0f);
    page->m_tmpStatus =
        UiFactory::Label(root, "Status", "Loading...", 54, {980, 120}, {0, -450}, engine::Color::white(), true);
    page->m_btnHome = UiFactory::MakeButton(root, "ButtonHome", "button_orange", {480, 150}, {0, -640}, "Menu");
    page->m_btnHome->gameObject()->SetActive(false);
    page->m_closeOnBack = false;
    return page;
}

void UILoading::Enable(bool bEnable)
{
    MenuResourceLoader::ShowSeasonBackground(m_bg);
    // Starts over only when the page goes from hidden to shown, so enabling it again keeps the bar
    // and the tries used. It has to come before the base call, after which the page would already
    // count as shown.
    if (bEnable && !IsShown())
    {
        m_progress = 0.0f;
        m_retriesAsked = 0;
        ShowFailure("");
    }
    ScreenPage::Enable(bEnable);
}

void UILoading::ShowFailure(const std::string& message)
{
    m_pendingFailure = message;
    // Shown at once when nothing could still bring the files; else Update shows it once that is so.
    float target = m_progress;
    // An empty message is dealt with before DownloadStatus is called, so clearing a failure never
    // asks for a retry. For a real message that call may itself start one; the target it fills in
    // is not used here.
    if (message.empty() || DownloadStatus(target).empty()) SetFailed(message);
}

void UILoading::SetFailed(const std::string& message)
{
    m_failed = !message.empty();
    if (m_btnHome) m_btnHome->gameObject()->SetActive(m_failed);
    if (m_spinner) m_spinner->gameObject()->SetActive(!m_failed);
    if (m_tmpStatus) m_tmpStatus->SetText(m_failed ? message : "Loading...");
}

std::string UILoading::DownloadStatus(float& target)
{
    SongDataFactory* catalogue = SongDataFactory::Instance();
    const UserDataManager* store = UserDataManager::Instance();
    if (!catalogue || !store || !store->m_userData) return {};
    const int id = store->m_userData->m_songIndex;
    const SongDownloadState state = catalogue->GetDownloadState(id);
    if (state.IsDownloading())
    {
        // Half a download puts the bar at 0.5 * 0.9 = 0.45. The larger value wins, so a new try
        // that starts again from zero does not pull the bar back.
        target = std::max(m_progress, state.m_progress * CREEP_LIMIT);
        return state.m_isRetrying ? RETRYING_TEXT : "Downloading...";
    }
    // Nothing to wait for: the download has not failed, the song is ready anyway, or both of the
    // page's tries are used up.
    if (!state.m_isFailed || catalogue->IsSongReady(id) || m_retriesAsked >= PAGE_RETRIES) return {};
    // A failed download is tried again from here, and the page says so only because it really happens.
    ++m_retriesAsked;
    catalogue->RetryDownload(id);
    // The state is read again after the request. A request that starts no download has still used
    // up one of the tries.
    return catalogue->GetDownloadState(id).IsDownloading() ? RETRYING_TEXT : std::string();
}

void UILoading::Update()
{
    UIPage::Update();
    if (!IsShown() || m_failed) return;
    const float dt = engine::Time::unscaledDeltaTime();
    if (m_spinner) m_spinner->transform().Rotate({0.0f, 0.0f, -240.0f * dt});
    // The step shrinks as the bar nears the limit: from 0, a frame of 0.5 s adds 0.6 * 0.5 * 0.9 =
    // 0.27. The cap matters after a long frame: 2 s would give 1.08 and is held at 0.9.
    float target = std::min(CREEP_LIMIT, m_progress + CREEP_RATE * dt * (CREEP_LIMIT - m_progress));
    std::string status = DownloadStatus(target);
    // The held-back failure is shown here, on the first frame when no download runs or is due.
    if (status.empty() && !m_pendingFailure.empty())
    {
        SetFailed(m_pendingFailure);
        return;
    }
    m_progress = target;
    if (m_fill) m_fill->SetFillAmount(m_progress);
    if (m_tmpStatus) m_tmpStatus->SetText(status.empty() ? "Loading..." : status);
}

void UILoading::OnButtonClicked(engine::ui::Button* button)
{
    if (button->gameObject()->name() != "ButtonHome") return;
    if (GlobalLoader* loader = GlobalLoader::Instance()) loader->StartLoadMenuScene();
}
