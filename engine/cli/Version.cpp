/*
 * Returns the version text that the SPINDLE_VERSION macro supplies when compiling.
 */
#include "engine/cli/Version.h"

namespace engine::cli
{

const char* Version()
{
    return SPINDLE_VERSION;
}

} // namespace engine::cli
