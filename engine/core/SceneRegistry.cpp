/*
 * Keeps scene builders in one map held by the module state; registering a name again replaces its
 * builder.
 */
#include "engine/core/SceneRegistry.h"

#include "engine/core/EngineProcessState.h"

#include <map>

namespace engine
{
namespace
{
std::map<std::string, SceneManager::SceneBuilder, std::less<>>& Scenes()
{
    static auto& scenes = ModuleState().Hold<std::map<std::string, SceneManager::SceneBuilder, std::less<>>>();
    return scenes;
}
} // namespace

void SceneRegistry::Register(std::string name, SceneManager::SceneBuilder build)
{
    Scenes()[std::move(name)] = std::move(build);
}

const SceneManager::SceneBuilder* SceneRegistry::Find(std::string_view name)
{
    const auto& scenes = Scenes();
    const auto it = scenes.find(name);
    // An empty builder counts as not found. The pointer aims into the map, so registering the name
    // again changes what it points to.
    return it != scenes.end() && it->second ? &it->second : nullptr;
}

} // namespace engine
