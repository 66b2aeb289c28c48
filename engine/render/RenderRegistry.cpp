/*
 * Keeps cameras, world renderers and overlays in three lists of plain pointers, in the order of
 * adding. The lists do not own their items, so an object must be removed before it is destroyed.
 * The getters return the live lists, so a loop whose body may add or remove items needs a copy.
 */
#include "engine/render/RenderRegistry.h"

#include <algorithm>

namespace engine
{

namespace
{
std::vector<Camera*> s_cameras;
std::vector<IWorldRenderer*> s_renderers;
std::vector<IOverlayDrawer*> s_overlays;

template <class T> void AddOnce(std::vector<T*>& list, T* item)
{
    // Adding an item twice keeps its first place, and a single Remove takes it out.
    if (item != nullptr && std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}
template <class T> void RemoveFrom(std::vector<T*>& list, T* item)
{
    std::erase(list, item);
}
} // namespace

void RenderRegistry::Add(Camera* camera)
{
    AddOnce(s_cameras, camera);
}
void RenderRegistry::Remove(Camera* camera)
{
    RemoveFrom(s_cameras, camera);
}
void RenderRegistry::Add(IWorldRenderer* renderer)
{
    AddOnce(s_renderers, renderer);
}
void RenderRegistry::Remove(IWorldRenderer* renderer)
{
    RemoveFrom(s_renderers, renderer);
}
void RenderRegistry::Add(IOverlayDrawer* overlay)
{
    AddOnce(s_overlays, overlay);
}
void RenderRegistry::Remove(IOverlayDrawer* overlay)
{
    RemoveFrom(s_overlays, overlay);
}
const std::vector<Camera*>& RenderRegistry::cameras()
{
    return s_cameras;
}
const std::vector<IWorldRenderer*>& RenderRegistry::worldRenderers()
{
    return s_renderers;
}
const std::vector<IOverlayDrawer*>& RenderRegistry::overlays()
{
    return s_overlays;
}

} // namespace engine
