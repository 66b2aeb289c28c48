/*
 * Puts the mymusic reset among those a guard runs on destruction.
 */
#include "mymusic/MyMusicProcessState.h"
#include "tests/support/ProcessStateGuard.h"

namespace
{
const bool ADDED = ProcessStateGuard::AddPart("mymusic", [] { return [] { mymusic::ResetProcessState(); }; });
}
