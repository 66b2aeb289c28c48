#pragma once

#include "ads/AdHelper.h"
#include "app/spindle-rush/RunRecording.h"
#include "engine/audio/IAudioDevice.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Result.h"
#include "engine/core/WeakRef.h"
#include "replay/Replay.h"
#include "replay/SessionBackend.h"
#include "run/RunProgress.h"

#include <memory>
#include <optional>
#include <string>
#include <thread>

class ReplayMark;

/// The session's sound output as a watched run sees it: its latency is the recording's, so the song starts at
/// the clock it started at then.
class RecordedLatency final : public engine::IAudioDevice
{
public:
    RecordedLatency(const engine::IAudioDevice& device, double latency) : m_device(device), m_latency(latency) {}
    int SampleRate() const override { return m_device.SampleRate(); }
    int Channels() const override { return m_device.Channels(); }
    int BufferFrames() const override { return m_device.BufferFrames(); }
    std::int64_t FramesConsumed() const override { return m_device.FramesConsumed(); }
    const std::string& DriverName() const override { return m_device.DriverName(); }
    double Latency() const override { return m_latency; }

private:
    const engine::IAudioDevice& m_device;
    double m_latency;
};

/// The replays of a session that plays through the menu: every catalogue run of the play scene is recorded
/// from the frame its scene starts to the frame its result is saved, and kept in the data folder (written on a
/// worker, whole or not at all), and a replay is watched in the same play scene with a progress that saves
/// nothing and no advertising, its frames put in front of the session's own. In the window the watched frames
/// keep to the wall clock at the watcher's speed (Escape or P pauses, 1 / 2 / 3 play at 0.5x / 1x / 2x, - and
/// = step down and up, M leaves for the menu); headless they go as fast as they run.
class WindowReplays final : private engine::IEngineSystem
{
public:
    enum class Pace
    {
        WallClock,
        AsFastAsFrames,
    };

    WindowReplays(SessionBackend& session, Pace pace);
    ~WindowReplays() override;
    WindowReplays(const WindowReplays&) = delete;
    WindowReplays& operator=(const WindowReplays&) = delete;

    /// After the scenes are registered: "GamePlay" is built through here from now on, and the pages' watch
    /// entry point (`ReplayWatch::Watch`) leads here.
    void Register();
    /// Reads the replay and checks its song; it plays from the next frame its song is ready on. An error
    /// saying why it cannot be watched, and then nothing changes.
    engine::Result<void> Watch(const std::string& path);
    /// The session's first finished run is also written to `path` (--record).
    void RecordFirstRunTo(std::string path) { m_recordPath = std::move(path); }
    /// The session's sound output (none: nullptr), whose latency a watched run takes as recorded.
    void UseDevice(const engine::IAudioDevice* device) { m_device = device; }
    /// The speed a replay starts at (1 unless set).
    void SetStartSpeed(double speed) { m_startSpeed = speed; }
    /// The wall clock watched replays keep to (the steady clock unless set).
    void SetWall(ReplayBackend::Wall wall) { m_wall = std::move(wall); }
    /// The watcher's key, as the window hands it on while a replay plays.
    void PressWatcherKey(engine::KeyCode key) { OnWatcherKey(key); }
    /// Blocks until the replay being written on the worker, if one is, has been kept or given up.
    void WaitForSaves();

    /// A replay is waiting for its song or being watched.
    bool Watching() const { return m_toWatch != nullptr; }
    /// The watched run has reached its recorded end (its result is showing), or none has.
    bool WatchedRunEnded() const { return m_watchEnded; }
    /// Why the last replay asked for could not be watched after all (its song did not download, or is
    /// another version of it); empty when it could.
    const std::string& Failure() const { return m_failure; }
    /// The watched run's score and stars at its end.
    int WatchedScore() const { return m_watchedScore; }
    int WatchedStars() const { return m_watchedStars; }

private:
    void OnFrame(float deltaTime, float unscaledDeltaTime) override;
    void BuildPlayScene();
    void BeginRecording();
    void FinishRecording();
    void WaitForSong();
    void CancelWatching(const std::string& why);
    void StartWatching();
    void BeginWatching();
    void EndWatchedRun();
    void LeaveWatching();
    void OnWatcherKey(engine::KeyCode key);
    void LeaveForMenu();
    void ApplySpeed(double speed, bool paused);
    void SaveOnWorker(Replay replay, SongFiles files, std::string recordPath);
    void NoteAdvertising();
    void PlayAdvertising(const ReplayEvent& event);

    void RestoreSession();

    SessionBackend& m_session;
    Pace m_pace;
    const engine::IAudioDevice* m_device = nullptr;
    std::optional<RecordedLatency> m_latency;
    double m_startSpeed = 1.0;
    ReplayBackend::Wall m_wall;

    // Recording.
    std::optional<Replay> m_recording;
    std::uint8_t m_advert = 0; // the ReplayEvent::ADVERT_* bits last noted
    std::thread m_saving;
    std::string m_recordPath; // where the next finished run goes besides the data folder, then nowhere

    // Watching.
    std::unique_ptr<Replay> m_toWatch;
    bool m_songPending = false;    // waiting for the song's audio before the scene loads
    bool m_checkWhenReady = false; // the song's files were not here yet: they are checked once fetched
    std::optional<mymusic::ImportedSong> m_watchedImported; // the imported song here that the replay plays
    std::string m_failure;
    bool m_sceneBuilt = false; // the watched scene is up
    bool m_watchEnded = false;
    bool m_leaveRequested = false; // M: the watcher leaves for the menu at the end of the frame
    int m_watchedScore = 0;
    int m_watchedStars = 0;
    std::unique_ptr<RunProgress> m_progress;
    Nuvari::Utils::AdStandIn m_adverts; // the recorded advertising, in place of the networks
    engine::WeakRef<ReplayMark> m_mark;
    double m_musicAt = -1.0; // the song's position when the watcher left 1x, -1 when it was not playing
    double m_gameAt = 0.0;   // the run's clock then
};
