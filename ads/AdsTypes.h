#pragma once

#include "ads/RewardType.h"

#include <cstdint>
#include <string>

namespace Nuvari::Utils
{

/// What kind of advertisement the current request is, as the analytics "ClickType" reports it.
enum class ClickShowAdsType : int32_t
{
    IntertitialAds = 0,
    RewardVideoAds = 1,
    /// An interstitial shown in place of a rewarded video that did not come; it still pays the reward.
    NoRewardCallIntertitial = 2,
};

enum class AdsBannerPosition : int32_t
{
    TOP = 1,
    BOTTOM = 2,
};

/// The analytics texts; a value outside the enumeration gives the empty text.
std::string RewardTypeText(RewardType type);
std::string ClickShowAdsTypeText(ClickShowAdsType type);

} // namespace Nuvari::Utils
