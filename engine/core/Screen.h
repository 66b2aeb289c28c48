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

private:
    static inline int s_width = 0;
    static inline int s_height = 0;
    static inline bool s_fullScreen = false;
};

} // namespace engine
