#include "engine/ui/FocusLayer.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine::ui
{

FocusLayer* FocusLayer::Top()
{
    FocusLayer* top = nullptr;
    int order = 0;
    // Only enabled canvases are listed: a layer whose object is hidden is not up.
    for (Canvas* canvas : Canvas::allCanvases())
    {
        auto* layer = canvas->gameObject()->GetComponent<FocusLayer>();
        if (!layer || !layer->isActiveAndEnabled()) continue;
        if (!top || canvas->sortingOrder > order)
        {
            top = layer;
            order = canvas->sortingOrder;
        }
    }
    return top;
}

} // namespace engine::ui
