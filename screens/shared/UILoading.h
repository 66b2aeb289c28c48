#pragma once

#include "screens/shared/ScreenPage.h"

#include <string>

namespace engine::ui
{
class Image;
class Text;
class Button;
} // namespace engine::ui

/// The loading page: the season's background, a spinner, a progress bar that follows the current
/// song's download (and creeps on while the chart is read), and, once a song cannot be loaded, the
/// reason with a button back to the menu. Each text is true: "Downloading..." while bytes arrive, "Download
/// failed, trying again..." only while a new try runs (the page asks for one after a failed download), and
/// the failure only when the download failed for good or nothing downloads and the files are broken.
class UILoading : public ScreenPage
{
public:
    UILoading() : ScreenPage("loading") {}

    /// Builds the page on its own canvas, hidden.
    static UILoading* Create(engine::GameObject* handler);

    void Enable(bool bEnable) override;
    /// New tries the page asks for after the current song's download failed, before it gives up.
    static constexpr int PAGE_RETRIES = 2;
    static constexpr const char* RETRYING_TEXT = "Download failed, trying again...";

    /// Shows `message` with the way home once no download of the song is under way or due; an empty
    /// message hides both.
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
    void SetFailed(const std::string& message);
    /// The status while the current song's download goes on or is tried again; empty when none runs or is
    /// due (then a failure may show).
    std::string DownloadStatus(float& target);

    float m_progress = 0.0f;
    bool m_failed = false;
    /// The failure the play scene reported, held back while a download may still bring the files.
    std::string m_pendingFailure;
    int m_retriesAsked = 0;
};
