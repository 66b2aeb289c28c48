#pragma once

#include "engine/core/Component.h"

/// Where the game's own advertisements take the player who taps their button: a song's row in the song
/// list, or the background page with that background shown. From the play scene it goes by the menu, once a
/// run is over (during a run the advertisement only closes: the run goes on). Kept across scene loads.
class HouseAdLanding : public engine::Component
{
public:
    /// The landing of a song's advertisement, and of a background's (by its index in the backgrounds).
    static void OpenSong(int songId);
    static void OpenBackground(int backgroundIndex);

protected:
    void Update() override;

private:
    enum class Target
    {
        None,
        Song,
        Background,
    };
    static void Open(Target target, int which);
    /// Lands in the menu when it is up; false while it is still to come.
    bool Land();

    Target m_target = Target::None;
    int m_which = 0;
};
