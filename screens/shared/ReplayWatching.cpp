#include "screens/shared/ReplayWatching.h"

#include "engine/storage/DataFolder.h"
#include "replay/ReplayStore.h"
#include "screens/shared/ScreensProcessState.h"

namespace
{
ReplayWatching::Watcher& Connected()
{
    static ReplayWatching::Watcher& watcher = screens::ModuleState().Hold<ReplayWatching::Watcher>();
    return watcher;
}
} // namespace

void ReplayWatching::Connect(Watcher watcher)
{
    Connected() = std::move(watcher);
}

bool ReplayWatching::IsConnected()
{
    return static_cast<bool>(Connected());
}

bool ReplayWatching::Watch(const std::string& replayPath)
{
    // A copy: watching may load another scene, whose pages connect or disconnect while it runs.
    const Watcher watcher = Connected();
    if (!watcher) return false;
    watcher(replayPath);
    return true;
}

std::string ReplayWatching::Folder()
{
    return engine::DataFolder::Get() + "/" + ReplayStore::FOLDER;
}
