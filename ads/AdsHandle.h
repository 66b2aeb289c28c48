#pragma once

#include "ads/RewardType.h"
#include "foundation/TSingleton.h"

#include <functional>

class LocalAdPanel;

/// The game's door to advertising: the song list and the revive page ask it for rewarded videos, the
/// result page for interstitials. Until an ad network is wired in, every advertisement is the local
/// countdown panel (`LocalAdPanel`), which the player sees and may close early. Kept across scene loads.
class AdsHandle : public TSingleton<AdsHandle>
{
public:
    /// Runs `OnCompleteVideoAds` once the video has been watched to its end; a video closed early calls
    /// only the failure handler, and a request while another advertisement shows is dropped.
    void OnClickVideoAds(RewardType type, std::function<void()> OnCompleteVideoAds);
    void OnClickIntertitialAds();
    void OnClickBannerAdsBottom();
    void OnClickBannerAdsTop();
    void OnClickBannerAdsPlacement();
    void OnClickBannerAdsHide();
    void OnClickBannerAdsDestroy();
    void OnClickBack();
    void OnWatchVideoFinish(RewardType) {}
    void OnClickSoundOn() {}
    void OnClickSoundOff() {}

    /// Closes the waiting page once an advertisement ended either way (set by the screens).
    std::function<void()> m_closeWaiting;
    LocalAdPanel* Panel() const { return m_panel; }

protected:
    void Awake() override;

private:
    void onCompleteFailed();
    void OnCompleteIntertitialAds();
    void OnCompleteFail();
    void OnCompleteBannerAds();
    void OnBannerFail();
    void CloseWaiting();

    LocalAdPanel* m_panel = nullptr;
};
