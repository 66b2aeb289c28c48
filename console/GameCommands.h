#pragma once

class DeveloperConsole;

/// Fills the console with the game's commands: help, ad, quality, fps, log, song, jump and clear.
void AddGameCommands(DeveloperConsole& console);
