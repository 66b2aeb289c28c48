/*
 * Keeps a widget's anchored position and its transform's local position in step. `Sync` carries
 * outside moves of the transform into the anchored position, `Place` carries the anchored position
 * into the transform, and both record the resulting x and y in `m_written` so that the next `Sync`
 * can spot a foreign write. Sizes are not stored but worked out on demand up the chain of parent
 * rectangles.
 */
#include "engine/ui/RectTransform.h"

#include "engine/ui/Affine2.h"

namespace engine::ui
{

RectTransform* RectTransform::Create(GameObject* parent, std::string name, const Vector2& size,
                                     const Vector2& anchoredPosition)
{
    GameObject* go = GameObject::Create(std::move(name), parent);
    auto* rect = go->AddComponent<RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(anchoredPosition);
    return rect;
}

void RectTransform::SetAnchorMin(const Vector2& v)
{
    SetAnchors(v, m_anchorMax);
}

void RectTransform::SetAnchorMax(const Vector2& v)
{
    SetAnchors(m_anchorMin, v);
}

void RectTransform::SetAnchors(const Vector2& min, const Vector2& max)
{
    // Has to be read before the anchors change, because `Sync` measures against the current anchor
    // point. The offset then stays the same and the widget moves with its new anchors.
    const Vector2 anchored = anchoredPosition();
    m_anchorMin = min;
    m_anchorMax = max;
    Place(anchored);
}

void RectTransform::SetPivot(const Vector2& v)
{
    // Read first for the same reason: between spread anchors the pivot also shifts the anchor
    // point.
    const Vector2 anchored = anchoredPosition();
    m_pivot = v;
    Place(anchored);
}

Vector2 RectTransform::anchoredPosition() const
{
    Sync();
    return m_anchoredPosition;
}

void RectTransform::SetAnchoredPosition(const Vector2& v)
{
    Sync();
    Place(v);
}

RectTransform* RectTransform::parentRect() const
{
    const GameObject* parent = gameObject()->GetParent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

Vector2 RectTransform::size() const
{
    const RectTransform* parent = parentRect();
    // Without a parent rectangle the anchors add nothing and the size delta is the whole size.
    // Under a parent 800 wide, anchors 0 to 1 with a delta of −20 give 780.
    const Vector2 parentSize = parent ? parent->size() : Vector2{};
    return {parentSize.x * (m_anchorMax.x - m_anchorMin.x) + m_sizeDelta.x,
            parentSize.y * (m_anchorMax.y - m_anchorMin.y) + m_sizeDelta.y};
}

Rect RectTransform::rect() const
{
    const Vector2 s = size();
    return {-m_pivot.x * s.x, -m_pivot.y * s.y, s.x, s.y};
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float value)
{
    // Solves the formula of `size` for the delta: parent 800, anchors 0.25 to 0.75 and a wanted
    // 300 give 300 − 400 = −100. The pivot stays where it is, so the rectangle grows or shrinks
    // around it.
    const RectTransform* parent = parentRect();
    const Vector2 parentSize = parent ? parent->size() : Vector2{};
    if (axis == 0)
        m_sizeDelta.x = value - parentSize.x * (m_anchorMax.x - m_anchorMin.x);
    else
        m_sizeDelta.y = value - parentSize.y * (m_anchorMax.y - m_anchorMin.y);
}

void RectTransform::StretchToParent()
{
    m_anchorMin = {0, 0};
    m_anchorMax = {1, 1};
    m_sizeDelta = {0, 0};
    m_pivot = {0.5f, 0.5f};
    Place({0, 0});
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const
{
    const Rect r = rect();
    const Transform& t = transform();
    return {t.TransformPoint({r.xMin(), r.yMin(), 0}), t.TransformPoint({r.xMin(), r.yMax(), 0}),
            t.TransformPoint({r.xMax(), r.yMax(), 0}), t.TransformPoint({r.xMax(), r.yMin(), 0})};
}

Vector2 RectTransform::WorldToLocal(const Vector2& world) const
{
    Affine2 inverse;
    // A transform that cannot be inverted, such as one scaled to zero, yields (0, 0).
    if (!Affine2::World(transform()).Invert(inverse)) return {};
    return inverse.Apply(world);
}

Vector2 RectTransform::AnchorReference() const
{
    const RectTransform* parent = parentRect();
    if (!parent) return {};
    const Rect pr = parent->rect();
    // The anchor point lies between the two anchors at the pivot's share: 0.2 to 0.6 with pivot
    // 0.5 gives 0.4. In a parent 1000 wide with a centred pivot that is −500 + 400 = −100.
    const float ax = m_anchorMin.x + (m_anchorMax.x - m_anchorMin.x) * m_pivot.x;
    const float ay = m_anchorMin.y + (m_anchorMax.y - m_anchorMin.y) * m_pivot.y;
    return {pr.x + pr.width * ax, pr.y + pr.height * ay};
}

void RectTransform::Sync() const
{
    const Vector3& local = transform().localPosition();
    // The exact comparison works because `Place` records the very values it writes.
    if (local.x == m_written.x && local.y == m_written.y) return;
    m_anchoredPosition = Vector2{local.x, local.y} - AnchorReference();
    m_written = {local.x, local.y};
}

void RectTransform::Place(const Vector2& anchored)
{
    m_anchoredPosition = anchored;
    const Vector2 p = AnchorReference() + anchored;
    // Starts from the current position so that z survives.
    Vector3 local = transform().localPosition();
    local.x = p.x;
    local.y = p.y;
    transform().SetLocalPosition(local);
    m_written = p;
}

void RectTransform::ApplyAnchors()
{
    // Adopting an outside move first keeps a tweened widget from being thrown back. Without such a
    // move the anchored position stands, and the transform follows the parent's changed rectangle.
    Sync();
    Place(m_anchoredPosition);
}

} // namespace engine::ui
