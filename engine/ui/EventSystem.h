#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/PointerEventData.h"

#include <vector>

namespace engine::ui
{

class BaseRaycaster;

/// Routes the primary pointer to widgets. Once a frame (an engine system, after every Update) it lays
/// out the canvases, asks the raycast modules what is under the pointer, and sends down, up, click and
/// drag events to the top-most hit (to the first object up its parents that handles each event).
/// A press and a release in the same frame make a click. Started by the first enabled canvas.
class EventSystem final : public IEngineSystem
{
public:
    /// The one event system (made and registered on first use).
    static EventSystem* current();

    /// Pixels a pressed pointer must move before a drag starts.
    float pixelDragThreshold = 10.0f;
    /// Off: no events at all (the canvases still lay out).
    bool sendPointerEvents = true;

    void AddRaycaster(BaseRaycaster* raycaster);
    void RemoveRaycaster(BaseRaycaster* raycaster);
    const std::vector<BaseRaycaster*>& raycasters() const { return m_raycasters; }

    /// Every hit under the pointer from every enabled module, best first.
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results);
    static bool RaycastComparer(const RaycastResult& lhs, const RaycastResult& rhs);

    GameObject* currentSelectedGameObject() const { return m_selected.Get(); }
    void SetSelectedGameObject(GameObject* selected) { m_selected = selected; }
    /// The object a click at `position` would reach (the same hit testing as the pointer's), or nullptr.
    GameObject* ClickTargetAt(Vector2 position);
    /// A click at `position` as the pointer would make it there (the same hit testing, so the same
    /// priorities and gating), without moving the pointer: down, up and click go to what it hits. Nothing
    /// while the pointer is pressed. The object that took the click, or nullptr.
    GameObject* ClickAt(Vector2 position);
    /// Whether the pointer was over a widget at the last frame.
    bool IsPointerOverGameObject() const { return m_overWidget; }
    /// The pointer as of the last frame.
    const PointerEventData& pointer() const { return m_pointer; }

    void OnFrame(float deltaTime, float unscaledDeltaTime) override;

    /// The first object from `go` up through its parents with an active, enabled component that
    /// handles H, or nullptr.
    template <class H> static GameObject* GetEventHandler(GameObject* go);
    /// Calls `fn` on every active, enabled component of `go` that handles H; false when there is none.
    template <class H, class Fn> static bool Execute(GameObject* go, Fn&& fn);

private:
    EventSystem() = default;
    void Process();
    /// No pointer pressed, dragged or over anything.
    void ForgetPointer();
    void Press(PointerEventData& e);
    void Drag(PointerEventData& e, bool moved);
    void Release(PointerEventData& e);

    std::vector<BaseRaycaster*> m_raycasters;
    std::vector<RaycastResult> m_results;
    PointerEventData m_pointer;
    WeakRef<GameObject> m_press, m_rawPress, m_drag, m_selected;
    Vector2 m_lastPosition;
    bool m_pressing = false;
    bool m_overWidget = false;
};

template <class H> GameObject* EventSystem::GetEventHandler(GameObject* go)
{
    for (GameObject* o = go; o; o = o->GetParent())
        for (std::size_t i = 0; i < o->GetComponentCount(); ++i)
        {
            Component* c = o->GetComponentAt(i);
            if (c->isActiveAndEnabled() && dynamic_cast<H*>(c)) return o;
        }
    return nullptr;
}

template <class H, class Fn> bool EventSystem::Execute(GameObject* go, Fn&& fn)
{
    if (!go) return false;
    bool any = false;
    // By index: a handler may add components to its object.
    for (std::size_t i = 0; i < go->GetComponentCount(); ++i)
    {
        Component* c = go->GetComponentAt(i);
        if (H* handler = dynamic_cast<H*>(c); handler && c->isActiveAndEnabled())
        {
            fn(*handler);
            any = true;
        }
    }
    return any;
}

} // namespace engine::ui
