#pragma once

#include "engine/core/Component.h"
#include "mymusic/MyMusicStore.h"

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

/// A row of the song list for a song of the player's own, after the catalogue's rows: title, artist, best
/// score and stars from the imported songs' store, a play button, and a remove button that asks once more
/// ("Sure?") before the song goes.
class MyMusicRow : public engine::Component
{
public:
    /// One row per imported song under `content`; a menu that starts is no longer playing one.
    static void AddRows(engine::GameObject* content);
    static MyMusicRow* Create(engine::GameObject* content, const mymusic::ImportedSong& song,
                              const mymusic::ImportedProgress& progress);

    void Start() override;
    void Update() override;
    /// Shows the song's best score and stars from the store, then those of the chosen difficulty.
    void ShowProgress();
    const mymusic::ImportedSong& Song() const { return m_song; }

    engine::ui::Text* m_tmpName = nullptr;
    engine::ui::Text* m_tmpSingerName = nullptr;
    engine::ui::Text* m_tmpBestScore = nullptr;
    std::vector<engine::ui::Image*> m_listImgStar;
    engine::ui::Button* m_btnPlay = nullptr;
    engine::ui::Button* m_btnRemove = nullptr;
    engine::ui::Text* m_tmpRemove = nullptr;

private:
    void PlayGame();
    void PressRemove();

    mymusic::ImportedSong m_song;
    /// Seconds left to confirm a removal; 0 when none was asked.
    float m_confirmLeft = 0.0f;
};
