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
    /// The quality level's name (options/QualityLevels.h); the default draws everything.
    std::string m_quality = "high";

    bool operator==(const GameOptions&) const = default;
};
