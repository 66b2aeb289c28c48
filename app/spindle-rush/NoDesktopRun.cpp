#include "app/spindle-rush/DesktopRun.h"

#include <cstdio>

// This build was made without SDL (-DSPINDLE_SDL2=OFF): there is no window to open.
std::string DesktopProblem()
{
    return "this build has no window (it was built without SDL, -DSPINDLE_SDL2=OFF); run it with --headless";
}

int RunDesktop(const CommandLine&)
{
    std::fprintf(stderr, "spindle-rush: %s\n", DesktopProblem().c_str());
    return 1;
}
