/*
 * Builds the start-up object by attaching its components one after another, then hands the last of
 * them its settings text.
 */
#include "services/StartupServices.h"

#include "engine/core/GameObject.h"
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
    // The settings are assigned after AddComponent has returned, so code that runs inside that
    // call cannot see them yet.
    manager->settingJson = GameInitialManager::ReadSettingFile(settingsPath, &manager->settingFolder);
    AnalyticService::Instance();
    return manager;
}
