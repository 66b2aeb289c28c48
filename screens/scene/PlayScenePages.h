/*
 * Stands between the run's controller and the page objects. Commands go to the page concerned,
 * while IsPageOpen and IsSceneCovered look through the page manager's list, so that other pages
 * count too.
 */
#pragma once

#include "engine/core/Component.h"
#include "game/GamePlayLinks.h"

class UIGameComplete;
class UILoading;
class UIPause;
class UIRevive;

/// The play scene's pages as its controller sees them: the loading, revive, result and pause pages.
class PlayScenePages : public engine::Component, public GamePages
{
public:
    PlayScenePages(UILoading* loading, UIRevive* revive, UIGameComplete* result, UIPause* pause = nullptr)
        : m_loading(loading), m_revive(revive), m_result(result), m_pause(pause)
    {
    }

    void EnableLoading(bool enable) override;
    bool IsLoadingEnabled() const override;
    void ShowLoadFailed(const std::string& message) override;
    void EnableRevive(bool enable) override;
    void EnableGameComplete(bool enable) override;
    void EnablePause(bool enable) override;
    void ShowPauseCountdown(int seconds) override;
    bool IsPageOpen() const override;
    bool IsSceneCovered() const override;

private:
    // Used without a null test, as are the revive and result pages: all three must be given.
    UILoading* m_loading;
    UIRevive* m_revive;
    UIGameComplete* m_result;
    // May be null; the pause calls then do nothing.
    UIPause* m_pause;
};
