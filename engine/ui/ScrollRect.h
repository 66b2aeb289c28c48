#pragma once

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/math/Vector2.h"
#include "engine/render/Rect.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIEvent.h"

namespace engine::ui
{

class RectTransform;

/// A scroll view: the player drags `content` inside `viewport` (the object's own rectangle unless set;
/// put a `RectMask2D` on it to clip). After a release the content glides on (inertia, slowing by
/// `decelerationRate` per second) and, past an edge, springs back (Elastic) or stops at it (Clamped).
/// Dragging beyond an edge gives way less and less (rubber band). The wheel scrolls by
/// `scrollSensitivity` canvas units per line. Runs on unscaled time, in LateUpdate.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler
{
public:
    enum class MovementType
    {
        Unrestricted,
        Elastic,
        Clamped
    };

    bool horizontal = false;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    /// Seconds the spring takes to bring an overshooting content back.
    float elasticity = 0.1f;
    bool inertia = true;
    /// Share of the speed kept after one second.
    float decelerationRate = 0.135f;
    float scrollSensitivity = 40.0f;
    /// Called with the normalized position whenever the content moved.
    UIEvent<Vector2> onValueChanged;

    RectTransform* content() const;
    void SetContent(RectTransform* content);
    /// The viewport: set, else the object's own rectangle.
    RectTransform* viewport() const;
    void SetViewport(RectTransform* viewport);

    const Vector2& velocity() const { return m_velocity; }
    void SetVelocity(const Vector2& v) { m_velocity = v; }
    void StopMovement() { m_velocity = {}; }
    bool isDragging() const { return m_dragging; }

    /// 0 at the left / bottom end of the content, 1 at the right / top end.
    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(const Vector2& position);
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({normalizedPosition().x, y}); }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

    /// How far the content must move (in viewport units) to be inside its limits after moving by `delta`.
    Vector2 CalculateOffset(const Vector2& delta) const;

protected:
    void LateUpdate() override;

private:
    struct Bounds
    {
        Rect view;
        Rect content;
    };
    Bounds UpdateBounds() const;
    Vector2 ContentPosition() const;
    void SetContentPosition(Vector2 position);
    static float RubberDelta(float overStretching, float viewSize);

    WeakRef<RectTransform> m_content;
    WeakRef<RectTransform> m_viewport;
    Vector2 m_velocity;
    Vector2 m_pointerStartLocal;
    Vector2 m_contentStart;
    Vector2 m_previousPosition;
    bool m_dragging = false;
};

} // namespace engine::ui
