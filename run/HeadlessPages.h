#pragma once

#include "engine/core/Component.h"
#include "game/GamePlayLinks.h"

#include <functional>
#include <string>

/// The play scene's pages without a screen: each opening and closing is a "page" line of the run trace,
/// the revive page counts down its 4 seconds and then ends the run as the real page does, and Escape on
/// the pause page resumes the run.
class HeadlessPages : public engine::Component, public GamePages
{
public:
    static constexpr int REVIVE_SECONDS = 4;

    void EnableLoading(bool enable) override;
    bool IsLoadingEnabled() const override { return m_loading; }
    void ShowLoadFailed(const std::string& message) override;
    void EnableRevive(bool enable) override;
    void EnableGameComplete(bool enable) override;
    void EnablePause(bool enable) override;
    void ShowPauseCountdown(int seconds) override;
    bool IsPageOpen() const override { return m_loading || m_revive || m_gameComplete || m_pause; }

    bool IsReviveEnabled() const { return m_revive; }
    bool IsGameCompleteEnabled() const { return m_gameComplete; }
    bool IsPauseEnabled() const { return m_pause; }
    const std::string& LoadFailedMessage() const { return m_loadFailed; }
    /// Seconds left on the revive countdown.
    int ReviveTimeLeft() const { return m_timeCurrent; }
    /// Called when the loading page shows a failure (a headless run gives up then).
    std::function<void(const std::string&)> onLoadFailed;

protected:
    void Update() override;

private:
    void Record(const char* page, bool enabled, const std::string& message = {}) const;
    void TimeOut();

    bool m_loading = false;
    bool m_revive = false;
    bool m_gameComplete = false;
    bool m_pause = false;
    std::string m_loadFailed;
    int m_timeCurrent = 0;
    float m_countTimePerSecond = 0.0f;
    bool m_isTimeout = false;
};
