#pragma once

#include "engine/backends/sdl2/video/SdlHaptics.h"
#include "engine/backends/sdl2/video/SdlPads.h"
#include "engine/backends/sdl2/video/SdlRenderer.h"
#include "engine/backends/sdl2/video/SdlVideo.h"
#include "engine/backends/sdl2/video/SystemReachability.h"
#include "engine/core/IBackend.h"
#include "engine/core/SteadyFrameClock.h"
#include "engine/render/RenderResources.h"

#include <SDL.h>
#include <cstdint>
#include <string>

namespace engine::sdl2
{

struct SdlBackendOptions
{
    /// Where F12 saves its screenshots.
    std::string screenshotFolder = ".";
};

/// The desktop backend: an SDL window with vsync, mouse and touch as the primary pointer, the keyboard
/// (Escape and the back key as back), game controllers, focus, resize and quit; F11 switches full screen and F12 saves
/// a screenshot. Main thread only.
class SdlBackend final : public IBackend, public IRenderResources
{
public:
    explicit SdlBackend(SdlBackendOptions options = {});
    ~SdlBackend() override { Destroy(); }

    Result<void> Create(const BackendConfig& config) override;
    void Destroy() override;
    int ScreenWidth() const override { return m_video.pixelWidth(); }
    int ScreenHeight() const override { return m_video.pixelHeight(); }
    void SetFullscreen(bool fullscreen) override;
    bool IsFullscreen() const override { return m_video.isFullscreen(); }
    void PumpEvents(IPlatformEvents& events) override;
    IFrameClock& Clock() override { return m_clock; }
    IRenderer& Renderer() override { return m_renderer; }
    IHaptics& Haptics() override { return m_haptics; }
    IReachability& Reachability() override { return m_reachability; }

    const Texture* LoadTexture(const std::string& path) override;
    const Texture* CreateTexture(int width, int height, const std::uint8_t* rgba) override;
    Result<TextureRef> LoadTextureFromBytes(const std::string& name, std::span<const std::uint8_t> bytes) override;
    Result<std::vector<std::uint8_t>> EncodePng(const Texture* texture) override;
    void ReleaseTexture(const Texture* texture) override
    {
        if (m_video.isOpen()) m_video.textures().Release(texture);
    }
    Font* DefaultFont() override { return m_video.defaultFont(); }
    Font* LoadFont(const std::string& path) override { return m_video.LoadFont(path); }

    SdlVideo& video() { return m_video; }
    const SdlVideo& video() const { return m_video; }
    SdlRenderer& renderer() { return m_renderer; }
    SystemReachability& reachability() { return m_reachability; }

private:
    void OnEvent(const SDL_Event& event, IPlatformEvents& events);
    void OnWindowEvent(const SDL_WindowEvent& event, IPlatformEvents& events);
    void OnKey(const SDL_KeyboardEvent& event, IPlatformEvents& events);
    /// A touch position (0..1 of the window, y down) as screen pixels (y up).
    Vector2 TouchToScreen(float x, float y) const;

    SdlBackendOptions m_options;
    SdlVideo m_video;
    SdlRenderer m_renderer{m_video};
    SdlPads m_pads;
    SdlHaptics m_haptics{m_pads};
    SystemReachability m_reachability;
    SteadyFrameClock m_clock;
    SDL_FingerID m_primaryFinger = 0;
    bool m_fingerDown = false;
    bool m_mouseDown = false;
};

} // namespace engine::sdl2
