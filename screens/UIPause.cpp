/*
 * Builds the pause page and turns its buttons into calls on the game controller. Create lays out
 * the widgets and hands the page the two parts it switches between, the button group and the
 * countdown label, which share the same screen area. ShowCountdown shows one or the other, so
 * Create must have filled both pointers before it is called.
 */
#include "screens/UIPause.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/SnowGamePlayManager.h"
#include "screens/UiFactory.h"

#include <string>

using engine::GameObject;
namespace ui = engine::ui;

UIPause* UIPause::Create(engine::GameObject* handler)
{
    GameObject* root = UiFactory::Canvas("UIPause", handler);
    UiFactory::Cover(root, "DarkPanel", {0.0f, 0.0f, 0.0f, 1.0f});
    UiFactory::Label(root, "Header", "Paused", 110, {1000, 160}, {0, 560}, engine::Color::white(), true);
    GameObject* buttons = UiFactory::Rect(root, "Buttons", {900, 760}, {0, -60})->gameObject();
    UiFactory::MakeButton(buttons, "ButtonResume", "button_green", {620, 190}, {0, 240}, "Resume", 72);
    UiFactory::MakeButton(buttons, "ButtonRestart", "button_blue", {620, 190}, {0, 0}, "Restart", 72);
    // The centres are 240 apart and each button is 190 high, which leaves a gap of 50 between
    // them.
    UiFactory::MakeButton(buttons, "ButtonHome", "button_orange", {620, 190}, {0, -240}, "Home", 72);
    ui::Text* count = UiFactory::Label(root, "Countdown", "", 320, {600, 420}, {0, 0}, engine::Color::white(), true);
    count->gameObject()->SetActive(false);
    // The page component comes last: it finds its dark panel and buttons when it wakes.
    auto* page = root->AddComponent<UIPause>();
    page->m_buttons = buttons;
    page->m_countdown = count;
    return page;
}

void UIPause::ShowCountdown(int seconds)
{
    // ShowCountdown(3) hides the buttons and shows "3"; zero or less hides the number and brings
    // the buttons back.
    const bool counting = seconds > 0;
    m_buttons->SetActive(!counting);
    m_countdown->gameObject()->SetActive(counting);
    if (counting) m_countdown->SetText(std::to_string(seconds));
}

void UIPause::OnBackButtonDown()
{
    // Back does the same as the Resume button, and nothing without a controller.
    if (SnowGamePlayManager* controller = SnowGamePlayManager::Instance()) controller->ResumeGame();
}

void UIPause::OnButtonClicked(engine::ui::Button* button)
{
    SnowGamePlayManager* controller = SnowGamePlayManager::Instance();
    if (!controller) return;
    // These names must match the ones given to the buttons in Create, or a press does nothing.
    if (IsButtonClicked(button, "ButtonResume"))
        controller->ResumeGame();
    else if (IsButtonClicked(button, "ButtonRestart"))
        controller->RestartFromPause();
    else if (IsButtonClicked(button, "ButtonHome"))
        controller->HomeFromPause();
}
