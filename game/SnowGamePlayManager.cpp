#include "game/SnowGamePlayManager.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TransformTweens.h"
#include "foundation/PlatformLog.h"
#include "game/GameConfig.h"
#include "game/KeyboardAim.h"
#include "game/MapData.h"
#include "game/MusicManager.h"
#include "game/NodeManager.h"
#include "game/PadAim.h"
#include "game/RoadManager.h"
#include "game/RunPause.h"
#include "game/actors/SnowBallScript.h"
#include "game/actors/SnowEnemyScript.h"
#include "game/actors/SnowPlayerScript.h"
#include "game/hud/UIManager.h"
#include "game/pool/PoolManager.h"
#include "game/pool/PoolSizing.h"
#include "options/OptionsStore.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace
{
using TypeRoad = MapData::TypeRoad;

// Seasons without enemies or balls of their own borrow those of the season they resemble, matching the
// break effects: spring plays like summer, autumn like winter.
bool IsWarmSeason(TypeRoad season)
{
    return season == TypeRoad::Spring || season == TypeRoad::Summer;
}

const char* EnemyKey()
{
    return IsWarmSeason(MapData::CurrentSeason()) ? "EnemySummer" : "EnemyWinter";
}

const char* BallKey()
{
    return IsWarmSeason(MapData::CurrentSeason()) ? "WaterBall" : "SnowBall";
}

const engine::Vector3 SPAWN_POINT{0.0f, 0.0f, 150.0f};
constexpr float LANE_X = SnowGamePlayManager::LANE_X;
constexpr float LANE_END_X = 2.0f;
constexpr float ROAD_START_Z = 120.0f;
constexpr float END_Z = 10.0f;
constexpr float THROW_HEIGHT = 2.0f;
constexpr int FULL_LIVES = 5;
constexpr float THROW_LEAD = 0.2f;
constexpr float SONG_END_DELAY = 0.5f;
} // namespace

SnowGamePlayManager::SnowGamePlayManager(GamePlayLinks links) : m_links(links)
{
    // One controller per play scene: a restart loads the scene, and so a new controller, again.
    m_IsNeedDestroy = true;
}

void SnowGamePlayManager::Awake()
{
    TSingleton<SnowGamePlayManager>::Awake();
    if (!IsInstance()) return;
    if (m_links.pages && !m_links.pages->IsLoadingEnabled()) m_links.pages->EnableLoading(true);
    timeWaiting = 2.0f;
    for (SnowPlayerScript* figure : m_players)
        if (figure) figure->gameObject()->SetActive(false);
    const auto season = static_cast<std::size_t>(MapData::CurrentSeason());
    m_player = season < m_players.size() ? m_players[season] : nullptr;
    m_particle = season < m_particles.size() ? m_particles[season] : nullptr;
    if (m_player) m_player->gameObject()->SetActive(true);
    GameReady();
    m_gameState = GameState::LOADING;
    touchEnd = PlayerScreenPosition();
}

// ---- Frame step ----

void SnowGamePlayManager::Update()
{
    m_presses.Observe(SceneCovered());
    // Each enemy on the road at the start of the frame moves once, also when another leaves the list.
    const std::vector<SnowEnemyScript*> moving = m_enemys;
    for (SnowEnemyScript* enemy : moving)
    {
        const bool wasShot = enemy->m_isShoted;
        enemy->OnUpdate();
        if (!wasShot && enemy->m_isShoted)
            RunTrace::Write(Trace("cross")
                                .Add("note", enemy->indexNode)
                                .Add("z", static_cast<double>(enemy->transform().position().z)));
    }

    // Real frame time: a pause does not stretch the restart guard (without one both times are the same).
    if (restartCount > 0.0f) restartCount -= engine::Time::unscaledDeltaTime();

    switch (m_gameState)
    {
    case GameState::LOADING: LoadingStep(); break;
    case GameState::PLAYING: PlayingStep(); break;
    case GameState::GAMEOVER: GameOver(); break;
    default: break;
    }

    const bool pointer = m_presses.PointerTaken();
    if (pointer && !engine::Input::GetMouseButtonDown(0))
        touchEnd = engine::Input::mousePosition();
    else if (!pointer && m_gameState == GameState::PLAYING && m_presses.KeysTaken())
        KeyAim(); // a finger on the screen wins over the keys

    if (m_gameState == GameState::PLAYING && m_target) m_target->transform().SetPosition(ThrowPosition());

    for (SnowEnemyScript* enemy : m_enemys)
        if (!enemy->m_isShoted)
        {
            m_currentEnemy = enemy;
            break;
        }
}

void SnowGamePlayManager::LoadingStep()
{
    if (timeWaiting > 0.0f) timeWaiting -= engine::Time::deltaTime();
    if (m_links.hud) m_links.hud->ShowPanelPlay(true);
    indexNode = 0;
    const bool ready = GameReady();
    if (!ready && timeWaiting <= 0.0f && !m_loadFailedShown)
    {
        // The files may still be arriving: the check goes on, and the message goes once they load.
        m_loadFailedShown = true;
        PlatformLog::Tell(engine::LogLevel::Error,
                          std::string(LOAD_FAILED_MESSAGE) + ": " +
                              (m_songData ? m_songData->m_name : std::string("no song record")));
        if (m_links.pages) m_links.pages->ShowLoadFailed(LOAD_FAILED_MESSAGE);
    }
    if (!ready || timeWaiting > 0.0f) return;
    SizePools();
    if (m_loadFailedShown)
    {
        m_loadFailedShown = false;
        if (m_links.pages) m_links.pages->ShowLoadFailed("");
    }
    if (m_links.pages) m_links.pages->EnableLoading(false);
    if (m_presses.PointerTaken() || m_presses.KeysTaken())
    {
        if (m_links.hud) m_links.hud->ShowPanelPlay(false);
        StartCoroutine(StartGame());
    }
}

void SnowGamePlayManager::SizePools()
{
    PoolManager* pool = PoolManager::Instance;
    if (m_poolsSized || !pool) return;
    m_poolsSized = true;
    const float onRoad = (ROAD_START_Z - SnowEnemyScript::END_OF_ROAD_Z) / GameConfig::ROAD_SPEED;
    PoolSizing::Grow(*pool, m_nodeData,
                     {
                         {EnemyKey(), onRoad},
                         // The player's ball and, after a miss, the enemy's.
                         {BallKey(), SnowBallScript::FLIGHT_TIME, 2},
                         {SnowBallScript::BreakEffectKey(MapData::CurrentSeason()), PoolSizing::EFFECT_LIFETIME},
                         // One text floats for every scored ball, and one at each of the two bonuses.
                         {UIManager::BONUS_TEXT_KEY, UIManager::BONUS_TEXT_LIFETIME, 1, 2},
                     });
}

bool SnowGamePlayManager::GameReady()
{
    indexNodeHit = -1;
    m_lives = FULL_LIVES;
    m_starRate = 0;
    tempOver = false;
    const MusicManager* music = MusicManager::Instance();
    const engine::AudioSource* source = music ? music->audio.Get() : nullptr;
    if (!m_nodeData.empty() && m_songData && source && source->clip())
    {
        maxScore = static_cast<int32_t>(m_nodeData.size()) * GameConfig::FACTOR_SCORE;
        return true;
    }
    LoadSong();
    m_lives = FULL_LIVES;
    return false;
}

void SnowGamePlayManager::LoadSong()
{
    if (m_links.catalogue && m_links.progress)
        m_songData = m_links.catalogue->GetSongDataByID(m_links.progress->SongIndex());
    if (!m_songData) return;
    if (MusicManager* music = MusicManager::Instance())
        if (engine::AudioSource* source = music->audio.Get(); source && source->clip() != m_songData->m_audioClip)
            source->SetClip(m_songData->m_audioClip);
    NodeManager* nodes = NodeManager::Instance();
    if (nodes && m_links.progress) nodes->SetDifficulty(m_links.progress->RunDifficulty());
    // While the audio is still on its way the chart is read once, not every frame; a new file is read again.
    if (!nodes || (!m_nodeData.empty() && nodes->IsDelivered(m_songData->m_name))) return;
    try
    {
        nodes->LoadNodeData(m_songData->m_name);
    }
    catch (const std::exception& error)
    {
        // A broken chart is tried again once its file changes (a download may replace it).
        PlatformLog::Error(std::string("Chart of ") + m_songData->m_name + " did not load: " + error.what());
    }
}

float SnowGamePlayManager::SongStartClock()
{
    // The player hears the song the output latency (and their own offset) after the mixer plays it: the
    // song starts that much earlier, so a note is heard as its enemy reaches the throw line.
    const double lead = OptionsStore::MusicLead(engine::Audio::OutputLatency());
    return static_cast<float>(std::max(0.0, GameConfig::OFFSET_SONG - lead));
}

bool SnowGamePlayManager::SceneCovered() const
{
    // The count before a resume shows over the road (the run's pause, beside the controller).
    if (const RunPause* pause = GetComponent<RunPause>(); pause && pause->IsResuming()) return false;
    return m_links.pages && m_links.pages->IsSceneCovered();
}

engine::Coroutine SnowGamePlayManager::StartGame()
{
    m_gameState = GameState::PLAYING;
    RunTrace::Write(Trace("start"));
    co_await engine::WaitForSeconds(SongStartClock());
    PlayMusic();
}

void SnowGamePlayManager::PlayingStep()
{
    // The clock is summed in double: a float sum of frame times drifts from the song by up to 15 ms over
    // four minutes. A clock set from outside (a revive) is taken over as it is.
    if (m_timePlay != m_clockShown) m_clock = m_timePlay;
    // A revive whose reward arrived earlier in this frame (the main-thread queue runs first) goes on from
    // the next frame, as a fresh run starts on the frame after its touch: the song then starts, or runs,
    // on the same frame against the clock as in a fresh run.
    if (m_reviveFrame != engine::Time::frameCount()) m_clock += engine::Time::deltaTime();
    m_timePlay = static_cast<float>(m_clock);
    m_clockShown = m_timePlay;
    if (indexNode < static_cast<int32_t>(m_nodeData.size()) && m_timePlay >= m_nodeData[indexNode].m_timeAppear)
        SpawnEnemy();
}

void SnowGamePlayManager::SpawnEnemy()
{
    PoolManager* pool = PoolManager::Instance;
    engine::GameObject* object = pool ? pool->GetFreeObjectPool(EnemyKey(), SPAWN_POINT, true) : nullptr;
    SnowEnemyScript* enemy = object ? object->GetComponent<SnowEnemyScript>() : nullptr;
    const int32_t note = indexNode;
    if (enemy)
    {
        enemy->indexNode = note;
        enemy->m_hasDie = false;
        m_enemys.push_back(enemy);
    }
    else
        PlatformLog::Error(std::string("No enemy to spawn from the pool key ") + EnemyKey());

    if (note > 0 &&
        std::fabs(m_nodeData[note].m_timeAppear - m_nodeData[note - 1].m_timeAppear) >= GameConfig::CHANGE_NOTE_TIME)
    {
        // Three times in five the enemies switch sides.
        if (std::uniform_int_distribution<int>(0, 4)(m_random) <= 2) currentPos = 1 - currentPos;
    }
    const float side = currentPos == 0 ? 1.0f : -1.0f;
    const engine::Vector3 start{side * LANE_X, 0.0f, ROAD_START_Z};
    if (enemy)
    {
        enemy->transform().SetPosition(start);
        enemy->m_endPos = {side * LANE_END_X, 0.0f, END_Z};
    }
    RunTrace::Write(Trace("spawn")
                        .Add("note", note)
                        .Add("timeAppear", static_cast<double>(m_nodeData[note].m_timeAppear))
                        .Add("lane", currentPos)
                        .Add("x", static_cast<double>(start.x))
                        .Add("z", static_cast<double>(start.z)));

    ++indexNode;
    if (indexNode == static_cast<int32_t>(m_nodeData.size())) StartCoroutine(EndOfSong());
    StartCoroutine(ThrowAt(note));
}

engine::Coroutine SnowGamePlayManager::EndOfSong()
{
    co_await engine::WaitForSeconds(GameConfig::OFFSET_SONG + SONG_END_DELAY);
    m_gameState = GameState::GAMEOVER;
}

engine::Coroutine SnowGamePlayManager::ThrowAt(int32_t note)
{
    co_await engine::WaitForSeconds(GameConfig::OFFSET_SONG - THROW_LEAD);
    RunTrace::Write(Trace("throw").Add("note", note));
    if (m_player) m_player->Throwing();
}

// ---- Aim, balls and scoring ----

void SnowGamePlayManager::KeyAim()
{
    const engine::Camera* camera = engine::Camera::main();
    const float radius = AimRadius(camera ? camera->pixelWidth() : engine::Screen::width());
    // The stick stands where a finger would, its travel across the aim's whole width.
    if (const std::optional<float> stick = PadAim::StickAim()) touchEnd.x = PlayerScreenPosition().x + *stick * radius;
    const int side = KeyboardAim::PressedSide();
    if (side == 0) return;
    // The aim a finger would give at the lane's enemies, who keep their x all along the road.
    touchEnd.x = PlayerScreenPosition().x + static_cast<float>(side) * LANE_X * radius / AIM_LIMIT_X;
}

engine::Vector3 SnowGamePlayManager::PlayerScreenPosition() const
{
    const engine::Camera* camera = engine::Camera::main();
    if (camera && m_player) return camera->WorldToScreenPoint(m_player->transform().position());
    // Without a camera the player stands at the bottom centre of the screen.
    return {static_cast<float>(engine::Screen::width()) * 0.5f, 0.0f, 0.0f};
}

engine::Vector3 SnowGamePlayManager::ThrowPosition() const
{
    const engine::Camera* camera = engine::Camera::main();
    const int width = camera ? camera->pixelWidth() : engine::Screen::width();
    const float radius = AimRadius(width);
    const float d = touchEnd.x - PlayerScreenPosition().x;
    float x = 0.0f;
    if (std::fabs(d) < radius)
        x = AIM_LIMIT_X * d / radius;
    else
        x = d >= 0.0f ? AIM_LIMIT_X : -AIM_LIMIT_X;
    return {x, THROW_HEIGHT, SnowEnemyScript::THROW_LINE_Z};
}

void SnowGamePlayManager::CreateSnowBall(bool player, const engine::Vector3& startPos, const engine::Vector3& endPos)
{
    PoolManager* pool = PoolManager::Instance;
    engine::GameObject* object = pool ? pool->GetFreeObjectPool(BallKey(), startPos, true) : nullptr;
    SnowBallScript* ball = object ? object->GetComponent<SnowBallScript>() : nullptr;
    if (!ball)
    {
        PlatformLog::Error(std::string("No ball to throw from the pool key ") + BallKey());
        return;
    }
    ball->player = player;
    if (player)
    {
        const int32_t number = revive ? nodeRevive : indexNodeHit + 1;
        revive = false;
        indexNodeHit = number;
        ball->indexNode = number;
        RunTrace::Write(Trace("release").Add("note", number).Add("x", static_cast<double>(endPos.x)));
    }
    ball->m_endPos = endPos;
    ball->Move();
}

void SnowGamePlayManager::CheckHit(const engine::Vector3& endPos)
{
    SnowEnemyScript* enemy = m_currentEnemy;
    if (!enemy)
    {
        PlatformLog::Warning("A ball landed with no enemy to score against");
        return;
    }
    const float dx = std::fabs(endPos.x - enemy->transform().position().x);
    int points = 0;
    if (dx < 0.8f)
        points = 5;
    else if (dx < 1.4f)
        points = 3;
    else if (dx < 1.8f)
        points = 1;
    m_score += points;
    enemy->m_hasDie = points > 0;
    if (points > 0 && m_links.progress && m_links.progress->Vibration()) engine::Application::PulseMediumHaptic();
    RunTrace::Write(Trace("score")
                        .Add("note", enemy->indexNode)
                        .Add("dx", static_cast<double>(dx))
                        .Add("points", points)
                        .Add("score", m_score));
    enemy->Action();
    if (m_links.hud) m_links.hud->ScoreCounter(m_score, "");
    GetStar();
}

void SnowGamePlayManager::GetStar()
{
    const int threshold = static_cast<int>(percent * static_cast<float>(maxScore / 10));
    if (m_score < threshold) return;
    const std::string text = percent == 7.0f ? "AWESOME" : "INCREDIBLE";
    RunTrace::Write(Trace("bonus").AddText("text", text));
    if (m_links.hud) m_links.hud->ShowText(text);
    percent += 2.0f;
    if (RoadManager* road = RoadManager::Instance()) road->WowsEff();
}

engine::Coroutine SnowGamePlayManager::DeActiveEff(engine::WeakRef<engine::GameObject> eff, float timedelay)
{
    co_await engine::WaitForSeconds(timedelay);
    if (engine::GameObject* object = eff.Get()) object->SetActive(false);
}

// ---- Lives, revive and the end ----

void SnowGamePlayManager::PlayerHit()
{
    // A ball still in flight when the run stopped takes no life from a run that is already over.
    if (m_gameState != GameState::PLAYING) return;
    if (m_particle) m_particle->Play();
    if (m_links.hud) m_links.hud->HitEff();
    --m_lives;
    PlatformLog::Info("Lives: " + std::to_string(m_lives));
    RunTrace::Write(Trace("life").Add("lives", m_lives));
    if (m_links.hud) m_links.hud->ShowLives(m_lives);
    if (m_lives > 0) return;

    StopMusic();
    m_gameState = GameState::GAMEEND;
    RunTrace::Write(Trace("gameend"));
    timeRevive = m_timePlay - GameConfig::OFFSET_SONG;
    if (timeRevive <= 0.0f) timeRevive = 0.0f;
    // Resume from the last note before the rewound clock. When the last note has already been spawned
    // the search starts from that note, never past the end of the list.
    nodeRevive = indexNode;
    const auto last = static_cast<int32_t>(m_nodeData.size()) - 1;
    if (nodeRevive > last) nodeRevive = last < 0 ? 0 : last;
    while (nodeRevive > 0 && m_nodeData[nodeRevive].m_timeAppear >= timeRevive) --nodeRevive;

    for (SnowEnemyScript* enemy : m_enemys)
    {
        engine::DOKill(enemy->transform());
        enemy->gameObject()->SetActive(false);
    }
    m_enemys.clear();
    if (MusicManager* music = MusicManager::Instance()) music->StopMusic();
    StopAllCoroutines();
    if (m_links.pages) m_links.pages->EnableRevive(true);
}

void SnowGamePlayManager::ReviveGame()
{
    m_lives = FULL_LIVES;
    revive = true;
    if (m_links.hud) m_links.hud->ShowLives(FULL_LIVES);
    m_timePlay = timeRevive;
    m_reviveFrame = engine::Time::frameCount();
    indexNode = nodeRevive;
    RunTrace::Write(Trace("revive").Add("note", nodeRevive));
    const float songStart = SongStartClock();
    if (timeRevive < songStart)
    {
        StartCoroutine(PlayMusicAfter(songStart - timeRevive));
        PlatformLog::Info("timeRevive - GameConfig.OFFSET_SONG : " +
                          std::to_string(timeRevive - GameConfig::OFFSET_SONG));
    }
    else
    {
        PlayMusic();
        const double position = m_timePlay - songStart;
        if (MusicManager* music = MusicManager::Instance())
            if (engine::AudioSource* source = music->audio.Get()) source->SetTime(position);
        RunTrace::Write(Trace("music").AddText("action", "seek").Add("position", position));
    }
    if (m_links.pages) m_links.pages->EnableRevive(false);
    m_gameState = GameState::PLAYING;
}

engine::Coroutine SnowGamePlayManager::PlayMusicAfter(float seconds)
{
    co_await engine::WaitForSeconds(seconds);
    PlayMusic();
}

void SnowGamePlayManager::GameOver()
{
    if (tempOver) return;
    tempOver = true;
    const double endClock = m_timePlay;
    m_timePlay = 0.0f;
    if (maxScore == 0) maxScore = static_cast<int32_t>(m_nodeData.size()) * GameConfig::FACTOR_SCORE;
    const int t = maxScore / 10;
    const auto score = static_cast<float>(m_score);
    if (9.0f * t < score && score <= static_cast<float>(maxScore))
        m_starRate = 3;
    else if (7.0f * t < score && score <= 9.0f * t)
        m_starRate = 2;
    else if (5.0f * t < score && score <= 7.0f * t)
        m_starRate = 1;
    if (m_links.progress)
    {
        // The result lands whole or not at all: a crash between the updates must not keep half of it.
        m_links.progress->BeginChanges();
        m_links.progress->UpdateCompleteSong(m_links.progress->SongIndex());
        m_links.progress->UpdateScore(m_score);
        m_links.progress->UpdateStarRate(m_starRate);
        m_links.progress->CommitChanges();
    }
    RunTrace::Write(RunTrace::Line("end", endClock, MusicPosition())
                        .Add("score", m_score)
                        .Add("maxScore", maxScore)
                        .Add("stars", m_starRate)
                        .Add("bestScore", m_links.progress ? m_links.progress->BestScore() : m_score));
    if (m_links.pages) m_links.pages->EnableGameComplete(true);
}

void SnowGamePlayManager::ResetGame()
{
    if (m_links.hud) m_links.hud->GameReset();
    if (m_links.pages) m_links.pages->EnableGameComplete(false);
    if (restartCount > 0.0f) return;
    restartCount = 3.0f;
    if (m_links.flow) m_links.flow->LoadSceneGame();
}

void SnowGamePlayManager::MenuScene()
{
    if (m_links.pages) m_links.pages->EnableGameComplete(false);
    if (m_links.flow) StartCoroutine(m_links.flow->LoadMenuScene());
}

// ---- Music and trace ----

void SnowGamePlayManager::PlayMusic()
{
    MusicManager* music = MusicManager::Instance();
    if (!music) return;
    music->PlayMusic();
    const engine::AudioSource* source = music->audio.Get();
    RunTrace::Write(Trace("music").AddText("action", "play").Add("position", source ? source->time() : 0.0));
}

void SnowGamePlayManager::StopMusic()
{
    MusicManager* music = MusicManager::Instance();
    if (!music) return;
    music->StopMusic();
    RunTrace::Write(Trace("music").AddText("action", "stop").Add("position", 0.0));
}

std::optional<double> SnowGamePlayManager::MusicPosition() const
{
    const MusicManager* music = MusicManager::Instance();
    const engine::AudioSource* source = music ? music->audio.Get() : nullptr;
    if (!source || !source->isPlaying()) return std::nullopt;
    return source->time();
}

RunTrace::Line SnowGamePlayManager::Trace(std::string_view event) const
{
    return RunTrace::Line(event, m_timePlay, MusicPosition());
}
