/*
 * Builds the UI sample's scene in code. Small helpers make rects, pictures, labels and buttons,
 * and the page builders assemble them under one handler object. Object names matter here, because
 * SampleMenuPage compares button names and looks up a row's title by name. RegisterSampleScene
 * only stores the builder under the scene's name; once the scene is loaded, SampleStarter opens
 * the menu from its second Update.
 */
#include "app/spindle-ui-sample/SampleScene.h"

#include "app/spindle-ui-sample/SampleMenuPage.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "ui/ButtonAnimUI.h"
#include "ui/RadiusRaycastHandler.h"
#include "ui/RadiusRaycaster.h"
#include "ui/RadiusTouchUI.h"
#include "ui/UIHandler.h"
#include "ui/UIMessageBox.h"

#include <string>

using namespace engine;
using namespace engine::ui;

namespace
{
// Default label colour: row titles and the message text use it, the other captions pass white.
const Color INK = Color::FromHex(0x2B3A67);

// The position is relative to the parent with y upwards: {0, 800} puts the heading near the top of
// the 1920 high holder.
GameObject* Rect(GameObject* parent, const std::string& name, Vector2 size, Vector2 at = {})
{
    return RectTransform::Create(parent, name, size, at)->gameObject();
}

Image* Picture(GameObject* go, const std::string& sprite, Image::Type type = Image::Type::Simple)
{
    auto* image = go->AddComponent<Image>();
    image->SetSprite(sprite);
    image->type = type;
    return image;
}

Text* Label(GameObject* parent, const std::string& name, const std::string& text, int size, Vector2 box,
            Vector2 at = {}, Color color = INK)
{
    auto* label = Rect(parent, name, box, at)->AddComponent<Text>(text, size);
    label->SetColor(color);
    // Text must not catch a touch meant for the button under it.
    label->raycastTarget = false;
    return label;
}

/// A button the game's way: a picture, a caption, a touch margin and a press animation.
GameObject* MakeButton(GameObject* parent, const std::string& name, const std::string& sprite,
                       const std::string& caption, Vector2 size, Vector2 at)
{
    GameObject* go = Rect(parent, name, size, at);
    Picture(go, sprite, Image::Type::Sliced);
    go->AddComponent<Button>();
    go->AddComponent<RadiusTouchUI>();
    go->AddComponent<ButtonAnimUI>();
    // The caption box is 20 smaller each way, so a 230 x 110 button gets 210 x 90 for its text.
    Label(go, "Caption", caption, 44, {size.x - 20, size.y - 20}, {0, 6}, Color::white());
    return go;
}

/// A page's own drawing layer: canvas on the 1080 x 1920 design, group fader, touch caster.
GameObject* PageObject(GameObject* parent, const std::string& name)
{
    GameObject* go = GameObject::Create(name, parent);
    go->AddComponent<Canvas>();
    go->AddComponent<CanvasScaler>()->referenceResolution = {1080, 1920};
    go->AddComponent<CanvasGroup>();
    go->AddComponent<RadiusRaycaster>();
    return go;
}

void BuildSongList(GameObject* holder)
{
    GameObject* view = Rect(holder, "ScrollView", {960, 1200}, {0, 40});
    Picture(view, "ui/panel_inset", Image::Type::Sliced);
    view->AddComponent<RectMask2D>();
    auto* scroll = view->AddComponent<ScrollRect>();
    GameObject* content = Rect(view, "Content", {0, 0});
    auto* contentRect = content->GetComponent<RectTransform>();
    // Anchored along the view's top edge with the pivot at its own top, the content grows
    // downwards as rows are added and the list starts at the first row.
    contentRect->SetAnchors({0, 1}, {1, 1});
    contentRect->SetPivot({0.5f, 1});
    auto* group = content->AddComponent<VerticalLayoutGroup>();
    // 30 on either side leaves 900 of the view's 960, which is the width of a row.
    group->padding = {30, 30, 30, 30};
    group->spacing = 16;
    // The height follows the rows: 30 of 150, 29 gaps of 16 and 60 of padding make 5024, far more
    // than the 1200 the view shows.
    content->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 1; i <= 30; ++i)
    {
        GameObject* row = Rect(content, "Row" + std::to_string(i), {900, 150});
        Picture(row, "ui/song_row", Image::Type::Sliced);
        // The title spans -410 to 150 and the play button 195 to 425, so the two stay apart inside
        // a row that reaches from -450 to 450.
        Label(row, "Title", "Song " + std::to_string(i), 52, {560, 100}, {-130, 0})->alignment = TextAnchor::MiddleLeft;
        MakeButton(row, "ButtonPlay", "ui/button_green", "PLAY", {230, 110}, {310, 0});
    }
    scroll->SetContent(contentRect);
}

void BuildMenuPage(GameObject* handler)
{
    GameObject* page = PageObject(handler, "SampleMenu");
    GameObject* background = Rect(page, "Background", {0, 0});
    background->GetComponent<RectTransform>()->StretchToParent();
    Picture(background, "ui/bg_night")->raycastTarget = false;
    GameObject* holder = Rect(page, "Holder", {1080, 1920});
    Label(holder, "Heading", "Song list", 84, {900, 120}, {0, 800}, Color::white());
    BuildSongList(holder);
    Text* status = Label(holder, "Status", "Tap a song", 46, {900, 80}, {0, -640}, Color::white());
    MakeButton(holder, "ButtonSetting", "ui/button_blue", "SETTINGS", {420, 140}, {-230, -800});
    MakeButton(holder, "ButtonQuit", "ui/button_red", "QUIT", {420, 140}, {230, -800});
    // The page writes its replies to this label, and skips them when the pointer is null.
    page->AddComponent<SampleMenuPage>()->m_status = status;
}

void BuildMessageBox(GameObject* handler)
{
    GameObject* page = PageObject(handler, "MessageBox");
    GameObject* dark = Rect(page, "DarkPanel", {0, 0});
    dark->GetComponent<RectTransform>()->StretchToParent();
    dark->AddComponent<Image>();
    // This panel covers the whole page and can be hit, so touches beside the box land here and not
    // on the menu behind it.
    dark->AddComponent<Button>();
    GameObject* holder = Rect(page, "Holder", {900, 760});
    Picture(holder, "ui/panel", Image::Type::Sliced)->raycastTarget = false;
    GameObject* titleBar = Rect(holder, "TitleBar", {700, 130}, {0, 380});
    Picture(titleBar, "ui/panel_header", Image::Type::Sliced);
    Label(titleBar, "TitleText", "", 60, {640, 110}, {0, 4}, Color::white());
    Label(holder, "MessageText", "", 54, {780, 260}, {0, 120});
    MakeButton(holder, "PrimaryButton", "ui/button_green", "YES", {340, 130}, {0, -90});
    // The box clears these captions; the pictures tell the answers apart.
    MakeButton(holder, "SecondaryButton", "ui/button_red", "", {300, 120}, {-180, -260});
    MakeButton(holder, "TertiaryButton", "ui/button_orange", "", {300, 120}, {180, -260});
    // The box is handed no pointers to its parts, unlike the menu page with its status label, so
    // keep the names and the nesting above as they are.
    page->AddComponent<UIMessageBox>();
}

/// Opens the list once the manager has found its pages (on its first frame), then the quit question if
/// asked for.
class SampleStarter : public Component
{
public:
    explicit SampleStarter(bool openMessage) : m_openMessage(openMessage) {}

protected:
    void Update() override
    {
        // The counter passes 2 once, so the menu is opened a single time. If there is no UIHandler
        // on that frame, nothing opens and there is no second try.
        if (++m_frames != 2 || !UIHandler::I()) return;
        UIHandler::I()->GotoMenu(typeid(SampleMenuPage), true);
        if (m_openMessage)
            if (auto* menu = UIHandler::I()->GetMenu<SampleMenuPage>()) menu->AskQuit();
    }

private:
    bool m_openMessage;
    int m_frames = 0;
};
} // namespace

void RegisterSampleScene(bool openMessage)
{
    // The flag is captured by value because the builder runs after this function has returned.
    SceneManager::RegisterScene("UISample", [openMessage](Scene& scene) {
        scene.CreateGameObject("RadiusRaycastHandler")->AddComponent<RadiusRaycastHandler>();
        GameObject* handler = scene.CreateGameObject("UIHandler");
        handler->AddComponent<UIHandler>()->m_isNeedDestroy = true;
        BuildMenuPage(handler);
        BuildMessageBox(handler);
        scene.CreateGameObject("SampleStarter")->AddComponent<SampleStarter>(openMessage);
    });
}
