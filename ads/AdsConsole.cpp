/*
 * Maps the keys F5 to F9 to AdsHandle calls, looking the handle up on every update.
 */
#include "ads/AdsConsole.h"

#include "ads/AdsHandle.h"
#include "engine/core/Input.h"
#include "foundation/Development.h"

using engine::Input;
using engine::KeyCode;

void AdsConsole::Update()
{
    AdsHandle* ads = AdsHandle::Instance();
    if (!ads) return;
    // The tests are independent, so several keys pressed together each send their request.
    if (Input::GetKeyDown(KeyCode::F5)) ads->OnClickIntertitialAds();
    if (Input::GetKeyDown(KeyCode::F6))
        ads->OnClickVideoAds(RewardType::Ruby, [] { Development::Log("[AdsConsole] reward granted"); });
    if (Input::GetKeyDown(KeyCode::F7)) ads->OnClickBannerAdsTop();
    if (Input::GetKeyDown(KeyCode::F8)) ads->OnClickBannerAdsBottom();
    if (Input::GetKeyDown(KeyCode::F9)) ads->OnClickBannerAdsHide();
}
