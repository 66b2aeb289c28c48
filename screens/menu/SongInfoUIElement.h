#pragma once

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"

#include <cstdint>
#include <vector>

namespace engine::ui
{
class Button;
class Image;
class Text;
} // namespace engine::ui
struct SongData;
struct SongDataSave;

/// One row of the song list: the song's disc (preview), title, artist, best score and stars, and, by
/// the saved lock state, the play button or the gem or video unlock. The row wires its own buttons.
class SongInfoUIElement : public engine::Component
{
public:
    /// Titles this long or longer scroll while their row plays.
    static constexpr std::size_t SCROLL_TITLE_LENGTH = 16;
    static constexpr float PREVIEW_CHECK_INTERVAL = 0.1f;

    /// Builds a row for song `id` under `parent` (named "Row" and the id).
    static SongInfoUIElement* Create(engine::GameObject* parent, int32_t id);

    int32_t m_id = 0;
    engine::ui::Text* m_tmpName = nullptr;
    engine::ui::Text* m_tmpSingerName = nullptr;
    engine::ui::Text* m_tmpBestScore = nullptr;
    engine::ui::Button* m_btnPreview = nullptr;
    engine::ui::Button* m_btnPlay = nullptr;
    engine::ui::Button* m_btnVideoUnlock = nullptr;
    engine::ui::Button* m_btnGemUnlock = nullptr;
    engine::ui::Text* m_tmpGemUnlock = nullptr;
    engine::GameObject* m_new = nullptr;
    engine::ui::Image* m_imgSongStatus = nullptr;
    engine::GameObject* m_groupUnlock = nullptr;
    engine::GameObject* m_groupLock = nullptr;
    engine::ui::Image* m_imgBar = nullptr;
    engine::ui::Text* m_tmpDownloading = nullptr;
    /// Beside the status line while downloading: how far the download is ("NN%").
    engine::ui::Text* m_tmpProgress = nullptr;
    std::vector<engine::ui::Image*> m_listImgStar;
    bool m_isRequestPreview = false;
    float m_countTimeRequsetPreview = 0.0f;
    bool m_isPlaying = false;

    void LoadDataShowUI();
    void PlayPreview();
    void PlayGame();
    void PlayVideoAds();
    void UnlockByGem();
    void ShowDownloading();
    void HideDownloading();
    /// A download of the song failed: the row says so and waits for another press of its disc.
    void ShowDownloadFailed();
    void ResetMe();
    SongData* GetSongData() const;
    void OnUpdate();
    bool IsPlaying() const { return m_isPlaying; }

protected:
    void Start() override;

private:
    engine::Coroutine TitleScroll();
    engine::Coroutine DownloadThenPlay();
    /// Loads the cached audio for the preview; a file that is not the song's is downloaded again.
    engine::Coroutine PreviewFromCache();
    void Clicked(const char* button);
    void StartTitleScroll();

    engine::ui::Image* m_disc = nullptr;
    engine::CoroutineHandle m_titleScroll;
    bool m_downloading = false;
};
