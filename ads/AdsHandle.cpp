/*
 * Passes the game's ad requests to the mediation and brings the outcomes back. Start appends
 * handlers to three of the mediation's callbacks and OnDisable takes them off again; the show
 * requests also hand over handlers of their own. Interstitial outcomes and rewarded failures end
 * in CloseWaiting, while banner outcomes are only logged. Handlers bound to the component go
 * through a weak reference, but the rewarded grant does not use the component, so a reward can
 * still be delivered after it has gone.
 */
#include "ads/AdsHandle.h"

#include "ads/AdHelper.h"
#include "ads/AdTrace.h"
#include "ads/AdsProcessState.h"
#include "engine/core/GameObject.h"
#include "engine/core/WeakRef.h"
#include "foundation/Development.h"
#include "foundation/PlatformLog.h"

using Nuvari::Utils::AdHelper;
using Nuvari::Utils::AdsBannerPosition;
using Nuvari::Utils::ClickShowAdsType;

namespace
{
/// One of our handlers added to a callback of the mediation, after what it held before; taken out again
/// by restoring that.
struct AddedHandler
{
    AdHelper::Callback before;
    AdHelper::Callback mine;
    void operator()() const
    {
        if (before) before();
        if (mine) mine();
    }
};

// Wraps the present content instead of replacing it, so handlers set by others keep running, and
// run first. Adding twice nests two wrappers, and each needs its own Remove.
void Add(AdHelper::Callback& callback, AdHelper::Callback mine)
{
    callback = AddedHandler{std::move(callback), std::move(mine)};
}

std::function<void()>& RewardObserver()
{
    static std::function<void()>& observer = ads::ModuleState().Hold<std::function<void()>>();
    return observer;
}

void Remove(AdHelper::Callback& callback)
{
    // Only the outermost wrapper can be undone: if the callback was assigned anew since Add, its
    // target is another type and it stays as it is. The assignment copies `before` out ahead of
    // destroying the wrapper that holds it.
    if (const AddedHandler* added = callback.target<AddedHandler>()) callback = added->before;
}
} // namespace

std::function<void()> AdsHandle::Handler(void (AdsHandle::*handler)())
{
    // The reference is resolved at call time, not here, so a handler that fires after the
    // component is destroyed does nothing.
    engine::WeakRef<AdsHandle> self(this);
    return [self, handler] {
        if (AdsHandle* live = self.Get()) (live->*handler)();
    };
}

void AdsHandle::Start()
{
    if (AdHelper* helper = AdHelper::Instance())
    {
        Add(helper->onIntertitialFailed, Handler(&AdsHandle::OnCompleteFail));
        Add(helper->onRewardVideoFailed, Handler(&AdsHandle::onCompleteFailed));
        Add(helper->onIntertitialWatched, Handler(&AdsHandle::OnCompleteIntertitialAds));
    }
}

void AdsHandle::OnDisable()
{
    // Without a living mediation there are no callbacks to restore, so Instance is not asked for
    // at all.
    if (!AdHelper::IsInstanceValid()) return;
    AdHelper* helper = AdHelper::Instance();
    Remove(helper->onIntertitialFailed);
    Remove(helper->onRewardVideoFailed);
    Remove(helper->onIntertitialWatched);
}

void AdsHandle::ObserveRewards(std::function<void()> observer)
{
    RewardObserver() = std::move(observer);
}

bool AdsHandle::IsAdvertisementUnderWay()
{
    if (!AdHelper::IsInstanceValid()) return false;
    const AdHelper* helper = AdHelper::Instance();
    return helper->IsAdCoveringGame() || helper->LoadingRewardVideo();
}

// Exactly one mediation request per call; with no mediation it returns before the trace, and
// neither the grant nor the failure handler runs.
void AdsHandle::OnClickVideoAds(RewardType type, std::function<void()> OnCompleteVideoAds)
{
    AdHelper* helper = AdHelper::Instance();
    if (!helper) return;
    AdTrace::Step("rewarded", "request");
    helper->ShowRewardVideo(
        type,
        [done = std::move(OnCompleteVideoAds)] {
            AdTrace::Step("rewarded", "granted");
            // The observer is looked up when the reward arrives, so one set after the request
            // still counts. It runs before `done`, and either may be empty.
            if (const std::function<void()>& observer = RewardObserver()) observer();
            if (done) done();
        },
        Handler(&AdsHandle::onCompleteFailed));
}

void AdsHandle::OnClickIntertitialAds()
{
    AdHelper* helper = AdHelper::Instance();
    if (!helper) return;
    AdTrace::Step("interstitial", "request");
    // These two handlers also sit on the mediation's shared callbacks since Start, so
    // m_closeWaiting has to tolerate being called more than once.
    helper->ShowInterstitial(Handler(&AdsHandle::OnCompleteIntertitialAds), Handler(&AdsHandle::OnCompleteFail),
                             ClickShowAdsType::IntertitialAds);
}

void AdsHandle::OnClickBannerAdsBottom()
{
    if (AdHelper* helper = AdHelper::Instance())
        helper->ShowBannerAds(RewardType::Ruby, AdsBannerPosition::BOTTOM, Handler(&AdsHandle::OnCompleteBannerAds),
                              Handler(&AdsHandle::OnBannerFail));
}

void AdsHandle::OnClickBannerAdsTop()
{
    if (AdHelper* helper = AdHelper::Instance())
        helper->ShowBannerAds(RewardType::Ruby, AdsBannerPosition::TOP, Handler(&AdsHandle::OnCompleteBannerAds),
                              Handler(&AdsHandle::OnBannerFail));
}

void AdsHandle::OnClickBannerAdsPlacement()
{
    if (AdHelper* helper = AdHelper::Instance())
        helper->ShowBannerAdsPlacement(RewardType::Ruby, AdsBannerPosition::BOTTOM, "Show banner test",
                                       Handler(&AdsHandle::OnCompleteBannerAds), Handler(&AdsHandle::OnBannerFail));
}

void AdsHandle::OnClickBannerAdsHide()
{
    if (AdHelper* helper = AdHelper::Instance()) helper->HideBannerAds();
}

void AdsHandle::OnClickBannerAdsDestroy()
{
    Development::Log("[AdsManager ] Destroy");
}

void AdsHandle::OnClickBack()
{
    // Hides the parent object, and with it this one; an object at the root has no parent and stays
    // visible.
    if (engine::GameObject* parent = gameObject()->GetParent()) parent->SetActive(false);
}

void AdsHandle::onCompleteFailed()
{
    AdTrace::Step("rewarded", "failed");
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
    // Calling an empty std::function throws, so the check lets outcomes arrive before a screen has
    // set the action.
    if (m_closeWaiting) m_closeWaiting();
}
