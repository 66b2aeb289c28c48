#include "app/spindle-rush/DesktopRun.h"

#include <cstdio>

// This build was made without SDL (-DSPINDLE_SDL2=OFF): there is no window to open.
int RunDesktop(const CommandLine&)
{
    std::fputs("spindle-rush: this build has no window (it was built without SDL, -DSPINDLE_SDL2=OFF); run it with "
               "--headless\n",
               stderr);
    return 1;
}
