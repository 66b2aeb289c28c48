#pragma once

#include "engine/core/Prefab.h"

#include <cstdint>
#include <string>

/// A background's assets. The two references belong to the running game: the saved document keeps only
/// a run-time number for each, so after a load they are taken again from the configured background.
struct BgData
{
    int32_t m_id = 0;
    /// The picture on the background's button: a path of a picture among the game's assets.
    std::string m_spriteButton;
    /// The scenery object shown as the background's preview.
    engine::Prefab m_bgInGame;
};
