#pragma once

#include "engine/core/Component.h"

#include <cstdint>
#include <set>
#include <string>

namespace engine::ui
{
class Button;
}
class PageNotice;
class UIGameComplete;

/// "Watch replay" on the result page: once the replay of the run just played is kept in the data folder's
/// replays/ (a file of the current song that was not there when this play scene was built), a button in the free
/// band between the result's panel and the next song's row hands that file to `ReplayWatch::Watch`, or says why
/// it cannot be watched. Hidden while there is no such file, and at the end of a watched run. On the result
/// page's object.
class ResultReplayEntry : public engine::Component
{
public:
    static constexpr const char* BUTTON = "ButtonWatchReplay";
    /// How often the folder is looked at while the page shows and the replay is not there yet.
    static constexpr float LOOK_EVERY = 0.5f;

    /// Adds the button to the result page; made with the page, before it wakes.
    static ResultReplayEntry* Attach(UIGameComplete& page);

    /// The replay of the run just played, empty until it is kept.
    const std::string& ReplayPath() const { return m_path; }
    engine::ui::Button* m_btnWatch = nullptr;
    PageNotice* m_notice = nullptr; ///< why the replay cannot be watched, over the button

protected:
    void Start() override;
    void Update() override;

private:
    /// Looks for a replay of the current song kept since the scene was built.
    void Look();

    std::set<std::string> m_looked; // files there when the scene was built, and those read since
    std::string m_path;
    std::int64_t m_recordedAt = 0;
    float m_wait = 0.0f;
};
