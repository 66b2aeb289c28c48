#pragma once

#include "ads/RewardType.h"
#include "foundation/TSingleton.h"

#include <functional>

/// The game's door to advertising: the song list and the revive page ask it for rewarded videos, the
/// result page for interstitials; it hands every request to the mediation (`AdHelper`), and its completion
/// handlers close the waiting page. It holds no request state. Kept across scene loads.
class AdsHandle : public TSingleton<AdsHandle>
{
public:
    /// Runs `OnCompleteVideoAds` once when the reward is granted; a failed or dropped request never does.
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

    /// An advertisement covers the game or a rewarded video is on its way: timers of the game that the
    /// player cannot act on meanwhile (the revive countdown) wait.
    static bool IsAdvertisementUnderWay();

    /// Calls `observer` each time a rewarded video's reward reaches the game, before the caller's action (an
    /// empty function: nobody).
    static void ObserveRewards(std::function<void()> observer);

    /// Closes the waiting page (set by the screens, which own it).
    std::function<void()> m_closeWaiting;

protected:
    void Start() override;
    void OnDisable() override;

private:
    void onCompleteFailed();
    void OnCompleteIntertitialAds();
    void OnCompleteFail();
    void OnCompleteBannerAds();
    void OnBannerFail();
    void CloseWaiting();
    /// A completion handler that runs only while this component lives.
    std::function<void()> Handler(void (AdsHandle::*handler)());
};
