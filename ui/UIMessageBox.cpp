/*
 * Asks the player a question and hands the choice to the page that asked. ShowMessage stores the
 * texts, answers and receiver, has Layout arrange the buttons, and opens the page; a click or the
 * back key then goes through Answer, which notifies the receiver and starts closing. One set of
 * fields holds the question, so a new ShowMessage replaces one still open.
 */
#include "ui/UIMessageBox.h"

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/VoskHelper.h"

using engine::GameObject;
using engine::ui::RectTransform;
using engine::ui::Text;

namespace
{
template <class T> T* Below(const GameObject* root, const char* name)
{
    return VoskHelper::FindChildRecursive<T>(root, name);
}

Text* CaptionOf(const RectTransform* button)
{
    return button ? button->gameObject()->GetComponentInChildren<Text>(true) : nullptr;
}
} // namespace

void UIMessageBox::SetUp(bool editor)
{
    UIPage::SetUp(editor);
    const GameObject* go = gameObject();
    if (!m_primaryButton || editor) m_primaryButton = Below<RectTransform>(go, "PrimaryButton");
    if (!m_secondaryButton || editor) m_secondaryButton = Below<RectTransform>(go, "SecondaryButton");
    if (!m_tertiaryButton || editor) m_tertiaryButton = Below<RectTransform>(go, "TertiaryButton");
    if (!m_titleText || editor) m_titleText = Below<Text>(go, "TitleText");
    if (!m_messageText || editor) m_messageText = Below<Text>(go, "MessageText");
    // Captions are looked up below the buttons, so this has to follow the button lookups.
    if (!m_secondaryText || editor) m_secondaryText = CaptionOf(m_secondaryButton);
    if (!m_tertiaryText || editor) m_tertiaryText = CaptionOf(m_tertiaryButton);
}

void UIMessageBox::Awake()
{
    instance = this;
    // The base runs SetUp, which fills the button fields that are read next.
    UIPage::Awake();
    // Where the scene laid the two lower buttons out; a missing partner moves the other to the middle.
    if (m_secondaryButton) m_vSecondaryOrgPos = m_secondaryButton->transform().localPosition();
    if (m_tertiaryButton) m_vTertiaryOrgPos = m_tertiaryButton->transform().localPosition();
}

void UIMessageBox::ShowMessage(const std::string& sHeader, const std::string& sMessage, MB primary, MB secondary,
                               MB tertirary, UIPage* receiver, const std::string& sID)
{
    m_sHeader = sHeader;
    m_sMessage = sMessage;
    m_primary = primary;
    m_secondary = secondary;
    m_terriary = tertirary;
    m_receiver = receiver;
    m_sReceiverID = sID;
    Layout();
    Enable(true);
    UpdateSortingOrder();
    // The title's parent object is hidden for an empty header and shown again for the next header
    // with text.
    if (m_titleText)
        if (GameObject* titleHolder = m_titleText->gameObject()->GetParent())
            titleHolder->SetActive(!m_sHeader.empty());
}

void UIMessageBox::Layout()
{
    if (m_titleText) m_titleText->SetText(m_sHeader);
    if (m_messageText) m_messageText->SetText(m_sMessage);
    if (m_secondaryText) m_secondaryText->SetText("");
    if (m_tertiaryText) m_tertiaryText->SetText("");
    // Everything is reset first, because the previous message may have shown other buttons or
    // moved one to the middle.
    for (RectTransform* button : {m_primaryButton, m_secondaryButton, m_tertiaryButton})
        if (button) button->gameObject()->SetActive(false);
    if (m_secondaryButton) m_secondaryButton->transform().SetLocalPosition(m_vSecondaryOrgPos);
    if (m_tertiaryButton) m_tertiaryButton->transform().SetLocalPosition(m_vTertiaryOrgPos);
    // Buttons laid out at x = -150 and x = 150 give a middle of 0. The stored positions are used,
    // not the current ones, so it stays the same across messages.
    const engine::Vector3 mid = (m_vSecondaryOrgPos + m_vTertiaryOrgPos) * 0.5f;
    if (m_primaryButton && m_primary != MB::INVALID) m_primaryButton->gameObject()->SetActive(true);
    if (m_secondaryButton && m_secondary != MB::INVALID)
    {
        m_secondaryButton->gameObject()->SetActive(true);
        if (m_terriary == MB::INVALID) m_secondaryButton->transform().SetLocalPosition(mid);
    }
    if (m_tertiaryButton && m_terriary != MB::INVALID)
    {
        m_tertiaryButton->gameObject()->SetActive(true);
        if (m_secondary == MB::INVALID) m_tertiaryButton->transform().SetLocalPosition(mid);
    }
}

void UIMessageBox::OnButtonClicked(engine::ui::Button* button)
{
    const bool primaryShown = m_primaryButton && m_primaryButton->gameObject()->activeSelf();
    // The dark panel counts only while the primary button is active, so a box with just the lower
    // buttons needs an explicit choice.
    if (IsButtonClicked(button, "PrimaryButton") || (IsButtonClicked(button, "DarkPanel") && primaryShown))
        Answer(m_primary);
    else if (IsButtonClicked(button, "SecondaryButton"))
        Answer(m_secondary);
    else if (IsButtonClicked(button, "TertiaryButton"))
        Answer(m_terriary);
}

void UIMessageBox::OnBackButtonDown()
{
    // Visibility of the primary button is not tested here: without one the receiver gets
    // MB::INVALID.
    Answer(m_primary);
}

void UIMessageBox::Answer(MB answer)
{
    // A receiver that no longer exists yields null, and the box closes without telling anyone.
    if (UIPage* receiver = m_receiver.Get()) receiver->OnMessageReceiver(answer, m_sReceiverID);
    // The box fades out over later updates rather than vanishing here.
    Enable(false);
}
