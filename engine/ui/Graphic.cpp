/*
 * Keeps a snapshot of what the last canvas pass found for a graphic and answers hit tests from it.
 * OnVisited fills the snapshot, and canvas() compares its pass number with the canvas's own, so a
 * graphic that the latest pass skipped reports no canvas and depth -1 instead of old values.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui
{

Graphic::Graphic()
{
    // m_rect is set here once, and rectTransform() and the hit tests use it without a null check.
    m_rect = gameObject()->GetComponent<RectTransform>();
    if (!m_rect) m_rect = gameObject()->AddComponent<RectTransform>();
}

Canvas* Graphic::canvas() const
{
    Canvas* c = m_canvas.Get();
    return c && c->lastPass() == m_visitedPass ? c : nullptr;
}

int Graphic::depth() const
{
    return canvas() && isActiveAndEnabled() ? m_depth : -1;
}

void Graphic::OnVisited(Canvas* canvas, int depth, const Affine2& toScreen, float groupAlpha, bool blocksRaycasts,
                        const Rect* clip)
{
    (void)groupAlpha;
    m_canvas = canvas;
    m_visitedPass = canvas->lastPass();
    m_depth = depth;
    m_toScreen = toScreen;
    m_blocksRaycasts = blocksRaycasts;
    m_hasClip = clip != nullptr;
    // Without a mask m_clip keeps its old value, so m_hasClip must be checked before reading it.
    if (clip) m_clip = *clip;
}

bool Graphic::ScreenToLocal(const Vector2& screenPoint, Vector2& local) const
{
    Affine2 inverse;
    // A map with zero scale has no inverse; the point then counts as outside.
    if (!m_toScreen.Invert(inverse)) return false;
    local = inverse.Apply(screenPoint);
    return true;
}

bool Graphic::ContainsScreenPoint(const Vector2& screenPoint, float left, float bottom, float right, float top) const
{
    Vector2 p;
    if (!ScreenToLocal(screenPoint, p)) return false;
    const Rect r = m_rect->rect();
    // Edges count as inside on every side, so a touch exactly on a border is not lost between two widgets.
    return p.x >= r.xMin() - left && p.x <= r.xMax() + right && p.y >= r.yMin() - bottom && p.y <= r.yMax() + top;
}

bool Graphic::PassesHitFilters(const Vector2& screenPoint) const
{
    if (!isActiveAndEnabled() || !m_blocksRaycasts) return false;
    if (!m_hasClip) return true;
    // The mask is compared in screen pixels, unlike the rectangle test, which works in local
    // units.
    return screenPoint.x >= m_clip.xMin() && screenPoint.x <= m_clip.xMax() && screenPoint.y >= m_clip.yMin() &&
           screenPoint.y <= m_clip.yMax();
}

Color Graphic::DrawColor(float groupAlpha) const
{
    // A colour alpha of 0.5 under a tint alpha of 1 and a group alpha of 0.5 draws at 0.25.
    return {m_color.r * m_tint.r, m_color.g * m_tint.g, m_color.b * m_tint.b, m_color.a * m_tint.a * groupAlpha};
}

} // namespace engine::ui
