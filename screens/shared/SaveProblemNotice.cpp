/*
 * Shows messages from the progress store on a banner above the pages. While the banner is hidden,
 * Update asks the store each frame for a message; once it gets one it shows it, counts the time in
 * unscaled seconds and hides the banner again.
 */
#include "screens/shared/SaveProblemNotice.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/shared/UiFactory.h"
#include "songs/UserDataManager.h"

SaveProblemNotice* SaveProblemNotice::Create()
{
    engine::GameObject* root = engine::GameObject::Create("SaveProblemNotice");
    root->AddComponent<engine::ui::Canvas>()->sortingOrder = SORTING_ORDER;
    auto* scaler = root->AddComponent<engine::ui::CanvasScaler>();
    scaler->referenceResolution = {UiFactory::REFERENCE_WIDTH, UiFactory::REFERENCE_HEIGHT};
    scaler->matchWidthOrHeight = 0.5f;
    engine::ui::Image* banner = UiFactory::Picture(root, "Banner", "panel_tint", {1000, 150}, {0, 840});
    banner->SetColor({0.1f, 0.12f, 0.2f, 0.9f});
    banner->raycastTarget = false;
    // Sits on the root, not on the banner: the banner is switched off between messages, while this
    // component has to go on asking the store.
    auto* notice = root->AddComponent<SaveProblemNotice>();
    notice->m_tmpMessage =
        UiFactory::Label(banner->gameObject(), "Message", "", 44, {940, 130}, {0, 0}, engine::Color::white(), true);
    notice->m_tmpMessage->raycastTarget = false;
    banner->gameObject()->SetActive(false);
    return notice;
}

bool SaveProblemNotice::IsShown() const
{
    return m_tmpMessage && m_tmpMessage->gameObject()->activeInHierarchy();
}

void SaveProblemNotice::Update()
{
    // The label is the banner's child, so its parent is the object to switch.
    engine::GameObject* banner = m_tmpMessage->gameObject()->GetParent();
    if (IsShown())
    {
        m_shownFor += engine::Time::unscaledDeltaTime();
        if (m_shownFor >= SHOWN_SECONDS) banner->SetActive(false);
        return;
    }
    // The store is asked only while nothing shows, so a message is not taken from it while another
    // is still being read.
    UserDataManager* store = UserDataManager::Instance();
    const std::string message = store ? store->TakeSaveProblemNotice() : std::string();
    if (message.empty()) return;
    m_tmpMessage->SetText(message);
    m_shownFor = 0.0f;
    banner->SetActive(true);
}
