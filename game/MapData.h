#pragma once

#include "foundation/TSingleton.h"

#include <cstdint>

/// The season of the map, set by the song list before a song starts and read by the play scene and the
/// screens. The one instance outlives scene changes.
class MapData : public TSingleton<MapData>
{
public:
    enum class TypeRoad : int32_t
    {
        Spring = 0,
        Summer = 1,
        Autumn = 2,
        Winter = 3,
    };

    TypeRoad m_typeRoad = TypeRoad::Spring;

    /// The season a song is played in: odd ids are summer songs, even ids winter songs.
    static TypeRoad SeasonOfSong(int32_t songId) { return songId % 2 != 0 ? TypeRoad::Summer : TypeRoad::Winter; }
    /// The season of the live instance, Spring when there is none.
    static TypeRoad CurrentSeason()
    {
        const MapData* map = Instance();
        return map ? map->m_typeRoad : TypeRoad::Spring;
    }
};
