#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/TextAnchor.h"
#include "foundation/Palette.h"

#include <string>

namespace engine
{
class GameObject;
}
class UIMovHelper;
class UIPage;

namespace engine::ui
{
class Button;
class Image;
class Text;
class RectTransform;
} // namespace engine::ui

/// Builds the widgets of the pages from code: canvases on the 1080 x 1920 reference, pictures of
/// `assets/ui`, texts in the game's two weights, buttons with a pressed face. Positions are the centre's
/// offset from the anchor (the parent's centre unless an anchor is given), in canvas units.
class UiFactory
{
public:
    static constexpr float REFERENCE_WIDTH = 1080.0f;
    static constexpr float REFERENCE_HEIGHT = 1920.0f;
    /// A button's touch margin on each side, by its size: three tenths of its short side within these.
    static constexpr float MIN_TOUCH_MARGIN = 24.0f;
    static constexpr float MAX_TOUCH_MARGIN = 48.0f;
    /// How far below its place a page's panel starts when it slides in.
    static constexpr float PANEL_SLIDE = 1400.0f;

    /// A page's screen canvas under `parent` (the scene's page manager), with its scaler, its radius touch
    /// caster and its fader.
    static engine::GameObject* Canvas(const std::string& name, engine::GameObject* parent);
    /// An empty widget rectangle.
    static engine::ui::RectTransform* Rect(engine::GameObject* parent, const std::string& name, engine::Vector2 size,
                                           engine::Vector2 position = {});
    /// A picture; sliced when its sprite has a nine-slice border.
    static engine::ui::Image* Picture(engine::GameObject* parent, const std::string& name, const std::string& sprite,
                                      engine::Vector2 size, engine::Vector2 position = {});
    /// A picture over the whole parent: a page's background.
    static engine::ui::Image* Backdrop(engine::GameObject* parent, const std::string& sprite);
    /// A plain colour over the whole parent.
    static engine::ui::Image* Cover(engine::GameObject* parent, const std::string& name, engine::Color color);
    static engine::ui::Text* Label(engine::GameObject* parent, const std::string& name, const std::string& text,
                                   int size, engine::Vector2 boxSize, engine::Vector2 position = {},
                                   engine::Color color = Palette::INK, bool bold = false,
                                   engine::ui::TextAnchor anchor = engine::ui::TextAnchor::MiddleCenter);
    /// A button named `name` on the picture `sprite`; while held it shows `sprite` + "_pressed" (the
    /// button pictures) or grows a little (`ButtonAnimUI`), and its optional label or icon sits on top. It takes
    /// touches within its touch margin (`RadiusTouchUI`, TouchMargin).
    static engine::ui::Button* MakeButton(engine::GameObject* parent, const std::string& name,
                                          const std::string& sprite, engine::Vector2 size, engine::Vector2 position,
                                          const std::string& label = {}, int labelSize = 56);
    /// An icon centred on a widget, in the ink of the widget's picture when it is a glyph for tinting.
    static engine::ui::Image* Icon(engine::GameObject* parent, const std::string& sprite, engine::Vector2 size,
                                   engine::Vector2 position = {});
    static float TouchMargin(engine::Vector2 size);
    /// A canvas built elsewhere (the HUD) takes touches as the pages do: the radius touch caster, and every
    /// button in it without a touch margin gets one by its size.
    static void TouchWithMargins(engine::GameObject& canvas);
    /// The same margin on each side of `face`, by its size.
    static void GiveTouchMargin(engine::GameObject& face, engine::Vector2 size);
    /// The colour of texts and icons on the picture `sprite`, so that they read at 4.5:1 or more: dark
    /// ink on the light faces (buttons, switches, headers, discs), white on the dark ones (dark plates,
    /// and red faces, which MakeButton darkens).
    static engine::Color InkOn(const std::string& sprite);
    /// A translucent dark plate made dark enough for white texts over any background (two layers).
    static engine::ui::Image* DarkPlate(engine::GameObject* parent, const std::string& name, engine::Vector2 size,
                                        engine::Vector2 position = {});
    /// The page's "DarkPanel" over the whole parent, fading in to `shade`: the page is modal, the pages
    /// below it get no touches and no back key. Made before the page wakes.
    static engine::ui::Image* DarkPanel(engine::GameObject* parent, UIPage& page, engine::Color shade);
    /// Makes a placed widget slide in with its page from `offset` away (its "markerOut" child), and out
    /// again as the page hides.
    static UIMovHelper* SlideIn(engine::GameObject* widget, engine::Vector2 offset);
    /// Anchors a widget to a point of its parent (0..1 each way), keeping its size.
    static void Anchor(engine::ui::RectTransform* rect, engine::Vector2 anchor);
};
