/*
 * Keeps one shared record of who can play a replay and which run is being watched, and passes a
 * request for a file on to that watcher.
 */
#include "screens/scene/ReplayWatch.h"

#include "screens/shared/ScreensProcessState.h"

namespace
{
struct WatchState
{
    ReplayWatch::Watcher watcher;
    std::optional<ReplayWatch::WatchedRun> watched;
};

WatchState& State()
{
    static WatchState& state = screens::ModuleState().Hold<WatchState>();
    return state;
}
} // namespace

engine::Result<void> ReplayWatch::Watch(const std::string& path)
{
    const Watcher& watcher = State().watcher;
    // An empty function means nobody can play it: the caller gets an error.
    if (!watcher) return engine::Fail("replays can be watched only in the game's window");
    return watcher(path);
}

void ReplayWatch::SetWatcher(Watcher watcher)
{
    State().watcher = std::move(watcher);
}

const std::optional<ReplayWatch::WatchedRun>& ReplayWatch::Watched()
{
    return State().watched;
}

void ReplayWatch::SetWatched(std::optional<WatchedRun> run)
{
    State().watched = run;
}
