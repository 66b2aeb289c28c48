/*
 * Gives the guard the songs reset to call when it is destroyed.
 */
#include "songs/SongsProcessState.h"
#include "tests/support/ProcessStateGuard.h"

namespace
{
const bool ADDED = ProcessStateGuard::AddPart("songs", [] { return [] { songs::ResetProcessState(); }; });
}
