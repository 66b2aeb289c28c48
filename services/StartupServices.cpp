#include "services/StartupServices.h"

#include "engine/core/GameObject.h"
#include "foundation/PlatformLog.h"
#include "services/AnalyticService.h"
#include "services/AppsFlyerService.h"
#include "services/FirebaseManager.h"
#include "services/GameInitialManager.h"
#include "services/UserPropertiesTracker.h"

GameInitialManager* StartupServices::Create(const std::string& settingsPath)
{
    engine::GameObject* object = engine::GameObject::Create(OBJECT_NAME);
    object->AddComponent<UserPropertiesTracker>();
    object->AddComponent<AppsFlyerService>();
    object->AddComponent<FirebaseManager>();
    auto* manager = object->AddComponent<GameInitialManager>();
    if (auto settings = GameInitialManager::ReadSettingFile(settingsPath, &manager->settingFolder))
        manager->settingJson = std::move(*settings);
    else
        PlatformLog::Error("The start-up settings cannot be read: " + settings.ErrorText());
    AnalyticService::Instance();
    return manager;
}
