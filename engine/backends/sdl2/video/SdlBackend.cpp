/*
 * Turns SDL's event queue into calls on the engine's IPlatformEvents, and passes window and
 * texture work on to the SdlVideo member. Create opens the window first and publishes this object
 * as the global render resources last; Destroy goes the other way. PumpEvents empties the queue,
 * and OnEvent offers each event to the pads before it sorts it into window, key, text and pointer
 * handling. Mouse and touch share one pointer: m_mouseDown and m_fingerDown record which of them
 * holds it, and the other is ignored until it lets go.
 */
#include "engine/backends/sdl2/video/SdlBackend.h"

#include "engine/backends/sdl2/video/Screenshot.h"
#include "engine/backends/sdl2/video/SdlKeyMap.h"
#include "engine/core/Application.h"
#include "engine/core/IPlatformEvents.h"
#include "engine/core/Screen.h"

namespace engine::sdl2
{

namespace
{
// The longest wait for one event: with nothing to handle, a hidden window pumps at most about 20
// times a second (1000 / 50).
constexpr int HIDDEN_WAIT_MS = 50;
} // namespace

SdlBackend::SdlBackend(SdlBackendOptions options) : m_options(std::move(options)) {}

Result<void> SdlBackend::Create(const BackendConfig& config)
{
    // Touches come as touch events only; SDL would otherwise send each one again as a mouse click.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The other direction is off as well, or a mouse click would arrive a second time as a finger.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    const VideoConfig video{.title = config.title,
                            .width = config.width,
                            .height = config.height,
                            .fullscreen = config.fullscreen,
                            .vsync = Application::vSyncCount() > 0,
                            .iconPath = config.iconPath,
                            .placement = config.placement,
                            .maxAspect = config.maxAspect};
    // A window that cannot be opened ends Create here, before the pads and haptics start and
    // before this object is published. Missing pads or rumble devices do not make Create fail.
    SPINDLE_TRY(m_video.Open(video));
    m_pads.Open();
    m_haptics.Open();
    // Comes last, so that whoever fetches the resources finds the window already open.
    RenderResources::Set(this);
    return Ok();
}

void SdlBackend::Destroy()
{
    // Clears the global pointer only if it is still this object, so that another backend
    // registered since then keeps its place. The destructor calls Destroy too, so this can run a
    // second time after an explicit call.
    if (RenderResources::Get() == this) RenderResources::Set(nullptr);
    m_haptics.Close();
    m_pads.Close();
    m_video.Close();
}

void SdlBackend::SetFullscreen(bool fullscreen)
{
    // The window only offers a toggle, so asking for the mode it is already in must not reach it.
    if (fullscreen != m_video.isFullscreen()) m_video.ToggleFullscreen();
}

const Texture* SdlBackend::LoadTexture(const std::string& path)
{
    // Textures need the window's renderer; without an open window the caller gets null, here and
    // in CreateTexture.
    return m_video.isOpen() ? m_video.textures().Load(path) : nullptr;
}

const Texture* SdlBackend::CreateTexture(int width, int height, const std::uint8_t* rgba)
{
    return m_video.isOpen() ? m_video.textures().CreateFromPixels(width, height, rgba) : nullptr;
}

Result<TextureRef> SdlBackend::LoadTextureFromBytes(const std::string& name, std::span<const std::uint8_t> bytes)
{
    if (!m_video.isOpen()) return Fail(name + ": no window to make textures for");
    return m_video.textures().LoadFromBytes(name, bytes);
}

Result<std::vector<std::uint8_t>> SdlBackend::EncodePng(const Texture* texture)
{
    if (!m_video.isOpen()) return Fail("no window");
    return m_video.textures().EncodePng(texture);
}

void SdlBackend::PumpEvents(IPlatformEvents& events)
{
    SDL_Event event;
    // A hidden window is not redrawn in step with any display: wait a little for events instead of
    // spinning a core through empty frames.
    const Uint32 hidden = SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN;
    // The wait takes at most one event, which is handled at once, and the loop below drains the
    // rest. If it times out, it returns 0 and the frame goes on.
    if (m_video.window() != nullptr && (SDL_GetWindowFlags(m_video.window()) & hidden) != 0 &&
        SDL_WaitEventTimeout(&event, HIDDEN_WAIT_MS))
        OnEvent(event, events);
    while (SDL_PollEvent(&event)) OnEvent(event, events);
}

Vector2 SdlBackend::TouchToScreen(float x, float y) const
{
    return m_video.FractionToScreen(x, y);
}

void SdlBackend::OnEvent(const SDL_Event& event, IPlatformEvents& events)
{
    // The pads come first, and an event they report as handled goes no further.
    if (m_pads.OnEvent(event, events)) return;
    switch (event.type)
    {
    case SDL_QUIT: events.OnQuitRequested(); break;
    case SDL_DROPFILE:
        if (event.drop.file != nullptr)
        {
            events.OnFileDropped(event.drop.file);
            // SDL leaves the path's memory to whoever receives the event. It is gone after this
            // line, so a receiver of OnFileDropped must not hold on to the pointer.
            SDL_free(event.drop.file);
        }
        break;
    case SDL_WINDOWEVENT: OnWindowEvent(event.window, events); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: OnKey(event.key, events); break;
    case SDL_TEXTINPUT: events.OnTextInput(event.text.text); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Only the left button acts as the pointer, and not while a finger holds it, so the game
        // does not see two presses at once.
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || m_fingerDown) break;
        m_mouseDown = event.type == SDL_MOUSEBUTTONDOWN;
        {
            const Vector2 p =
                m_video.WindowToScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
            m_mouseDown ? events.OnPointerDown(p) : events.OnPointerUp(p);
        }
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID || m_fingerDown) break;
        events.OnPointerMove(
            m_video.WindowToScreen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
        break;
    case SDL_MOUSEWHEEL:
        if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
        // A wheel set to scroll the other way is reported as flipped; its y is negated, so a
        // preciseY of -1 goes out as 1.
        events.OnScroll({event.wheel.preciseX, event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.preciseY
                                                                                               : event.wheel.preciseY});
        break;
    // The first finger on the screen is the primary pointer until it lifts; other fingers are ignored.
    case SDL_FINGERDOWN:
        // A finger that lands while the pointer is held is left out until it lifts. If finger 7 is
        // primary and finger 8 lands, the id tests below drop 8's moves and its lift, and 8 does
        // not take over when 7 goes.
        if (m_fingerDown || m_mouseDown) break;
        m_fingerDown = true;
        m_primaryFinger = event.tfinger.fingerId;
        events.OnPointerDown(TouchToScreen(event.tfinger.x, event.tfinger.y));
        break;
    case SDL_FINGERMOTION:
        // m_primaryFinger keeps its old value after a lift, so it counts only while m_fingerDown
        // is set.
        if (m_fingerDown && event.tfinger.fingerId == m_primaryFinger)
            events.OnPointerMove(TouchToScreen(event.tfinger.x, event.tfinger.y));
        break;
    case SDL_FINGERUP:
        if (!m_fingerDown || event.tfinger.fingerId != m_primaryFinger) break;
        m_fingerDown = false;
        events.OnPointerUp(TouchToScreen(event.tfinger.x, event.tfinger.y));
        break;
    case SDL_APP_WILLENTERBACKGROUND: events.OnPauseChanged(true); break;
    case SDL_APP_DIDENTERFOREGROUND: events.OnPauseChanged(false); break;
    default: break;
    }
}

void SdlBackend::OnWindowEvent(const SDL_WindowEvent& event, IPlatformEvents& events)
{
    switch (event.event)
    {
    case SDL_WINDOWEVENT_FOCUS_GAINED: events.OnFocusChanged(true); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: events.OnFocusChanged(false); break;
    case SDL_WINDOWEVENT_MINIMIZED: events.OnPauseChanged(true); break;
    case SDL_WINDOWEVENT_RESTORED: events.OnPauseChanged(false); break;
    case SDL_WINDOWEVENT_MOVED: m_video.NoteWindowedPlace(); break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        m_video.NoteWindowedPlace();
        // SDL can send size events that leave the pixel size as it was; the game hears of a resize
        // only when RefreshSize reports a change.
        if (m_video.RefreshSize()) events.OnResized(m_video.pixelWidth(), m_video.pixelHeight());
        break;
    default: break;
    }
}

void SdlBackend::OnKey(const SDL_KeyboardEvent& event, IPlatformEvents& events)
{
    // The key left of 1 is found by its place, as its character differs from layout to layout.
    const KeyCode key = event.keysym.scancode == SDL_SCANCODE_GRAVE ? KeyCode::BackQuote : ToKeyCode(event.keysym.sym);
    if (event.type == SDL_KEYDOWN && event.repeat == 0)
    {
        if (key == KeyCode::F11)
        {
            // F11 and F12 act here on the first press only, as a held key would otherwise toggle
            // or save again with each repeat.
            m_video.ToggleFullscreen();
            // The game's own request follows the window, or the engine would switch it straight back.
            Screen::SetFullScreen(m_video.isFullscreen());
            // The new size is reported within the key event itself, without waiting for a window
            // event.
            events.OnResized(m_video.pixelWidth(), m_video.pixelHeight());
        }
        // The file name, and with it the time it carries, is fixed at the key press.
        if (key == KeyCode::F12) m_renderer.RequestScreenshot(ScreenshotFileName(m_options.screenshotFolder));
    }
    // Repeats of a held key stop here, so the game sees one down and one up. F11 and F12 are still
    // passed on to it after their work above.
    if (key == KeyCode::None || event.repeat != 0) return;
    event.type == SDL_KEYDOWN ? events.OnKeyDown(key) : events.OnKeyUp(key);
}

} // namespace engine::sdl2
