/*
 * Scrolls by changing the content's anchored position. `UpdateBounds` measures view and content in
 * the viewport's space, and `CalculateOffset` turns that into the correction needed at the edges,
 * which dragging, the wheel and `LateUpdate` share. Drag events place the content directly, while
 * `LateUpdate` measures the speed of the drag, and after the release glides, springs back or
 * clamps. It also compares the position with that of the last frame, so every kind of move is
 * reported from one place.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/Time.h"
#include "engine/ui/Affine2.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIMath.h"

#include <cmath>

namespace engine::ui
{

RectTransform* ScrollRect::content() const
{
    return m_content.Get();
}

void ScrollRect::SetContent(RectTransform* content)
{
    m_content = content;
    // Without this the new content's position would look like a move in the next `LateUpdate`,
    // giving a false event and, during a drag, a false speed.
    m_previousPosition = ContentPosition();
}

RectTransform* ScrollRect::viewport() const
{
    if (RectTransform* v = m_viewport.Get()) return v;
    return gameObject()->GetComponent<RectTransform>();
}

void ScrollRect::SetViewport(RectTransform* viewport)
{
    m_viewport = viewport;
}

Vector2 ScrollRect::ContentPosition() const
{
    const RectTransform* c = content();
    return c ? c->anchoredPosition() : Vector2{};
}

void ScrollRect::SetContentPosition(Vector2 position)
{
    RectTransform* c = content();
    if (!c) return;
    const Vector2 current = c->anchoredPosition();
    // A locked axis keeps its present value, so callers may pass a full position without checking
    // the axes.
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (position != current) c->SetAnchoredPosition(position);
}

ScrollRect::Bounds ScrollRect::UpdateBounds() const
{
    Bounds b;
    const RectTransform* view = viewport();
    const RectTransform* c = content();
    if (!view || !c) return b;
    b.view = view->rect();
    // The content's rectangle seen from the viewport.
    Affine2 viewInverse;
    if (!Affine2::World(view->transform()).Invert(viewInverse)) return b;
    b.content = (viewInverse * Affine2::World(c->transform())).Bounds(c->rect());
    // A content smaller than the view behaves as if it filled the view, placed by its pivot.
    const Vector2 pivot = c->pivot();
    // A view from −50 to 50 and a content from −20 to 20 leave an excess of 60; with pivot 0.5 the
    // content is treated as −50 to 50. With pivot 0 it would keep its left edge and grow to the
    // right only.
    if (const float excess = b.view.width - b.content.width; excess > 0.0f)
    {
        b.content.x -= excess * pivot.x;
        b.content.width = b.view.width;
    }
    if (const float excess = b.view.height - b.content.height; excess > 0.0f)
    {
        b.content.y -= excess * pivot.y;
        b.content.height = b.view.height;
    }
    return b;
}

Vector2 ScrollRect::CalculateOffset(const Vector2& delta) const
{
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    const Bounds b = UpdateBounds();
    if (horizontal)
    {
        // A negative `minOffset` is a gap at the left, a positive `maxOffset` one at the right.
        // With the view at 0 to 100 and the content at 0 to 300, a delta of 20 opens a gap of 20
        // and gives −20. Since `UpdateBounds` widens small contents to the view, both gaps cannot
        // be open together. The 0.001 tolerance swallows rounding.
        const float minOffset = b.view.xMin() - (b.content.xMin() + delta.x);
        const float maxOffset = b.view.xMax() - (b.content.xMax() + delta.x);
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (vertical)
    {
        const float minOffset = b.view.yMin() - (b.content.yMin() + delta.y);
        const float maxOffset = b.view.yMax() - (b.content.yMax() + delta.y);
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

float ScrollRect::RubberDelta(float overStretching, float viewSize)
{
    if (viewSize <= 0.0f) return 0.0f;
    const float sign = overStretching < 0.0f ? -1.0f : 1.0f;
    // Grows ever more slowly and stays below the view's size: in a view of 100, pulling 100 past
    // the edge moves the content about 35.5.
    return (1.0f - 1.0f / (std::abs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize * sign;
}

Vector2 ScrollRect::normalizedPosition() const
{
    const Bounds b = UpdateBounds();
    const auto axis = [](float viewMin, float contentMin, float contentSize, float viewSize) {
        // With nothing to scroll the division below would be by zero or a negative size, so the
        // answer is just one end or the other.
        if (contentSize <= viewSize) return viewMin > contentMin ? 1.0f : 0.0f;
        // View 100, content 300 with its start 50 before the view's: 50 / 200 = 0.25.
        return (viewMin - contentMin) / (contentSize - viewSize);
    };
    return {axis(b.view.xMin(), b.content.xMin(), b.content.width, b.view.width),
            axis(b.view.yMin(), b.content.yMin(), b.content.height, b.view.height)};
}

void ScrollRect::SetNormalizedPosition(const Vector2& position)
{
    const Bounds b = UpdateBounds();
    Vector2 p = ContentPosition();
    const float hidden[2] = {b.content.width - b.view.width, b.content.height - b.view.height};
    const float contentMin[2] = {b.content.xMin(), b.content.yMin()};
    const float viewMin[2] = {b.view.xMin(), b.view.yMin()};
    const float wanted[2] = {position.x, position.y};
    float* out[2] = {&p.x, &p.y};
    for (int axis = 0; axis < 2; ++axis)
    {
        // The reverse of `normalizedPosition`: 0.25 of 200 hidden units puts the content's start
        // 50 before the view's. Only the difference from where it is now is added, as the anchored
        // position has another origin than these bounds.
        const float target = viewMin[axis] - wanted[axis] * hidden[axis];
        *out[axis] += target - contentMin[axis];
    }
    SetContentPosition(p);
    // Otherwise an earlier glide would carry the content away from the requested place.
    m_velocity = {};
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&)
{
    // Stops a glide before any drag has begun.
    m_velocity = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData)
{
    const RectTransform* view = viewport();
    if (!view || !content()) return;
    // Both start points are kept for the whole drag. `OnDrag` adds the total pointer movement to
    // them, so limits applied in one frame do not pile up in the next.
    m_pointerStartLocal = view->WorldToLocal(eventData.position);
    m_contentStart = ContentPosition();
    m_dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData)
{
    const RectTransform* view = viewport();
    if (!m_dragging || !view) return;
    Vector2 position = m_contentStart + (view->WorldToLocal(eventData.position) - m_pointerStartLocal);
    // `CalculateOffset` expects a move from the present position, not a target, hence the
    // difference.
    const Vector2 offset = CalculateOffset(position - ContentPosition());
    position += offset;
    if (movementType == MovementType::Elastic)
    {
        const Rect v = view->rect();
        // The position now sits at the edge and the offset points back inside, so subtracting the
        // damped offset lets the content out again by less than the pointer moved. An offset of
        // −100 in a view of 100 leaves it about 35.5 past the edge.
        if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, v.width);
        if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, v.height);
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&)
{
    // The velocity is kept, as it drives the glide in `LateUpdate`.
    m_dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData)
{
    Vector2 delta = eventData.scrollDelta;
    delta.y = -delta.y; // wheel up shows what is above: the content moves down
    // A view that scrolls along one axis also takes the wheel's other axis when that one is
    // stronger.
    if (vertical && !horizontal && std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
    if (horizontal && !vertical && std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
    Vector2 position = ContentPosition() + delta * scrollSensitivity;
    // Elastic contents may overshoot here; `LateUpdate` springs them back.
    if (movementType == MovementType::Clamped) position += CalculateOffset(position - ContentPosition());
    SetContentPosition(position);
}

void ScrollRect::LateUpdate()
{
    if (!content()) return;
    const float dt = Time::unscaledDeltaTime();
    const Vector2 offset = CalculateOffset({});
    if (!m_dragging && dt > 0.0f && (offset != Vector2{} || m_velocity != Vector2{}))
    {
        Vector2 position = ContentPosition();
        float* pos[2] = {&position.x, &position.y};
        float* vel[2] = {&m_velocity.x, &m_velocity.y};
        const float off[2] = {offset.x, offset.y};
        for (int axis = 0; axis < 2; ++axis)
        {
            // Past an edge the spring replaces the glide on this axis, even with inertia off.
            if (movementType == MovementType::Elastic && off[axis] != 0.0f)
            {
                *pos[axis] = SmoothDamp(*pos[axis], *pos[axis] + off[axis], *vel[axis], elasticity, dt);
                if (std::abs(*vel[axis]) < 1.0f) *vel[axis] = 0.0f;
            }
            else if (inertia)
            {
                *vel[axis] *= std::pow(decelerationRate, dt);
                if (std::abs(*vel[axis]) < 1.0f) *vel[axis] = 0.0f;
                *pos[axis] += *vel[axis] * dt;
            }
            else
                *vel[axis] = 0.0f;
        }
        if (movementType == MovementType::Clamped) position += CalculateOffset(position - ContentPosition());
        SetContentPosition(position);
    }
    if (m_dragging && inertia && dt > 0.0f)
    {
        // Measured from the content's actual movement, so the rubber band slows it too. The blend
        // evens out jitter: a frame of 0.016 s counts 16 percent, one of 0.1 s or more replaces
        // the old speed. `m_previousPosition` must still hold the last frame's value here, which
        // is why it is updated at the end.
        const Vector2 newVelocity = (ContentPosition() - m_previousPosition) / dt;
        m_velocity = Vector2::LerpUnclamped(m_velocity, newVelocity, std::min(1.0f, dt * 10.0f));
    }
    if (!horizontal) m_velocity.x = 0.0f;
    if (!vertical) m_velocity.y = 0.0f;
    const Vector2 now = ContentPosition();
    // Also catches moves made from outside, and sends at most one event per frame.
    if (now != m_previousPosition)
    {
        m_previousPosition = now;
        onValueChanged.Invoke(normalizedPosition());
    }
}

} // namespace engine::ui
