#pragma once

#include <optional>
#include <string>

/// The player's desktop options. None of them is part of the saved progress: they live under their own
/// store key, so the progress document keeps its exact text.
struct GameOptions
{
    static constexpr int OFFSET_LIMIT_MS = 300;
    static constexpr int VOLUME_MAX = 100;

    /// How much later than the mixer's output the player hears the song (Bluetooth, a slow amplifier), in
    /// ms, -300 .. 300: the song starts that much earlier against the run clock.
    int m_audioOffsetMs = 0;
    /// Whether the output latency the audio device reports is made up for the same way.
    bool m_compensateLatency = true;
    /// Volumes of the mixer's music and effects groups, 0 .. 100 %; the on/off switches stay as they are.
    int m_musicVolume = VOLUME_MAX;
    int m_effectsVolume = VOLUME_MAX;
    /// A thin edge pulse in place of full-screen flashes; unset: what the desktop asks for.
    std::optional<bool> m_reducedFlashing;
    /// The window as the player left it; a width of 0 means never saved.
    int m_windowWidth = 0;
    int m_windowHeight = 0;
    std::optional<int> m_windowX;
    std::optional<int> m_windowY;
    bool m_fullScreen = false;

    bool operator==(const GameOptions&) const = default;
};

/// The one live copy of the options, read from the store on first use and written in full on every
/// Save. A stored value that cannot be read whole is kept aside under KEY + ".unreadable-<UTC time>",
/// logged, and what can be read is kept; the rest starts from the defaults.
class OptionsStore
{
public:
    static constexpr const char* KEY = "SpindleRushOptions";

    static GameOptions& Get();
    static void Save();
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
};
