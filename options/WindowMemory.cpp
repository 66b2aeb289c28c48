#include "options/WindowMemory.h"

#include "foundation/PlatformLog.h"
#include "options/OptionsStore.h"

void WindowMemory::ApplyTo(engine::BackendConfig& config)
{
    const GameOptions& options = OptionsStore::Get();
    if (options.m_windowWidth <= 0 || options.m_windowHeight <= 0) return;
    config.width = options.m_windowWidth;
    config.height = options.m_windowHeight;
    config.fullscreen = options.m_fullScreen;
    // Without a remembered place the window opens centred at its remembered size.
    if (options.m_windowX && options.m_windowY)
        config.placement = engine::WindowRect{*options.m_windowX, *options.m_windowY, config.width, config.height};
}

WindowMemory::WindowMemory(std::function<WindowState()> read) : m_read(std::move(read))
{
    const GameOptions& options = OptionsStore::Get();
    m_saved = {
        {options.m_windowX.value_or(0), options.m_windowY.value_or(0), options.m_windowWidth, options.m_windowHeight},
        options.m_fullScreen};
    m_seen = m_read();
    engine::EngineSystems::Register(this);
}

WindowMemory::~WindowMemory()
{
    engine::EngineSystems::Unregister(this);
    // The last step of a drag that the player ended by quitting.
    const WindowState now = m_read();
    if (now != m_saved) Save(now);
}

void WindowMemory::OnFrame(float /*deltaTime*/, float unscaledDeltaTime)
{
    const WindowState now = m_read();
    if (now != m_seen)
    {
        m_seen = now;
        m_stillFor = 0.0f;
        return;
    }
    if (now == m_saved) return;
    m_stillFor += unscaledDeltaTime;
    if (m_stillFor >= SETTLE_SECONDS) Save(now);
}

void WindowMemory::Save(const WindowState& state)
{
    // A window the desktop has not placed yet reports no size: there is nothing to remember.
    if (state.placement.width <= 0 || state.placement.height <= 0) return;
    GameOptions& options = OptionsStore::Get();
    options.m_windowX = state.placement.x;
    options.m_windowY = state.placement.y;
    options.m_windowWidth = state.placement.width;
    options.m_windowHeight = state.placement.height;
    options.m_fullScreen = state.fullScreen;
    if (auto saved = OptionsStore::Save(); !saved)
        PlatformLog::Warning("The window's place was not remembered: " + saved.ErrorText());
    m_saved = state;
}
