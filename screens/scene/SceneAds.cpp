#include "screens/scene/SceneAds.h"

#include "ads/AdHelper.h"
#include "ads/AdTrace.h"
#include "ads/AdsHandle.h"
#include "ads/AdsIronSource.h"
#include "ads/ConfiguredBanner.h"
#include "ads/network/LocalAdNetwork.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/MapData.h"
#include "game/RunTrace.h"
#include "screens/scene/AdsOverGame.h"
#include "screens/scene/HouseAdLanding.h"
#include "screens/shared/MenuResourceLoader.h"
#include "screens/shared/ScreenPage.h"
#include "screens/shared/ScreenTrace.h"
#include "screens/shared/UIWaiting.h"
#include "songs/SongDataFactory.h"
#include "songs/UserDataManager.h"

#include <memory>
#include <string>
#include <vector>

using Nuvari::Utils::AdHelper;
using Nuvari::Utils::AdsIronSource;
using Nuvari::Utils::AdsProvider;

namespace
{
/// The mediation's one provider: the ad network adapter over our local network, which the start-up settings
/// may configure as the mediation starts.
std::unique_ptr<AdsProvider> LocalNetworkProvider(const std::string& name)
{
    if (name != AdsIronSource::NAME) return nullptr;
    LocalAdNetwork::ApplyGameStartUpSettings();
    return std::make_unique<AdsIronSource>(*LocalAdNetwork::Instance(), AdsIronSource::StartUpSettings());
}

/// A song the player can try next: unlocked, and not the one just played.
bool CanPlayNext(int songId)
{
    UserDataManager* progress = UserDataManager::Instance();
    if (!progress || !progress->m_userData) return false;
    const SongDataSave* saved = progress->GetSongDataSaveByID(songId);
    return saved && saved->m_isUnlock && songId != progress->m_userData->m_songIndex;
}

/// A background the player can use and is not using.
bool CanUseBackground(int index)
{
    const UserDataManager* progress = UserDataManager::Instance();
    if (!progress || !progress->m_userData) return false;
    const auto& saved = progress->m_userData->m_listBackgroundSave;
    const auto at = static_cast<std::size_t>(index);
    return at < saved.size() && saved[at].m_unlocked && !saved[at].m_selected;
}

/// The catalogue's songs, each followed by one of the backgrounds, as the network's house advertisements; a
/// tap on one's button takes the player to it, and those the player can try now come first.
std::vector<HouseAd> HouseAds()
{
    std::vector<HouseAd> ads;
    const std::vector<HouseAd> backgrounds = HouseAd::Backgrounds();
    const SongDataFactory* catalogue = SongDataFactory::Instance();
    const std::size_t songs = catalogue ? catalogue->m_listSongData.size() : 0;
    for (std::size_t i = 0; i < std::max(songs, backgrounds.size()); ++i)
    {
        if (i < songs)
        {
            const SongData& song = catalogue->m_listSongData[i];
            // The song's own season pictures, as its row and the play scene show them.
            const MapData::TypeRoad season = MapData::SeasonOfSong(song.m_id);
            const MenuResourceTable& pictures = MenuResourceLoader::Get();
            HouseAd ad{song.m_songName, "by " + song.m_artistName + ": play it now", pictures.Disc(season),
                       pictures.Background(season), "Play now"};
            const int id = song.m_id;
            ad.wanted = [id] { return CanPlayNext(id); };
            ad.open = [id] { HouseAdLanding::OpenSong(id); };
            ads.push_back(std::move(ad));
        }
        if (i < backgrounds.size())
        {
            HouseAd ad = backgrounds[i];
            const int index = static_cast<int>(i);
            ad.wanted = [index] { return CanUseBackground(index); };
            ad.open = [index] { HouseAdLanding::OpenBackground(index); };
            ads.push_back(std::move(ad));
        }
    }
    return ads;
}
} // namespace

void SceneAds::Ensure()
{
    AdTrace::SetWriter([](std::string_view kind, std::string_view step) {
        if (!RunTrace::IsOn()) return;
        RunTrace::Write(ScreenTrace::Line("ad").AddText("kind", kind).AddText("step", step));
    });
    if (!AdHelper::IsInstanceValid())
    {
        AdHelper::SetProviderFactory(LocalNetworkProvider);
        engine::GameObject* helper = engine::GameObject::Create("AdHelper");
        engine::DontDestroyOnLoad(helper);
        helper->AddComponent<AdHelper>();
    }
    LocalAdNetwork::Instance()->SetHouseAds(HouseAds());
    if (AdsHandle::Instance()) return;
    engine::GameObject* handle = engine::GameObject::Create("AdsHandle");
    auto* ads = handle->AddComponent<AdsHandle>();
    handle->AddComponent<AdsOverGame>();
    handle->AddComponent<HouseAdLanding>();
    handle->AddComponent<ConfiguredBanner>()->m_place = [] { return LocalAdNetwork::Config().banner; };
    ads->m_closeWaiting = [] {
        if (UIWaiting* waiting = ScreenPage::GetMenu<UIWaiting>(); waiting && waiting->IsShown())
            waiting->Enable(false);
    };
}
