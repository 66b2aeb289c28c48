#pragma once

#include "engine/core/Result.h"
#include "options/GameOptions.h"

#include <optional>
#include <string>

/// The one live copy of the options, read from the store on first use and written in full on every
/// Save. A stored value that cannot be read whole is kept aside under KEY + ".unreadable-<UTC time>",
/// logged, and what can be read is kept; the rest starts from the defaults.
class OptionsStore
{
public:
    static constexpr const char* KEY = "SpindleRushOptions";

    static GameOptions& Get();
    /// Writes the live copy; an error, with the reason, when it did not reach the disk (the live copy
    /// still holds the change for this session).
    static engine::Result<void> Save();
    /// Forgets the live copy, so the next Get reads the store again (a new store in tests).
    static void Reset();
    /// The key the last unreadable value was kept under, or empty.
    static const std::string& UnreadableCopyKey();

    /// What the desktop asks for (reduced motion), when the app could read it; the default of
    /// m_reducedFlashing.
    static void SetDesktopReducedMotion(std::optional<bool> reduced);
    static bool ReducedFlashing();
    /// Gives the mixer's music and effects groups the options' volumes.
    static void ApplyVolumes();
    /// The player's offset in seconds, plus the device's output latency when that is made up for.
    static double MusicLead(double deviceLatency);

    /// A run's timing in place of the player's: the offset and the latency choice a replay was recorded with.
    struct RunTiming
    {
        int audioOffsetMs = 0;
        bool compensateLatency = true;
    };
    /// While set, MusicLead uses `timing`; the player's own options, and what is saved of them, stay as they are.
    static void SetRunTiming(std::optional<RunTiming> timing);
};
