#pragma once

#include "engine/log/EngineLog.h"

namespace engine
{
class IRenderResources;
}

/// Saves the process-wide state that tests change and puts it back when it goes. What can be read comes
/// back as the guard found it: the engine's time scale and steps, full screen, the render resources, the
/// log switch of `Development`, the platform log's level and whether analytics collects. The rest goes back
/// to how the process starts: no log sinks (engine, platform, chart) and the platform log echoing to standard
/// error, the data folder at its default, unlocked, and the settings store closed, no request factory for the
/// downloader, no song server chosen for the run, the run trace closed without an observer, the analytics
/// logs without an observer and at their usual rotation size, the attribution SDK not started, no ads
/// initializer, ad trace writer or provider factory and the local ad network at its defaults, the desktop
/// options read afresh, the mixer at full volume on no device, random seeds from entropy, and no tween
/// alive.
///
/// Declare it after what that state points at (captured log lines, a temporary folder) and before the
/// engine: it then restores once the engine is gone, and before those go.
class ProcessStateGuard
{
public:
    ProcessStateGuard();
    ~ProcessStateGuard();
    ProcessStateGuard(const ProcessStateGuard&) = delete;
    ProcessStateGuard& operator=(const ProcessStateGuard&) = delete;

private:
    float m_timeScale;
    float m_fixedDeltaTime;
    float m_maximumDeltaTime;
    bool m_fullScreen;
    engine::IRenderResources* m_renderResources;
    bool m_activeLog;
    bool m_analyticsCollection;
    engine::LogLevel m_logLevel;
};
