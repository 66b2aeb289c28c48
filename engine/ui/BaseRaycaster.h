#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerEventData.h"

#include <climits>
#include <vector>

namespace engine
{
class Camera;
}

namespace engine::ui
{

/// A raycast module of the event system: finds the widgets under a pointer. Enabled modules register
/// with the event system (unless `registersWithEventSystem` says no) and are asked every frame; their
/// results are sorted by `sortOrderPriority`, `renderOrderPriority` (higher first), then sorting order,
/// depth and distance.
class BaseRaycaster : public Component
{
public:
    virtual void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) = 0;
    virtual Camera* eventCamera() const { return nullptr; }
    virtual int sortOrderPriority() const { return INT_MIN; }
    virtual int renderOrderPriority() const { return INT_MIN; }

protected:
    /// A module that another module calls (rather than the event system) answers false.
    virtual bool registersWithEventSystem() const { return true; }
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine::ui
