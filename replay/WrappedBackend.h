#pragma once

#include "engine/core/IBackend.h"
#include "engine/core/IFrameClock.h"
#include "engine/core/Result.h"

/// A backend that stands in front of another: everything it does not change (the window, drawing, haptics,
/// reachability, the clock's readings) the inner backend answers. The recorder and the playback build on it and
/// override only the events and the frames.
class WrappedBackend : public engine::IBackend, protected engine::IFrameClock
{
public:
    explicit WrappedBackend(engine::IBackend& inner) : m_inner(inner) {}

    engine::Result<void> Create(const engine::BackendConfig& config) override { return m_inner.Create(config); }
    void Destroy() override { m_inner.Destroy(); }
    int ScreenWidth() const override { return m_inner.ScreenWidth(); }
    int ScreenHeight() const override { return m_inner.ScreenHeight(); }
    void SetFullscreen(bool fullscreen) override { m_inner.SetFullscreen(fullscreen); }
    bool IsFullscreen() const override { return m_inner.IsFullscreen(); }
    engine::IFrameClock& Clock() override { return *this; }
    engine::IRenderer& Renderer() override { return m_inner.Renderer(); }
    engine::IHaptics& Haptics() override { return m_inner.Haptics(); }
    engine::IReachability& Reachability() override { return m_inner.Reachability(); }

protected:
    double RealtimeSinceStartup() const override { return m_inner.Clock().RealtimeSinceStartup(); }
    double FixedStep() const override { return m_inner.Clock().FixedStep(); }

    engine::IBackend& m_inner;
};
