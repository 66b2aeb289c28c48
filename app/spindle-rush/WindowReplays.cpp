#include "app/spindle-rush/WindowReplays.h"

#include "ads/AdsHandle.h"
#include "app/spindle-rush/RunRecording.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Input.h"
#include "engine/core/RandomSeed.h"
#include "engine/core/SceneManager.h"
#include "foundation/PlatformLog.h"
#include "game/MusicManager.h"
#include "game/SnowGamePlayManager.h"
#include "mymusic/ChosenSong.h"
#include "options/OptionsStore.h"
#include "replay/ReplayStore.h"
#include "screens/scene/GlobalLoader.h"
#include "screens/scene/ReplayMark.h"
#include "screens/scene/ReplayWatch.h"
#include "screens/scene/SceneTransationManager.h"
#include "screens/scene/Scenes.h"
#include "songs/DifficultyProgress.h"
#include "songs/SongDataFactory.h"
#include "songs/UserDataManager.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <utility>

namespace
{
/// The speeds a watcher steps through.
constexpr std::array<double, 3> SPEEDS{0.5, 1.0, 2.0};

double StepSpeed(double speed, int step)
{
    const auto at = std::find(SPEEDS.begin(), SPEEDS.end(), speed);
    const int index = at == SPEEDS.end() ? 1 : static_cast<int>(at - SPEEDS.begin());
    return SPEEDS[static_cast<std::size_t>(std::clamp(index + step, 0, static_cast<int>(SPEEDS.size()) - 1))];
}

engine::AudioSource* SongSource()
{
    MusicManager* music = MusicManager::Instance();
    return music ? music->audio.Get() : nullptr;
}
} // namespace

WindowReplays::WindowReplays(SessionBackend& session, Pace pace) : m_session(session), m_pace(pace) {}

WindowReplays::~WindowReplays()
{
    engine::EngineSystems::Unregister(this);
    ReplayWatch::SetWatcher({});
    ReplayWatch::SetWatched(std::nullopt);
    AdsHandle::ObserveRewards({});
    OptionsStore::SetRunTiming(std::nullopt);
    if (Nuvari::Utils::AdHelper::StandIn() == &m_adverts) Nuvari::Utils::AdHelper::SetStandIn(nullptr);
    // The last run's replay is kept before the session ends.
    WaitForSaves();
}

void WindowReplays::WaitForSaves()
{
    if (m_saving.joinable()) m_saving.join();
}

void WindowReplays::Register()
{
    ReplayWatch::SetWatcher([this](const std::string& path) { return Watch(path); });
    engine::SceneManager::RegisterScene(SceneTransationManager::GAME_SCENE,
                                        [this](engine::Scene&) { BuildPlayScene(); });
    engine::EngineSystems::Register(this);
    // A revive's reward is part of the run: its replay gives it at the same frame.
    AdsHandle::ObserveRewards([this] {
        if (m_recording && m_session.Recorder().Recording())
            m_session.Recorder().NoteGameEvent({.kind = ReplayEvent::Kind::Reward});
    });
}

engine::Result<void> WindowReplays::Watch(const std::string& path)
{
    if (m_toWatch) return engine::Fail("a replay is being watched already");
    auto loaded = ReplayStore::Load(path);
    if (!loaded) return engine::Fail(path + ": " + loaded.ErrorText());
    if (!DifficultyProgress::FromCountedFromEasy(loaded->difficulty))
        return engine::Fail(path + ": the replay's difficulty (" + std::to_string(loaded->difficulty) +
                            ") is not one of this game's");
    // A song of the catalogue that is not here yet is fetched first, as its first play would, and checked then.
    SongDataFactory* catalogue = SongDataFactory::Instance();
    const SongFiles files = FilesOfSong(loaded->songId);
    std::error_code error;
    m_checkWhenReady = !files.chart.empty() &&
                       !(std::filesystem::exists(files.chart, error) && std::filesystem::exists(files.audio, error));
    if (!m_checkWhenReady) SPINDLE_TRY(CheckReplaySong(*loaded));
    m_watchedImported.reset();
    if (IsImportedReplay(*loaded))
    {
        auto imported = ImportedSongOfReplay(*loaded);
        if (!imported) return engine::Fail(imported);
        m_watchedImported = std::move(imported).Value();
    }
    m_toWatch = std::make_unique<Replay>(std::move(loaded).Value());
    m_songPending = true;
    m_watchEnded = false;
    if (catalogue && !m_watchedImported) catalogue->DownloadMissingFiles(m_toWatch->songId);
    PlatformLog::Info("watching the replay " + path);
    return engine::Ok();
}

void WindowReplays::WaitForSong()
{
    SongDataFactory* catalogue = SongDataFactory::Instance();
    if (!catalogue || !catalogue->m_isLoadDone) return;
    // An imported song's files are in the data folder already.
    if (m_watchedImported)
    {
        if (!AdsHandle::IsAdvertisementUnderWay()) StartWatching();
        return;
    }
    const int song = m_toWatch->songId;
    if (const SongDownloadState state = catalogue->GetDownloadState(song); state.m_isFailed)
        return CancelWatching("the replay's song did not download: " + state.m_failMessage);
    // The run starts as it started when recorded: its song at hand and no advertisement over the game.
    if (!catalogue->IsSongReady(song) || AdsHandle::IsAdvertisementUnderWay()) return;
    if (m_checkWhenReady)
        if (auto checked = CheckReplaySong(*m_toWatch); !checked) return CancelWatching(checked.ErrorText());
    StartWatching();
}

void WindowReplays::CancelWatching(const std::string& why)
{
    PlatformLog::Error("the replay is not watched: " + why);
    m_failure = why;
    m_songPending = false;
    m_toWatch.reset();
}

void WindowReplays::OnFrame(float, float)
{
    const SnowGamePlayManager* controller = SnowGamePlayManager::Instance();
    if (m_songPending) WaitForSong();
    if (m_recording)
    {
        NoteAdvertising();
        if (!controller)
            m_recording.reset(); // the run was left before its end: nothing to keep
        else if (controller->tempOver)
            FinishRecording();
    }
    if (m_sceneBuilt)
    {
        const ReplayBackend* playback = m_session.Watched();
        if (!controller)
            LeaveWatching();
        else if (!m_watchEnded && m_leaveRequested)
            LeaveForMenu();
        else if (!m_watchEnded && (controller->tempOver || (playback && playback->Finished())))
            EndWatchedRun();
    }
}

void WindowReplays::BuildPlayScene()
{
    // A watched run's scene replaced (its result page's replay button plays the song for real).
    if (m_sceneBuilt) LeaveWatching();
    if (m_toWatch && !m_songPending)
    {
        BeginWatching();
        return;
    }
    BeginRecording();
    Scenes::BuildGamePlay();
}

void WindowReplays::BeginRecording()
{
    m_recording.reset();
    m_session.Recorder().End();
    const UserDataManager* store = UserDataManager::Instance();
    if (!store || !store->m_userData) return;
    // The run's random draws start from a seed of its own, so that its replay draws the same.
    const std::uint32_t seed = engine::RandomSeed::Next();
    engine::RandomSeed::Fix(seed);
    if (const auto& imported = mymusic::ChosenSong())
    {
        // Found again by its audio where the replay is watched.
        m_recording = DescribeImportedSession(*imported, seed);
        m_advert = 0;
        m_session.Recorder().Begin();
        return;
    }
    // The song's files may still be on their way (its first play): they are read once the run is over.
    auto described = DescribeSession(store->m_userData->m_songIndex, seed, std::nullopt);
    if (!described)
    {
        PlatformLog::Debug("this run is not recorded: " + described.ErrorText());
        return;
    }
    m_recording = std::move(described).Value();
    m_advert = 0;
    m_session.Recorder().Begin();
}

void WindowReplays::NoteAdvertising()
{
    // What covered the run and what was on its way, as the run's pages and pauses saw it in this frame.
    using Nuvari::Utils::AdHelper;
    std::uint8_t advert = 0;
    if (AdHelper::IsInstanceValid())
    {
        const AdHelper* helper = AdHelper::Instance();
        if (helper->IsAdCoveringGame()) advert |= ReplayEvent::ADVERT_COVERING;
        if (helper->LoadingRewardVideo()) advert |= ReplayEvent::ADVERT_LOADING_REWARD;
    }
    if (advert == m_advert || !m_session.Recorder().Recording()) return;
    m_advert = advert;
    m_session.Recorder().NoteGameEvent({.kind = ReplayEvent::Kind::Advert, .control = advert});
}

void WindowReplays::PlayAdvertising(const ReplayEvent& event)
{
    if (event.kind == ReplayEvent::Kind::Advert)
    {
        m_adverts.covering = (event.control & ReplayEvent::ADVERT_COVERING) != 0;
        m_adverts.loadingReward = (event.control & ReplayEvent::ADVERT_LOADING_REWARD) != 0;
    }
    else if (event.kind == ReplayEvent::Kind::Reward && m_adverts.rewardRequested)
        std::exchange(m_adverts.rewardRequested, nullptr)();
}

void WindowReplays::FinishRecording()
{
    const SnowGamePlayManager* controller = SnowGamePlayManager::Instance();
    m_session.Recorder().End();
    Replay replay = std::move(*m_recording);
    m_recording.reset();
    replay.score = controller->m_score;
    replay.stars = controller->m_starRate;
    m_session.Recorder().TakeInto(replay);
    SongFiles files = FilesOfSong(replay.songId);
    SaveOnWorker(std::move(replay), std::move(files), std::exchange(m_recordPath, {}));
}

void WindowReplays::SaveOnWorker(Replay replay, SongFiles files, std::string recordPath)
{
    // Reading the song's files, encoding and writing take no frame's time: the previous save, minutes ago, is
    // long done.
    WaitForSaves();
    m_saving = std::thread(
        [replay = std::move(replay), files = std::move(files), recordPath = std::move(recordPath)]() mutable {
            if (auto noted = NoteSongFiles(replay, files); !noted)
                std::fprintf(stderr, "spindle-rush: the run is not kept: %s\n", noted.ErrorText().c_str());
            else
                (void)SaveRecordedRun(replay, recordPath);
        });
}

void WindowReplays::StartWatching()
{
    m_songPending = false;
    if (GlobalLoader* loader = GlobalLoader::Instance())
        loader->StartLoadGameScene();
    else
        SceneTransationManager::Load(SceneTransationManager::GAME_SCENE);
}

void WindowReplays::BeginWatching()
{
    const Replay& replay = *m_toWatch;
    m_recording.reset();
    engine::RandomSeed::Fix(replay.seed);
    // The player's timing as recorded, for this run only: the player's own options (saved when the window moves)
    // stay theirs.
    OptionsStore::SetRunTiming(OptionsStore::RunTiming{replay.audioOffsetMs, replay.compensateLatency});
    if (m_device)
    {
        m_latency.emplace(*m_device, replay.deviceLatency);
        engine::Audio::SetDevice(&*m_latency);
    }
    // The song's record as the run began, in memory: the run's end saves nothing.
    SongDataSave record;
    if (m_watchedImported)
    {
        // The play scene reads the imported song's files under its id here; the watched progress saves nothing.
        mymusic::ChosenSong() = m_watchedImported;
        record.m_name = m_watchedImported->FileName();
        record.m_songName = m_watchedImported->title;
        record.m_artistName = m_watchedImported->artist;
        record.m_isUnlock = true;
    }
    else if (const SongData* song = SongDataFactory::Instance()->GetSongDataByID(replay.songId))
        record = song->m_SongDataConfig;
    const int songId = m_watchedImported ? m_watchedImported->id : replay.songId;
    record.m_id = songId;
    record.m_bestScore = replay.bestScoreBefore;
    m_progress = std::make_unique<RunProgress>(std::vector<SongDataSave>{record}, songId);
    // Watch() let only a difficulty of this game through.
    m_progress->m_difficulty =
        DifficultyProgress::FromCountedFromEasy(replay.difficulty).value_or(Nuvari::Data::Difficulty::Easy);
    if (const UserDataManager* store = UserDataManager::Instance(); store && store->m_userData)
    {
        m_progress->m_vibration = store->m_userData->m_vibration;
        m_progress->m_sound = store->m_userData->m_sound;
    }
    ReplayWatch::SetWatched(ReplayWatch::WatchedRun{std::max(replay.bestScoreBefore, replay.score)});

    // The run starts with nothing held, as a run does after the tap on its song's row.
    engine::Input::ReleaseAll();
    ReplayBackend& playback = m_session.Watch(replay);
    // The advertising plays as recorded and shows nothing.
    m_adverts = {};
    Nuvari::Utils::AdHelper::SetStandIn(&m_adverts);
    playback.OnGameEvents([this](const ReplayEvent& event) { PlayAdvertising(event); });
    if (m_pace == Pace::WallClock)
        playback.Watch([this](engine::KeyCode key) { OnWatcherKey(key); },
                       [this] {
                           if (ReplayMark* mark = m_mark.Get())
                               mark->Show(m_session.Watched()->Speed(), m_session.Watched()->Paused());
                       },
                       m_wall);
    // A watcher who goes to another window finds the replay where they left it.
    playback.OnFocusLost([this] {
        if (const ReplayBackend* watched = m_session.Watched()) ApplySpeed(watched->Speed(), true);
    });
    playback.Begin();
    Scenes::BuildGamePlay(m_progress.get());
    m_mark = ReplayMark::Create();
    m_sceneBuilt = true;
    ApplySpeed(m_startSpeed, false);
}

void WindowReplays::EndWatchedRun()
{
    const SnowGamePlayManager* controller = SnowGamePlayManager::Instance();
    m_watchEnded = true;
    m_watchedScore = controller->m_score;
    m_watchedStars = controller->m_starRate;
    if (!controller->tempOver || m_watchedScore != m_toWatch->score || m_watchedStars != m_toWatch->stars)
        PlatformLog::Warning("the replay went otherwise than recorded: score " + std::to_string(m_watchedScore) +
                             ", stars " + std::to_string(m_watchedStars) + " (recorded: score " +
                             std::to_string(m_toWatch->score) + ", stars " + std::to_string(m_toWatch->stars) + ")");
    ApplySpeed(1.0, false);
    // The result page takes the watcher's own clicks: home leaves for the menu. What the recording still
    // held (a finger on the road) is let go.
    RestoreSession();
    if (ReplayMark* mark = m_mark.Get()) mark->ShowEnded();
}

void WindowReplays::RestoreSession()
{
    m_session.StopWatching();
    Nuvari::Utils::AdHelper::SetStandIn(nullptr);
    m_adverts = {};
    engine::Input::ReleaseAll();
    OptionsStore::SetRunTiming(std::nullopt);
    if (m_latency)
    {
        engine::Audio::SetDevice(m_device);
        m_latency.reset();
    }
}

void WindowReplays::LeaveWatching()
{
    if (!m_watchEnded)
    {
        ApplySpeed(1.0, false);
        RestoreSession();
    }
    ReplayWatch::SetWatched(std::nullopt);
    m_leaveRequested = false;
    m_sceneBuilt = false;
    m_watchEnded = false;
    m_progress.reset();
    m_toWatch.reset();
    // The imported song stays chosen, as after its own run: the result page's replay button plays it for real,
    // and the menu clears it.
    m_watchedImported.reset();
}

void WindowReplays::OnWatcherKey(engine::KeyCode key)
{
    const ReplayBackend* playback = m_session.Watched();
    if (!playback) return;
    double speed = playback->Speed();
    bool paused = playback->Paused();
    switch (key)
    {
    case engine::KeyCode::Escape:
    case engine::KeyCode::P: paused = !paused; break;
    case engine::KeyCode::Alpha1: speed = SPEEDS[0]; break;
    case engine::KeyCode::Alpha2: speed = SPEEDS[1]; break;
    case engine::KeyCode::Alpha3: speed = SPEEDS[2]; break;
    case engine::KeyCode::M:
        // Left at the end of this frame: the key comes from inside the playback, which leaving takes away.
        m_leaveRequested = true;
        paused = false;
        break;
    case engine::KeyCode::Minus: speed = StepSpeed(speed, -1); break;
    case engine::KeyCode::Equals: speed = StepSpeed(speed, 1); break;
    default: return;
    }
    ApplySpeed(speed, paused);
}

void WindowReplays::LeaveForMenu()
{
    // The recording stops reaching the scene at once: nothing of it reaches the menu while it loads.
    m_leaveRequested = false;
    ApplySpeed(1.0, false);
    m_watchEnded = true;
    RestoreSession();
    if (GlobalLoader* loader = GlobalLoader::Instance())
        loader->StartLoadMenuScene();
    else
        SceneTransationManager::Load(SceneTransationManager::MENU_SCENE);
}

void WindowReplays::ApplySpeed(double speed, bool paused)
{
    ReplayBackend* playback = m_session.Watched();
    if (!playback) return;
    const double was = playback->Speed();
    playback->SetSpeed(speed);
    playback->SetPaused(paused);
    // A paused replay's sound waits where it is, as the run does.
    engine::Audio::Mixer().Hold(paused);
    // The song is heard only at 1x, where it keeps step with the run: silent at the other speeds, and back at
    // 1x it goes on from where the run has got to.
    engine::AudioSource* song = SongSource();
    const SnowGamePlayManager* controller = SnowGamePlayManager::Instance();
    if (was == 1.0 && speed != 1.0)
    {
        m_musicAt = song && song->isPlaying() ? song->time() : -1.0;
        m_gameAt = controller ? controller->m_timePlay : 0.0;
        engine::Audio::Mixer().SetGroupVolume(engine::AudioGroup::Music, 0.0f);
    }
    else if (was != 1.0 && speed == 1.0)
    {
        if (song && song->isPlaying() && m_musicAt >= 0.0 && controller)
            song->SetTime(m_musicAt + (controller->m_timePlay - m_gameAt));
        OptionsStore::ApplyVolumes();
    }
    if (ReplayMark* mark = m_mark.Get()) mark->Show(speed, paused);
}
