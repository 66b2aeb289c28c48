#include "engine/core/EngineSystem.h"

#include "engine/core/ExceptionText.h"
#include "engine/log/EngineLog.h"

#include <algorithm>
#include <string>
#include <vector>

namespace engine
{
namespace
{
std::vector<IEngineSystem*>& Systems()
{
    static std::vector<IEngineSystem*> systems;
    return systems;
}
} // namespace

void EngineSystems::Register(IEngineSystem* system)
{
    auto& systems = Systems();
    if (system && std::find(systems.begin(), systems.end(), system) == systems.end()) systems.push_back(system);
}

void EngineSystems::Unregister(IEngineSystem* system)
{
    // Leave a hole instead of erasing, so a running RunFrame keeps valid indices; holes are swept there.
    auto& systems = Systems();
    std::replace(systems.begin(), systems.end(), system, static_cast<IEngineSystem*>(nullptr));
}

void EngineSystems::RunFrame(float deltaTime, float unscaledDeltaTime)
{
    auto& systems = Systems();
    // Systems registered during the loop run from the next frame on.
    const std::size_t count = systems.size();
    for (std::size_t i = 0; i < count; ++i)
    {
        IEngineSystem* system = systems[i];
        if (!system) continue;
        try
        {
            system->OnFrame(deltaTime, unscaledDeltaTime);
        }
        catch (...)
        {
            // One failing service must not stop the others or the frame.
            EngineLog::Error("an engine system failed: " + CurrentExceptionText());
        }
    }
    std::erase(systems, nullptr);
}

} // namespace engine
