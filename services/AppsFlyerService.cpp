/*
 * Starts the attribution SDK in a fixed order: key and application id, start, conversion data,
 * launch, and only then the flag that lets AnalyticService send to it.
 */
#include "services/AppsFlyerService.h"

#include "foundation/PlatformLog.h"
#include "services/AnalyticService.h"
#include "services/GameInitialManager.h"
#include "services/sdk/AppsFlyer.h"

void AppsFlyerService::Init()
{
    // The key is a secret: the line says only that the SDK starts.
    PlatformLog::Info("Appsflyer Init:");
    const auto& settings = GameInitialManager::Instance()->InitSettingData();
    const std::string devKey = settings ? settings->appsflyer_dev_key : std::string();
    sdk::AppsFlyer::InitSdk(devKey);
    sdk::AppsFlyer::SetAppId(APP_ID);
    sdk::AppsFlyer::StartSdk();
    sdk::AppsFlyer::GetConversionData(CONVERSION_OBJECT);
    sdk::AppsFlyer::TrackAppLaunch();
    AnalyticService::Instance()->SetIsInitAppFlyerSuccess(true);
    // Goes straight to the SDK, so AnalyticService's isEnableAnalytics does not hold it back.
    sdk::AppsFlyer::TrackRichEvent("af_open_session", {{"af_count", "1"}});
}
