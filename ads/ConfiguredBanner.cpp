#include "ads/ConfiguredBanner.h"

#include "ads/AdHelper.h"
#include "ads/AdsHandle.h"
#include "ads/network/LocalAdNetwork.h"

using Nuvari::Utils::AdHelper;

void ConfiguredBanner::Update()
{
    // The start-up settings' ad network text is applied while the mediation starts, so the place is read
    // only once it is up.
    if (!AdHelper::IsInstanceValid() || !AdHelper::Instance()->IsUp()) return;
    AdsHandle* ads = AdsHandle::Instance();
    if (!ads) return;
    SetEnabled(false);
    const std::optional<BannerPlace> place = LocalAdNetwork::Config().banner;
    if (!place) return;
    if (*place == BannerPlace::Top)
        ads->OnClickBannerAdsTop();
    else
        ads->OnClickBannerAdsBottom();
}
