#pragma once

#include "engine/core/Result.h"

#include <functional>
#include <optional>
#include <string>

/// Watching a replay in the running window. `Watch` is the one entry point the game's pages call (the replays
/// page's Watch, the result page's "Watch replay"); the session that owns the window hands in who watches,
/// as only it can put the recorded frames in front of the window's own.
class ReplayWatch
{
public:
    /// What the pages show of the run being watched, in place of the saved progress.
    struct WatchedRun
    {
        int bestScore = 0; // the song's best as the run's end saw it, this run included
    };

    using Watcher = std::function<engine::Result<void>(const std::string& path)>;

    /// The entry point: plays the replay file at `path` in the window, from the start of its run, with the
    /// replay's mark, pause and speeds; its end shows the run's result page and saves nothing, pays nothing and
    /// shows no advertising. An error saying why when the file cannot be watched (damaged, from a newer game,
    /// its song missing or another version of it, no window here); nothing changes then.
    [[nodiscard]] static engine::Result<void> Watch(const std::string& path);

    /// Who watches: set by the window's session, cleared (an empty function) when it ends.
    static void SetWatcher(Watcher watcher);
    /// The run being watched, from the moment its scene is built until the scene is left; nothing otherwise.
    static const std::optional<WatchedRun>& Watched();
    static void SetWatched(std::optional<WatchedRun> run);
    static bool IsWatching() { return Watched().has_value(); }
};
