#pragma once

#include <string>
#include <vector>

namespace engine
{
class GameObject;
}
namespace engine::ui
{
class Image;
class Text;
} // namespace engine::ui

/// What the console draws: a dark panel over the top of the screen with its answers and the line being
/// typed, and the frame time in a corner. One canvas unit is one pixel, and the letters grow with the
/// window, so they stay legible at every size. Above every page, below the advertisements.
class ConsoleView
{
public:
    /// Above the pages (the highest is the save notice at 150), below the ad banner (890) and page (900).
    static constexpr int SORTING_ORDER = 800;

    /// Builds the canvas under `parent`.
    explicit ConsoleView(engine::GameObject& parent);

    /// Lays the panel out for the screen and shows the lines; `open` shows the panel at all.
    void Show(bool open, const std::vector<std::string>& lines, const std::string& typed);
    /// The frame time in the top-right corner; an empty text hides it.
    void ShowFrameTime(const std::string& text);

    /// Letter size in pixels for a screen `height` pixels high.
    static int LetterSize(int height);
    /// How many answer lines fit the panel at that letter size.
    static int LinesShown(int height);

private:
    engine::ui::Image* m_panel = nullptr;
    engine::ui::Text* m_answers = nullptr;
    engine::ui::Text* m_prompt = nullptr;
    engine::ui::Text* m_frameTime = nullptr;
};
