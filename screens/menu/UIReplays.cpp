/*
 * Lists the kept runs in a scrolling column and starts the chosen one. Create builds the fixed
 * parts once; each opening calls Refresh, which reads the replays folder anew, writes the runs
 * into reusable rows and has Lay stack them under their headings. Rows are added to m_rows and
 * never removed; m_shown tells how many of the leading ones hold a run now, and clicks and
 * ShownRows look no further than that. A click is matched to its row by the button's pointer, and
 * the row's path then goes to ReplayWatch.
 */
#include "screens/menu/UIReplays.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "foundation/VoskHelper.h"
#include "replay/ReplayStore.h"
#include "screens/scene/ReplayWatch.h"
#include "screens/shared/MenuResourceLoader.h"
#include "screens/shared/PageNotice.h"
#include "screens/shared/UiFactory.h"
#include "songs/DifficultyProgress.h"

using engine::GameObject;
namespace ui = engine::ui;

namespace
{
constexpr float LIST_WIDTH = 880.0f;
constexpr float LIST_HEIGHT = 1240.0f; // with a foot below it for the notice
constexpr float ROW_WIDTH = 860.0f;
constexpr float ROW_HEIGHT = 180.0f;
constexpr float ROW_GAP = 16.0f;
constexpr float HEADING_HEIGHT = 90.0f;
constexpr float STAR_SIZE = 44.0f;

ui::Text* Heading(GameObject* parent, const std::string& name, const char* text)
{
    return UiFactory::Label(parent, name, text, 46, {ROW_WIDTH - 40.0f, HEADING_HEIGHT}, {}, Palette::INK, true,
                            ui::TextAnchor::MiddleLeft);
}

/// Places a widget of the list `height` high with its top `top` below the list's top.
void PlaceAt(ui::RectTransform& rect, float top, float height)
{
    // Anchoring to the top centre of the parent keeps a widget in place when Lay changes the
    // height of the content.
    rect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    // The position is that of the widget's middle, hence the half height: the first row, under a
    // heading of 90, has top 90 and height 180 and lands at -180.
    rect.SetAnchoredPosition({0.0f, -top - height / 2.0f});
}
} // namespace

UIReplays* UIReplays::Create(engine::GameObject* handler)
{
    GameObject* root = UiFactory::Canvas("UIReplays", handler);
    auto* page = root->AddComponent<UIReplays>();
    page->m_bg = UiFactory::Backdrop(root, "bg_forest");
    UiFactory::DarkPanel(root, *page, {0.1f, 0.14f, 0.28f, 0.45f});
    ui::Image* panel = UiFactory::Picture(root, "Panel", "panel", {960, 1600}, {0, -20});
    UiFactory::Picture(panel->gameObject(), "Header", "panel_header", {560, 150}, {0, 790});
    UiFactory::Label(panel->gameObject(), "HeaderText", "Replays", 64, {500, 100}, {0, 798},
                     UiFactory::InkOn("panel_header"), true);
    ui::Button* close =
        UiFactory::MakeButton(panel->gameObject(), "ButtonClose", "button_round_red", {130, 130}, {420, 770});
    UiFactory::Icon(close->gameObject(), "icon_close", {64, 64}, {0, 4});

    ui::RectTransform* viewport =
        UiFactory::Rect(panel->gameObject(), "ReplayList", {LIST_WIDTH, LIST_HEIGHT}, {0, 10});
    // Cuts off the rows that reach past the viewport, so a long list does not run over the header
    // or the foot.
    viewport->gameObject()->AddComponent<ui::RectMask2D>();
    // Clear, so that a drag anywhere on the list scrolls it.
    viewport->gameObject()->AddComponent<ui::Image>()->SetColor({1, 1, 1, 0});
    // The height starts at 0, as it depends on the number of rows; Lay sets it.
    page->m_content = UiFactory::Rect(viewport->gameObject(), "Content", {LIST_WIDTH, 0});
    page->m_content->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    // With the pivot on its top edge the content grows downwards, so a new height leaves the top
    // row where it was.
    page->m_content->SetPivot({0.5f, 1.0f});
    page->m_content->SetAnchoredPosition({0, 0});
    page->m_scrollRect = viewport->gameObject()->AddComponent<ui::ScrollRect>();
    page->m_scrollRect->SetContent(page->m_content);
    page->m_scrollRect->movementType = ui::ScrollRect::MovementType::Elastic;
    page->m_tmpBestHeading = Heading(page->m_content->gameObject(), "BestHeading", BEST_HEADING);
    page->m_tmpRecentHeading = Heading(page->m_content->gameObject(), "RecentHeading", RECENT_HEADING);

    // What the page says before the first run is kept.
    page->m_empty = UiFactory::Rect(panel->gameObject(), "Empty", {800, 600}, {0, 200})->gameObject();
    // The empty message hangs on the panel, not on the content, so it neither scrolls nor takes
    // part in Lay; Refresh switches it.
    ui::Image* icon = UiFactory::Picture(page->m_empty, "Icon", "icon_replay", {180, 180}, {0, 330});
    icon->SetColor(Palette::INK);
    icon->raycastTarget = false;
    UiFactory::Label(page->m_empty, "EmptyHeading", EMPTY_HEADING, 56, {800, 100}, {0, 160}, Palette::INK, true);
    ui::Text* text = UiFactory::Label(page->m_empty, "EmptyText", EMPTY_TEXT, 42, {780, 300}, {0, -60}, Palette::INK);
    text->wrap = true;
    // Why a replay cannot be watched, in the foot below the list.
    page->m_notice = PageNotice::Create(panel->gameObject(), {860, 130}, {0, -700});
    UiFactory::SlideIn(panel->gameObject(), {0.0f, -UiFactory::PANEL_SLIDE});
    return page;
}

// Opening reads the folder again, so runs recorded since the last visit appear, and puts the list
// back at its top. Closing needs only the season background and the base class.
void UIReplays::Enable(bool bEnable)
{
    MenuResourceLoader::ShowSeasonBackground(m_bg);
    ScreenPage::Enable(bEnable);
    if (!bEnable) return;
    Refresh();
    // Must follow Refresh, which sets the height that the scroll position is measured against.
    // Stopping first keeps the speed of an earlier drag from carrying the list away from the top;
    // 1 is the top, 0 the bottom.
    m_scrollRect->StopMovement();
    m_scrollRect->SetVerticalNormalizedPosition(1.0f);
}

// Returns the row at `index`, making it when the list has never been that long. It appends a
// single row, so new indices have to be asked for in order, as Refresh does. The reference holds
// until the next row is made, since push_back may move the whole vector.
UIReplays::Row& UIReplays::RowAt(std::size_t index)
{
    if (index < m_rows.size()) return m_rows[index];
    Row row;
    ui::Image* bar = UiFactory::Picture(m_content->gameObject(), "Replay" + std::to_string(index), "song_row",
                                        {ROW_WIDTH, ROW_HEIGHT});
    bar->SetSprite(MenuResourceLoader::Get().m_sprSongBarAvailable);
    row.root = bar->gameObject();
    row.title = UiFactory::Label(row.root, "Title", "", 44, {520, 64}, {-110, 44}, Palette::INK, true,
                                 ui::TextAnchor::MiddleLeft);
    row.details = UiFactory::Label(row.root, "Details", "", 32, {520, 50}, {-110, -4}, Palette::INK, false,
                                   ui::TextAnchor::MiddleLeft);
    for (int i = 0; i < 3; ++i)
    {
        // The stars stand at x -346, -296 and -246. The last ends at -224, clear of the score's
        // box, which starts at -192.
        ui::Image* star = UiFactory::Picture(row.root, "Star" + std::to_string(i), "star_empty", {STAR_SIZE, STAR_SIZE},
                                             {-346.0f + 50.0f * static_cast<float>(i), -52});
        star->raycastTarget = false;
        row.stars.push_back(star);
    }
    row.score = UiFactory::Label(row.root, "Score", "", 40, {300, 56}, {-42, -52}, Palette::HEART_DARK, true,
                                 ui::TextAnchor::MiddleLeft);
    // Every row's button has the same name, so OnButtonClicked tells the rows apart by this
    // pointer.
    row.watch = UiFactory::MakeButton(row.root, "ButtonWatch", "button_green", {210, 100}, {300, 0}, "Watch", 46);
    m_rows.push_back(std::move(row));
    return m_rows.back();
}

void UIReplays::Refresh()
{
    // `shown` points into this vector, so it has to stay alive and unchanged until the rows are
    // filled.
    const std::vector<ReplayStore::Entry> runs = ReplayStore::List(ReplayStore::DataFolderReplays());
    std::vector<const ReplayStore::Entry*> shown = ReplayStore::BestOfEachSong(runs);
    const std::size_t best = shown.size();
    // A run can be among the best and the recent ones and then gets two rows. Five runs of two
    // songs on one difficulty give 2 + 5 = 7 rows, as long as RECENT_KEPT is at least 5.
    for (std::size_t i = 0; i < runs.size() && i < ReplayStore::RECENT_KEPT; ++i) shown.push_back(&runs[i]);
    const std::size_t before = m_rows.size();
    const auto& pictures = MenuResourceLoader::Get();
    for (std::size_t i = 0; i < shown.size(); ++i)
    {
        const Replay& run = shown[i]->replay;
        Row& row = RowAt(i);
        row.path = shown[i]->path;
        // A run stored without a song name is still told apart by its number.
        row.title->SetText(run.songName.empty() ? "Song " + std::to_string(run.songId) : run.songName);
        row.details->SetText(DifficultyProgress::NameCountedFromEasy(run.difficulty) + "  \u00b7  " +
                             ReplayStore::RecordedText(run));
        std::string score;
        VoskHelper::FormatScoreString(score, run.score);
        row.score->SetText(std::move(score));
        // Both sprites are set because the row may have shown another run before. With 2 stars,
        // indices 0 and 1 are lit and 2 is not.
        for (std::size_t s = 0; s < row.stars.size(); ++s)
            row.stars[s]->SetSprite(static_cast<int>(s) < run.stars ? pictures.m_sprStarActive
                                                                    : pictures.m_sprStarDeactive);
        // A shorter list may have hidden this row earlier.
        row.root->SetActive(true);
    }
    // Rows left over from a longer list are hidden and kept for later use.
    for (std::size_t i = shown.size(); i < m_rows.size(); ++i) m_rows[i].root->SetActive(false);
    m_shown = shown.size();
    m_empty->SetActive(shown.empty());
    // A message about a failed replay belongs to the list as it was before.
    m_notice->Hide();
    // Lay indexes m_rows directly, so the loop above must have made all the rows first.
    Lay(best, shown.size() - best);
    // Rows made now take clicks, touch margins and the focus as the page's first buttons do.
    if (m_rows.size() != before) WireButtons();
}

// Takes the rows in the order Refresh filled them: `index` runs on from the best section into the
// recent one, and `top` carries the height used so far.
void UIReplays::Lay(std::size_t best, std::size_t recent)
{
    float top = 0.0f;
    std::size_t index = 0;
    const auto section = [&](ui::Text* heading, std::size_t count) {
        // A section without rows loses its heading and takes no room.
        heading->gameObject()->SetActive(count > 0);
        if (count == 0) return;
        PlaceAt(heading->rectTransform(), top, HEADING_HEIGHT);
        top += HEADING_HEIGHT;
        for (std::size_t i = 0; i < count; ++i, ++index)
        {
            PlaceAt(*m_rows[index].root->GetComponent<ui::RectTransform>(), top, ROW_HEIGHT);
            top += ROW_HEIGHT + ROW_GAP;
        }
    };
    section(m_tmpBestHeading, best);
    section(m_tmpRecentHeading, recent);
    // With 2 best and 5 recent runs, the first section ends at 90 + 2 * 196 = 482 and the second
    // at 482 + 90 + 5 * 196 = 1552, more than the viewport's 1240, so the list scrolls. Without
    // runs the height is 0.
    m_content->SetSizeDelta({LIST_WIDTH, top});
}

// The pointers lead into m_rows, so they are good only until a later Refresh makes more rows.
std::vector<const UIReplays::Row*> UIReplays::ShownRows() const
{
    std::vector<const Row*> rows;
    for (std::size_t i = 0; i < m_shown; ++i) rows.push_back(&m_rows[i]);
    return rows;
}

void UIReplays::OnButtonClicked(ui::Button* button)
{
    const std::string& name = button->gameObject()->name();
    if (name == "ButtonClose")
    {
        Enable(false);
        return;
    }
    if (name != "ButtonWatch") return;
    // Stops at m_shown, as the rows after it are hidden and still carry the path of an older run.
    for (std::size_t i = 0; i < m_shown; ++i)
        if (m_rows[i].watch == button)
        {
            // The watcher takes the window over; a replay it cannot play leaves the page open, saying why.
            if (auto watched = ReplayWatch::Watch(m_rows[i].path); !watched)
                m_notice->Show(watched.ErrorText());
            else
                Enable(false);
            return;
        }
}
