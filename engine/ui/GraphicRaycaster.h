#pragma once

#include "engine/ui/BaseRaycaster.h"
#include "engine/ui/BlockingGeometry.h"

#include <vector>

namespace engine::ui
{

class Canvas;
class Graphic;

/// The plain raycaster of a canvas: every graphic whose rectangle holds the pointer and that passes the
/// hit filters, top-most first.
class GraphicRaycaster : public BaseRaycaster
{
public:
    bool ignoreReversedGraphics = true;
    /// Scene geometry in front of a camera canvas that hides it from touches.
    BlockingObjects blockingObjects = BlockingObjects::None;
    int blockingMask = -1;

    Canvas* canvas() const;
    Camera* eventCamera() const override;
    int sortOrderPriority() const override;
    int renderOrderPriority() const override;
    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) override;

private:
    std::vector<Graphic*> m_hits;
};

} // namespace engine::ui
