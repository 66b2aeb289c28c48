#include "app/spindle-rush/DesktopRun.h"

#include <cstdio>

// This build was made without SDL (-DSPINDLE_SDL2=OFF): there is no window to open.
engine::Result<void> CheckDesktop()
{
    return engine::Fail(
        "this build has no window (it was built without SDL, -DSPINDLE_SDL2=OFF); run it with --headless");
}

int RunDesktop(const CommandLine&)
{
    std::fprintf(stderr, "spindle-rush: %s\n", CheckDesktop().ErrorText().c_str());
    return 1;
}
