#pragma once

#include "engine/core/Coroutine.h"
#include "screens/shared/ScreenPage.h"

#include <vector>

namespace engine::ui
{
class Image;
class Text;
} // namespace engine::ui
class SongInfoUIElement;

/// The result page of a run: score, the song's best, the stars landing one after the other, the next
/// locked song to unlock, and the ways home and to a replay.
class UIGameComplete : public ScreenPage
{
public:
    static constexpr float STAR_TIME = 0.25f;
    static constexpr float STAR_START_SCALE = 7.0f;
    static constexpr const char* COMPLETE_HEADING = "Song Complete!";
    static constexpr const char* OUT_OF_LIVES_HEADING = "Out of Lives";

    UIGameComplete() : ScreenPage("result") { m_closeOnBack = false; }
    static UIGameComplete* Create(engine::GameObject* handler);

    engine::ui::Text* m_tmpScore = nullptr;
    engine::ui::Text* m_tmpNameSong = nullptr;
    engine::ui::Text* m_tmpBestScore = nullptr;
    engine::ui::Text* m_tmpHeading = nullptr; ///< what ended the run: the song's end or the last life
    SongInfoUIElement* m_nextSong = nullptr;
    engine::GameObject* m_grBtn = nullptr;
    std::vector<engine::ui::Image*> m_listStar;
    engine::ui::Image* m_bg = nullptr;

    void Enable(bool bEnable) override;
    void LoadDataAndShow();
    engine::Coroutine ShowStarRate(int starRate, float TimeDelay);

protected:
    void Update() override;
    void OnButtonClicked(engine::ui::Button* button) override;

private:
    void PopIn();
    engine::CoroutineHandle m_stars;
};
