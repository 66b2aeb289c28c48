#pragma once

#include "engine/core/Prefab.h"

#include <string>
#include <vector>

/// The scenery of one season: its road segment, sky, edge props and further scenery.
struct Enviroment
{
    /// Logged beside each road segment made from it.
    std::string name;
    /// One road segment, 82 world units long so that eight of them close the ring.
    engine::Prefab m_roadPrefabs;
    /// The sky of the season; nothing in the game makes it.
    engine::Prefab m_skyBox;
    /// Props at the two road edges, stored inactive so that their copies start free.
    std::vector<engine::Prefab> m_obtacle;
    /// Further scenery; every template carries an `OtherObject`.
    std::vector<engine::Prefab> m_otherObject;
};
