#pragma once

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Result.h"
#include "engine/core/WeakRef.h"
#include "foundation/SingletonMono.h"
#include "services/InitialSettingData.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class UserPropertiesTracker;

/// Starts the outside services at launch from the start-up settings: the analytics, messaging and
/// remote-configuration SDK at once, and 0.1 s later the log switch, the developer console, the ad
/// mediation and the attribution SDK. Logs the remote-configuration values once they are fetched. Kept
/// across scene loads.
class GameInitialManager : public Nuvari::Utils::SingletonMono<GameInitialManager>
{
public:
    static constexpr float SERVICE_DELAY_SECONDS = 0.1f;
    /// The build setting file, under the assets folder or the data folder.
    static constexpr const char* SETTING_FILE = "BuildGame/BuildSetting.json";

    /// Starts the ad mediation with the ad-network key. The advertising module sets it: it builds on
    /// this one, so this one cannot call it by name.
    using AdsInitializer = std::function<void(const std::string& keyIronsource, UserPropertiesTracker* tracker)>;
    static void SetAdsInitializer(AdsInitializer initializer);

    /// The settings text; unset when there is no settings file. Set before the first frame.
    std::optional<std::string> settingJson;
    /// The folder of the settings file, against which a relative remote-configuration address is read.
    std::string settingFolder;
    /// The developer console's object; may be absent.
    engine::WeakRef<engine::GameObject> gmCommand;
    std::optional<Nuvari::Utils::InitialSettingData> initSettingData;
    bool errorConfig = false;

    const std::optional<Nuvari::Utils::InitialSettingData>& InitSettingData() const { return initSettingData; }
    /// `enable_log_analytics`, or true while no settings were parsed.
    static bool IsCanShowLog();
    void ShowGM(bool isShow);
    /// "GameInitialManager->" + text at warning level, when there are settings and they enable the log.
    void ShowLog(const std::string& text) const;

    /// A bigger settings file is refused unread.
    static constexpr std::size_t MAX_SETTING_BYTES = 1024 * 1024;
    /// Reads the settings file: overridePath when given, else the data folder's copy, else the shipped
    /// one. Fails when none exists, it cannot be read, or it holds more than MAX_SETTING_BYTES; folder is
    /// set to the file's folder.
    static engine::Result<std::string> ReadSettingFile(const std::string& overridePath, std::string* folder);

    /// The remote-configuration defaults, in the order they are logged.
    static const std::vector<std::pair<std::string, std::string>>& RemoteConfigDefaults();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

private:
    /// Parses settingJson into initSettingData, or sets errorConfig.
    void ReadSettings();
    /// Points the SDK layers at the addresses of the settings.
    void ConfigureSdk() const;
    engine::Coroutine ServiceRoutine();
    void InitialService();
    void SetDefaultValueForRemoteConfig(bool ready);
    void OnRemoteConfigFetchComplete(bool success);
};
