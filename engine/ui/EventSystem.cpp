/*
 * Turns the primary pointer's state into widget events once a frame. OnFrame lays out the
 * canvases, then Process raycasts at the pointer and runs Press, Drag and Release, which find a
 * receiver by walking up from the hit object and call its handlers. These three steps share one
 * PointerEventData, while m_pressing tells whether a press is open. ClickAt sends a private event
 * through the same Press and Release, so m_pointer stays untouched though the selection changes.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/EngineProcessState.h"
#include "engine/core/Input.h"
#include "engine/ui/BaseRaycaster.h"
#include "engine/ui/Canvas.h"

#include <algorithm>

namespace engine::ui
{

EventSystem* EventSystem::current()
{
    // Never destroyed before exit; the engine's system registry outlives every engine.
    static EventSystem system;
    // The comma expression does both registrations, and a function-local static is initialised
    // once, so later calls skip them.
    static const bool registered = (EngineSystems::Register(&system),
                                    // With the engine's input the pointer starts again: a press that an
                                    // engine ended while held would otherwise swallow the next one's clicks.
                                    ModuleState().OnReset([] { system.ForgetPointer(); }), true);
    (void)registered;
    return &system;
}

void EventSystem::AddRaycaster(BaseRaycaster* raycaster)
{
    // A second entry would make RaycastAll ask the same module twice and list its hits twice.
    if (std::find(m_raycasters.begin(), m_raycasters.end(), raycaster) == m_raycasters.end())
        m_raycasters.push_back(raycaster);
}

void EventSystem::RemoveRaycaster(BaseRaycaster* raycaster)
{
    std::erase(m_raycasters, raycaster);
}

// True when lhs goes before rhs: larger priorities, layers, orders and depths win, then the
// smaller distance, then the lower index.
bool EventSystem::RaycastComparer(const RaycastResult& lhs, const RaycastResult& rhs)
{
    if (lhs.module != rhs.module)
    {
        if (lhs.module->sortOrderPriority() != rhs.module->sortOrderPriority())
            return lhs.module->sortOrderPriority() > rhs.module->sortOrderPriority();
        if (lhs.module->renderOrderPriority() != rhs.module->renderOrderPriority())
            return lhs.module->renderOrderPriority() > rhs.module->renderOrderPriority();
    }
    if (lhs.sortingLayer != rhs.sortingLayer) return lhs.sortingLayer > rhs.sortingLayer;
    if (lhs.sortingOrder != rhs.sortingOrder) return lhs.sortingOrder > rhs.sortingOrder;
    // Depth is compared only within one module, since each canvas numbers its own graphics: there
    // depth 7 precedes depth 3, but across modules distance decides next.
    if (lhs.module == rhs.module && lhs.depth != rhs.depth) return lhs.depth > rhs.depth;
    if (lhs.distance != rhs.distance) return lhs.distance < rhs.distance;
    return lhs.index < rhs.index;
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results)
{
    results.clear();
    // By index: a module may switch another one off.
    for (std::size_t i = 0; i < m_raycasters.size(); ++i)
        if (m_raycasters[i]->isActiveAndEnabled()) m_raycasters[i]->Raycast(eventData, results);
    // Insertion sort: stable, allocates nothing (a stable_sort takes a buffer every frame), and the list
    // holds only the few widgets under one finger.
    for (std::size_t i = 1; i < results.size(); ++i)
        for (std::size_t j = i; j > 0 && RaycastComparer(results[j], results[j - 1]); --j)
            std::swap(results[j], results[j - 1]);
}

GameObject* EventSystem::ClickTargetAt(Vector2 position)
{
    PointerEventData e;
    e.position = position;
    std::vector<RaycastResult> results;
    RaycastAll(e, results);
    return results.empty() ? nullptr : GetEventHandler<IPointerClickHandler>(results.front().gameObject);
}

GameObject* EventSystem::ClickAt(Vector2 position)
{
    // Press and Release share m_pressing and would end the real pointer's open press.
    if (m_pressing) return nullptr;
    PointerEventData e;
    e.position = position;
    e.pressPosition = position;
    std::vector<RaycastResult> results;
    RaycastAll(e, results);
    e.pointerCurrentRaycast = results.empty() ? RaycastResult{} : results.front();
    Press(e);
    // Read before Release, which clears pointerPress.
    GameObject* clicked = e.pointerPress;
    Release(e);
    return clicked;
}

void EventSystem::OnFrame(float, float)
{
    Canvas::ForceUpdateCanvases();
    if (sendPointerEvents) Process();
}

void EventSystem::Process()
{
    PointerEventData& e = m_pointer;
    const Vector3 mouse = Input::mousePosition();
    e.position = {mouse.x, mouse.y};
    e.delta = e.position - m_lastPosition;
    m_lastPosition = e.position;
    // The event holds raw pointers, so each frame reloads them from the weak references that the
    // end of this method stores.
    e.pointerPress = m_press.Get();
    e.rawPointerPress = m_rawPress.Get();
    e.pointerDrag = m_drag.Get();

    const bool down = Input::GetMouseButtonDown(0);
    const bool up = Input::GetMouseButtonUp(0);
    const bool held = Input::GetMouseButton(0);
    const bool moved = e.delta.x != 0.0f || e.delta.y != 0.0f;
    const bool scrolled = Input::mouseScrollDelta() != Vector2{};
    if (down || up || held || moved || scrolled || !m_pressing)
    {
        RaycastAll(e, m_results);
        e.pointerCurrentRaycast = m_results.empty() ? RaycastResult{} : m_results.front();
        m_overWidget = !m_results.empty();
    }
    e.scrollDelta = {Input::mouseScrollDelta().x, Input::mouseScrollDelta().y};
    if (e.scrollDelta != Vector2{})
        Execute<IScrollHandler>(GetEventHandler<IScrollHandler>(e.pointerCurrentRaycast.gameObject),
                                [&](IScrollHandler& h) { h.OnScroll(e); });
    // This order lets a down and an up in one frame both count: Press opens the press that Release
    // needs. An up also passes through Drag first, so the last movement arrives before the
    // release.
    if (down) Press(e);
    if (m_pressing && (held || up)) Drag(e, moved);
    if (up && m_pressing) Release(e);

    m_press = e.pointerPress;
    m_rawPress = e.rawPointerPress;
    m_drag = e.pointerDrag;
}

void EventSystem::ForgetPointer()
{
    // Drops the state without sending up or end-drag events; the list of raycasters stays.
    m_pointer = {};
    m_press.Reset();
    m_rawPress.Reset();
    m_drag.Reset();
    m_selected.Reset();
    m_lastPosition = {};
    m_pressing = false;
    m_overWidget = false;
}

void EventSystem::Press(PointerEventData& e)
{
    // Set even when nothing was hit, so a press on empty space also holds off ClickAt and clears
    // the selection.
    m_pressing = true;
    e.eligibleForClick = true;
    e.dragging = false;
    e.delta = {};
    e.pressPosition = e.position;
    e.pointerPressRaycast = e.pointerCurrentRaycast;
    GameObject* hit = e.pointerCurrentRaycast.gameObject;

    GameObject* press = GetEventHandler<IPointerDownHandler>(hit);
    // The pressed widget is the selected one while its own down handlers run (press animations read it).
    m_selected = press ? press : GetEventHandler<IPointerClickHandler>(hit);
    // With no down handler up the parents, the click handler's object becomes the pressed one, so
    // it can still get its up and click.
    if (press)
        Execute<IPointerDownHandler>(press, [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
    else
        press = GetEventHandler<IPointerClickHandler>(hit);
    e.pointerPress = press;
    e.rawPointerPress = hit;
    e.clickCount = 1;
    e.pointerDrag = GetEventHandler<IDragHandler>(hit);
    Execute<IInitializePotentialDragHandler>(
        e.pointerDrag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(e); });
}

void EventSystem::Drag(PointerEventData& e, bool moved)
{
    if (!e.pointerDrag) return;
    // With a threshold of 10, a press at (100, 100) starts dragging at (106, 108), exactly 10
    // pixels away, but not at (106, 107), about 9.2 away.
    if (!e.dragging && (e.position - e.pressPosition).magnitude() >= pixelDragThreshold)
    {
        Execute<IBeginDragHandler>(e.pointerDrag, [&](IBeginDragHandler& h) { h.OnBeginDrag(e); });
        e.dragging = true;
    }
    if (!e.dragging || !moved) return;
    // A drag takes the pointer from the pressed widget: it is released without a click.
    if (e.pointerPress && e.pointerPress != e.pointerDrag)
    {
        Execute<IPointerUpHandler>(e.pointerPress, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
        e.eligibleForClick = false;
        e.pointerPress = nullptr;
        e.rawPointerPress = nullptr;
    }
    Execute<IDragHandler>(e.pointerDrag, [&](IDragHandler& h) { h.OnDrag(e); });
}

void EventSystem::Release(PointerEventData& e)
{
    // Cleared before the handlers run, so a ClickAt called from one of them is not refused.
    m_pressing = false;
    Execute<IPointerUpHandler>(e.pointerPress, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
    // A click needs the object found under the pointer now to be the pressed one; sliding off to
    // another widget gives only the up.
    GameObject* clickHandler = GetEventHandler<IPointerClickHandler>(e.pointerCurrentRaycast.gameObject);
    if (e.pointerPress && e.pointerPress == clickHandler && e.eligibleForClick)
        Execute<IPointerClickHandler>(e.pointerPress, [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
    // The dragging flag is set only after OnBeginDrag was sent, so a press that stayed below the
    // threshold gets no OnEndDrag.
    if (e.pointerDrag && e.dragging)
        Execute<IEndDragHandler>(e.pointerDrag, [&](IEndDragHandler& h) { h.OnEndDrag(e); });
    // Process copies these nulls into its weak references, so the next frame starts with nothing
    // pressed or dragged.
    e.eligibleForClick = false;
    e.pointerPress = nullptr;
    e.rawPointerPress = nullptr;
    e.pointerDrag = nullptr;
    e.dragging = false;
}

} // namespace engine::ui
