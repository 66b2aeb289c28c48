#include "screens/menu/ReplaysEntry.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "screens/menu/MainMenu.h"
#include "screens/menu/UIReplays.h"
#include "screens/shared/UiFactory.h"

ReplaysEntry* ReplaysEntry::Attach(MainMenu& menu)
{
    // In the top bar, halfway between the gem balance (to 165 left of the middle) and the background button
    // (from 225 right of it): its touch margin reaches neither, so it takes no touch from the background button.
    engine::ui::Button* button =
        UiFactory::MakeButton(menu.m_holder->gameObject(), BUTTON, "button_round_white", {130, 130}, {30, 860});
    UiFactory::Icon(button->gameObject(), "icon_replay", {70, 70}, {0, 6});
    return button->gameObject()->AddComponent<ReplaysEntry>();
}

void ReplaysEntry::Start()
{
    // After the menu has woken and wired its buttons, which drops the listeners added before.
    GetComponent<engine::ui::Button>()->onClick.AddListener([] {
        if (UIReplays* replays = ScreenPage::GetMenu<UIReplays>()) replays->Enable(true);
    });
}
