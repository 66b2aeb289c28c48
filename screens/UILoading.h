#pragma once

#include "screens/ScreenPage.h"

#include <string>

namespace engine::ui
{
class Image;
class Text;
class Button;
} // namespace engine::ui

/// The loading page: the season's background, a spinner, a progress bar that follows the current
/// song's download (and creeps on while the chart is read), and, once a song cannot be loaded, the
/// reason with a button back to the menu.
class UILoading : public ScreenPage
{
public:
    UILoading() : ScreenPage("loading") {}

    /// Builds the page on its own canvas, hidden.
    static UILoading* Create(engine::GameObject* handler);

    void Enable(bool bEnable) override;
    /// Shows `message` with the way home; an empty message hides both.
    void ShowFailure(const std::string& message);
    /// The bar's share, 0 to 1.
    float Progress() const { return m_progress; }

    engine::ui::Image* m_bg = nullptr;
    engine::ui::Image* m_fill = nullptr;
    engine::ui::Image* m_spinner = nullptr;
    engine::ui::Text* m_tmpStatus = nullptr;
    engine::ui::Button* m_btnHome = nullptr;

protected:
    void Update() override;
    void OnButtonClicked(engine::ui::Button* button) override;

private:
    float m_progress = 0.0f;
    bool m_failed = false;
};
