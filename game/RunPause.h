#pragma once

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "game/SnowGamePlayManager.h"

/// The desktop's pause of a run, beside the game controller on its object: Escape or the pad's Start with no
/// page open, the pad in use unplugged, the window losing focus or an advertisement over the run stops it between two
/// frames (game time and the song stand still, the pause page opens); "Resume" counts 3-2-1 in real time and the run
/// goes on where it stopped; "Restart" and "Home" drop the run. The controller's own states are used: `PAUSE` while
/// paused.
class RunPause : public engine::Component
{
public:
    /// Seconds the count before a resume lasts.
    static constexpr double RESUME_COUNT_SECONDS = 3.0;

    /// The pause of the current run, or nullptr without one.
    static RunPause* Current();

    /// Pauses the run at the end of this frame; only while PLAYING.
    void PauseGame();
    /// The pause page's "Resume" (and its back key): counts 3-2-1, then the run goes on where it stopped.
    void ResumeGame();
    /// The pause page's "Restart": the run is dropped and the song starts again (not within the restart
    /// guard, as the HUD's restart button).
    void RestartFromPause();
    /// The pause page's "Home": the run is dropped and the menu loads.
    void HomeFromPause();
    /// Whether the 3-2-1 before the run goes on is counting.
    bool IsResuming() const { return m_resuming; }

protected:
    void Awake() override;
    /// Runs right after the controller's step (it is the next component of its object).
    void Update() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool paused) override;

private:
    engine::Coroutine EnterPauseAtEndOfFrame();
    engine::Coroutine LeavePauseAtEndOfFrame();
    /// Ends a pause for good before the scene goes (restart, home): game time runs again.
    void DropPause();
    /// Whether the controller is in state; false without one.
    bool RunIs(SnowGamePlayManager::GameState state) const;

    SnowGamePlayManager* m_run = nullptr;
    bool m_pauseRequested = false;
    bool m_resuming = false;
    double m_resumeLeft = 0.0;  // real seconds of the count before a resume
    int m_resumeShown = 0;      // the count's number on the page
    bool m_musicPaused = false; // the pause paused the song, and the resume lets it go on
    bool m_timeHeld = false;    // game time stands still for the pause
};
