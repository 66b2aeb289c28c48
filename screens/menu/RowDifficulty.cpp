/*
 * Puts a difficulty button on a song row and keeps the row's figures in step with the choice. Both
 * kinds of row share one component: each Attach supplies functions for the song's key, its id and
 * the row's redraw, along with the label and stars to write to. A press stores the next difficulty
 * and then asks the row to redraw. Show has to run after the row has written its own figures,
 * because it replaces them only for difficulties other than Easy.
 */
#include "screens/menu/RowDifficulty.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/PlatformLog.h"
#include "game/RunTrace.h"
#include "screens/menu/MenuManager.h"
#include "screens/menu/MyMusicRow.h"
#include "screens/menu/SongInfoUIElement.h"
#include "screens/shared/MenuResourceLoader.h"
#include "screens/shared/ScreenTrace.h"
#include "screens/shared/UiFactory.h"
#include "songs/DifficultyProgress.h"
#include "songs/SongDataFactory.h"

using Nuvari::Data::Difficulty;

namespace
{
constexpr const char* FACE = "button_blue";
} // namespace

// The component goes on `host` while the button hangs under `parent`, so a catalogue row can keep
// the button inside its unlock group with the component on the row's own object.
RowDifficulty* RowDifficulty::Make(engine::GameObject* host, engine::GameObject* parent, float width, float height,
                                   float x, float y)
{
    auto* choice = host->AddComponent<RowDifficulty>();
    choice->m_btnDifficulty = UiFactory::MakeButton(parent, "ButtonDifficulty", FACE, {width, height}, {x, y});
    choice->m_tmpDifficulty = UiFactory::Label(choice->m_btnDifficulty->gameObject(), "Difficulty", "Easy", 32,
                                               {width - 10, height - 8}, {0, 2}, UiFactory::InkOn(FACE), true);
    return choice;
}

RowDifficulty* RowDifficulty::Attach(SongInfoUIElement& row)
{
    // Right of the best score, left of the play button: the choice is there only for a playable song.
    RowDifficulty* choice = Make(row.gameObject(), row.m_groupUnlock, 210, 72, 170, 0);
    // Asked anew at each call, so the key follows the song the row holds at that moment; a row
    // without a song gives an empty key, which Chosen reads as Easy and ChooseNext ignores.
    choice->m_songKey = [&row] {
        const SongData* song = row.GetSongData();
        return song ? song->m_name : std::string();
    };
    choice->m_refresh = [&row] { row.LoadDataShowUI(); };
    choice->m_songId = [&row] { return row.m_id; };
    choice->m_best = row.m_tmpBestScore;
    choice->m_stars = row.m_listImgStar;
    return choice;
}

RowDifficulty* RowDifficulty::Attach(MyMusicRow& row)
{
    RowDifficulty* choice = Make(row.gameObject(), row.gameObject(), 170, 56, 160, -62);
    // Key and id are copied here, so the row's song must be set before Attach; later changes to it
    // would not reach the button.
    choice->m_songKey = [key = row.Song().DifficultyKey()] { return key; };
    choice->m_refresh = [&row] { row.ShowProgress(); };
    choice->m_songId = [id = row.Song().id] { return id; };
    choice->m_best = row.m_tmpBestScore;
    choice->m_stars = row.m_listImgStar;
    return choice;
}

void RowDifficulty::Start()
{
    m_btnDifficulty->onClick.AddListener([this] {
        if (RunTrace::IsOn())
            RunTrace::Write(ScreenTrace::Line("click")
                                .AddText("page", "menu")
                                .AddText("button", "ButtonDifficulty")
                                .Add("song", m_songId ? m_songId() : 0));
        if (MenuManager* manager = MenuManager::Instance()) manager->PlayClick();
        ChooseNext();
    });
}

Difficulty RowDifficulty::Chosen() const
{
    const std::string key = m_songKey ? m_songKey() : std::string();
    return key.empty() ? Difficulty::Easy : DifficultyProgress::Chosen(key);
}

void RowDifficulty::ChooseNext()
{
    const std::string key = m_songKey ? m_songKey() : std::string();
    if (key.empty()) return;
    // The store logs a choice that did not reach the disk; the row then goes on showing the one it has.
    const Difficulty before = Chosen();
    if (!DifficultyProgress::Choose(key, DifficultyProgress::Next(before)))
        PlatformLog::Warning("Song " + key + " stays at " + std::string(Nuvari::Data::ToString(before)));
    // Runs after a failed save too; for an imported song it leads through MyMusicRow::ShowProgress
    // back to Show.
    if (m_refresh) m_refresh();
}

void RowDifficulty::Show() const
{
    const Difficulty chosen = Chosen();
    m_tmpDifficulty->SetText(std::string(Nuvari::Data::ToString(chosen)));
    // Easy's best score and stars are the progress document's, which the row has shown already.
    if (chosen == Difficulty::Easy) return;
    // m_songKey needs no check here: without it, or with an empty key, Chosen gives Easy and the
    // method has already returned.
    const DifficultyResult result = DifficultyProgress::ResultOf(m_songKey(), chosen);
    ShowBest(m_best, m_stars, result.m_bestScore, result.m_starRate);
}

void RowDifficulty::ShowBest(engine::ui::Text* best, const std::vector<engine::ui::Image*>& stars, int bestScore,
                             int starRate)
{
    best->SetText(std::to_string(bestScore));
    const auto& pictures = MenuResourceLoader::Get();
    // A rate of 0 darkens the whole list, and a rate above its size lights it all without reading
    // past the end.
    for (std::size_t i = 0; i < stars.size(); ++i)
        stars[i]->SetSprite(static_cast<int>(i) < starRate ? pictures.m_sprStarActive : pictures.m_sprStarDeactive);
}
