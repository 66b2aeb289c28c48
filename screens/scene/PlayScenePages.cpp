#include "screens/scene/PlayScenePages.h"

#include "ads/AdHelper.h"
#include "screens/play/UIGameComplete.h"
#include "screens/play/UIPause.h"
#include "screens/play/UIRevive.h"
#include "screens/shared/UILoading.h"

void PlayScenePages::EnableLoading(bool enable)
{
    m_loading->Enable(enable);
}

bool PlayScenePages::IsLoadingEnabled() const
{
    return m_loading->IsShown();
}

void PlayScenePages::ShowLoadFailed(const std::string& message)
{
    m_loading->ShowFailure(message);
}

void PlayScenePages::EnableRevive(bool enable)
{
    m_revive->Enable(enable);
}

void PlayScenePages::EnableGameComplete(bool enable)
{
    m_result->Enable(enable);
}

void PlayScenePages::EnablePause(bool enable)
{
    if (!m_pause || m_pause->IsShown() == enable) return;
    if (enable) m_pause->ShowCountdown(0);
    m_pause->Enable(enable);
}

void PlayScenePages::ShowPauseCountdown(int seconds)
{
    if (m_pause) m_pause->ShowCountdown(seconds);
}

bool PlayScenePages::IsPageOpen() const
{
    const UIHandler* handler = UIHandler::I();
    if (!handler) return false;
    // A page that closes in this same frame (its back key took this Escape) is still as good as open;
    // one already fading out is not.
    constexpr float STILL_SHOWN = 0.9f;
    for (const UIPage* page : handler->Menus())
    {
        // The pause page closes when the run goes on, never by this frame's key: fading out, it is gone, so
        // that Escape or Start right after a resume pauses again.
        const bool closing = page != m_pause && page && page->TransitionFactor() > STILL_SHOWN;
        if (page && page->IsVisible() && (page->IsEnabled() || closing)) return true;
    }
    return false;
}

bool PlayScenePages::IsSceneCovered() const
{
    using Nuvari::Utils::AdHelper;
    if (AdHelper::IsInstanceValid() && AdHelper::Instance()->IsAdCoveringGame()) return true;
    const UIHandler* handler = UIHandler::I();
    if (!handler) return false;
    // A page that is fading out no longer takes touches, so it covers nothing.
    for (const UIPage* page : handler->Menus())
        if (page && page->IsVisible() && page->IsEnabled()) return true;
    return false;
}
