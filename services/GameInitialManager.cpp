/*
 * Brings up the third-party services from the settings file. Start reads the settings, points the
 * SDKs at their addresses, begins Firebase's check and leaves the rest to ServiceRoutine, which
 * after a delay starts ads and attribution. Firebase starts even when the settings are bad, while
 * errorConfig stops the delayed part. Two Firebase events come back here on the main thread: one
 * installs the remote defaults, the other logs the values in force. ReadSettingFile finds and
 * reads the settings text.
 */
#include "services/GameInitialManager.h"

#include "engine/core/SceneManager.h"
#include "engine/storage/AssetFolder.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/FileRead.h"
#include "engine/web/WebAddress.h"
#include "engine/web/WebRequest.h"
#include "foundation/Development.h"
#include "foundation/DoOnMainThread.h"
#include "foundation/PlatformLog.h"
#include "services/AnalyticValue.h"
#include "services/AppsFlyerService.h"
#include "services/FirebaseManager.h"
#include "services/ServicesProcessState.h"
#include "services/UserPropertiesTracker.h"
#include "services/sdk/AnalyticsCollector.h"
#include "services/sdk/RemoteConfig.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

namespace
{
GameInitialManager::AdsInitializer& AdsStart()
{
    // The static keeps the reference, so Hold is asked once and both the setter and InitialService
    // work on the same slot.
    static auto& initializer = services::ModuleState().Hold<GameInitialManager::AdsInitializer>();
    return initializer;
}
} // namespace

void GameInitialManager::SetAdsInitializer(AdsInitializer initializer)
{
    // Takes effect only if set before InitialService runs, as the slot is read once there; if it
    // is empty, the ads step is skipped.
    AdsStart() = std::move(initializer);
}

void GameInitialManager::Awake()
{
    engine::DontDestroyOnLoad(gameObject());
}

void GameInitialManager::OnEnable()
{
    // Both listeners hold a bare this and are registered under it, so OnDisable must remove them
    // before the object goes.
    FirebaseManager::onCheckFirebaseDependencyFinish.Add(this,
                                                         [this](bool ready) { SetDefaultValueForRemoteConfig(ready); });
    FirebaseManager::onRemoteConfigFetchComplete.Add(this,
                                                     [this](bool success) { OnRemoteConfigFetchComplete(success); });
}

void GameInitialManager::OnDisable()
{
    FirebaseManager::onCheckFirebaseDependencyFinish.Remove(this);
    FirebaseManager::onRemoteConfigFetchComplete.Remove(this);
}

void GameInitialManager::OnDestroy()
{
    sdk::AnalyticsCollector::Stop();
}

void GameInitialManager::Start()
{
    // The order matters: ConfigureSdk needs the settings, the remote address must be set before
    // Init leads to the first fetch, and the main-thread queue must be ready before Firebase's
    // answers are posted to it.
    ReadSettings();
    ConfigureSdk();
    Nuvari::Utils::DoOnMainThread::Instance()->Initial();
    FirebaseManager::instance()->Init();
    StartCoroutine(ServiceRoutine());
    // The console stays hidden until InitialService applies enable_gm_tool, and for good when the
    // settings are bad.
    if (engine::GameObject* console = gmCommand.Get()) console->SetActive(false);
}

void GameInitialManager::ReadSettings()
{
    if (!settingJson)
    {
        errorConfig = true;
        return;
    }
    try
    {
        initSettingData = Nuvari::Utils::InitialSettingData::FromJson(*settingJson);
    }
    catch (const std::exception& e)
    {
        // Not passed on, so the rest of Start still runs.
        PlatformLog::Error(std::string("Nuvari GameInitialManager Exception:") + e.what());
    }
    // Covers both ways of ending without settings: an exception above and a FromJson that returned
    // none.
    if (!initSettingData) errorConfig = true;
}

void GameInitialManager::ConfigureSdk() const
{
    if (!initSettingData) return;
    // Three cases: an empty or supported address is passed on as it is, an address with any other
    // scheme is logged and not set, and anything else is taken as a file path.
    const std::string& remote = initSettingData->remote_config_url;
    if (remote.empty() || engine::IsSupportedAddress(remote))
        sdk::RemoteConfig::SetAddress(remote);
    else if (remote.find("://") != std::string::npos)
        PlatformLog::Error("GameInitialManager: remote_config_url must be file://, http:// or https:// or a path");
    else
    {
        // A plain path: the document beside the settings file, or wherever an absolute path says.
        const std::filesystem::path path = std::filesystem::path(settingFolder) / remote;
        // The SDK takes an address, so the path is made absolute and turned into a file address.
        // Normalising works on the text alone: folder "/game/cfg" with "../remote.json" gives
        // "/game/remote.json".
        sdk::RemoteConfig::SetAddress(
            engine::WebRequest::FileUrl(std::filesystem::absolute(path).lexically_normal().string()));
    }
    if (!initSettingData->analytics_collector_url.empty())
        sdk::AnalyticsCollector::Start(initSettingData->analytics_collector_url);
}

engine::Coroutine GameInitialManager::ServiceRoutine()
{
    co_await engine::WaitForSeconds(SERVICE_DELAY_SECONDS);
    if (errorConfig)
    {
        ShowLog("Nuvari Cannot Initial any Service dueto Error setting Json, please drag BuildGame/BuildSetting.json "
                "to GameInitialManager->settingJson");
        co_return;
    }
    InitialService();
}

void GameInitialManager::InitialService()
{
    ShowLog("GameInitialManager:InitialService");
    // Settings are used unchecked from here on, because ServiceRoutine comes here only when
    // ReadSettings succeeded. The log switch is set first so that the steps below already follow
    // it.
    Development::SetActiveLog(initSettingData->enable_log_analytics);
    ShowGM(initSettingData->enable_gm_tool);
    if (const AdsInitializer& startAds = AdsStart())
        startAds(initSettingData->ironsrc_android_key, UserPropertiesTracker::Instance());
    else
        Development::Log("GameInitialManager: no ad mediation in this build");
    // With no registered service, attribution is left out and the start goes on.
    if (AppsFlyerService* attribution = AppsFlyerService::Instance()) attribution->Init();
    ShowLog("Finish Initilal all third party services");
}

const std::vector<std::pair<std::string, std::string>>& GameInitialManager::RemoteConfigDefaults()
{
    // OnRemoteConfigFetchComplete reads these by position, and each position as a certain kind
    // (text, integer, double, text), so add new entries at the end. Values are text here and
    // converted when read.
    static const std::vector<std::pair<std::string, std::string>> defaults = {
        {"nuvari_test_value", "default value"},
        {"default_max_games_between_interstitial_ads", "1"},
        {"delay_in_seconds_between_interstitial_ads", "2.0"},
        {"variable_not_setup_in_remote_config", "not setup variable"},
    };
    return defaults;
}

void GameInitialManager::SetDefaultValueForRemoteConfig(bool /*ready*/)
{
    Development::Log("GameInitialManager->SetDefaultValueForRemoteConfig", LogType::Warning);
    std::map<std::string, sdk::ConfigValue> defaults;
    for (const auto& [key, value] : RemoteConfigDefaults()) defaults[key] = sdk::ConfigValue{value};
    sdk::RemoteConfig::SetDefaults(defaults);
}

void GameInitialManager::OnRemoteConfigFetchComplete(bool success)
{
    Development::Log(std::string("GameInitialManager->OnRemoteConfigFetchComplete:") + (success ? "True" : "False"),
                     LogType::Warning);
    const FirebaseManager* firebase = FirebaseManager::Instance();
    const auto& keys = RemoteConfigDefaults();
    // Runs after a failed fetch too. While only the defaults are in force the line reads "default
    // value,1,2,not setup variable"; NumberText shortens 2.0 to 2.
    const std::string values = firebase->GetStringValueRemoteConfig(keys[0].first) + "," +
                               std::to_string(firebase->GetIntValueRemoteConfig(keys[1].first)) + "," +
                               NumberText(sdk::RemoteConfig::GetValue(keys[2].first).DoubleValue()) + "," +
                               firebase->GetStringValueRemoteConfig(keys[3].first);
    Development::Log("Get Remote Config ==>" + values, LogType::Warning);
}

bool GameInitialManager::IsCanShowLog()
{
    // The scene's manager answers even when nothing has asked for it by Instance() yet.
    const GameInitialManager* manager = Existing();
    // No manager or no settings means yes, so early messages are not lost. ShowLog decides the
    // other way and stays silent until settings are there.
    if (!manager) return true;
    const auto& settings = manager->initSettingData;
    return !settings || settings->enable_log_analytics;
}

void GameInitialManager::ShowGM(bool isShow)
{
    if (engine::GameObject* console = gmCommand.Get()) console->SetActive(isShow);
}

void GameInitialManager::ShowLog(const std::string& text) const
{
    if (initSettingData && initSettingData->enable_log_analytics) PlatformLog::Warning("GameInitialManager->" + text);
}

engine::Result<std::string> GameInitialManager::ReadSettingFile(const std::string& overridePath, std::string* folder)
{
    namespace fs = std::filesystem;
    // A given path is final: if it cannot be read, the result is the error, with no search
    // elsewhere. Only an empty one tries the data folder and then the asset folder, so a file in
    // the data folder wins over the shipped one.
    fs::path path = overridePath;
    if (path.empty())
    {
        std::error_code ec;
        path = fs::path(engine::DataFolder::Get()) / SETTING_FILE;
        // With the error code passed in, a path that cannot be examined counts as absent instead
        // of throwing.
        if (!fs::is_regular_file(path, ec)) path = fs::path(engine::AssetFolder::Get()) / SETTING_FILE;
    }
    // Read with a limit: a device or a huge file named as the settings would otherwise take all memory.
    engine::Result<std::string> text = engine::ReadFileWithin(path.string(), MAX_SETTING_BYTES);
    // Written only on success and as an absolute path, so it stays right if the working directory
    // changes later; on failure the caller's string is left alone.
    if (text && folder) *folder = fs::absolute(path).parent_path().string();
    return text;
}
