#include "ads/AdsHandle.h"

#include "ads/LocalAdPanel.h"
#include "engine/core/GameObject.h"
#include "foundation/Development.h"
#include "foundation/PlatformLog.h"

void AdsHandle::Awake()
{
    TSingleton::Awake();
    if (!IsInstance()) return;
    m_panel = LocalAdPanel::Create(gameObject());
}

void AdsHandle::OnClickVideoAds(RewardType, std::function<void()> OnCompleteVideoAds)
{
    const bool shown = m_panel->Show("Rewarded video", [this, done = std::move(OnCompleteVideoAds)](bool completed) {
        if (!completed)
        {
            onCompleteFailed();
            return;
        }
        CloseWaiting();
        if (done) done();
    });
    if (!shown) PlatformLog::Info("[Ad] a rewarded video is already showing; request dropped");
}

void AdsHandle::OnClickIntertitialAds()
{
    const bool shown = m_panel->Show("Advertisement", [this](bool completed) {
        if (completed)
            OnCompleteIntertitialAds();
        else
            OnCompleteFail();
    });
    if (!shown) PlatformLog::Info("[Ad] an advertisement is already showing; interstitial dropped");
}

// No banner space exists in the local layer: banners report failure, as an unfilled network would.
void AdsHandle::OnClickBannerAdsBottom()
{
    OnBannerFail();
}
void AdsHandle::OnClickBannerAdsTop()
{
    OnBannerFail();
}
void AdsHandle::OnClickBannerAdsPlacement()
{
    OnBannerFail();
}
void AdsHandle::OnClickBannerAdsHide() {}

void AdsHandle::OnClickBannerAdsDestroy()
{
    Development::Log("[AdsManager ] Destroy");
}

void AdsHandle::OnClickBack()
{
    if (engine::GameObject* parent = gameObject()->GetParent()) parent->SetActive(false);
}

void AdsHandle::onCompleteFailed()
{
    PlatformLog::Info("Ads reward fail");
    CloseWaiting();
}

void AdsHandle::OnCompleteIntertitialAds()
{
    CloseWaiting();
}
void AdsHandle::OnCompleteFail()
{
    CloseWaiting();
}
void AdsHandle::OnCompleteBannerAds()
{
    Development::Log("[AdsManager ] show banner success");
}
void AdsHandle::OnBannerFail()
{
    Development::Log("[AdsManager ] show banner fail");
}

void AdsHandle::CloseWaiting()
{
    if (m_closeWaiting) m_closeWaiting();
}
