#include "game/RunPause.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "game/MusicManager.h"

#include <cmath>

using GameState = SnowGamePlayManager::GameState;

RunPause* RunPause::Current()
{
    SnowGamePlayManager* run = SnowGamePlayManager::Instance();
    return run ? run->GetComponent<RunPause>() : nullptr;
}

void RunPause::Awake()
{
    m_run = GetComponent<SnowGamePlayManager>();
}

bool RunPause::RunIs(GameState state) const
{
    return m_run && m_run->m_gameState == state;
}

void RunPause::Update()
{
    // Escape with a page open belongs to that page (a page closing still counts as open).
    const GamePages* pages = m_run ? m_run->m_links.pages : nullptr;
    using engine::Input;
    const bool start = Input::GetPadButtonDown(engine::PadButton::Start);
    // The pad in use going away stops the run as the window losing focus does.
    if (RunIs(GameState::PLAYING) && (Input::GetKeyDown(engine::KeyCode::Escape) || start || Input::PadLost()) &&
        !(pages && pages->IsPageOpen()))
        PauseGame();
    else if (RunIs(GameState::PAUSE) && start && !m_resuming)
        ResumeGame(); // Start pauses and resumes
    if (!m_resuming || m_resumeLeft <= 0.0) return;
    m_resumeLeft -= engine::Time::unscaledDeltaTime();
    if (m_resumeLeft <= 1e-6)
    {
        m_resumeLeft = 0.0;
        StartCoroutine(LeavePauseAtEndOfFrame());
        return;
    }
    const int shown = static_cast<int>(std::ceil(m_resumeLeft - 1e-6));
    if (shown == m_resumeShown) return;
    m_resumeShown = shown;
    if (m_run->m_links.pages) m_run->m_links.pages->ShowPauseCountdown(shown);
}

void RunPause::PauseGame()
{
    if (!RunIs(GameState::PLAYING) || m_pauseRequested) return;
    m_pauseRequested = true;
    StartCoroutine(EnterPauseAtEndOfFrame());
}

// The run stops between two frames: this frame ran whole (clock, song, enemies, throws), and from the
// next one game time stands still and the song is paused, so both stop at the same sample.
engine::Coroutine RunPause::EnterPauseAtEndOfFrame()
{
    co_await engine::WaitForEndOfFrame{};
    m_pauseRequested = false;
    if (!RunIs(GameState::PLAYING)) co_return;
    m_run->m_gameState = GameState::PAUSE;
    RunTrace::Write(m_run->Trace("pause"));
    engine::Time::SetTimeScale(0.0f);
    m_timeHeld = true;
    MusicManager* music = MusicManager::Instance();
    const engine::AudioSource* source = music ? music->audio.Get() : nullptr;
    m_musicPaused = source && source->isPlaying();
    if (m_musicPaused) music->PauseMusic();
    if (m_run->m_links.pages) m_run->m_links.pages->EnablePause(true);
}

void RunPause::ResumeGame()
{
    if (!RunIs(GameState::PAUSE) || m_resuming) return;
    m_resuming = true;
    m_resumeLeft = RESUME_COUNT_SECONDS;
    m_resumeShown = static_cast<int>(RESUME_COUNT_SECONDS);
    if (m_run->m_links.pages) m_run->m_links.pages->ShowPauseCountdown(m_resumeShown);
}

engine::Coroutine RunPause::LeavePauseAtEndOfFrame()
{
    co_await engine::WaitForEndOfFrame{};
    m_resuming = false;
    m_resumeShown = 0;
    if (!RunIs(GameState::PAUSE)) co_return;
    if (m_run->m_links.pages) m_run->m_links.pages->EnablePause(false);
    engine::Time::SetTimeScale(1.0f);
    m_timeHeld = false;
    if (m_musicPaused)
        if (MusicManager* music = MusicManager::Instance()) music->UnPauseMusic();
    m_musicPaused = false;
    m_run->m_gameState = GameState::PLAYING;
    RunTrace::Write(m_run->Trace("resume"));
}

void RunPause::DropPause()
{
    StopAllCoroutines();
    m_pauseRequested = false;
    m_resuming = false;
    m_musicPaused = false;
    if (m_timeHeld) engine::Time::SetTimeScale(1.0f);
    m_timeHeld = false;
    if (m_run->m_links.pages) m_run->m_links.pages->EnablePause(false);
}

void RunPause::RestartFromPause()
{
    // Within the restart guard the page stays, as the HUD's restart button would do nothing either.
    if (!RunIs(GameState::PAUSE) || m_run->restartCount > 0.0f) return;
    m_run->StopAllCoroutines();
    DropPause();
    m_run->ResetGame();
}

void RunPause::HomeFromPause()
{
    if (!RunIs(GameState::PAUSE)) return;
    m_run->StopAllCoroutines();
    if (MusicManager* music = MusicManager::Instance()) music->StopMusic();
    DropPause();
    m_run->MenuScene();
}

void RunPause::OnApplicationFocus(bool hasFocus)
{
    if (hasFocus) return;
    if (RunIs(GameState::PLAYING)) PauseGame();
    // A count before a resume goes back to the page's buttons: the player was away.
    if (RunIs(GameState::PAUSE) && m_resuming && m_resumeLeft > 0.0)
    {
        m_resuming = false;
        m_resumeShown = 0;
        if (m_run->m_links.pages) m_run->m_links.pages->ShowPauseCountdown(0);
    }
}

void RunPause::OnApplicationPause(bool paused)
{
    if (paused) OnApplicationFocus(false);
}

void RunPause::OnDestroy()
{
    // Game time is the whole engine's: a scene that goes while paused must not leave it standing.
    if (m_timeHeld) engine::Time::SetTimeScale(1.0f);
}
