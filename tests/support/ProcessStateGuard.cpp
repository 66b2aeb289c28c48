#include "tests/support/ProcessStateGuard.h"

#include "ads/AdHelper.h"
#include "ads/AdTrace.h"
#include "ads/network/AdNetworkConfig.h"
#include "ads/network/LocalAdNetwork.h"
#include "chart/ChartLog.h"
#include "engine/audio/Audio.h"
#include "engine/core/RandomSeed.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/log/EngineLog.h"
#include "engine/render/RenderResources.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/DataFolderLock.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "foundation/Development.h"
#include "foundation/PlatformLog.h"
#include "game/RunTrace.h"
#include "options/OptionsStore.h"
#include "services/GameInitialManager.h"
#include "services/sdk/AnalyticsLog.h"
#include "services/sdk/AppsFlyer.h"
#include "services/sdk/FirebaseAnalytics.h"
#include "songs/DownloadFileUtil.h"
#include "songs/SongServer.h"

ProcessStateGuard::ProcessStateGuard()
    : m_timeScale(engine::Time::timeScale()), m_fixedDeltaTime(engine::Time::fixedDeltaTime()),
      m_maximumDeltaTime(engine::Time::maximumDeltaTime()), m_fullScreen(engine::Screen::fullScreen()),
      m_renderResources(engine::RenderResources::Get()), m_activeLog(Development::isActiveLog),
      m_analyticsCollection(sdk::FirebaseAnalytics::IsAnalyticsCollectionEnabled()), m_logLevel(PlatformLog::Level())
{
}

ProcessStateGuard::~ProcessStateGuard()
{
    // The sinks first: whatever the rest reports on the way goes to standard error, not to a test's
    // lines that may be gone.
    engine::EngineLog::SetSink({});
    PlatformLog::SetSink({});
    PlatformLog::SetEchoToStandardError(true);
    PlatformLog::SetLevel(m_logLevel);
    Nuvari::ChartLog::SetWarningSink({});
    RunTrace::SetObserver({});
    RunTrace::Close();
    sdk::AnalyticsLog::SetObserver({});
    sdk::AnalyticsLog::SetRotateBytes(sdk::AnalyticsLog::DEFAULT_ROTATE_BYTES);
    sdk::AppsFlyer::Reset();
    sdk::FirebaseAnalytics::SetAnalyticsCollectionEnabled(m_analyticsCollection);
    GameInitialManager::SetAdsInitializer({});
    AdTrace::SetWriter({});
    Nuvari::Utils::AdHelper::SetProviderFactory({});
    LocalAdNetwork::Configure(AdNetworkConfig());
    Nuvari::Utils::DownloadFileUtil::SetRequestFactory({});
    SongServer::Set("");
    // The options are read from the store again next time, and the mixer plays at full volume on no device.
    OptionsStore::Reset();
    OptionsStore::SetDesktopReducedMotion(std::nullopt);
    engine::Audio::SetDevice(nullptr);
    engine::Audio::Mixer().SetGroupVolume(engine::AudioGroup::Music, 1.0f);
    engine::Audio::Mixer().SetGroupVolume(engine::AudioGroup::Effects, 1.0f);
    engine::PlayerPrefs::Close();
    engine::DataFolderLock::Release();
    engine::DataFolder::Reset();
    engine::RandomSeed::Fix(std::nullopt);
    engine::Tweens::KillAll();
    engine::Tweens::Update(0.0f, 0.0f); // lets the killed tweens go
    Development::SetActiveLog(m_activeLog);
    engine::RenderResources::Set(m_renderResources);
    engine::Screen::SetFullScreen(m_fullScreen);
    engine::Time::SetTimeScale(m_timeScale);
    engine::Time::SetFixedDeltaTime(m_fixedDeltaTime);
    engine::Time::SetMaximumDeltaTime(m_maximumDeltaTime);
}
