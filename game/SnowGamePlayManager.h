#pragma once

#include "engine/core/Coroutine.h"
#include "engine/core/RandomSeed.h"
#include "engine/core/WeakRef.h"
#include "engine/math/Vector3.h"
#include "foundation/TSingleton.h"
#include "game/GamePlayLinks.h"
#include "game/NodeData.h"
#include "game/PressGate.h"
#include "game/RunTrace.h"

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace engine
{
class GameObject;
class ParticleSystem;
} // namespace engine
class SnowEnemyScript;
class SnowPlayerScript;

/// The game controller of the play scene: one run of one song. It loads the notes, waits for the first
/// touch, runs the clock, spawns an enemy per note, schedules the player's throw at each, scores where
/// the ball lands, counts lives, offers a revive and at the end rates, saves and shows the result.
class SnowGamePlayManager : public TSingleton<SnowGamePlayManager>
{
public:
    enum class GameState : int32_t
    {
        LOADING = 0,
        PLAYING = 1,
        PAUSE = 2,
        GAMEEND = 3,
        GAMEOVER = 4,
    };

    /// The x of the enemies' lanes, either side of the road.
    static constexpr float LANE_X = 3.5f;
    /// The landing point's x at the aim's full reach, either side.
    static constexpr float AIM_LIMIT_X = 6.0f;
    /// Text of the loading page once a song's files do not load.
    static constexpr const char* LOAD_FAILED_MESSAGE = "This song could not be loaded";

    explicit SnowGamePlayManager(GamePlayLinks links = {});

    /// Scores the player's ball that landed at endPos against the current target.
    void CheckHit(const engine::Vector3& endPos);
    /// An enemy's ball reached the player: one life less.
    void PlayerHit();
    /// Launches a ball from the pool; `player` tells the player's ball from an enemy's.
    void CreateSnowBall(bool player, const engine::Vector3& startPos, const engine::Vector3& endPos);
    /// Where the player's next ball lands: on the throw line, sideways as the finger aims.
    engine::Vector3 ThrowPosition() const;
    /// A routine for the caller to start: waits timedelay seconds, then deactivates eff.
    engine::Coroutine DeActiveEff(engine::WeakRef<engine::GameObject> eff, float timedelay);
    /// Goes on after a watched revive video: full lives, five seconds back.
    void ReviveGame();
    /// Restarts the song (ignored within three seconds of the scene's start).
    void ResetGame();
    /// Leaves for the menu.
    void MenuScene();

    /// The screen position of the active player figure, where an aim straight ahead is.
    engine::Vector3 PlayerScreenPosition() const;
    /// The half-width in pixels of the aim: the finger this far from the player aims at the road's edge.
    static float AimRadius(int pixelWidth) { return pixelWidth < 721 ? 200.0f : 400.0f; }
    /// Seeds the lane changes, so that a run can be repeated.
    void SetRandomSeed(std::uint32_t seed) { m_random.seed(seed); }
    /// A trace line stamped with the run clock and the song's position.
    RunTrace::Line Trace(std::string_view event) const;

    GameState m_gameState = GameState::LOADING;
    /// The current song, fetched again every loading frame (a download may bring its clip).
    std::optional<CatalogueSong> m_songData;
    std::vector<SnowPlayerScript*> m_players;
    std::vector<engine::ParticleSystem*> m_particles;
    SnowPlayerScript* m_player = nullptr;
    engine::ParticleSystem* m_particle = nullptr;
    engine::GameObject* m_target = nullptr;
    std::vector<NodeData> m_nodeData;
    int32_t indexNode = 0;
    std::vector<SnowEnemyScript*> m_enemys;
    SnowEnemyScript* m_currentEnemy = nullptr;
    int32_t m_lives = 5;
    int32_t m_score = 0;
    int32_t m_starRate = 0;
    int32_t maxScore = 0;
    float m_timePlay = 0.0f;
    engine::Vector3 touchEnd;
    int32_t currentPos = 0;
    float percent = 7.0f;
    int32_t indexNodeHit = -1;
    float timeRevive = 0.0f;
    int32_t nodeRevive = 0;
    bool revive = false;
    float restartCount = 3.0f;
    float timeWaiting = 2.0f;
    bool tempOver = false;
    GamePlayLinks m_links;

protected:
    void Awake() override;
    void Update() override;

private:
    bool GameReady();
    void LoadSong();
    void LoadingStep();
    /// Grows the pool to what this chart can need at once, before the song starts.
    void SizePools();
    void PlayingStep();
    void SpawnEnemy();
    /// A pressed aim key puts the aim on its lane.
    void KeyAim();
    void GetStar();
    void GameOver();
    void PlayMusic();
    void StopMusic();
    /// The run clock at which the song starts: OFFSET_SONG, less the output latency and the player's offset.
    static float SongStartClock();

    engine::Coroutine StartGame();
    engine::Coroutine ThrowAt(int32_t note);
    engine::Coroutine EndOfSong();
    engine::Coroutine PlayMusicAfter(float seconds);

    std::optional<double> MusicPosition() const;

    /// What covers the play scene as this frame's presses began; the count before a resume shows over the
    /// road, so a finger put down then aims.
    bool SceneCovered() const;

    std::mt19937 m_random{engine::RandomSeed::Next()};
    PressGate m_presses;
    bool m_loadFailedShown = false;
    bool m_poolsSized = false;
    double m_clock = 0.0;      // the run clock, summed exactly
    float m_clockShown = 0.0f; // m_timePlay as the clock last set it
    /// The frame of the last revive: its clock stands still until the next frame.
    std::optional<std::uint64_t> m_reviveFrame;
};
