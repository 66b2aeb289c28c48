#pragma once

#include <functional>
#include <string>

/// Watching a replay from the pages: the replays page's Watch and the result page's "Watch replay" hand the
/// replay file to the watcher connected here, which plays it in the window. The pages offer watching only
/// while a watcher is connected (the app connects the window's replay player).
namespace ReplayWatching
{
using Watcher = std::function<void(const std::string& replayPath)>;

/// The watcher from now on; an empty one disconnects it.
void Connect(Watcher watcher);
bool IsConnected();
/// Hands `replayPath` to the watcher; false when none is connected.
bool Watch(const std::string& replayPath);
/// The data folder's replays/, where the game keeps its replays.
std::string Folder();
} // namespace ReplayWatching
