#pragma once

#include <string>

class GameInitialManager;

/// Makes the start-up object of the game, kept across scene loads: the user-properties tracker, the
/// attribution service, the SDK manager and GameInitialManager with the settings file's text (see
/// GameInitialManager::ReadSettingFile). The services start in the next frame.
class StartupServices
{
public:
    static constexpr const char* OBJECT_NAME = "GameInitialManager";

    /// settingsPath: the `--settings FILE` of the command line, or empty.
    static GameInitialManager* Create(const std::string& settingsPath);
};
