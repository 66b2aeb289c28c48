#pragma once

#include "screens/shared/ScreenPage.h"

#include <string>
#include <vector>

namespace engine::ui
{
class Image;
class RectTransform;
class ScrollRect;
class Text;
} // namespace engine::ui
class PageNotice;

/// The replays page: the runs the game keeps in the data folder's replays/, the best of each song and
/// difficulty first, then the recent ones, newest first; each row with the song's title, the difficulty,
/// the score, the stars, the date and a Watch button, which hands the file to `ReplayWatch::Watch` (or
/// says why it cannot be watched). The list scrolls when it is long; with no replay kept it says how replays come
/// about. Opened from the menu's replays button; Back (Escape) and its close button close it.
class UIReplays : public ScreenPage
{
public:
    static constexpr const char* EMPTY_HEADING = "No replays yet";
    static constexpr const char* EMPTY_TEXT =
        "Every run is recorded, of the game's songs and of the songs you imported. Your best run of each song and "
        "difficulty and your last 20 runs are kept here to watch again.";
    static constexpr const char* BEST_HEADING = "Best runs";
    static constexpr const char* RECENT_HEADING = "Recent runs";

    UIReplays() : ScreenPage("replays") {}
    static UIReplays* Create(engine::GameObject* handler);

    /// One run on the list.
    struct Row
    {
        engine::GameObject* root = nullptr;
        engine::ui::Text* title = nullptr;
        engine::ui::Text* details = nullptr; ///< the difficulty and the date
        engine::ui::Text* score = nullptr;
        std::vector<engine::ui::Image*> stars;
        engine::ui::Button* watch = nullptr;
        std::string path; ///< the replay file
    };

    /// Reads the replays folder again and shows what it keeps.
    void Refresh();
    /// The rows shown now, top to bottom (best runs, then recent runs).
    std::vector<const Row*> ShownRows() const;

    engine::ui::Image* m_bg = nullptr;
    engine::ui::ScrollRect* m_scrollRect = nullptr;
    engine::GameObject* m_empty = nullptr;
    engine::ui::Text* m_tmpBestHeading = nullptr;
    engine::ui::Text* m_tmpRecentHeading = nullptr;
    PageNotice* m_notice = nullptr; ///< why the replay of a row cannot be watched

    void Enable(bool bEnable) override;

protected:
    void OnButtonClicked(engine::ui::Button* button) override;

private:
    Row& RowAt(std::size_t index);
    /// Puts the headings and the first `best` + `recent` rows under each other and sizes the list to them.
    void Lay(std::size_t best, std::size_t recent);

    engine::ui::RectTransform* m_content = nullptr;
    std::vector<Row> m_rows;
    std::size_t m_shown = 0;
};
