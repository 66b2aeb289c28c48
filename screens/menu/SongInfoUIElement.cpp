/*
 * Builds and runs one catalogue song's row in the menu list, redrawing it from the saved record
 * and the catalogue entry, both looked up by m_id on use. A press on an idle row's disc requests a
 * preview: PlayPreview starts loading or downloading where audio is missing, and OnUpdate polls
 * until the clip is there and then starts the music. It also turns the disc and updates the
 * download status. Both unlocks change and save the record first, then redraw through
 * LoadDataShowUI. PlayGame starts a ready song directly and sends others through DownloadThenPlay.
 */
#include "screens/menu/SongInfoUIElement.h"

#include "ads/AdsHandle.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "foundation/PlatformLog.h"
#include "game/MapData.h"
#include "mymusic/ChosenSong.h"
#include "screens/menu/MainMenu.h"
#include "screens/menu/MenuManager.h"
#include "screens/menu/RowDifficulty.h"
#include "screens/play/UIGameComplete.h"
#include "screens/scene/GlobalLoader.h"
#include "screens/scene/SceneTransationManager.h"
#include "screens/shared/MenuResourceLoader.h"
#include "screens/shared/ScreenTrace.h"
#include "screens/shared/UILoading.h"
#include "screens/shared/UiFactory.h"
#include "songs/FileHelper.h"
#include "songs/FileUtilities.h"
#include "songs/SongDataFactory.h"
#include "songs/UserDataManager.h"

#include <cmath>

using engine::GameObject;
namespace ui = engine::ui;

namespace
{
constexpr float ROW_WIDTH = 980.0f;
constexpr float ROW_HEIGHT = 200.0f;
// A long title slides from x 0 to -460 and back, 5 seconds each way, so a full round takes 10
// seconds.
constexpr float TITLE_SCROLL = -460.0f;
constexpr float TITLE_SCROLL_TIME = 5.0f;

// Null stands for a missing store or missing user data as well as a failed lookup, so callers test
// the result before they use it. The record is the store's own: a change made through the pointer
// lasts only once Save has run.
SongDataSave* SavedRecord(int32_t id)
{
    UserDataManager* store = UserDataManager::Instance();
    return store && store->m_userData ? store->GetSongDataSaveByID(id) : nullptr;
}

void SetSeason(int32_t id)
{
    if (MapData* map = MapData::Instance()) map->m_typeRoad = MapData::SeasonOfSong(id);
}

MainMenu* Menu()
{
    MenuManager* manager = MenuManager::Instance();
    return manager ? manager->m_mainMenu : nullptr;
}

void StopMenuMusic()
{
    MenuManager* manager = MenuManager::Instance();
    if (manager && manager->m_audioSourceMusic) manager->m_audioSourceMusic->Stop();
}
} // namespace

// The row's picture is its root object, and the component's pointers are filled in after
// AddComponent, so Start must not run before this method is done with them. Neither this method
// nor Start calls LoadDataShowUI; until that runs, the title and artist are blank and the play and
// unlock buttons are all visible.
SongInfoUIElement* SongInfoUIElement::Create(GameObject* parent, int32_t id)
{
    const auto& pictures = MenuResourceLoader::Get();
    ui::Image* bar = UiFactory::Picture(parent, "Row" + std::to_string(id), "song_row", {ROW_WIDTH, ROW_HEIGHT});
    GameObject* root = bar->gameObject();
    auto* row = root->AddComponent<SongInfoUIElement>();
    row->m_id = id;
    row->m_imgBar = bar;

    row->m_btnPreview = UiFactory::MakeButton(root, "ButtonPreview", "disc_summer", {160, 160}, {-380, 0});
    row->m_disc = row->m_btnPreview->GetComponent<ui::Image>();
    row->m_imgSongStatus = UiFactory::Icon(row->m_btnPreview->gameObject(), "icon_play", {62, 62});
    // An idle row carries m_sprSongPlaying; OnUpdate swaps in m_sprSongPause when the preview
    // starts.
    row->m_imgSongStatus->SetSprite(pictures.m_sprSongPlaying);

    // The title may be longer than its box: it scrolls inside this mask while the song plays.
    ui::RectTransform* titleBox = UiFactory::Rect(root, "TitleMask", {480, 70}, {-50, 46});
    titleBox->gameObject()->AddComponent<ui::RectMask2D>();
    row->m_tmpName = UiFactory::Label(titleBox->gameObject(), "Title", "", 46, {480, 70}, {0, 0}, Palette::INK, true,
                                      ui::TextAnchor::MiddleLeft);
    row->m_tmpSingerName =
        UiFactory::Label(root, "Artist", "", 34, {480, 50}, {-50, -2}, Palette::INK, false, ui::TextAnchor::MiddleLeft);
    row->m_new = UiFactory::Picture(root, "New", "badge_new", {110, 60}, {-450, 70})->gameObject();

    // The bar's picture ends above its shadow: the stars and the lock stay clear of its bottom border.
    row->m_groupUnlock = UiFactory::Rect(root, "GroupUnlock", {480, 60}, {-50, -48})->gameObject();
    // The stars stand 48 apart, at x -218, -170 and -122. Their order in m_listImgStar matters,
    // because LoadDataShowUI lights them from index 0 upwards.
    for (int i = 0; i < 3; ++i)
    {
        ui::Image* star = UiFactory::Picture(row->m_groupUnlock, "Star" + std::to_string(i), "star_empty", {42, 42},
                                             {-218.0f + 48.0f * static_cast<float>(i), 0});
        // The stars are only pictures and should not catch presses.
        star->raycastTarget = false;
        row->m_listImgStar.push_back(star);
    }
    row->m_tmpBestScore = UiFactory::Label(row->m_groupUnlock, "Best", "0", 34, {300, 50}, {90, 0}, Palette::INK_SOFT,
                                           true, ui::TextAnchor::MiddleLeft);
    row->m_groupLock = UiFactory::Picture(root, "GroupLock", "icon_lock", {58, 58}, {-325, -42})->gameObject();
    row->m_tmpDownloading = UiFactory::Label(root, "Status", "", 32, {520, 50}, {-30, -60}, pictures.m_textColorUnlock,
                                             true, ui::TextAnchor::MiddleLeft);
    // At y -48 the status line is level with the percentage and with the group of stars and best
    // score, which is why ShowDownloading hides that group.
    row->m_tmpDownloading->rectTransform().SetAnchoredPosition({-30, -48});
    row->m_tmpDownloading->gameObject()->SetActive(false);
    row->m_tmpProgress = UiFactory::Label(root, "Progress", "", 32, {120, 50}, {40, -48},
                                          pictures.m_textColorDownloading, true, ui::TextAnchor::MiddleLeft);
    row->m_tmpProgress->gameObject()->SetActive(false);

    // The play, gem and video buttons share the spot at x 345, so no more than one of them may be
    // active at a time. LoadDataShowUI keeps to this by hiding them all before it shows the one
    // that fits.
    row->m_btnPlay = UiFactory::MakeButton(root, "ButtonPlay", "button_green", {220, 120}, {345, 0}, "Play", 50);
    row->m_btnGemUnlock = UiFactory::MakeButton(root, "ButtonGemUnlock", "button_orange", {220, 120}, {345, 0});
    UiFactory::Icon(row->m_btnGemUnlock->gameObject(), "gem_blue_small", {54, 54}, {-58, 6});
    row->m_tmpGemUnlock = UiFactory::Label(row->m_btnGemUnlock->gameObject(), "Price", "0", 44, {120, 80}, {30, 6},
                                           UiFactory::InkOn("button_orange"), true);
    row->m_btnVideoUnlock = UiFactory::MakeButton(root, "ButtonVideoUnlock", "button_blue", {220, 120}, {345, 0});
    UiFactory::Icon(row->m_btnVideoUnlock->gameObject(), "icon_video", {70, 70}, {-50, 6});
    UiFactory::Label(row->m_btnVideoUnlock->gameObject(), "Free", "Free", 40, {120, 80}, {34, 6},
                     UiFactory::InkOn("button_blue"), true);
    // The choice puts its button inside the unlocked part beside the best score, so it can be
    // attached only once both exist.
    RowDifficulty::Attach(*row);
    return row;
}

// Each listener calls Clicked before its action, so the trace and the click sound come ahead of
// whatever the action starts. ResetMe then puts the row in its idle state.
void SongInfoUIElement::Start()
{
    m_btnPreview->onClick.AddListener([this] { Clicked("ButtonPreview"), PlayPreview(); });
    m_btnPlay->onClick.AddListener([this] { Clicked("ButtonPlay"), PlayGame(); });
    m_btnVideoUnlock->onClick.AddListener([this] { Clicked("ButtonVideoUnlock"), PlayVideoAds(); });
    m_btnGemUnlock->onClick.AddListener([this] { Clicked("ButtonGemUnlock"), UnlockByGem(); });
    ResetMe();
}

// The trace line is put together only while tracing is on; the click sound does not depend on it.
void SongInfoUIElement::Clicked(const char* button)
{
    if (RunTrace::IsOn())
        RunTrace::Write(ScreenTrace::Line("click").AddText("page", "menu").AddText("button", button).Add("song", m_id));
    if (MenuManager* manager = MenuManager::Instance()) manager->PlayClick();
}

SongData* SongInfoUIElement::GetSongData() const
{
    SongDataFactory* catalogue = SongDataFactory::Instance();
    return catalogue ? catalogue->GetSongDataByID(m_id) : nullptr;
}

// Can be called again at any time to redraw the row, as both unlocks do. Without a saved record
// only the disc's picture changes and the rest of the row stays as it was.
void SongInfoUIElement::LoadDataShowUI()
{
    const auto& pictures = MenuResourceLoader::Get();
    m_disc->SetSprite(pictures.Disc(MapData::SeasonOfSong(m_id)));
    const SongDataSave* saved = SavedRecord(m_id);
    if (!saved) return;
    m_tmpName->SetText(saved->m_songName);
    m_tmpSingerName->SetText(saved->m_artistName);
    m_tmpBestScore->SetText(std::to_string(saved->m_bestScore));
    m_imgSongStatus->SetSprite(pictures.m_sprSongPause);
    m_btnPlay->gameObject()->SetActive(false);
    m_btnVideoUnlock->gameObject()->SetActive(false);
    m_btnGemUnlock->gameObject()->SetActive(false);
    // A star lights while its index is below the saved rate: a rate of 2 lights indexes 0 and 1
    // and leaves index 2 empty.
    for (std::size_t i = 0; i < m_listImgStar.size(); ++i)
        m_listImgStar[i]->SetSprite(static_cast<int>(i) < saved->m_starRate ? pictures.m_sprStarActive
                                                                            : pictures.m_sprStarDeactive);
    const bool unlocked = saved->m_isUnlock;
    if (unlocked)
    {
        m_imgBar->SetSprite(pictures.m_sprSongBarAvailable);
        // A row refilled after an unlock would still show its lock line over the stars; a running
        // download keeps its own status.
        if (!m_downloading) m_tmpDownloading->gameObject()->SetActive(false);
    }
    else
    {
        m_tmpDownloading->gameObject()->SetActive(true);
        m_tmpDownloading->SetText("Watch video to unlock");
        m_tmpDownloading->SetColor(pictures.m_textColorUnlock);
        m_imgBar->SetSprite(pictures.m_sprSongBarUnlock);
        // A locked song without a catalogue entry, or with an unlock type other than Gem and
        // VideoAds, gets no button here.
        if (const SongData* song = GetSongData())
        {
            if (song->m_unlockType == UnlockType::Gem)
            {
                m_btnGemUnlock->gameObject()->SetActive(true);
                m_tmpGemUnlock->SetText(std::to_string(song->m_gemUnlock));
            }
            else if (song->m_unlockType == UnlockType::VideoAds)
                m_btnVideoUnlock->gameObject()->SetActive(true);
        }
    }
    // This has to follow the best score and stars set above, since Show replaces them when a
    // difficulty other than Easy is chosen.
    if (const RowDifficulty* difficulty = GetComponent<RowDifficulty>())
    {
        difficulty->Show();
        // Only a playable song has a difficulty to choose: the unlocked part that a locked song's preview
        // shows once its audio is in holds no choice.
        difficulty->m_btnDifficulty->gameObject()->SetActive(unlocked);
    }
    m_btnPlay->gameObject()->SetActive(unlocked);
    m_groupUnlock->SetActive(unlocked);
    m_groupLock->SetActive(!unlocked);
}

// A press on a playing row pauses it; otherwise it leaves a request that OnUpdate fulfils once the
// audio is there. Audio is sought in three places in turn: the clip in memory, the cached mp3
// file, then a download.
void SongInfoUIElement::PlayPreview()
{
    MainMenu* menu = Menu();
    // The menu's season follows the song previewing; a run keeps the season of the song played.
    if (menu)
    {
        SetSeason(m_id);
        menu->ChangeBg();
    }
    const auto& pictures = MenuResourceLoader::Get();
    if (m_isPlaying)
    {
        // The flag must change before the scroll is restarted: the new coroutine then finds the
        // row not playing, puts the title back at x 0 and ends.
        m_isPlaying = false;
        StartTitleScroll();
        m_isRequestPreview = false;
        m_imgSongStatus->SetSprite(pictures.m_sprSongPlaying);
        if (menu) menu->DiscPause();
        if (MenuManager* manager = MenuManager::Instance()) manager->MusicPause();
        return;
    }
    // Set before the audio is looked for, so each of the paths below can simply return and leave
    // the start of the music to OnUpdate.
    m_isRequestPreview = true;
    SongData* song = GetSongData();
    SongDataFactory* catalogue = SongDataFactory::Instance();
    if (!song || !catalogue) return;
    if (song->m_audioClip)
    {
        // The audio alone cannot be played: a chart that is missing or failed comes again with this tap.
        if (!catalogue->IsChartReady(m_id))
        {
            ShowDownloading();
            catalogue->RetryDownload(m_id);
        }
        return;
    }
    if (Nuvari::Utils::FileUtilities::IsFileExist(SongDataFactory::CachedFilePath(song->m_name, ".mp3"), true))
    {
        StartCoroutine(PreviewFromCache());
        return;
    }
    ShowDownloading();
    catalogue->DownloadSongAndBinByID(m_id);
}

// A successful load needs nothing more here, as the pending request makes OnUpdate start the clip.
// The song is looked up after the wait, so the test sees what the load left behind.
engine::Coroutine SongInfoUIElement::PreviewFromCache()
{
    co_await SongDataFactory::Instance()->LoadCachedSong(m_id);
    const SongData* song = GetSongData();
    if (!song || song->m_audioClip) co_return;
    // The cached file is not the song's, or holds no audio: it is downloaded again.
    ShowDownloading();
    if (SongDataFactory* catalogue = SongDataFactory::Instance()) catalogue->DownloadSongAndBinByID(m_id);
}

void SongInfoUIElement::OnUpdate()
{
    if (m_isRequestPreview)
    {
        // The look for audio is made about ten times a second rather than each frame. With frames
        // of 0.016 s the sum reaches 0.096 after six and 0.112 after seven, so the seventh frame
        // makes the check and the count returns to 0.
        m_countTimeRequsetPreview += engine::Time::deltaTime();
        if (m_countTimeRequsetPreview > PREVIEW_CHECK_INTERVAL)
        {
            m_countTimeRequsetPreview = 0.0f;
            SongData* song = GetSongData();
            MainMenu* menu = Menu();
            if (song && song->m_audioClip && menu)
            {
                // The menu is reset before this row marks itself as playing, so the flag, the
                // scroll and the status picture set below are the last word.
                menu->ResetMe();
                m_isPlaying = true;
                StartTitleScroll();
                m_isRequestPreview = false;
                m_imgSongStatus->SetSprite(MenuResourceLoader::Get().m_sprSongPause);
                if (const SongDataSave* saved = SavedRecord(m_id)) menu->SetSongCurrent(*saved);
                MenuManager* manager = MenuManager::Instance();
                // The song the menu played last is resumed where the pause left it; a different
                // one starts anew. m_songCurrentPlay is therefore written only after this
                // comparison: set earlier, it would match for each song and PlaySong would never
                // be called.
                if (manager && menu->m_songCurrentPlay == m_id)
                    manager->MusicResume();
                else if (manager)
                    manager->PlaySong(song->m_audioClip);
                menu->DiscPlay();
                menu->m_songCurrentPlay = m_id;
            }
        }
    }
    // The step is fixed per call and takes no account of frame time: 60 calls turn the disc by
    // 150. ResetMe sets it upright again.
    if (m_isPlaying) m_disc->transform().Rotate({0.0f, 0.0f, -2.5f});
    if (m_downloading)
    {
        // The status line follows the download, and tells when it failed.
        const SongDownloadState state = SongDataFactory::Instance()->GetDownloadState(m_id);
        // Failure is tested first, so it wins over the other states. The progress is cut to a
        // whole number, not rounded: 0.456 gives "45%". When nothing is failed or running and the
        // clip is still absent, the status line stays unchanged until a later frame settles it.
        if (state.m_isFailed)
            ShowDownloadFailed();
        else if (state.IsDownloading())
            m_tmpProgress->SetText(std::to_string(static_cast<int>(state.m_progress * 100.0f)) + "%");
        else if (const SongData* song = GetSongData(); song && song->m_audioClip)
            HideDownloading();
    }
}

// Called after each change of m_isPlaying by a press or a started preview. The old coroutine is
// stopped first, since two of them would move the same title against each other.
void SongInfoUIElement::StartTitleScroll()
{
    if (m_titleScroll.IsRunning()) StopCoroutine(m_titleScroll);
    m_titleScroll = StartCoroutine(TitleScroll());
}

// The title's length and m_isPlaying are tested only at the start of a round, so a running scroll
// would notice a pause up to 10 seconds late; StartTitleScroll avoids the wait by starting a new
// one. A title of length 15 stays still, one of 16 scrolls.
engine::Coroutine SongInfoUIElement::TitleScroll()
{
    ui::RectTransform& title = m_tmpName->rectTransform();
    for (;;)
    {
        // Stopping the coroutine does not end a tween it has already begun, so that tween is
        // killed here before the title is moved again.
        engine::Tweens::Kill(&title);
        if (m_tmpName->text().size() < SCROLL_TITLE_LENGTH || !m_isPlaying)
        {
            title.SetAnchoredPosition({0.0f, title.anchoredPosition().y});
            co_return;
        }
        ui::DOAnchorPosX(title, TITLE_SCROLL, TITLE_SCROLL_TIME).SetEase(engine::Ease::InOutSine);
        co_await engine::WaitForSeconds(TITLE_SCROLL_TIME);
        ui::DOAnchorPosX(title, 0.0f, TITLE_SCROLL_TIME).SetEase(engine::Ease::InOutSine);
        co_await engine::WaitForSeconds(TITLE_SCROLL_TIME);
    }
}

void SongInfoUIElement::PlayGame()
{
    // A catalogue song plays now, also when the result page of an imported one starts it.
    mymusic::ChosenSong().reset();
    SetSeason(m_id);
    if (UIGameComplete* result = ScreenPage::GetMenu<UIGameComplete>(); result && result->IsShown())
        result->Enable(false);
    // Audio alone is not enough: a song whose chart is missing or broken goes through the downloads too.
    SongDataFactory* catalogue = SongDataFactory::Instance();
    // Without a catalogue the song counts as not ready and takes the download path too.
    if (!catalogue || !catalogue->IsSongReady(m_id))
    {
        StartCoroutine(DownloadThenPlay());
        return;
    }
    // The song index is stored before the scene load is asked for, so the chosen song is already
    // in place when the game begins.
    if (UserDataManager* store = UserDataManager::Instance()) store->ChangeSongIndex(m_id);
    StopMenuMusic();
    if (UILoading* loading = ScreenPage::GetMenu<UILoading>()) loading->Enable(true);
    if (GlobalLoader* loader = GlobalLoader::Instance()) loader->StartLoadGameScene();
}

// Does the same preparation as the direct path in PlayGame, then waits a frame and the download
// before it loads the scene. DownloadBackground is given no id; the song index has already been
// stored when it runs.
engine::Coroutine SongInfoUIElement::DownloadThenPlay()
{
    if (UserDataManager* store = UserDataManager::Instance()) store->ChangeSongIndex(m_id);
    StopMenuMusic();
    co_await engine::NextFrame{};
    if (SongDataFactory* catalogue = SongDataFactory::Instance()) co_await catalogue->DownloadBackground();
    if (GlobalLoader* loader = GlobalLoader::Instance()) loader->m_sceneManager->LoadSceneGame();
}

// Offline, the press only logs an error and the row stays locked. Otherwise the unlock happens in
// the callback handed to the ads, not in this call.
void SongInfoUIElement::PlayVideoAds()
{
    if (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable)
    {
        PlatformLog::Error("Error Connected!!!");
        return;
    }
    AdsHandle* ads = AdsHandle::Instance();
    if (!ads) return;
    // The row may be destroyed before the callback runs, so the callback holds a weak reference
    // and gives up when the row is gone.
    engine::WeakRef<SongInfoUIElement> self(this);
    ads->OnClickVideoAds(RewardType::Ruby, [self] {
        SongInfoUIElement* row = self.Get();
        if (!row) return;
        SongDataSave* saved = SavedRecord(row->m_id);
        if (!saved) return;
        saved->m_isUnlock = true;
        // A record was found above, which means the store exists, so its instance is used without
        // another test.
        UserDataManager::Instance()->Save();
        ScreenTrace::Unlock(row->m_id, "video");
        row->m_imgSongStatus->SetSprite(MenuResourceLoader::Get().m_sprSongPlaying);
        row->LoadDataShowUI();
        // A video unlock goes straight on to play the song, while a gem unlock only redraws the
        // row.
        row->PlayGame();
    });
}

void SongInfoUIElement::UnlockByGem()
{
    UserDataManager* store = UserDataManager::Instance();
    const SongData* song = GetSongData();
    SongDataSave* saved = SavedRecord(m_id);
    if (!store || !song || !saved) return;
    const int before = store->m_userData->m_gem;
    // Having exactly the price is enough: 30 gems pay for a song of 30 and leave 0. With 29 the
    // method returns before anything is changed.
    if (before < song->m_gemUnlock) return;
    // The payment and the unlock are both made in memory before the one Save, so they are written
    // together.
    store->m_userData->m_gem -= song->m_gemUnlock;
    saved->m_isUnlock = true;
    store->Save();
    ScreenTrace::Gems(before, store->m_userData->m_gem, "unlock");
    ScreenTrace::Unlock(m_id, "gems");
    if (MenuManager* manager = MenuManager::Instance()) manager->PlayEffect("chime");
    LoadDataShowUI();
}

// Setting m_downloading makes OnUpdate follow the download. The "0%" stands until the first
// progress arrives, and replaces the figure of an earlier attempt.
void SongInfoUIElement::ShowDownloading()
{
    m_downloading = true;
    m_tmpDownloading->SetText("Downloading...");
    m_tmpDownloading->SetColor(MenuResourceLoader::Get().m_textColorDownloading);
    m_tmpDownloading->gameObject()->SetActive(true);
    m_tmpProgress->SetText("0%");
    m_tmpProgress->gameObject()->SetActive(true);
    m_groupUnlock->SetActive(false);
}

void SongInfoUIElement::HideDownloading()
{
    m_downloading = false;
    m_tmpDownloading->gameObject()->SetActive(false);
    m_tmpProgress->gameObject()->SetActive(false);
    m_groupUnlock->SetActive(true);
}

// Clearing m_downloading stops OnUpdate from polling, so the message stays. The stars remain
// hidden because the message takes their place.
void SongInfoUIElement::ShowDownloadFailed()
{
    m_downloading = false;
    m_tmpProgress->gameObject()->SetActive(false);
    m_tmpDownloading->SetText("Download failed - tap the disc to retry");
    m_tmpDownloading->SetColor(Palette::HEART);
    m_tmpDownloading->gameObject()->SetActive(true);
}

// Touches only the row itself and leaves the music alone. A title still scrolling returns to x 0
// when its loop next tests m_isPlaying.
void SongInfoUIElement::ResetMe()
{
    m_new->SetActive(false);
    m_isPlaying = false;
    m_imgSongStatus->SetSprite(MenuResourceLoader::Get().m_sprSongPlaying);
    m_disc->transform().SetLocalRotation(engine::Quaternion::identity());
}
