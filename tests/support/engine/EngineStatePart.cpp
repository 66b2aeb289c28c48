#include "engine/core/EngineProcessState.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/RenderResources.h"
#include "tests/support/ProcessStateGuard.h"

namespace
{
ProcessStateGuard::Restore Save()
{
    const float timeScale = engine::Time::timeScale();
    const float fixedDeltaTime = engine::Time::fixedDeltaTime();
    const float maximumDeltaTime = engine::Time::maximumDeltaTime();
    const bool fullScreen = engine::Screen::fullScreen();
    engine::IRenderResources* renderResources = engine::RenderResources::Get();
    return [=] {
        engine::ResetProcessState();
        engine::RenderResources::Set(renderResources);
        engine::Screen::SetFullScreen(fullScreen);
        engine::Time::SetTimeScale(timeScale);
        engine::Time::SetFixedDeltaTime(fixedDeltaTime);
        engine::Time::SetMaximumDeltaTime(maximumDeltaTime);
    };
}

const bool ADDED = ProcessStateGuard::AddPart("engine", Save);
} // namespace
