#pragma once

#include "engine/core/Component.h"

namespace engine::ui
{
class Text;
}

/// The mark over a watched replay: "Replay" with its speed, "Paused" while it stands still, and the keys that
/// change them, white on a dark plate (4.5:1 over any scenery), above the play scene's pages and taking no
/// touches. The watching session tells it what to show.
class ReplayMark : public engine::Component
{
public:
    static constexpr const char* MARK = "Replay";
    static constexpr const char* PAUSED = "Paused";
    static constexpr const char* KEYS = "P pause  1 2 3 speed  M menu";

    /// On a canvas of its own in the active scene.
    static ReplayMark* Create();
    /// The mark's words: "Replay 2x", or "Replay Paused".
    static std::string Words(double speed, bool paused);

    void Show(double speed, bool paused);
    /// Over the run's end: only the mark stays, the keys no longer do anything.
    void ShowEnded();

    engine::ui::Text* m_label = nullptr;
    engine::ui::Text* m_keys = nullptr;
};
