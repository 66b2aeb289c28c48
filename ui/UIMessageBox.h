#pragma once

#include "engine/core/WeakRef.h"
#include "engine/math/Vector3.h"
#include "ui/UIPage.h"

#include <array>
#include <string>

namespace engine::ui
{
class RectTransform;
class Text;
} // namespace engine::ui

/// A page with up to three buttons ("PrimaryButton", "SecondaryButton", "TertiaryButton") that tells
/// the page that opened it which one was chosen, through `OnMessageReceiver(answer, id)`. With one of
/// the two lower buttons missing, the other moves to the middle. The back key and a touch on the dark
/// panel (while the primary button shows) answer as the primary button.
class UIMessageBox : public UIPage
{
public:
    static inline engine::WeakRef<UIMessageBox> instance;
    static inline const std::array<const char*, 10> l_szMBText = {
        "MB_YES", "MB_NO", "MB_OK", "MB_CANCEL", "MB_QUIT", "MB_CONTINUE", "MB_RETRY", "MB_LATER", "MB_RATE", "MB_BUY"};

    void ShowMessage(const std::string& sHeader, const std::string& sMessage, MB primary, MB secondary, MB tertirary,
                     UIPage* receiver, const std::string& sID);

    void SetUp(bool editor) override;
    void OnButtonClicked(engine::ui::Button* button) override;
    void OnBackButtonDown() override;

    engine::ui::RectTransform* m_primaryButton = nullptr;
    engine::ui::RectTransform* m_secondaryButton = nullptr;
    engine::ui::RectTransform* m_tertiaryButton = nullptr;
    engine::ui::Text* m_titleText = nullptr;
    engine::ui::Text* m_messageText = nullptr;
    engine::ui::Text* m_secondaryText = nullptr;
    engine::ui::Text* m_tertiaryText = nullptr;

protected:
    void Awake() override;

private:
    void Layout();
    void Answer(MB answer);

    engine::WeakRef<UIPage> m_receiver;
    std::string m_sReceiverID;
    MB m_primary = MB::INVALID;
    MB m_secondary = MB::INVALID;
    MB m_terriary = MB::INVALID;
    std::string m_sHeader;
    std::string m_sMessage;
    engine::Vector3 m_vSecondaryOrgPos;
    engine::Vector3 m_vTertiaryOrgPos;
};
