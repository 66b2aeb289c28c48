/*
 * Shows and hides pages with a fade, keeps the stack of open ones and routes their button clicks.
 * Enable is the one place that puts a page on the stack, and it updates the stack at once, before
 * the fade ends. s_all holds plain pointers from constructor to destructor for lookups by type,
 * while s_open holds weak references in opening order, its last entry being the top page.
 */
#include "screens/ScreenPage.h"

#include "engine/core/GameObject.h"
#include "engine/tween/ObjectLink.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UITweens.h"
#include "screens/ScreenTrace.h"

#include <algorithm>

ScreenPage::ScreenPage(std::string pageName) : m_pageName(std::move(pageName))
{
    s_all.push_back(this);
}

ScreenPage::~ScreenPage()
{
    std::erase(s_all, this);
}

engine::ui::CanvasGroup& ScreenPage::Group()
{
    auto* group = GetComponent<engine::ui::CanvasGroup>();
    if (!group) group = gameObject()->AddComponent<engine::ui::CanvasGroup>();
    return *group;
}

void ScreenPage::Enable(bool bEnable)
{
    engine::ui::CanvasGroup& group = Group();
    engine::Tweens::Kill(&group);
    // Removing the page first keeps it in the stack at most once. Opening A, B and then A again
    // leaves B, A, so A becomes the top page.
    std::erase_if(s_open, [this](const engine::WeakRef<ScreenPage>& page) { return !page || page.Get() == this; });
    if (bEnable)
    {
        // Traced on a real change only; enabling a page already shown still restarts its fade and
        // moves it to the top.
        if (!m_shown) ScreenTrace::Page(m_pageName, true);
        m_shown = true;
        s_open.emplace_back(this);
        gameObject()->SetActive(true);
        group.interactable = true;
        group.blocksRaycasts = true;
        group.alpha = 0.0f;
        engine::ui::DOFade(group, 1.0f, FADE_IN).SetUpdate(true);
        return;
    }
    if (m_shown) ScreenTrace::Page(m_pageName, false);
    m_shown = false;
    group.interactable = false;
    group.blocksRaycasts = false;
    if (!gameObject()->activeInHierarchy()) return;
    engine::ui::DOFade(group, 0.0f, FADE_OUT).SetUpdate(true).OnComplete([go = engine::WeakRef<engine::GameObject>(gameObject()), this] {
        // The object stays active until the fade is over. m_shown is read again at that point, so
        // a page that was reopened meanwhile is not switched off.
        if (go && !m_shown) go->SetActive(false);
    });
}

bool ScreenPage::Click(const std::string& buttonName)
{
    std::vector<engine::ui::Button*> buttons;
    gameObject()->GetComponentsInChildren<engine::ui::Button>(buttons);
    for (engine::ui::Button* button : buttons)
        if (button->gameObject()->name() == buttonName && button->IsInteractable())
        {
            button->Press();
            return true;
        }
    return false;
}

ScreenPage* ScreenPage::TopPage()
{
    // Pages destroyed while open are dropped first, so the last entry is a live page.
    std::erase_if(s_open, [](const engine::WeakRef<ScreenPage>& page) { return !page; });
    return s_open.empty() ? nullptr : s_open.back().Get();
}

bool ScreenPage::CloseTopPage()
{
    ScreenPage* top = TopPage();
    // Just the top page is asked: when it does not allow Back, the pages below it stay open too.
    if (!top || !top->m_closeOnBack) return false;
    ScreenTrace::Click(top->m_pageName, "Back");
    top->Enable(false);
    return true;
}

void ScreenPage::WireButtons()
{
    std::vector<engine::ui::Button*> buttons;
    gameObject()->GetComponentsInChildren<engine::ui::Button>(buttons, true);
    for (engine::ui::Button* button : buttons)
    {
        // A song row inside a page ("Row..." objects) handles its own buttons.
        bool inRow = false;
        // Walks from the button up to the page's root, which is not tested itself. A name must
        // begin with "Row": "Row3" matches, "SongRow" does not.
        for (engine::GameObject* up = button->gameObject(); up && up != gameObject(); up = up->GetParent())
            inRow = inRow || up->name().rfind("Row", 0) == 0;
        if (inRow) continue;
        button->onClick.AddListener([this, button] { Route(*button); });
    }
}

void ScreenPage::Route(engine::ui::Button& button)
{
    ScreenTrace::Click(m_pageName, button.gameObject()->name());
    OnButtonClicked(button);
}

void ScreenPage::OnDestroy()
{
    std::erase_if(s_open, [this](const engine::WeakRef<ScreenPage>& page) { return !page || page.Get() == this; });
}
