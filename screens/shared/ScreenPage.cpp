/*
 * Wires a page's buttons to the trace and the click sound, and traces the page's opening and
 * closing. Waking runs the base page's set-up first and then the wiring; Click lets code press a
 * button by name, and Back closes the page if it allows that.
 */
#include "screens/shared/ScreenPage.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "screens/menu/MenuManager.h"
#include "screens/shared/ScreenTrace.h"

#include <vector>

void ScreenPage::Awake()
{
    UIPage::Awake();
    WireButtons();
}

void ScreenPage::WireButtons()
{
    // The page's buttons take their touches first within their margins, also over the page's panels.
    UpdateButtonOnClickedListenter(true);
    for (engine::ui::Button* button : AllButtons())
    {
        // A song row inside a page ("Row..." objects) reports its own buttons.
        bool inRow = false;
        // Walks from the button up to the page itself, which is left out; a name has to begin with
        // "Row", so "Row3" counts and "ArrowRow" does not.
        for (engine::GameObject* up = button->gameObject(); up && up != gameObject(); up = up->GetParent())
            inRow = inRow || up->name().rfind("Row", 0) == 0;
        if (inRow) continue;
        button->onClick.AddListener([this, button] {
            ScreenTrace::Click(m_pageName, button->gameObject()->name());
            if (MenuManager* manager = MenuManager::Instance()) manager->PlayClick();
        });
    }
}

void ScreenPage::Enable(bool bEnable)
{
    // Compared before the base call changes the state, so enabling an open page again writes no
    // line.
    if (bEnable != IsEnabled()) ScreenTrace::Page(m_pageName, bEnable);
    UIPage::Enable(bEnable);
}

bool ScreenPage::Click(const std::string& buttonName)
{
    std::vector<engine::ui::Button*> buttons;
    gameObject()->GetComponentsInChildren<engine::ui::Button>(buttons);
    // A button that cannot be used now is passed over, and a later one of the same name may still
    // be pressed.
    for (engine::ui::Button* button : buttons)
        if (button->gameObject()->name() == buttonName && button->IsInteractable())
        {
            button->Press();
            return true;
        }
    return false;
}

void ScreenPage::OnBackButtonDown()
{
    if (!m_closeOnBack) return;
    ScreenTrace::Click(m_pageName, "Back");
    Enable(false);
}
