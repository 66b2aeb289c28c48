#pragma once

#include "game/pool/PrefabParticles.h"

#include <string>
#include <vector>

/// A group of pool templates.
struct TypePool
{
    /// A label for the configuration; the pool does not read it.
    std::string Name;
    std::vector<PrefabParticles> ListObject;
};
