#pragma once

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/math/Color.h"
#include "engine/render/Rect.h"
#include "engine/ui/Affine2.h"

#include <cstdint>

namespace engine
{
class DrawList;
}

namespace engine::ui
{

class Canvas;
class RectTransform;

/// What a graphic gets when it draws: the list, its rectangle's map to the screen, the alpha of the
/// groups above it.
struct GraphicDrawContext
{
    DrawList& list;
    const Affine2& toScreen;
    float groupAlpha = 1.0f;
};

/// Base of everything drawn on a canvas (images, texts). Needs a `RectTransform` on its object (added if
/// missing). The canvas visits graphics in hierarchy order every pass: that order is the drawing depth
/// (later is on top) and hit tests use what the last pass saw.
class Graphic : public Component
{
public:
    Graphic();

    const Color& color() const { return m_color; }
    void SetColor(const Color& c) { m_color = c; }
    float alpha() const { return m_color.a; }
    void SetAlpha(float a) { m_color.a = a; }
    /// Touches can land on this graphic.
    bool raycastTarget = true;
    /// Drawn on past the drawing area into the bars of a wider window (a backdrop's light, a sunburst):
    /// not cut off at the area's edge. Masks still clip it.
    bool reachesBars = false;

    RectTransform& rectTransform() const { return *m_rect; }

    /// Drawing depth in its canvas in the last pass, or −1 when the last pass did not reach it (inactive,
    /// disabled, or not under an active canvas).
    int depth() const;
    /// The canvas of the last pass, or nullptr.
    Canvas* canvas() const;
    /// The last pass's map from local units to screen pixels.
    const Affine2& toScreen() const { return m_toScreen; }
    /// Whether the groups above let touches through and every mask above contains `screenPoint`
    /// (the standard hit filter).
    bool PassesHitFilters(const Vector2& screenPoint) const;
    /// Whether `screenPoint` lies in the rectangle (grown by the given margins, in local units).
    bool ContainsScreenPoint(const Vector2& screenPoint, float left = 0, float bottom = 0, float right = 0,
                             float top = 0) const;
    /// `screenPoint` in local units; false when the widget is squashed to nothing.
    bool ScreenToLocal(const Vector2& screenPoint, Vector2& local) const;

    /// The tint that a button's transition lays over the colour (multiplied).
    void SetTransitionTint(const Color& tint) { m_tint = tint; }
    const Color& transitionTint() const { return m_tint; }

    /// Natural size for layout groups and size fitters (-1: none).
    virtual float PreferredWidth() const { return -1.0f; }
    virtual float PreferredHeight() const { return -1.0f; }

    // Called by the canvas pass.
    void OnVisited(Canvas* canvas, int depth, const Affine2& toScreen, float groupAlpha, bool blocksRaycasts,
                   const Rect* clip);
    virtual void Draw(const GraphicDrawContext& context) = 0;

protected:
    /// The colour to draw with: colour × transition tint, alpha × groups.
    Color DrawColor(float groupAlpha) const;

private:
    RectTransform* m_rect;
    Color m_color = Color::white();
    Color m_tint = Color::white();
    WeakRef<Canvas> m_canvas;
    Affine2 m_toScreen;
    Rect m_clip;
    std::uint64_t m_visitedPass = 0;
    int m_depth = -1;
    bool m_hasClip = false;
    bool m_blocksRaycasts = true;
};

} // namespace engine::ui
