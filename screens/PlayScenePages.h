#pragma once

#include "engine/core/Component.h"
#include "game/GamePlayLinks.h"

class UIGameComplete;
class UILoading;
class UIRevive;

/// The play scene's pages as its controller sees them: the loading, revive and result pages.
class PlayScenePages : public engine::Component, public GamePages
{
public:
    PlayScenePages(UILoading* loading, UIRevive* revive, UIGameComplete* result)
        : m_loading(loading), m_revive(revive), m_result(result)
    {
    }

    void EnableLoading(bool enable) override;
    bool IsLoadingEnabled() const override;
    void ShowLoadFailed(const std::string& message) override;
    void EnableRevive(bool enable) override;
    void EnableGameComplete(bool enable) override;

private:
    UILoading* m_loading;
    UIRevive* m_revive;
    UIGameComplete* m_result;
};
