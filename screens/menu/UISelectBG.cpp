/*
 * Offers the saved backgrounds as a grid of buttons and shows a preview of one above the panel.
 * Start builds the buttons from the saved records. Enable slides the menu's holder away and turns
 * on the menu's second camera; closing brings the holder back and turns the camera off only when
 * the slide is over. ChangePreviewBG swaps the scenery object, which is found by its tag and not
 * kept in a member.
 */
#include "screens/menu/UISelectBG.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/WeakRef.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "foundation/PlatformLog.h"
#include "screens/menu/ButtonScript.h"
#include "screens/menu/MainMenu.h"
#include "screens/menu/MenuManager.h"
#include "screens/menu/PreviewBoards.h"
#include "screens/shared/UiFactory.h"
#include "songs/UserDataManager.h"

using engine::GameObject;
namespace ui = engine::ui;

namespace
{
// A new preview slides in along x, from 200 to 150; y and z stay the same.
const engine::Vector3 PREVIEW_FROM{200.0f, 5.0f, 80.0f};
const engine::Vector3 PREVIEW_AT{150.0f, 5.0f, 80.0f};

// Gives null when there is no manager or it has no main menu, so callers have to check.
MainMenu* Menu()
{
    MenuManager* manager = MenuManager::Instance();
    return manager ? manager->m_mainMenu : nullptr;
}
} // namespace

UISelectBG* UISelectBG::Create(engine::GameObject* handler)
{
    GameObject* root = UiFactory::Canvas("UISelectBG", handler);
    auto* page = root->AddComponent<UISelectBG>();
    // Clear, so that the preview shows where the menu moved away; the menu below gets no touches.
    UiFactory::DarkPanel(root, *page, engine::Color::clear());
    ui::Image* panel = UiFactory::Picture(root, "Panel", "panel", {1040, 1080}, {0, 0});
    panel->rectTransform().SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    // Anchored to the screen's bottom, the panel of height 1080 has its middle at 1100 - 540 = 560
    // and so reaches from 20 up to PANEL_TOP.
    panel->rectTransform().SetAnchoredPosition({0, PANEL_TOP - 540.0f});
    UiFactory::Picture(panel->gameObject(), "Header", "panel_header", {640, 150}, {0, 530});
    UiFactory::Label(panel->gameObject(), "HeaderText", "Backgrounds", 60, {600, 100}, {0, 538},
                     UiFactory::InkOn("panel_header"), true);
    ui::Button* close =
        UiFactory::MakeButton(panel->gameObject(), "ButtonClose", "button_round_red", {130, 130}, {440, 500});
    UiFactory::Icon(close->gameObject(), "icon_close", {64, 64}, {0, 4});
    ui::RectTransform* grid = UiFactory::Rect(panel->gameObject(), "Buttons", {960, 900}, {0, -40});
    auto* layout = grid->gameObject()->AddComponent<ui::GridLayoutGroup>();
    // Three columns take 3 * 248 + 2 * 50 = 844 of the grid's 960, and two rows take 2 * 416 + 40
    // = 872 of its 900.
    layout->cellSize = {248, 416};
    layout->spacing = {50, 40};
    layout->constraint = ui::GridLayoutGroup::Constraint::FixedColumnCount;
    layout->constraintCount = 3;
    layout->childAlignment = ui::TextAnchor::UpperCenter;
    page->m_buttonParent = grid->gameObject();
    return page;
}

void UISelectBG::Start()
{
    ButtonBuilder();
}

// Appends one button for each saved record, so a second call would double the grid. Without a
// store or user data the grid stays empty.
void UISelectBG::ButtonBuilder()
{
    UserDataManager* store = UserDataManager::Instance();
    if (!store || !store->m_userData) return;
    std::vector<BackgroundDataSave>& saved = store->m_userData->m_listBackgroundSave;
    PlatformLog::Info("COUNT : " + std::to_string(saved.size()));
    for (BackgroundDataSave& record : saved)
    {
        // The button gets the address of the record inside the store's list, not of a copy.
        ButtonScript* button = ButtonScript::Create(m_buttonParent, &record);
        button->CheckData();
        m_listButton.push_back(button);
    }
}

void UISelectBG::Enable(bool bEnable)
{
    // The fade-out ends by hiding the page, which disables it once more: that is no second closing.
    if (!bEnable && !IsEnabled())
    {
        ScreenPage::Enable(false);
        return;
    }
    PlatformLog::Info(bEnable ? "O" : "C");
    ScreenPage::Enable(bEnable);
    MainMenu* menu = Menu();
    if (!menu) return;
    engine::GameObject* camera = menu->m_secondCamera ? menu->m_secondCamera->gameObject() : nullptr;
    // The camera goes on before the menu starts to move, so the area it uncovers already has a
    // picture.
    if (bEnable && camera) camera->SetActive(true);
    // With no holder there is no slide to wait for, so the camera follows the page at once.
    if (!menu->m_holder)
    {
        if (camera) camera->SetActive(bEnable);
        return;
    }
    // Ends a slide still running from a quick open and close, or two moves would pull the holder
    // to different places.
    engine::Tweens::Kill(menu->m_holder);
    engine::Tween move = ui::DOAnchorPosY(*menu->m_holder, bEnable ? PANEL_AWAY_Y : 0.0f, bEnable ? 0.3f : 0.5f);
    if (bEnable || !camera) return;
    // The preview stays in sight until the panel covers the screen again, or a band would show black.
    const engine::WeakRef<UISelectBG> self(this);
    // Either object may be destroyed during the half second of the slide, so the callback holds
    // weak references and asks again.
    const engine::WeakRef<engine::GameObject> second(camera);
    move.OnComplete([self, second] {
        UISelectBG* page = self.Get();
        engine::GameObject* object = second.Get();
        // If the page was opened again meanwhile, the camera is in use and stays on. If the page
        // is gone, the camera is still turned off.
        if (object && !(page && page->IsEnabled())) object->SetActive(false);
    });
}

// Has every button check its record again, for use after the saved backgrounds change.
void UISelectBG::ButtonUpdate()
{
    for (ButtonScript* button : m_listButton)
    {
        PlatformLog::Info("C");
        button->CheckData();
    }
}

void UISelectBG::ChangePreviewBG(const engine::Prefab& bg)
{
    // Deactivated first, so that the search finds the next one (destruction waits for the frame's end).
    const engine::Texture* outgoing = nullptr;
    while (GameObject* old = GameObject::FindWithTag("EVR"))
    {
        // Keeps the picture of the first preview found, read before that object is switched off,
        // and passes it to Fit below.
        if (!outgoing) outgoing = PreviewBoards::PictureOf(old);
        old->SetActive(false);
        engine::Destroy(old);
    }
    GameObject* preview = engine::Instantiate(bg, PREVIEW_FROM, engine::Quaternion::identity());
    preview->SetName("EVR");
    // The tag is how the next call finds this object to replace it.
    preview->SetTag("EVR");
    // Fitting needs the second camera; without it the preview keeps the prefab's own shape and
    // still slides in.
    if (const MainMenu* menu = Menu(); menu && menu->m_secondCamera)
        PreviewBoards::Fit(*preview, *menu->m_secondCamera, outgoing);
    engine::DOKill(preview->transform());
    engine::DOMove(preview->transform(), PREVIEW_AT, 0.5f);
}

void UISelectBG::OnButtonClicked(ui::Button* button)
{
    if (button->gameObject()->name() == "ButtonClose") Enable(false);
}
