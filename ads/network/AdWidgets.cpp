/*
 * Builds the canvases, pictures, labels and buttons that the ad pages are made of, each as a new
 * game object under the parent given. Canvas makes the root with its own raycaster, which puts
 * advertisements before the game for touches; the others are placed below it. Button is a Picture
 * with a click handler on the same object, so both follow the same sprite rules.
 */
#include "ads/network/AdWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/render/RenderResources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <climits>

namespace ui = engine::ui;

namespace
{
/// An advertisement is over the game: a touch on it never reaches what lies below.
class AdRaycaster : public ui::GraphicRaycaster
{
public:
    int sortOrderPriority() const override { return INT_MAX; }
    // Sorts the ad canvases among themselves: order 890 gives INT_MAX - 110. An order above 1000
    // would overflow the int.
    int renderOrderPriority() const override { return INT_MAX - 1000 + canvas()->sortingOrder; }
};
} // namespace

namespace AdWidgets
{

engine::GameObject* Canvas(const std::string& name, engine::GameObject* parent, int sortingOrder,
                           engine::Vector2 reference)
{
    engine::GameObject* root = engine::GameObject::Create(name, parent);
    auto* canvas = root->AddComponent<ui::Canvas>();
    canvas->sortingOrder = sortingOrder;
    // An advertisement is over the game, banners' insets included.
    canvas->ignoreScreenInsets = true;
    auto* scaler = root->AddComponent<ui::CanvasScaler>();
    scaler->referenceResolution = reference;
    scaler->matchWidthOrHeight = 0.5f;
    root->AddComponent<AdRaycaster>();
    return root;
}

ui::Image* Picture(engine::GameObject* parent, const std::string& name, const std::string& sprite, engine::Vector2 size,
                   engine::Vector2 position)
{
    auto* image = engine::GameObject::Create(name, parent)->AddComponent<ui::Image>();
    // Without a sprite name the image stays a plain rectangle, which the caller can colour.
    if (!sprite.empty()) image->SetSprite(sprite);
    // A sprite with a border is stretched in nine slices, so its corners keep their shape at any
    // size.
    if (image->sprite() && image->sprite()->hasBorder()) image->type = ui::Image::Type::Sliced;
    image->rectTransform().SetSizeDelta(size);
    image->rectTransform().SetAnchoredPosition(position);
    return image;
}

ui::Text* Words(engine::GameObject* parent, const std::string& name, const std::string& text, int size,
                engine::Vector2 box, engine::Vector2 position, engine::Color color, bool bold)
{
    auto* label = engine::GameObject::Create(name, parent)->AddComponent<ui::Text>(text, size);
    label->SetColor(color);
    label->wrap = false;
    // A label on a button must let the touch through to the button's face.
    label->raycastTarget = false;
    // Without render resources the label keeps the font it was created with.
    if (bold)
        if (engine::IRenderResources* resources = engine::RenderResources::Get())
            label->font = resources->LoadFont("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
    label->rectTransform().SetSizeDelta(box);
    label->rectTransform().SetAnchoredPosition(position);
    return label;
}

ui::Image* Button(engine::GameObject* parent, const std::string& name, const std::string& sprite, engine::Vector2 size,
                  engine::Vector2 position, std::function<void()> onClick)
{
    ui::Image* face = Picture(parent, name, sprite, size, position);
    auto* button = face->gameObject()->AddComponent<ui::Button>();
    button->SetTargetGraphic(face);
    button->onClick.AddListener(std::move(onClick));
    return face;
}

} // namespace AdWidgets
