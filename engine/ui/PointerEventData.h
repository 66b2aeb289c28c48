#pragma once

#include "engine/ui/RaycastResult.h"

namespace engine::ui
{

/// The primary pointer as the event system sees it in this frame. Positions are screen pixels, origin
/// bottom-left, y up (as `engine::Input::mousePosition()`). Object pointers are valid for this frame.
struct PointerEventData
{
    Vector2 position;
    /// Movement since the last frame.
    Vector2 delta;
    Vector2 pressPosition;
    /// Mouse wheel or two-finger scroll, in lines.
    Vector2 scrollDelta;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    /// The object that took the press (its down handler), or the click handler under the press.
    GameObject* pointerPress = nullptr;
    /// The object the press really hit.
    GameObject* rawPointerPress = nullptr;
    GameObject* pointerDrag = nullptr;
    bool eligibleForClick = false;
    bool dragging = false;
    int clickCount = 0;
};

} // namespace engine::ui
