#pragma once

#include "engine/core/Component.h"

namespace engine::ui
{
class Text;
}

/// Tells the player, once a session and over whatever page is showing, that progress cannot be saved right
/// now (a full or read-only disk): a plain banner at the top of the screen that takes no touches and goes
/// after a few seconds. One in each scene; the progress store says when there is something to tell.
class SaveProblemNotice : public engine::Component
{
public:
    /// Above every page, the loading and waiting pages too.
    static constexpr int SORTING_ORDER = 150;
    static constexpr float SHOWN_SECONDS = 4.0f;

    /// Builds the banner on a canvas of its own, hidden.
    static SaveProblemNotice* Create();

    bool IsShown() const;
    engine::ui::Text* m_tmpMessage = nullptr;

protected:
    void Update() override;

private:
    float m_shownFor = 0.0f;
};
