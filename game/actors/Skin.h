#pragma once

#include "engine/core/GameObject.h"

#include <vector>

/// One outfit of an enemy: the parts shown together (a hat, a scarf, a coat colour).
struct Skin
{
    std::vector<engine::GameObject*> m_items;
};
