#include "screens/menu/RowDifficulty.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/PlatformLog.h"
#include "game/RunTrace.h"
#include "screens/menu/MenuManager.h"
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

RowDifficulty* RowDifficulty::Attach(SongInfoUIElement& row)
{
    auto* choice = row.gameObject()->AddComponent<RowDifficulty>();
    choice->m_row = &row;
    // Right of the best score, left of the play button: the choice is there only for a playable song.
    choice->m_btnDifficulty = UiFactory::MakeButton(row.m_groupUnlock, "ButtonDifficulty", FACE, {210, 72}, {170, 0});
    choice->m_tmpDifficulty = UiFactory::Label(choice->m_btnDifficulty->gameObject(), "Difficulty", "Easy", 32,
                                               {200, 64}, {0, 2}, UiFactory::InkOn(FACE), true);
    return choice;
}

void RowDifficulty::Start()
{
    m_btnDifficulty->onClick.AddListener([this] {
        if (RunTrace::IsOn())
            RunTrace::Write(ScreenTrace::Line("click")
                                .AddText("page", "menu")
                                .AddText("button", "ButtonDifficulty")
                                .Add("song", m_row ? m_row->m_id : 0));
        if (MenuManager* manager = MenuManager::Instance()) manager->PlayClick();
        ChooseNext();
    });
}

std::string RowDifficulty::SongKey() const
{
    const SongData* song = m_row ? m_row->GetSongData() : nullptr;
    return song ? song->m_name : std::string();
}

Difficulty RowDifficulty::Chosen() const
{
    const std::string key = SongKey();
    return key.empty() ? Difficulty::Easy : DifficultyProgress::Chosen(key);
}

void RowDifficulty::ChooseNext()
{
    const std::string key = SongKey();
    if (key.empty() || !m_row) return;
    // The store logs a choice that did not reach the disk; the row then goes on showing the one it has.
    const Difficulty before = Chosen();
    if (!DifficultyProgress::Choose(key, DifficultyProgress::Next(before)))
        PlatformLog::Warning("Song " + key + " stays at " + std::string(Nuvari::Data::ToString(before)));
    m_row->LoadDataShowUI();
}

void RowDifficulty::ShowOn(SongInfoUIElement& row) const
{
    const Difficulty chosen = Chosen();
    m_tmpDifficulty->SetText(std::string(Nuvari::Data::ToString(chosen)));
    // Easy's best score and stars are the progress document's, which the row has shown already.
    if (chosen == Difficulty::Easy) return;
    const DifficultyResult result = DifficultyProgress::ResultOf(SongKey(), chosen);
    row.m_tmpBestScore->SetText(std::to_string(result.m_bestScore));
    const auto& pictures = MenuResourceLoader::Get();
    for (std::size_t i = 0; i < row.m_listImgStar.size(); ++i)
        row.m_listImgStar[i]->SetSprite(static_cast<int>(i) < result.m_starRate ? pictures.m_sprStarActive
                                                                                : pictures.m_sprStarDeactive);
}
