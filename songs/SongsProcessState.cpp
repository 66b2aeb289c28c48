/*
 * Holds the one ProcessState that the songs code shares, created on first use, and resets it.
 */
#include "songs/SongsProcessState.h"

#include "songs/DownloadFileUtil.h"

namespace songs
{
engine::ProcessState& ModuleState()
{
    static engine::ProcessState state;
    return state;
}

void ResetProcessState()
{
    Nuvari::Utils::DownloadFileUtil::SetRequestFactory({});
    ModuleState().Reset();
}
} // namespace songs
