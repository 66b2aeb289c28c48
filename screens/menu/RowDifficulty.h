#pragma once

#include "engine/core/Component.h"
#include "songs/DifficultyProgress.h"

#include <functional>
#include <string>
#include <vector>

namespace engine
{
class GameObject;
namespace ui
{
class Button;
class Image;
class Text;
} // namespace ui
} // namespace engine
class MyMusicRow;
class SongInfoUIElement;

/// The difficulty choice on a song row: a button that names the difficulty the song is played at and goes
/// round SuperEasy to SuperHard on each press, remembered per song (`DifficultyProgress`). While a
/// difficulty other than Easy is chosen, the row's best score and stars are those of that difficulty. A
/// catalogue row and an imported song's row carry the same choice, each with its own song key.
class RowDifficulty : public engine::Component
{
public:
    /// Adds the choice to `row`, its button inside the row's unlocked part beside the best score.
    static RowDifficulty* Attach(SongInfoUIElement& row);
    /// Adds the choice to an imported song's row, left of its remove button; the song is keyed by its
    /// audio's content.
    static RowDifficulty* Attach(MyMusicRow& row);

    /// Shows the chosen difficulty on the button and, for a difficulty other than Easy, its best score
    /// and stars on the row; the row has just shown Easy's.
    void Show() const;
    /// Puts a best score and its stars on a row's text and star pictures.
    static void ShowBest(engine::ui::Text* best, const std::vector<engine::ui::Image*>& stars, int bestScore,
                         int starRate);
    /// The next difficulty in the round becomes the song's, and the row shows it.
    void ChooseNext();
    DifficultyProgress::Difficulty Chosen() const;

    engine::ui::Button* m_btnDifficulty = nullptr;
    engine::ui::Text* m_tmpDifficulty = nullptr;

protected:
    void Start() override;

private:
    static RowDifficulty* Make(engine::GameObject* host, engine::GameObject* parent, float width, float height, float x,
                               float y);

    /// The song's key in the difficulty progress; empty while the row's song is not known.
    std::function<std::string()> m_songKey;
    /// Shows the row again (Easy's results, then this choice).
    std::function<void()> m_refresh;
    std::function<int()> m_songId;
    engine::ui::Text* m_best = nullptr;
    std::vector<engine::ui::Image*> m_stars;
};
