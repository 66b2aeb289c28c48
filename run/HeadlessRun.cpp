/*
 * Plays one song through the real play scene and reports how it went. Begin() registers
 * BuildScene() under the scene's name and loads it; BuildScene() then connects the game to this
 * object's pages, progress, catalogue and flow and adds the automatic player. Run() steps the
 * engine until a callback reports a failure or a return to the menu, the controller says the run
 * is over, or the frames are used up. A run by song id works on the shared stores, which
 * FetchCatalogueSong() has to set up first.
 */
#include "run/HeadlessRun.h"

#include "engine/core/DeferAwake.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/web/WebRequest.h"
#include "game/GamePlayScene.h"
#include "game/MapData.h"
#include "game/SnowGamePlayManager.h"
#include "run/HeadlessPages.h"
#include "songs/SongDataFactory.h"
#include "songs/SongServer.h"
#include "songs/UserDataManager.h"

#include <algorithm>
#include <chrono>

namespace
{
/// Loading wait, lead-in, end-of-song delay and revive countdown, with room to spare.
constexpr double RUN_MARGIN_SECONDS = 60.0;

std::vector<SongDataSave> SeedRecords(const SongData& song)
{
    SongDataSave record = song.m_SongDataConfig;
    // RunProgress finds records by id and ignores an update for an unknown one, so the record has
    // to carry the song's own id.
    record.m_id = song.m_id;
    return {record};
}
} // namespace

HeadlessRun::HeadlessRun(SongData song, AutoplayMode mode, Autoplay::PointerSink pointer, Autoplay::KeySink keys)
    : m_songId(song.m_id), m_mode(mode), m_pointer(std::move(pointer)), m_keys(std::move(keys)), m_catalogue({}),
      m_progress(SeedRecords(song), song.m_id)
{
    // The song is moved only here, after the initializers have read its id and its record.
    m_catalogue.Songs().push_back(std::move(song));
    m_flow.onMenu = [this] { m_leftForMenu = true; };
}

// The in-memory catalogue and progress stay empty here; with m_useStores set, the scene is given
// the two links instead.
HeadlessRun::HeadlessRun(int songId, AutoplayMode mode, Autoplay::PointerSink pointer, Autoplay::KeySink keys)
    : m_songId(songId), m_useStores(true), m_mode(mode), m_pointer(std::move(pointer)), m_keys(std::move(keys)),
      m_catalogue({}), m_progress({}, songId)
{
    m_flow.onMenu = [this] { m_leftForMenu = true; };
}

engine::Result<void> HeadlessRun::FetchCatalogueSong(engine::Engine& engine, int songId, const std::string& assetsDir)
{
    if (!assetsDir.empty()) SPINDLE_TRY(SongServer::Set(engine::WebRequest::FileUrl(assetsDir + "/songs")));
    if (!SongDataFactory::Instance())
    {
        // The guard lasts to the end of this block, so the catalogue path is assigned while it is
        // still held.
        engine::DeferAwake defer;
        auto* catalogue = engine::GameObject::Create("SongDataFactory")->AddComponent<SongDataFactory>();
        if (!assetsDir.empty()) catalogue->m_cataloguePath = assetsDir + "/songs/catalogue.json";
    }
    if (!UserDataManager::Instance()) engine::GameObject::Create("UserDataManager")->AddComponent<UserDataManager>();
    SongDataFactory* catalogue = SongDataFactory::Instance();
    if (!catalogue->GetSongDataByID(songId))
        return engine::Fail("no song with id " + std::to_string(songId) + " in the catalogue");
    UserDataManager* store = UserDataManager::Instance();
    // Game time would race ahead of the transfers and file loads: wait for the worker between frames
    // instead, but only while it has something running, so frames without a transfer go at full speed.
    const auto runFrame = [&engine] {
        engine::WebRequest::WaitForRunningTransfers(std::chrono::milliseconds(50));
        engine.RunFrame();
    };
    // As in the menu: the cached songs load first, and only what is missing or broken is fetched, so good
    // cached files play with a dead server or a disk that cannot be written.
    while (!store->m_userData || !catalogue->m_isLoadDone) runFrame();
    // Comes after the loop above because the store's user data has to be there before the current
    // song is changed.
    store->ChangeSongIndex(songId);
    catalogue->DownloadMissingFiles(songId);
    while (catalogue->GetDownloadState(songId).IsDownloading()) runFrame();
    // Readiness decides the result, not the download state, which only picks the message for a
    // song that is not ready.
    if (catalogue->IsSongReady(songId)) return engine::Ok();
    const SongDownloadState state = catalogue->GetDownloadState(songId);
    return engine::Fail(state.m_isFailed ? "the song's files did not download: " + state.m_failMessage
                                         : "the song's files are not in the data folder");
}

SongCatalogue& HeadlessRun::Catalogue()
{
    // The cast gives both branches the common base type, which the conditional operator cannot
    // find by itself for two sibling classes.
    return m_useStores ? static_cast<SongCatalogue&>(m_catalogueLink) : m_catalogue;
}

HeadlessRun::~HeadlessRun()
{
    // A later load of the scene finds it empty rather than calling into this run.
    engine::SceneManager::RegisterScene(GamePlayScene::NAME, [](engine::Scene&) {});
}

SnowGamePlayManager* HeadlessRun::Controller() const
{
    return SnowGamePlayManager::Instance();
}

// Runs when the scene loads, not when Begin() is called. The HUD choice and the stick are read
// here, so UseSceneHud() and SetStick() have no effect on a scene already built.
void HeadlessRun::BuildScene()
{
    GamePlayLinks links;
    links.hud = m_sceneHud ? nullptr : &m_hud;
    links.progress = m_useStores ? static_cast<GameProgress*>(&m_progressLink) : &m_progress;
    links.catalogue = &Catalogue();
    links.flow = &m_flow;
    // Created before Build() because the links must already carry the pages.
    m_pages = engine::GameObject::Create("Pages")->AddComponent<HeadlessPages>();
    links.pages = m_pages;
    GamePlayScene::Build(links, GamePlayScene::DefaultActors());
    m_pages->onLoadFailed = [this](const std::string& message) { m_failure = message; };
    engine::GameObject::Create("Autoplay")->AddComponent<Autoplay>(m_mode, m_pointer, m_keys, m_stick);
}

// `fixedStep` must be above zero. A 120 s song at a step of 0.25 s gets (120 + 60) / 0.25 + 1 =
// 721 frames; without a loaded clip the length counts as 0 and only the margin is left, 241
// frames.
std::uint64_t HeadlessRun::FrameBudget(double fixedStep) const
{
    const auto song = const_cast<HeadlessRun*>(this)->Catalogue().GetSongDataByID(m_songId);
    const double length = song && song->m_audioClip ? song->m_audioClip->Length() : 0.0;
    return static_cast<std::uint64_t>((length + RUN_MARGIN_SECONDS) / fixedStep) + 1;
}

void HeadlessRun::Begin()
{
    m_begun = true;
    // The season outlives the play scene, as the menu's choice does.
    const int songId = m_songId;
    GamePlayScene::EnsureMapData(MapData::SeasonOfSong(songId));

    // Registered before the load so that the name leads to this run's builder. The lambda keeps
    // `this`, which is why the destructor replaces it.
    engine::SceneManager::RegisterScene(GamePlayScene::NAME, [this](engine::Scene&) { BuildScene(); });
    engine::SceneManager::LoadScene(GamePlayScene::NAME);
}

// Leaving for the menu or using up `maxFrames` gives the general failure text, while a load
// failure gives its own message.
HeadlessRun::Result HeadlessRun::Run(engine::Engine& engine, std::uint64_t maxFrames)
{
    if (!m_begun) Begin();
    Result result;
    const double start = engine::Time::time();
    while (result.frames < maxFrames)
    {
        engine.RunFrame();
        ++result.frames;
        // Looked up again after each frame, since the controller may not exist until the scene is
        // built.
        const SnowGamePlayManager* controller = Controller();
        // Checked before the end of the run, so a failure or a return to the menu in the same
        // frame leaves `ended` false and the scores at 0.
        if (!m_failure.empty() || m_leftForMenu) break;
        if (controller && controller->tempOver)
        {
            result.ended = true;
            result.score = controller->m_score;
            result.maxScore = controller->maxScore;
            result.stars = controller->m_starRate;
            result.bestScore = m_useStores ? m_progressLink.BestScore() : m_progress.BestScore();
            const UserDataManager* store = m_useStores ? UserDataManager::Instance() : nullptr;
            // A one-off run has no store to write to, so it counts as saved.
            result.saved = !store || store->LastSaveReachedDisk();
            break;
        }
    }
    result.seconds = engine::Time::time() - start;
    if (!result.ended) result.failure = m_failure.empty() ? "the run did not end" : m_failure;
    return result;
}
