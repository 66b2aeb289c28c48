#include "services/GameInitialManager.h"

#include "engine/core/SceneManager.h"
#include "engine/storage/AssetFolder.h"
#include "engine/storage/DataFolder.h"
#include "foundation/PlatformLog.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace
{
GameInitialManager::AdsInitializer& AdsStart()
{
    static GameInitialManager::AdsInitializer initializer;
    return initializer;
}
} // namespace

void GameInitialManager::SetAdsInitializer(AdsInitializer initializer)
{
    AdsStart() = std::move(initializer);
}

void GameInitialManager::Awake()
{
    engine::DontDestroyOnLoad(gameObject());
}

bool GameInitialManager::IsCanShowLog()
{
    if (!IsInstanceValid()) return true;
    const auto& settings = Instance()->initSettingData;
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

std::optional<std::string> GameInitialManager::ReadSettingFile(const std::string& overridePath, std::string* folder)
{
    namespace fs = std::filesystem;
    fs::path path = overridePath;
    if (path.empty())
    {
        std::error_code ec;
        path = fs::path(engine::DataFolder::Get()) / SETTING_FILE;
        if (!fs::is_regular_file(path, ec)) path = fs::path(engine::AssetFolder::Get()) / SETTING_FILE;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    if (folder) *folder = fs::absolute(path).parent_path().string();
    return text.str();
}
