#pragma once

#include "engine/core/SceneManager.h"

#include <string>
#include <string_view>

namespace engine
{

/// The scenes the game has registered by name; lives for the whole process, across engines.
class SceneRegistry
{
public:
    static void Register(std::string name, SceneManager::SceneBuilder build);
    /// The builder of `name`, or nullptr.
    static const SceneManager::SceneBuilder* Find(std::string_view name);
};

} // namespace engine
