#include "screens/play/UIPause.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/RunPause.h"
#include "screens/shared/UiFactory.h"

#include <string>

using engine::GameObject;
namespace ui = engine::ui;

UIPause* UIPause::Create(engine::GameObject* handler)
{
    GameObject* root = UiFactory::Canvas("UIPause", handler);
    auto* page = root->AddComponent<UIPause>();
    UiFactory::DarkPanel(root, *page, {0.0f, 0.0f, 0.0f, 0.7f});
    UiFactory::Label(root, "Header", "Paused", 110, {1000, 160}, {0, 560}, engine::Color::white(), true);
    page->m_buttons = UiFactory::Rect(root, "Buttons", {900, 760}, {0, -60})->gameObject();
    UiFactory::MakeButton(page->m_buttons, "ButtonResume", "button_green", {620, 190}, {0, 240}, "Resume", 72);
    UiFactory::MakeButton(page->m_buttons, "ButtonRestart", "button_blue", {620, 190}, {0, 0}, "Restart", 72);
    UiFactory::MakeButton(page->m_buttons, "ButtonHome", "button_orange", {620, 190}, {0, -240}, "Home", 72);
    page->m_countdown = UiFactory::Label(root, "Countdown", "", 320, {600, 420}, {0, 0}, engine::Color::white(), true);
    page->m_countdown->gameObject()->SetActive(false);
    return page;
}

void UIPause::ShowCountdown(int seconds)
{
    const bool counting = seconds > 0;
    m_buttons->SetActive(!counting);
    m_countdown->gameObject()->SetActive(counting);
    if (counting) m_countdown->SetText(std::to_string(seconds));
}

void UIPause::Update()
{
    ScreenPage::Update();
    // A page takes the back key only once it is nearly in; the pause page takes it from the moment it opens
    // on top, so that pause and resume by two quick presses both happen (one already taken stays taken).
    if (IsEnabled() && IsRaycasterEnable() && engine::Input::TakeKeyDown(engine::KeyCode::Escape)) OnBackButtonDown();
}

// Back goes on with the run (after its count), it does not just close the page.
void UIPause::OnBackButtonDown()
{
    if (RunPause* pause = RunPause::Current()) pause->ResumeGame();
}

void UIPause::OnButtonClicked(engine::ui::Button* button)
{
    RunPause* pause = RunPause::Current();
    if (!pause) return;
    if (IsButtonClicked(button, "ButtonResume"))
        pause->ResumeGame();
    else if (IsButtonClicked(button, "ButtonRestart"))
        pause->RestartFromPause();
    else if (IsButtonClicked(button, "ButtonHome"))
        pause->HomeFromPause();
}
