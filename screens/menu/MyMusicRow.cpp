/*
 * Builds and runs the list rows of imported songs. AddRows makes a row for each stored song and
 * then adds the component that takes dropped files, which calls Create itself for songs added
 * later. A row keeps its own copy of the song but reads best score and stars from the store again
 * whenever ShowProgress runs. Playing hands the song over through mymusic::ChosenSong before the
 * game scene starts loading; removing takes two presses, with Update timing the gap between them.
 */
#include "screens/menu/MyMusicRow.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/storage/DataFolder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/PlatformLog.h"
#include "game/MapData.h"
#include "mymusic/ChosenSong.h"
#include "mymusic/SongImport.h"
#include "screens/menu/MenuManager.h"
#include "screens/menu/MyMusicDrops.h"
#include "screens/menu/RowDifficulty.h"
#include "screens/scene/GlobalLoader.h"
#include "screens/shared/MenuResourceLoader.h"
#include "screens/shared/UILoading.h"
#include "screens/shared/UiFactory.h"

namespace ui = engine::ui;

namespace
{
constexpr float ROW_WIDTH = 980.0f;
constexpr float ROW_HEIGHT = 200.0f;
// Seconds the player has for the second press before the button falls back to its first text.
constexpr float CONFIRM_SECONDS = 3.0f;
constexpr const char* REMOVE_TEXT = "Remove";
constexpr const char* CONFIRM_TEXT = "Sure?";
} // namespace

void MyMusicRow::AddRows(engine::GameObject* content)
{
    mymusic::ChosenSong().reset();
    const mymusic::MyMusicStore store = mymusic::MyMusicStore::Load();
    for (const mymusic::ImportedSong& song : store.Songs()) Create(content, song, store.ProgressOf(song.key));
    // MyMusicDrops::Awake does not touch m_content, so it can be set once the component exists;
    // the drops handled in Update need it.
    content->AddComponent<MyMusicDrops>()->m_content = content;
}

MyMusicRow* MyMusicRow::Create(engine::GameObject* content, const mymusic::ImportedSong& song,
                               const mymusic::ImportedProgress& progress)
{
    const auto& pictures = MenuResourceLoader::Get();
    ui::Image* bar =
        UiFactory::Picture(content, "MyMusicRow" + std::to_string(song.id), "song_row", {ROW_WIDTH, ROW_HEIGHT});
    bar->SetSprite(pictures.m_sprSongBarAvailable);
    engine::GameObject* root = bar->gameObject();
    auto* row = root->AddComponent<MyMusicRow>();
    // Set before RowDifficulty::Attach below, which copies the song's key and id.
    row->m_song = song;
    UiFactory::Picture(root, "Disc", "disc_summer", {160, 160}, {-380, 0})
        ->SetSprite(pictures.Disc(MapData::SeasonOfSong(song.id)));
    row->m_tmpName = UiFactory::Label(root, "Title", song.title, 46, {480, 70}, {-50, 42}, Palette::INK, true,
                                      ui::TextAnchor::MiddleLeft);
    row->m_tmpSingerName = UiFactory::Label(root, "Artist", song.artist, 34, {480, 50}, {-50, -8}, Palette::INK, false,
                                            ui::TextAnchor::MiddleLeft);
    for (int i = 0; i < 3; ++i)
    {
        ui::Image* star = UiFactory::Picture(root, "Star" + std::to_string(i), "star_empty", {48, 48},
                                             {-266.0f + 52.0f * static_cast<float>(i), -60});
        // A rate of 2 lights stars 0 and 1 and leaves star 2 dark.
        star->SetSprite(i < progress.starRate ? pictures.m_sprStarActive : pictures.m_sprStarDeactive);
        star->raycastTarget = false;
        row->m_listImgStar.push_back(star);
    }
    row->m_tmpBestScore = UiFactory::Label(root, "Best", std::to_string(progress.bestScore), 34, {200, 50}, {40, -60},
                                           Palette::INK_SOFT, true, ui::TextAnchor::MiddleLeft);
    row->m_btnPlay = UiFactory::MakeButton(root, "ButtonPlay", "button_green", {220, 100}, {345, 28}, "Play", 50);
    row->m_btnRemove =
        UiFactory::MakeButton(root, "ButtonRemove", "button_orange", {200, 56}, {345, -62}, REMOVE_TEXT, 32);
    row->m_tmpRemove = row->m_btnRemove->gameObject()->GetComponentInChildren<ui::Text>();
    // Comes last because Attach copies the score label and the star list as they are now; Show
    // then replaces the figures above when the chosen difficulty is not Easy.
    RowDifficulty::Attach(*row)->Show();
    return row;
}

void MyMusicRow::Start()
{
    m_btnPlay->onClick.AddListener([this] { PlayGame(); });
    m_btnRemove->onClick.AddListener([this] { PressRemove(); });
}

void MyMusicRow::ShowProgress()
{
    const mymusic::ImportedProgress progress = mymusic::MyMusicStore::Load().ProgressOf(m_song.key);
    // The store's figures go in first, since Show overwrites them only for a difficulty other than
    // Easy.
    RowDifficulty::ShowBest(m_tmpBestScore, m_listImgStar, progress.bestScore, progress.starRate);
    if (const RowDifficulty* difficulty = GetComponent<RowDifficulty>()) difficulty->Show();
}

void MyMusicRow::Update()
{
    if (m_confirmLeft <= 0.0f) return;
    m_confirmLeft -= engine::Time::deltaTime();
    // Reached once per countdown, on the frame it runs out, since later frames return above.
    if (m_confirmLeft <= 0.0f && m_tmpRemove) m_tmpRemove->SetText(REMOVE_TEXT);
}

void MyMusicRow::PlayGame()
{
    // The same season as the row's disc, as both are worked out from the song id.
    if (MapData* map = MapData::Instance()) map->m_typeRoad = MapData::SeasonOfSong(m_song.id);
    // Set before the loader starts, so the choice is in place when the game scene loads.
    mymusic::ChosenSong() = m_song;
    MenuManager* manager = MenuManager::Instance();
    if (manager && manager->m_audioSourceMusic) manager->m_audioSourceMusic->Stop();
    if (UILoading* loading = ScreenPage::GetMenu<UILoading>()) loading->Enable(true);
    if (GlobalLoader* loader = GlobalLoader::Instance()) loader->StartLoadGameScene();
}

void MyMusicRow::PressRemove()
{
    if (m_confirmLeft <= 0.0f)
    {
        m_confirmLeft = CONFIRM_SECONDS;
        if (m_tmpRemove) m_tmpRemove->SetText(CONFIRM_TEXT);
        return;
    }
    mymusic::MyMusicStore store = mymusic::MyMusicStore::Load();
    // On failure the row stays and the countdown goes on, so another press within the same 3
    // seconds tries the removal again.
    if (auto removed = mymusic::RemoveSong(m_song.id, engine::DataFolder::Get(), store); !removed)
    {
        PlatformLog::Warning("Cannot remove " + m_song.title + ": " + removed.ErrorText());
        return;
    }
    engine::Destroy(gameObject());
}
