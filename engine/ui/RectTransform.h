#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Rect.h"

#include <array>
#include <string>

namespace engine::ui
{

/// The rectangle of a widget, placed in its parent's rectangle by anchors. Its size is the parent's size
/// times (anchorMax − anchorMin) plus `sizeDelta`; `anchoredPosition` is where the pivot sits relative to
/// the anchor point. Units are the canvas's (reference) units; y is up.
///
/// The transform's local position stays the truth for x and y: code may move the transform (or tween it)
/// directly, and `anchoredPosition` follows. When the parent's rectangle changes, the canvas keeps the
/// anchored position and moves the transform.
class RectTransform : public Component
{
public:
    RectTransform() = default;
    /// A new widget object under `parent`: its rectangle `size` big, its pivot at `anchoredPosition` from
    /// the parent's centre (the default anchors).
    static RectTransform* Create(GameObject* parent, std::string name, const Vector2& size,
                                 const Vector2& anchoredPosition = {});

    const Vector2& anchorMin() const { return m_anchorMin; }
    const Vector2& anchorMax() const { return m_anchorMax; }
    const Vector2& pivot() const { return m_pivot; }
    const Vector2& sizeDelta() const { return m_sizeDelta; }
    void SetAnchorMin(const Vector2& v);
    void SetAnchorMax(const Vector2& v);
    void SetAnchors(const Vector2& min, const Vector2& max);
    void SetPivot(const Vector2& v);
    void SetSizeDelta(const Vector2& v) { m_sizeDelta = v; }

    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(const Vector2& v);

    /// The rectangle in local units around the pivot: (−pivot × size, size).
    Rect rect() const;
    Vector2 size() const;
    /// Makes the rectangle `size` big along one axis (0 x, 1 y) whatever the anchors.
    void SetSizeWithCurrentAnchors(int axis, float size);
    /// Stretches the widget over its whole parent (anchors 0..1, no size delta, centred).
    void StretchToParent();

    /// The four corners in world space (screen pixels for a screen canvas): bottom-left, top-left,
    /// top-right, bottom-right.
    std::array<Vector3, 4> GetWorldCorners() const;
    /// A world point in this rectangle's local plane.
    Vector2 WorldToLocal(const Vector2& world) const;

    /// The parent's rectangle widget, or nullptr at a canvas root or under a plain object.
    RectTransform* parentRect() const;
    /// Places the transform from the anchors and the anchored position (the canvas calls it every pass).
    void ApplyAnchors();

private:
    /// Where the anchor point is in the parent's local space.
    Vector2 AnchorReference() const;
    /// Adopts a position someone wrote into the transform since the last time this widget placed it.
    void Sync() const;
    void Place(const Vector2& anchored);

    Vector2 m_anchorMin{0.5f, 0.5f};
    Vector2 m_anchorMax{0.5f, 0.5f};
    Vector2 m_pivot{0.5f, 0.5f};
    Vector2 m_sizeDelta{100.0f, 100.0f};
    mutable Vector2 m_anchoredPosition;
    mutable Vector2 m_written; // the local x, y this widget last wrote or adopted
};

} // namespace engine::ui
