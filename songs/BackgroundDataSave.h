#pragma once

#include "songs/BgData.h"
#include "songs/UnlockType.h"

#include <cstdint>

/// One background's saved state.
struct BackgroundDataSave
{
    int32_t m_id = 0;
    bool m_unlocked = false;
    /// At most one record is selected.
    bool m_selected = false;
    UnlockType m_unlockType = UnlockType::None;
    int32_t m_gem = 0;
    int32_t m_levelUnlock = 0;
    /// Number of completed songs that unlocks the background.
    int32_t m_songUnlock = 0;
    BgData m_bgData;
};
