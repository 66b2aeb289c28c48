/*
 * Builds page widgets as trees of GameObjects: the building helpers create a child under the given
 * parent, add a component, set its rectangle and return it, so that the caller can adjust it
 * further. Picture is the base of backdrops, icons, dark plates and button faces; MakeButton puts
 * a click target, a held look, a label and a touch margin on top of it. Touch margins need two
 * halves, a RadiusRaycaster on the canvas and a RadiusTouchUI on each face. Text and icon colours
 * follow from the sprite's name through InkOn, so renaming a sprite can change the ink on it.
 */
#include "screens/shared/UiFactory.h"

#include "engine/core/GameObject.h"
#include "engine/render/RenderResources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/shared/PressedFace.h"
#include "ui/ButtonAnimUI.h"
#include "ui/RadiusRaycaster.h"
#include "ui/RadiusTouchUI.h"
#include "ui/UIMovHelper.h"
#include "ui/UIPage.h"

#include <algorithm>
#include <vector>

using engine::GameObject;
using engine::Vector2;
namespace ui = engine::ui;

namespace
{
engine::Font* BoldFont()
{
    // Without render resources this yields null, and Label then hands that null to the text as its
    // font.
    engine::IRenderResources* resources = engine::RenderResources::Get();
    return resources ? resources->LoadFont("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf") : nullptr;
}
} // namespace

GameObject* UiFactory::Canvas(const std::string& name, GameObject* parent)
{
    GameObject* go = GameObject::Create(name, parent);
    go->AddComponent<ui::Canvas>();
    // The page's fader.
    go->AddComponent<ui::CanvasGroup>();
    auto* scaler = go->AddComponent<ui::CanvasScaler>();
    scaler->referenceResolution = {REFERENCE_WIDTH, REFERENCE_HEIGHT};
    // Tall phones keep the full width; wide windows keep the full height.
    scaler->matchWidthOrHeight = 0.5f;
    // Touches reach the page through the scene's radius handler, with each button's margin.
    go->AddComponent<RadiusRaycaster>();
    return go;
}

ui::RectTransform* UiFactory::Rect(GameObject* parent, const std::string& name, Vector2 size, Vector2 position)
{
    GameObject* go = GameObject::Create(name, parent);
    auto* rect = go->AddComponent<ui::RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

ui::Image* UiFactory::Picture(GameObject* parent, const std::string& name, const std::string& sprite, Vector2 size,
                              Vector2 position)
{
    GameObject* go = GameObject::Create(name, parent);
    auto* image = go->AddComponent<ui::Image>();
    // Callers name sprites without the folder: "plate_dark" is looked up as "ui/plate_dark". InkOn
    // expects the short form too.
    image->SetSprite("ui/" + sprite);
    // The sprite can be null, hence the first test. Slicing keeps the corners of a bordered sprite
    // undistorted at any size; a sprite without a border keeps the image's default type.
    if (image->sprite() && image->sprite()->hasBorder()) image->type = ui::Image::Type::Sliced;
    image->rectTransform().SetSizeDelta(size);
    image->rectTransform().SetAnchoredPosition(position);
    return image;
}

ui::Image* UiFactory::Backdrop(GameObject* parent, const std::string& sprite)
{
    // The zero size is only a start value; the stretch that follows makes the picture fill the
    // parent.
    ui::Image* image = Picture(parent, "Background", sprite, {0, 0});
    image->rectTransform().StretchToParent();
    return image;
}

ui::Image* UiFactory::Cover(GameObject* parent, const std::string& name, engine::Color color)
{
    GameObject* go = GameObject::Create(name, parent);
    auto* image = go->AddComponent<ui::Image>();
    image->SetColor(color);
    image->rectTransform().StretchToParent();
    return image;
}

ui::Text* UiFactory::Label(GameObject* parent, const std::string& name, const std::string& text, int size,
                           Vector2 boxSize, Vector2 position, engine::Color color, bool bold, ui::TextAnchor anchor)
{
    GameObject* go = GameObject::Create(name, parent);
    auto* label = go->AddComponent<ui::Text>(text, size);
    label->SetColor(color);
    label->alignment = anchor;
    // A label lies over the face of its button; as a raycast target it could take the touch meant
    // for the face.
    label->raycastTarget = false;
    label->wrap = false;
    // A regular label keeps the font its component came with; only bold replaces it.
    if (bold) label->font = BoldFont();
    label->rectTransform().SetSizeDelta(boxSize);
    label->rectTransform().SetAnchoredPosition(position);
    return label;
}

void UiFactory::GiveTouchMargin(GameObject& face, Vector2 size)
{
    // Adds a component on every call without looking for an earlier one, so a face should come
    // here once; TouchWithMargins checks before it calls.
    auto* touch = face.AddComponent<RadiusTouchUI>();
    const float margin = TouchMargin(size);
    touch->m_touchRadiusLeft = touch->m_touchRadiusRight = touch->m_touchRadiusTop = touch->m_touchRadiusBottom =
        margin;
}

ui::Button* UiFactory::MakeButton(GameObject* parent, const std::string& name, const std::string& sprite, Vector2 size,
                                  Vector2 position, const std::string& label, int labelSize)
{
    // The button sits on the picture's own object, so the face is at once the graphic, the touch
    // area and the parent of the label.
    ui::Image* face = Picture(parent, name, sprite, size, position);
    auto* button = face->gameObject()->AddComponent<ui::Button>();
    button->SetTargetGraphic(face);
    // Only the button pictures come with a pressed face; the others (a song's disc) grow while held.
    if (sprite.rfind("button_", 0) == 0)
        face->gameObject()->AddComponent<PressedFace>(face, "ui/" + sprite + "_pressed");
    else
        face->gameObject()->AddComponent<ButtonAnimUI>();
    // White reads on the red faces only once they are a little darker.
    if (sprite.find("_red") != std::string::npos) face->SetColor({0.72f, 0.72f, 0.72f, 1.0f});
    // The text box is 40 units narrower than the face and shifted by 6 in y: a 400 x 120 button
    // gets a 360 x 120 box. The ink is chosen by the sprite's name, not by the tint set above.
    if (!label.empty())
        Label(face->gameObject(), "Label", label, labelSize, {size.x - 40.0f, size.y}, {0.0f, 6.0f}, InkOn(sprite),
              true);
    GiveTouchMargin(*face->gameObject(), size);
    return button;
}

ui::Image* UiFactory::Icon(GameObject* parent, const std::string& sprite, Vector2 size, Vector2 position)
{
    ui::Image* icon = Picture(parent, "Icon", sprite, size, position);
    icon->raycastTarget = false;
    // Only an Image on the parent itself decides the ink; without one, or without its sprite, the
    // icon keeps its own colours. The name is cut after its last slash, so "ui/button_red" becomes
    // "button_red" and gives white. A name with no slash stays whole, since npos + 1 is 0.
    const auto* under = parent->GetComponent<ui::Image>();
    if (icon->sprite() && icon->sprite()->tintable() && under && under->sprite())
        icon->SetColor(InkOn(under->sprite()->name().substr(under->sprite()->name().rfind('/') + 1)));
    return icon;
}

float UiFactory::TouchMargin(Vector2 size)
{
    // By example: 300 x 100 gives 30, 60 x 60 gives 18 and is raised to 24, and 400 x 200 gives 60
    // and is cut to 48.
    return std::clamp(0.3f * std::min(size.x, size.y), MIN_TOUCH_MARGIN, MAX_TOUCH_MARGIN);
}

void UiFactory::TouchWithMargins(GameObject& canvas)
{
    canvas.AddComponent<RadiusRaycaster>();
    std::vector<ui::Button*> buttons;
    canvas.GetComponentsInChildren(buttons, true);
    for (ui::Button* button : buttons)
    {
        GameObject* face = button->gameObject();
        // A margin set by hand is kept, and no face ends up with two.
        if (face->GetComponent<RadiusTouchUI>()) continue;
        const auto* rect = face->GetComponent<ui::RectTransform>();
        // An object without a rectangle counts as size zero and so gets the smallest margin, 24.
        GiveTouchMargin(*face, rect ? rect->sizeDelta() : Vector2{});
    }
}

ui::Image* UiFactory::DarkPanel(GameObject* parent, UIPage& page, engine::Color shade)
{
    ui::Image* panel = Cover(parent, "DarkPanel", shade);
    // The page fades its dark panel from clear to (1 - DARK_LEVEL_FACTOR) of DARK_COLOR: this shade.
    page.DARK_COLOR = shade.WithAlpha(1.0f);
    // The page works back from this factor: a shade with alpha 0.7 stores 0.3, and the fade ends
    // at 1 - 0.3 = 0.7.
    page.DARK_LEVEL_FACTOR = 1.0f - shade.a;
    return panel;
}

engine::Color UiFactory::InkOn(const std::string& sprite)
{
    // The plate test matches only at the start of the name, so a name still carrying its folder
    // would miss it; "_red" matches anywhere.
    const bool dark = sprite.rfind("plate_dark", 0) == 0 || sprite.find("_red") != std::string::npos;
    return dark ? engine::Color::white() : Palette::SHADOW;
}

ui::Image* UiFactory::DarkPlate(GameObject* parent, const std::string& name, Vector2 size, Vector2 position)
{
    ui::Image* plate = Picture(parent, name, "plate_dark", size, position);
    // The second layer multiplies what shows through: where one layer has alpha 0.6, two let
    // through 0.4 x 0.4 = 0.16 and cover 0.84. It is made here, ahead of any child the caller adds
    // to the plate.
    Picture(plate->gameObject(), "Backing", "plate_dark", {0, 0})->rectTransform().StretchToParent();
    return plate;
}

UIMovHelper* UiFactory::SlideIn(GameObject* widget, Vector2 offset)
{
    // The marker is a child of the widget, so its local position is the offset itself.
    GameObject::Create("markerOut", widget)->transform().SetLocalPosition({offset.x, offset.y, 0.0f});
    return widget->AddComponent<UIMovHelper>();
}

void UiFactory::Anchor(ui::RectTransform* rect, Vector2 anchor)
{
    // The position is read before the anchors change and written back after, so the same offset
    // now counts from the new anchor. The widget therefore moves: an offset of {50, 0} under
    // anchor {0, 0.5} is 50 units from that point, no longer from the parent's centre.
    const Vector2 position = rect->anchoredPosition();
    rect->SetAnchors(anchor, anchor);
    rect->SetAnchoredPosition(position);
}
