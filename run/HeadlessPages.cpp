/*
 * Holds which pages of the play scene are open as plain flags and traces their openings and
 * closings, stamped with the run's clock. One page is timed: opening the revive page resets a
 * countdown that Update() runs down, and at its end TimeOut() closes that page, sets the game over
 * state and opens the result page.
 */
#include "run/HeadlessPages.h"

#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "game/RunPause.h"
#include "game/RunTrace.h"
#include "game/SnowGamePlayManager.h"

namespace
{
double RunClock()
{
    const SnowGamePlayManager* controller = SnowGamePlayManager::Instance();
    // Reads 0 while there is no controller, so a page can be traced without one.
    return controller ? controller->m_timePlay : 0.0;
}
} // namespace

void HeadlessPages::Record(const char* page, bool enabled, const std::string& message) const
{
    RunTrace::Line line("page", RunClock(), std::nullopt);
    line.AddText("page", page).AddBool("enabled", enabled);
    if (!message.empty()) line.AddText("message", message);
    RunTrace::Write(line);
}

void HeadlessPages::EnableLoading(bool enable)
{
    if (m_loading == enable) return;
    m_loading = enable;
    Record("loading", enable);
}

void HeadlessPages::ShowLoadFailed(const std::string& message)
{
    m_loadFailed = message;
    Record("loading", m_loading, message.empty() ? std::string() : message);
    // An empty message clears the stored failure and does not reach the callback.
    if (!message.empty() && onLoadFailed) onLoadFailed(message);
}

void HeadlessPages::EnableRevive(bool enable)
{
    m_revive = enable;
    Record("revive", enable);
    if (!enable) return;
    m_isTimeout = false;
    m_timeCurrent = REVIVE_SECONDS;
    m_countTimePerSecond = 0.0f;
}

void HeadlessPages::EnableGameComplete(bool enable)
{
    // Closing a closed page leaves no trace line, but each opening does, even a repeated one.
    if (m_gameComplete == enable && !enable) return;
    m_gameComplete = enable;
    Record("result", enable);
}

void HeadlessPages::EnablePause(bool enable)
{
    if (m_pause == enable) return;
    m_pause = enable;
    Record("pause", enable);
}

void HeadlessPages::ShowPauseCountdown(int seconds)
{
    Record("pause", m_pause, seconds > 0 ? std::to_string(seconds) : std::string());
}

void HeadlessPages::Update()
{
    // The pause page's back key: the run goes on after its count.
    if (m_pause && engine::Input::GetKeyDown(engine::KeyCode::Escape))
        if (RunPause* pause = RunPause::Current()) pause->ResumeGame();
    if (!m_revive || m_isTimeout) return;
    m_countTimePerSecond += engine::Time::deltaTime();
    if (m_countTimePerSecond <= 1.0f) return;
    // The remainder is dropped, so a step can last longer than a second: with 0.25 s frames it
    // comes on the fifth, and the countdown from 4 takes 5 s.
    m_countTimePerSecond = 0.0f;
    if (--m_timeCurrent <= 0)
    {
        m_isTimeout = true;
        TimeOut();
    }
}

void HeadlessPages::TimeOut()
{
    // No video is offered without a screen: the countdown always runs out and the run ends.
    EnableRevive(false);
    if (SnowGamePlayManager* controller = SnowGamePlayManager::Instance())
        controller->m_gameState = SnowGamePlayManager::GameState::GAMEOVER;
    EnableGameComplete(true);
}
