/*
 * Maps the two advertising enumerations to fixed report texts, which can differ from the
 * enumerator names: RewardVideoAds gives "RewardAds".
 */
#include "ads/AdsTypes.h"

namespace Nuvari::Utils
{

std::string RewardTypeText(RewardType type)
{
    switch (type)
    {
    case RewardType::Ruby: return "Ruby";
    case RewardType::Energy: return "Energy";
    case RewardType::Continue: return "Continue";
    case RewardType::MultiplyRewards: return "MultiplyRewards";
    case RewardType::Custom: return "Custom";
    }
    // Outside the switch, which has no default label, so a compiler can warn about an enumerator
    // without a text.
    return "";
}

std::string ClickShowAdsTypeText(ClickShowAdsType type)
{
    switch (type)
    {
    case ClickShowAdsType::IntertitialAds: return "Intertitial";
    case ClickShowAdsType::RewardVideoAds: return "RewardAds";
    case ClickShowAdsType::NoRewardCallIntertitial: return "NoRewardCallIntertitial";
    }
    return "";
}

} // namespace Nuvari::Utils
