#include "ads/ConfiguredBanner.h"

#include "ads/AdHelper.h"
#include "ads/AdsHandle.h"

using Nuvari::Utils::AdHelper;

void ConfiguredBanner::Update()
{
    // The start-up settings may configure the network while the mediation starts, so the place is read only
    // once it is up.
    if (!AdHelper::IsInstanceValid() || !AdHelper::Instance()->IsUp()) return;
    AdsHandle* ads = AdsHandle::Instance();
    if (!ads) return;
    SetEnabled(false);
    const std::optional<BannerPlace> place = m_place ? m_place() : std::nullopt;
    if (!place) return;
    if (*place == BannerPlace::Top)
        ads->OnClickBannerAdsTop();
    else
        ads->OnClickBannerAdsBottom();
}
