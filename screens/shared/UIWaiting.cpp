/*
 * Covers the screen with a waiting message and closes itself if nobody does so sooner. Enable
 * stops the timer of an earlier showing and starts a new one when the page is shown; the timer
 * ends by calling Enable(false).
 */
#include "screens/shared/UIWaiting.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "screens/shared/UiFactory.h"

UIWaiting* UIWaiting::Create(engine::GameObject* handler)
{
    engine::GameObject* root = UiFactory::Canvas("UIWaiting", handler);
    auto* page = root->AddComponent<UIWaiting>();
    UiFactory::DarkPanel(root, *page, {0.1f, 0.14f, 0.28f, 0.6f});
    UiFactory::Picture(root, "Spinner", "spinner", {160, 160}, {0, 40});
    UiFactory::Label(root, "Text", "Please wait...", 56, {900, 100}, {0, -120}, engine::Color::white(), true);
    page->m_closeOnBack = false;
    return page;
}

void UIWaiting::Enable(bool bEnable)
{
    // A fresh 5 s each time the page is shown.
    if (m_timeOut.IsRunning()) StopCoroutine(m_timeOut);
    m_timeOut = {};
    ScreenPage::Enable(bEnable);
    if (bEnable) m_timeOut = StartCoroutine(TimeOut());
}

engine::Coroutine UIWaiting::TimeOut()
{
    co_await engine::WaitForSecondsRealtime(TIME_OUT);
    // Dropped before Enable, which would otherwise find this coroutine still running and stop it
    // from inside itself.
    m_timeOut = {};
    Enable(false);
}
