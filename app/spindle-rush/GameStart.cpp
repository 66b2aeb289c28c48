#include "app/spindle-rush/GameStart.h"

#include "app/spindle-rush/CommandLine.h"
#include "console/DeveloperConsole.h"
#include "engine/cli/Version.h"
#include "engine/storage/AssetFolder.h"
#include "engine/storage/DataFolder.h"
#include "foundation/PlatformLog.h"
#include "game/RunTrace.h"
#include "screens/scene/Scenes.h"
#include "services/GameInitialManager.h"
#include "services/StartupServices.h"

#include <cstdio>

bool StartGame(const CommandLine& options)
{
    if (auto opened = options.play.trace.empty() ? engine::Ok() : RunTrace::Open(options.play.trace); !opened)
    {
        std::fprintf(stderr, "spindle-rush: %s\n", opened.ErrorText().c_str());
        return false;
    }
    // The outside services start from the first frame on, beside the menu.
    // The developer console is the start-up manager's to switch: off at once, on 0.1 s later when the
    // settings enable it.
    StartupServices::Create(options.settings)->gmCommand = DeveloperConsole::Create();
    Scenes::StartAtMenu();
    return true;
}

void LogSessionStart(const std::string& videoDriver, const std::string& audioDriver)
{
    PlatformLog::Tell(engine::LogLevel::Info, std::string("Spindle Rush ") + engine::cli::Version() +
                                                  " starts: data folder " + engine::DataFolder::Get() +
                                                  ", video driver " + videoDriver + ", audio driver " + audioDriver +
                                                  ", log " + PlatformLog::FilePath());
    PlatformLog::Debug("assets from " + engine::AssetFolder::Get());
}

void EndGame()
{
    RunTrace::Close();
}
