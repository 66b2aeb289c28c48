#pragma once

#include "foundation/TSingleton.h"
#include "songs/BackgroundDataSave.h"

#include <vector>

/// The backgrounds the game offers, set up with the menu scene: ids, unlock rules and assets. The only
/// place where a background's assets are known; the saved background list runs parallel to it.
class BackgroundData : public TSingleton<BackgroundData>
{
public:
    std::vector<BackgroundDataSave> m_listBG;
};
