#pragma once

#include "engine/core/Component.h"

#include <functional>
#include <string>

namespace engine::ui
{
class Text;
}

/// The advertisement the game shows while no ad network is wired in: a panel over the game with a
/// visible countdown. It completes when the countdown ends; "ButtonClose" ends it early, not completed.
class LocalAdPanel : public engine::Component
{
public:
    static constexpr float COUNTDOWN = 3.0f;

    /// Called once per advertisement: true when it ran to its end.
    using Finished = std::function<void(bool completed)>;

    /// Builds the panel (hidden) under `parent`.
    static LocalAdPanel* Create(engine::GameObject* parent);

    /// Shows an advertisement; false (and nothing happens) while another one shows.
    bool Show(const std::string& kind, Finished finished);
    bool IsShowing() const { return m_showing; }
    /// Seconds left before it completes.
    float TimeLeft() const { return m_timeLeft; }
    /// The close button's action.
    void Close();

protected:
    void Update() override;

private:
    void Finish(bool completed);

    engine::ui::Text* m_title = nullptr;
    engine::ui::Text* m_count = nullptr;
    engine::GameObject* m_panel = nullptr;
    Finished m_finished;
    float m_timeLeft = 0.0f;
    bool m_showing = false;
};
