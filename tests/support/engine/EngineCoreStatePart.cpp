#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "tests/support/ProcessStateGuard.h"

namespace
{
// The time and the screen are set by every engine as it starts; what a test program sets for all its tests
// comes back as the guard found it.
ProcessStateGuard::Restore Save()
{
    const float timeScale = engine::Time::timeScale();
    const float fixedDeltaTime = engine::Time::fixedDeltaTime();
    const float maximumDeltaTime = engine::Time::maximumDeltaTime();
    const bool fullScreen = engine::Screen::fullScreen();
    return [=] {
        engine::Screen::SetFullScreen(fullScreen);
        engine::Time::SetTimeScale(timeScale);
        engine::Time::SetFixedDeltaTime(fixedDeltaTime);
        engine::Time::SetMaximumDeltaTime(maximumDeltaTime);
    };
}

const bool ADDED = ProcessStateGuard::AddPart("engine", Save);
} // namespace
