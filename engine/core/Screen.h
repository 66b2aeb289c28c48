#pragma once

namespace engine
{

/// The size of the drawing area in pixels, as the backend last reported it.
class Screen
{
public:
    static int width() { return s_width; }
    static int height() { return s_height; }
    /// Whether the game fills the screen; a change takes effect at the start of the next frame.
    static bool fullScreen() { return s_fullScreen; }
    static void SetFullScreen(bool fullScreen) { s_fullScreen = fullScreen; }
    /// Called by the engine when the backend reports a size (at start and on every resize).
    static void SetSize(int width, int height)
    {
        s_width = width;
        s_height = height;
    }
    /// Pixels at the bottom and at the top of the drawing area that something over the game covers (a
    /// banner): cameras and canvases lay the game out between them. 0 until set; the engine clears them as
    /// it starts.
    static int bottomInset() { return s_bottomInset; }
    static int topInset() { return s_topInset; }
    static void SetInsets(int bottom, int top)
    {
        s_bottomInset = bottom;
        s_topInset = top;
    }

private:
    static inline int s_width = 0;
    static inline int s_height = 0;
    static inline bool s_fullScreen = false;
    static inline int s_bottomInset = 0;
    static inline int s_topInset = 0;
};

} // namespace engine
