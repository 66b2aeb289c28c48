/*
 * Looks a mesh up by its key and runs the builder only on a miss, so the first builder under a key
 * decides what later callers get.
 */
#include "game/models/MeshCache.h"

#include "game/GameProcessState.h"

#include <map>

namespace
{
struct Store
{
    std::map<std::string, std::shared_ptr<const engine::Mesh>, std::less<>> meshes;
    int built = 0;
};

Store& TheStore()
{
    static Store& store = game::ModuleState().Hold<Store>();
    return store;
}
} // namespace

std::shared_ptr<const engine::Mesh> MeshCache::Get(const std::string& key, const std::function<engine::Mesh()>& build)
{
    Store& store = TheStore();
    auto it = store.meshes.find(key);
    if (it != store.meshes.end()) return it->second;
    // If build throws, this count stays raised but nothing is stored.
    ++store.built;
    auto mesh = std::make_shared<const engine::Mesh>(build());
    store.meshes.emplace(key, mesh);
    return mesh;
}

int MeshCache::BuiltCount()
{
    return TheStore().built;
}
