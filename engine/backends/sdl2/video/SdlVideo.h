#pragma once

#include "engine/backends/sdl2/video/DrawListExecutor.h"
#include "engine/backends/sdl2/video/SdlFont.h"
#include "engine/backends/sdl2/video/TextureCache.h"
#include "engine/core/Result.h"
#include "engine/core/WindowPlacement.h"
#include "engine/math/Vector2.h"
#include "engine/render/Pillarbox.h"

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

struct SDL_Window;
struct SDL_Renderer;

namespace engine::sdl2
{

struct VideoConfig
{
    std::string title = "Spindle Rush";
    /// In window points; on a high-DPI screen the drawing area has more pixels.
    int width = 540; // a phone held upright
    int height = 960;
    bool fullscreen = false;
    /// Present in step with the display; the benchmark turns it off to measure the work itself.
    bool vsync = true;
    /// A PNG for the window's icon (title bar, task switcher); none when empty.
    std::string iconPath = {};
    /// A remembered place and size (points); wins over width and height, and comes back onto the primary
    /// display when it is off every one.
    std::optional<WindowRect> placement = std::nullopt;
    /// The widest shape of the drawing area (width / height); 0 for the whole window.
    float maxAspect = 0.0f;
};

/// The game's window and its renderer: opens them after checking for a display, draws draw lists,
/// takes screenshots, switches full screen. Also owns the texture cache and the default font, which
/// must go before the renderer. Main thread only.
class SdlVideo
{
public:
    SdlVideo() = default;
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;
    ~SdlVideo() { Close(); }

    /// Fails with a one-line message for the player when there is no display or no renderer.
    Result<void> Open(const VideoConfig& config);
    /// Closes the window and the video subsystem; safe to call twice.
    void Close();
    bool isOpen() const { return m_renderer != nullptr; }

    SDL_Window* window() const { return m_window; }
    SDL_Renderer* renderer() const { return m_renderer; }
    /// The drawing area in pixels (more than the window's points on a high-DPI screen): the whole window,
    /// or its centred part at the widest shape asked for, with bars beside it.
    int pixelWidth() const { return m_box.width; }
    int pixelHeight() const { return m_box.height; }
    /// The window's pixels and where the drawing area sits in them.
    const Pillarbox& pillarbox() const { return m_box; }
    /// Reads the drawing area's size again (after a resize event); true when it changed.
    bool RefreshSize();
    /// A point in window coordinates (points, y down) as engine screen pixels of the drawing area (y up).
    Vector2 WindowToScreen(float x, float y) const;
    /// A point as a fraction of the window (0..1, y down, as touches come) in the same pixels.
    Vector2 FractionToScreen(float x, float y) const;
    /// Fills the display the window is on, or goes back to the window's last place and size.
    void ToggleFullscreen();
    bool isFullscreen() const;
    /// The window's place and size when not full screen (points): kept while in full screen.
    WindowRect windowedPlacement() const;
    /// Notes the window's place after it moved or changed size (nothing while full screen).
    void NoteWindowedPlace();

    /// Clears and draws `list`; call Present to show it.
    void Draw(const DrawList& list);
    /// Saves what has been drawn since the last Present.
    Result<void> SaveScreenshot(const std::string& path);
    void Present();

    TextureCache& textures() { return *m_textures; }
    /// DejaVu Sans, or nullptr when the font package is missing (logged once at Open).
    SdlFont* defaultFont() { return m_font.get(); }
    /// Another font file, opened once; nullptr when it cannot be (logged once per path).
    SdlFont* LoadFont(const std::string& path);
    const DrawListExecutor& executor() const { return m_executor; }
    std::string rendererName() const;

private:
    static void FitToDisplay(int& width, int& height);
    void SetIcon(const std::string& path);
    /// Where to open: the remembered place kept on a display, or centred.
    static WindowRect OpeningPlace(const VideoConfig& config);

    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    std::unique_ptr<TextureCache> m_textures;
    std::unique_ptr<SdlFont> m_font;
    std::unordered_map<std::string, std::unique_ptr<SdlFont>> m_fonts; // nullptr: failed to open
    DrawListExecutor m_executor;
    Pillarbox m_box;
    float m_maxAspect = 0.0f;
    std::optional<WindowRect> m_windowed;
    bool m_videoStarted = false;
};

} // namespace engine::sdl2
