#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/WorldRenderQueue.h"

namespace engine
{

/// Builds a frame from what the RenderRegistry holds: every enabled camera in order of depth draws
/// the world (its sky, then all world renderers, sorted), then the overlays (UI) on top. Needs no
/// backend; the backend executes the list.
class SceneRenderer
{
public:
    /// Replaces `list` with the frame for a target of `width` x `height` pixels. With `margin` (pixels), the
    /// window is that much wider on each side: the cameras' views widen into it (the same vertical view,
    /// the same pixels in the area), and the overlays stay in the area.
    void BuildFrame(DrawList& list, int width, int height, int margin = 0);

    WorldRenderQueue& queue() { return m_queue; }

private:
    WorldRenderQueue m_queue;
};

} // namespace engine
