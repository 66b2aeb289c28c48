#include "engine/backends/sdl2/video/SdlVideo.h"

#include "engine/backends/sdl2/video/DisplayCheck.h"
#include "engine/backends/sdl2/video/Screenshot.h"
#include "engine/log/EngineLog.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <string_view>
#include <vector>

namespace engine::sdl2
{

void SdlVideo::FitToDisplay(int& width, int& height)
{
    // An upright phone-sized window is taller than many laptop screens: shrink it, keeping its shape.
    // The offscreen driver has no real screen; tests ask it for exact sizes.
    SDL_Rect usable{};
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr || std::string_view(driver) == "offscreen" || SDL_GetDisplayUsableBounds(0, &usable) != 0)
        return;
    const double room = 0.95;
    const double scale = std::min({1.0, room * usable.w / std::max(width, 1), room * usable.h / std::max(height, 1)});
    if (scale >= 1.0 || scale <= 0.0) return;
    width = static_cast<int>(width * scale);
    height = static_cast<int>(height * scale);
}

Result<void> SdlVideo::Open(const VideoConfig& config)
{
    Close();
    SPINDLE_TRY(StartVideoAndCheckDisplay());
    m_videoStarted = true;

    // Smooth scaling for pictures; the flat-shaded world has no textures to blur.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    const WindowRect place = OpeningPlace(config);
    m_window = SDL_CreateWindow(config.title.c_str(), place.x, place.y, place.width, place.height, flags);
    if (m_window == nullptr)
    {
        Error error(std::string("cannot open a window: ") + SDL_GetError());
        Close();
        return error;
    }
    m_maxAspect = config.maxAspect;
    const Uint32 vsync = config.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_ACCELERATED | vsync);
    if (m_renderer == nullptr)
    {
        EngineLog::Warning(std::string("no accelerated renderer (") + SDL_GetError() + "); drawing in software");
        m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (m_renderer == nullptr)
    {
        Error error(std::string("cannot create a renderer: ") + SDL_GetError());
        Close();
        return error;
    }
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    if (!config.iconPath.empty()) SetIcon(config.iconPath);
    m_textures = std::make_unique<TextureCache>(m_renderer);
    if (auto font = SdlFont::Open(m_renderer, SdlFont::DEFAULT_PATH))
        m_font = std::move(*font);
    else
        EngineLog::Error(font.ErrorText() + " (install fonts-dejavu-core); texts are not drawn");
    RefreshSize();
    NoteWindowedPlace();
    // Full screen once the window is there, the same way as F11 (a window created full screen on a bare X
    // server keeps its own size while SDL draws for the display's); leaving it comes back to this place.
    if (config.fullscreen) ToggleFullscreen();
    return Ok();
}

void SdlVideo::SetIcon(const std::string& path)
{
    SDL_Surface* icon = IMG_Load(path.c_str());
    if (icon == nullptr)
    {
        EngineLog::Warning("The window has no icon: " + path + ": " + IMG_GetError());
        return;
    }
    SDL_SetWindowIcon(m_window, icon);
    SDL_FreeSurface(icon);
}

WindowRect SdlVideo::OpeningPlace(const VideoConfig& config)
{
    WindowRect place{static_cast<int>(SDL_WINDOWPOS_CENTERED), static_cast<int>(SDL_WINDOWPOS_CENTERED), config.width,
                     config.height};
    if (config.placement && config.placement->width > 0 && config.placement->height > 0)
    {
        std::vector<WindowRect> displays;
        for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i)
        {
            SDL_Rect bounds{};
            if (SDL_GetDisplayBounds(i, &bounds) == 0) displays.push_back({bounds.x, bounds.y, bounds.w, bounds.h});
        }
        place = KeepOnScreen(*config.placement, displays);
    }
    const int width = place.width;
    FitToDisplay(place.width, place.height);
    // A window shrunk to fit is centred again rather than left hanging off the edge; centred is worked out
    // here, so that a window that opens full screen knows where to come back to.
    SDL_Rect primary{};
    if ((place.width != width || place.x == static_cast<int>(SDL_WINDOWPOS_CENTERED)) &&
        SDL_GetDisplayBounds(0, &primary) == 0)
    {
        place.x = primary.x + (primary.w - place.width) / 2;
        place.y = primary.y + (primary.h - place.height) / 2;
    }
    return place;
}

void SdlVideo::Close()
{
    // Textures and glyph atlases belong to the renderer: they go first.
    m_fonts.clear();
    m_font.reset();
    m_textures.reset();
    if (m_renderer != nullptr) SDL_DestroyRenderer(m_renderer);
    if (m_window != nullptr) SDL_DestroyWindow(m_window);
    m_renderer = nullptr;
    m_window = nullptr;
    m_windowed.reset();
    if (TTF_WasInit() > 0) TTF_Quit();
    if (m_videoStarted)
    {
        IMG_Quit();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        m_videoStarted = false;
    }
}

SdlFont* SdlVideo::LoadFont(const std::string& path)
{
    if (m_renderer == nullptr) return nullptr;
    if (auto it = m_fonts.find(path); it != m_fonts.end()) return it->second.get();
    // A file that failed stays in the map as nullptr, so it is tried and logged once.
    Result<std::unique_ptr<SdlFont>> font = SdlFont::Open(m_renderer, path);
    if (!font) EngineLog::Warning(font.ErrorText());
    return (m_fonts[path] = std::move(font).ValueOr(nullptr)).get();
}

bool SdlVideo::RefreshSize()
{
    int w = 0, h = 0;
    if (m_renderer == nullptr || SDL_GetRendererOutputSize(m_renderer, &w, &h) != 0) return false;
    const Pillarbox box = Pillarbox::Fit(w, h, m_maxAspect);
    const bool changed = box.width != m_box.width || box.height != m_box.height;
    m_box = box;
    return changed;
}

Vector2 SdlVideo::WindowToScreen(float x, float y) const
{
    int ww = 0, wh = 0;
    SDL_GetWindowSize(m_window, &ww, &wh);
    const float sx = ww > 0 ? static_cast<float>(m_box.outputWidth) / static_cast<float>(ww) : 1.0f;
    const float sy = wh > 0 ? static_cast<float>(m_box.outputHeight) / static_cast<float>(wh) : 1.0f;
    return m_box.FromWindowPixel(x * sx, y * sy);
}

Vector2 SdlVideo::FractionToScreen(float x, float y) const
{
    return m_box.FromWindowPixel(x * static_cast<float>(m_box.outputWidth), y * static_cast<float>(m_box.outputHeight));
}

bool SdlVideo::isFullscreen() const
{
    return m_window != nullptr && (SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN) != 0;
}

void SdlVideo::NoteWindowedPlace()
{
    if (m_window == nullptr || isFullscreen()) return;
    WindowRect place;
    SDL_GetWindowPosition(m_window, &place.x, &place.y);
    SDL_GetWindowSize(m_window, &place.width, &place.height);
    // SDL reads where the drawing area sits but places the window by its frame: noting the frame keeps a
    // window that comes back (from full screen, at the next start) from creeping by its title bar.
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(m_window, &top, &left, &bottom, &right) == 0)
    {
        place.x -= left;
        place.y -= top;
    }
    if (place.width > 0 && place.height > 0) m_windowed = place;
}

WindowRect SdlVideo::windowedPlacement() const
{
    if (m_windowed) return *m_windowed;
    WindowRect place;
    if (m_window != nullptr) SDL_GetWindowSize(m_window, &place.width, &place.height);
    return place;
}

void SdlVideo::ToggleFullscreen()
{
    if (m_window == nullptr) return;
    const bool leaving = isFullscreen();
    if (!leaving)
    {
        NoteWindowedPlace();
        // Without a window manager (a bare X server) the window would keep its size while SDL takes it
        // for the display's and draws the frame too large: cover the display first. A window manager
        // does the same itself.
        SDL_Rect bounds{};
        const int display = SDL_GetWindowDisplayIndex(m_window);
        if (display >= 0 && SDL_GetDisplayBounds(display, &bounds) == 0)
        {
            SDL_SetWindowPosition(m_window, bounds.x, bounds.y);
            SDL_SetWindowSize(m_window, bounds.w, bounds.h);
        }
    }
    if (SDL_SetWindowFullscreen(m_window, leaving ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        EngineLog::Warning(std::string("cannot switch full screen: ") + SDL_GetError());
    // Back to where the window was: not every video driver restores it.
    if (leaving && m_windowed)
    {
        SDL_SetWindowSize(m_window, m_windowed->width, m_windowed->height);
        SDL_SetWindowPosition(m_window, m_windowed->x, m_windowed->y);
    }
    RefreshSize();
}

void SdlVideo::Draw(const DrawList& list)
{
    m_executor.Execute(m_renderer, list, m_box);
}

Result<void> SdlVideo::SaveScreenshot(const std::string& path)
{
    return sdl2::SaveScreenshot(m_renderer, path);
}

void SdlVideo::Present()
{
    SDL_RenderPresent(m_renderer);
}

std::string SdlVideo::rendererName() const
{
    SDL_RendererInfo info{};
    if (m_renderer == nullptr || SDL_GetRendererInfo(m_renderer, &info) != 0) return "none";
    return std::string(SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "?") + "/" + info.name;
}

} // namespace engine::sdl2
