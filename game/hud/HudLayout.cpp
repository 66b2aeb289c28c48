/*
 * Builds the HUD's widget tree in code and hands the UIManager pointers to the parts it later
 * animates or listens to. Build creates the canvas and the UIManager first, because the helpers
 * that follow store their widgets in its fields. The small factories at the top create an object,
 * add its component and place its rectangle; the Build helpers combine them into the borders, the
 * edge pulse, the aiming panel and the top bar. Touch handling is attached last, when the whole
 * tree is there to be visited.
 */
#include "game/hud/HudLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/DeviceHint.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/KeyboardAim.h"
#include "game/PadAim.h"
#include "game/hud/UIManager.h"
#include "game/models/Palette.h"

#include <string>

namespace
{
using engine::GameObject;
using engine::Vector2;
using namespace engine::ui;

// The result is dereferenced unchecked, so the object must already have a RectTransform. Picture
// and Label rely on Image and Text bringing one; a bare object needs it added first, as Container
// does.
RectTransform& Rect(GameObject& object)
{
    return *object.GetComponent<RectTransform>();
}

/// An empty widget rectangle to hold others.
GameObject* Container(GameObject* parent, const std::string& name)
{
    GameObject* object = GameObject::Create(name, parent);
    object->AddComponent<RectTransform>();
    return object;
}

/// A picture anchored at `anchor` of its parent, its centre `at` from there.
Image* Picture(GameObject* parent, const std::string& name, const std::string& sprite, Vector2 size, Vector2 anchor,
               Vector2 at)
{
    GameObject* object = GameObject::Create(name, parent);
    auto* image = object->AddComponent<Image>();
    image->SetSprite(sprite);
    RectTransform& rect = Rect(*object);
    // With both anchors at one point, the size delta is the picture's full size and not a margin
    // against the parent.
    rect.SetAnchors(anchor, anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(at);
    return image;
}

Text* Label(GameObject* parent, const std::string& name, const std::string& content, int size, Vector2 box, Vector2 at,
            const engine::Color& color)
{
    GameObject* object = GameObject::Create(name, parent);
    auto* text = object->AddComponent<Text>(content, size);
    text->SetColor(color);
    text->wrap = false;
    Rect(*object).SetSizeDelta(box);
    Rect(*object).SetAnchoredPosition(at);
    return text;
}

Button* RoundButton(GameObject* parent, const std::string& name, const std::string& icon, Vector2 at)
{
    // Anchored to the parent's top right corner, so `at` has to be negative on both axes to stay
    // on screen: {-100, -130} puts the centre 100 units left of the corner and 130 below it.
    Image* face = Picture(parent, name, "ui/button_round_white", {150, 157}, {1, 1}, at);
    Image* glyph = Picture(face->gameObject(), "Icon", icon, {84, 84}, {0.5f, 0.5f}, {0, 6});
    glyph->SetColor(Palette::INK);
    return face->gameObject()->AddComponent<Button>();
}

void BuildTopBar(GameObject& root, UIManager& hud)
{
    Image* plate = Picture(&root, "ScorePlate", "ui/plate_dark", {340, 130}, {0.5f, 1}, {0, -130});
    plate->type = Image::Type::Sliced;
    hud.m_score = Label(plate->gameObject(), "Score", "0", 92, {320, 130}, {0, 0}, Palette::WHITE);

    GameObject* lives = Container(&root, "Lives");
    Rect(*lives).StretchToParent();
    for (int i = 0; i < HudLayout::LIVES; ++i)
    {
        // Anchored at the top left and spaced 92 units apart around the middle of the reference
        // width: heart 0 sits at 540 - 184 = 356, heart 2 at 540 and heart 4 at 724. The 2 is the
        // middle index of five hearts, so changing LIVES means changing it as well.
        const Vector2 at{HudLayout::REFERENCE_WIDTH * 0.5f + 92.0f * (static_cast<float>(i) - 2.0f), -255.0f};
        Picture(lives, "LifeEmpty", "ui/heart_empty", {84, 84}, {0, 1}, at);
        // The full heart lies on the empty one at the same spot, so shrinking it to nothing
        // uncovers the empty one. The list is filled from left to right, the order in which
        // ShowLives counts.
        hud.m_listLives.push_back(Picture(lives, "Life", "ui/heart_full", {84, 84}, {0, 1}, at));
    }
    hud.m_btnRestart = RoundButton(&root, "ButtonRestart", "ui/icon_replay", {-100, -130});
    hud.m_btnMenu = RoundButton(&root, "ButtonMenu", "ui/icon_home", {-260, -130});
}

void BuildPanelPlay(GameObject& root, UIManager& hud)
{
    GameObject* panel = Container(&root, "PanelPlay");
    Rect(*panel).StretchToParent();
    Picture(panel, "SwipeArrows", "ui/swipe_arrows", {640, 152}, {0.5f, 0.3f}, {0, 40})
        ->SetColor(Palette::WHITE.WithAlpha(0.85f));
    // On a desktop the keys aim too: the hint's second line names them.
    Image* hintPlate = Picture(panel, "HintPlate", "ui/plate_dark", {820, 160}, {0.5f, 0.3f}, {0, -335});
    hintPlate->type = Image::Type::Sliced;
    Label(hintPlate->gameObject(), "Hint", "HOLD AND SWIPE TO AIM", 52, {800, 80}, {0, 28}, Palette::WHITE);
    Text* keysHint =
        Label(hintPlate->gameObject(), "KeysHint", KeyboardAim::KEYS_HINT, 40, {800, 60}, {0, -40}, Palette::WHITE);
    auto* deviceHint = keysHint->gameObject()->AddComponent<engine::ui::DeviceHint>();
    deviceHint->m_keys = KeyboardAim::KEYS_HINT;
    deviceHint->m_pad = PadAim::PAD_HINT;
    // The hand swipes from its start across 437 units: it starts left of the middle.
    GameObject* holder = Container(panel, "HandHolder");
    Rect(*holder).SetAnchors({0.5f, 0.3f}, {0.5f, 0.3f});
    // The tween moves the hand's own x from 0 to HAND_SWIPE_X inside this holder. With 437 units
    // the holder stands at -218.5, so the hand ends at +218.5 and the swipe is centred on the
    // panel.
    Rect(*holder).SetAnchoredPosition({-UIManager::HAND_SWIPE_X * 0.5f, -110});
    Image* hand = Picture(holder, "Hand", "ui/hand", {240, 300}, {0.5f, 0.5f}, {0, 0});
    hud.m_hand = &hand->rectTransform();
    hud.m_panelPlay = panel;
    panel->SetActive(false);
}

void BuildBorders(GameObject& root)
{
    for (int i = 0; i < HudLayout::BORDERS; ++i)
    {
        // HitEff finds a free border by this name among the root's direct children and takes an
        // inactive one as free. The borders must therefore keep the shared name, stay directly
        // under the root and start inactive.
        GameObject* border = GameObject::Create(UIManager::BORDER_NAME, &root);
        auto* image = border->AddComponent<Image>();
        image->SetSprite("ui/hit_vignette");
        image->raycastTarget = false;
        Rect(*border).StretchToParent();
        border->SetActive(false);
    }
}
/// The reduced flash: four thin bars along the screen's edges under one fader, shown only while it pulses.
GameObject* BuildEdgePulse(GameObject& root)
{
    GameObject* pulse = GameObject::Create(UIManager::EDGE_PULSE_NAME, &root);
    pulse->AddComponent<RectTransform>();
    Rect(*pulse).StretchToParent();
    pulse->AddComponent<CanvasGroup>()->alpha = 0.0f;
    // Each bar stretches along its edge through its anchors, with a size delta of 0 on that axis,
    // and gets its thickness from the size delta on the other axis.
    const struct
    {
        const char* name;
        Vector2 anchorMin, anchorMax, size;
    } bars[] = {
        {"Top", {0, 1}, {1, 1}, {0, HudLayout::EDGE_PULSE_WIDTH}},
        {"Bottom", {0, 0}, {1, 0}, {0, HudLayout::EDGE_PULSE_WIDTH}},
        {"Left", {0, 0}, {0, 1}, {HudLayout::EDGE_PULSE_WIDTH, 0}},
        {"Right", {1, 0}, {1, 1}, {HudLayout::EDGE_PULSE_WIDTH, 0}},
    };
    for (const auto& bar : bars)
    {
        GameObject* edge = GameObject::Create(bar.name, pulse);
        auto* image = edge->AddComponent<Image>();
        image->SetColor(Palette::CORAL);
        image->raycastTarget = false;
        Rect(*edge).SetAnchors(bar.anchorMin, bar.anchorMax);
        // Where the anchors coincide, the pivot goes onto that edge, so the bar's thickness grows
        // inward. For "Top" the y anchors are both 1, giving the pivot {0.5, 1}; for "Left" the x
        // anchors are both 0, giving {0, 0.5}.
        Rect(*edge).SetPivot({bar.anchorMin.x == bar.anchorMax.x ? bar.anchorMin.x : 0.5f,
                              bar.anchorMin.y == bar.anchorMax.y ? bar.anchorMin.y : 0.5f});
        Rect(*edge).SetSizeDelta(bar.size);
        Rect(*edge).SetAnchoredPosition({0, 0});
    }
    pulse->SetActive(false);
    return pulse;
}
} // namespace

UIManager* HudLayout::Build(const TouchSetup& touchSetup)
{
    GameObject* root = GameObject::Create("UIManager");
    auto* canvas = root->AddComponent<Canvas>();
    canvas->sortingOrder = 10;
    auto* scaler = root->AddComponent<CanvasScaler>();
    scaler->referenceResolution = {REFERENCE_WIDTH, REFERENCE_HEIGHT};
    scaler->matchWidthOrHeight = 0.5f;
    if (!touchSetup) root->AddComponent<GraphicRaycaster>();
    auto* hud = root->AddComponent<UIManager>();
    hud->m_IsNeedDestroy = true;
    // Later siblings draw over earlier ones, so the order of these calls is the layering: the
    // flashes lie lowest and the score, hearts and buttons end up on top.
    BuildBorders(*root);
    hud->m_edgePulse = BuildEdgePulse(*root);
    BuildPanelPlay(*root, *hud);
    BuildTopBar(*root, *hud);
    if (touchSetup) touchSetup(*root);
    return hud;
}
