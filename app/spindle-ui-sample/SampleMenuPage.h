#pragma once

#include "ui/UIPage.h"

namespace engine::ui
{
class Text;
}

/// The sample's main page: a song list in a scroll view and two buttons. Play buttons report their
/// row, the settings button asks a three-way question, quit (and the back key) asks before leaving.
class SampleMenuPage : public UIPage
{
public:
    /// Shows what the last answer or click was.
    engine::ui::Text* m_status = nullptr;

    void OnButtonClicked(engine::ui::Button* button) override;
    void OnBackButtonDown() override;
    void OnMessageReceiver(MB buttonSent, const std::string& sID) override;
    /// Opens the quit question.
    void AskQuit();
};
