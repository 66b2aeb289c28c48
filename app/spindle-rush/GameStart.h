#pragma once

#include <string>

struct CommandLine;

/// Starts the game at the menu: opens the trace when one is asked for and loads the "Menu" scene.
/// False with a message on standard error when the trace cannot be written.
bool StartGame(const CommandLine& options);
/// Closes what StartGame opened.
void EndGame();
/// The session's first line in the log: the version, the data folder, the drivers in use and the log file.
void LogSessionStart(const std::string& videoDriver, const std::string& audioDriver);
