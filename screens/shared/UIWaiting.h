#pragma once

#include "engine/core/Coroutine.h"
#include "screens/shared/ScreenPage.h"

/// The waiting page, shown while an advertisement gets ready; it closes itself after 5 s at the latest.
class UIWaiting : public ScreenPage
{
public:
    static constexpr float TIME_OUT = 5.0f;

    UIWaiting() : ScreenPage("waiting") {}
    static UIWaiting* Create(engine::GameObject* handler);
    void Enable(bool bEnable) override;

private:
    engine::Coroutine TimeOut();
    engine::CoroutineHandle m_timeOut;
};
