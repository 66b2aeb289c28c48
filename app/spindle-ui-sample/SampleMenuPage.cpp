/*
 * Answers clicks, the back key and message box replies for one menu page. Clicks are told apart by
 * button name. The settings and quit buttons open the shared message box with this page as
 * receiver and a string id, and the reply comes back through OnMessageReceiver, where the id says
 * which question was asked.
 */
#include "app/spindle-ui-sample/SampleMenuPage.h"

#include "engine/core/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/UIMessageBox.h"

namespace
{
const char* AnswerName(MB answer)
{
    switch (answer)
    {
    case MB::YES: return "yes";
    case MB::NO: return "no";
    case MB::OK: return "ok";
    case MB::CANCEL: return "cancel";
    case MB::LATER: return "later";
    default: return "something else";
    }
}
} // namespace

void SampleMenuPage::OnButtonClicked(engine::ui::Button* button)
{
    // Play buttons share one name, so the row is found from the clicked button and not from its
    // name.
    if (IsButtonClicked(button, "ButtonPlay"))
    {
        // The row's title is the play button's sibling.
        const auto* title = button->gameObject()->GetParent()->FindChild("Title");
        const auto* text = title ? title->GetComponent<engine::ui::Text>() : nullptr;
        if (m_status && text) m_status->SetText("Play " + text->text());
    }
    else if (IsButtonClicked(button, "ButtonSetting"))
    {
        if (UIMessageBox* box = UIMessageBox::instance.Get())
            box->ShowMessage("Settings", "Keep the music on?", MB::OK, MB::CANCEL, MB::LATER, this, "settings");
    }
    else if (IsButtonClicked(button, "ButtonQuit"))
        AskQuit();
}

void SampleMenuPage::OnBackButtonDown()
{
    AskQuit();
}

void SampleMenuPage::AskQuit()
{
    if (UIMessageBox* box = UIMessageBox::instance.Get())
        box->ShowMessage("Quit?", "Leave the sample?", MB::YES, MB::NO, MB::INVALID, this, "quit");
}

void SampleMenuPage::OnMessageReceiver(MB buttonSent, const std::string& sID)
{
    // Other replies to the quit question reach the status line: NO shows "quit: no".
    if (sID == "quit" && buttonSent == MB::YES)
    {
        engine::Application::Quit();
        return;
    }
    if (m_status) m_status->SetText(sID + ": " + AnswerName(buttonSent));
}
