#pragma once

#include "engine/core/Prefab.h"

#include <string>

/// One template of the pool: its instances are made when the pool is built, keyed by the template's name.
struct PrefabParticles
{
    /// A label for the configuration; the pool does not read it.
    std::string Name;
    /// Instances made when the pool is built.
    int Total = 0;
    engine::Prefab Prefab;
};
