#pragma once

#include "engine/core/Component.h"
#include "songs/DifficultyProgress.h"

#include <string>

namespace engine::ui
{
class Button;
class Text;
} // namespace engine::ui
class SongInfoUIElement;

/// The difficulty choice on a song row: a button that names the difficulty the song is played at and goes
/// round SuperEasy to SuperHard on each press, remembered per song (`DifficultyProgress`). While a
/// difficulty other than Easy is chosen, the row's best score and stars are those of that difficulty.
class RowDifficulty : public engine::Component
{
public:
    /// Adds the choice to `row`, its button inside the row's unlocked part beside the best score.
    static RowDifficulty* Attach(SongInfoUIElement& row);

    /// Shows the chosen difficulty on the button and, for a difficulty other than Easy, its best score
    /// and stars on the row; the row has just shown Easy's.
    void ShowOn(SongInfoUIElement& row) const;
    /// The next difficulty in the round becomes the song's, and the row shows it.
    void ChooseNext();
    DifficultyProgress::Difficulty Chosen() const;

    engine::ui::Button* m_btnDifficulty = nullptr;
    engine::ui::Text* m_tmpDifficulty = nullptr;

protected:
    void Start() override;

private:
    /// The song's key in the difficulty progress; empty while the catalogue does not know the row's song.
    std::string SongKey() const;

    SongInfoUIElement* m_row = nullptr;
};
