#include "app/spindle-rush/GameStart.h"

#include "app/spindle-rush/CommandLine.h"
#include "game/RunTrace.h"
#include "screens/Scenes.h"

#include <cstdio>

bool StartGame(const CommandLine& options)
{
    std::string error;
    if (!options.play.trace.empty() && !RunTrace::Open(options.play.trace, error))
    {
        std::fprintf(stderr, "spindle-rush: %s\n", error.c_str());
        return false;
    }
    Scenes::StartAtMenu();
    return true;
}

void EndGame()
{
    RunTrace::Close();
}
