#pragma once

#include "engine/core/KeyCode.h"
#include "engine/core/PadButton.h"
#include "engine/math/Vector2.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

/// One input that reached a recorded run, at the run's frame (0 is the frame the recording began in).
struct ReplayEvent
{
    enum class Kind : std::uint8_t
    {
        PointerDown,
        PointerMove,
        PointerUp,
        Scroll,
        KeyDown,
        KeyUp,
        Focus, // `on`: the window has the focus again
        Pause, // `on`: the app went to the background
        Resize,
        PadButton, // `control` is the button, `on` down
        PadAxis,   // `control` is the stick's axis, position.x its value
        PadAdded,
        PadRemoved, // `on`: it was the pad in use
        Advert,     // what the advertising did over the run from this frame on: `control` ADVERT_* bits
        Reward,     // a rewarded video's reward reached the game
        Count
    };

    /// Advert's bits: an advertisement covers the game; a rewarded video is on its way.
    static constexpr std::uint8_t ADVERT_COVERING = 1;
    static constexpr std::uint8_t ADVERT_LOADING_REWARD = 2;

    std::uint32_t frame = 0;
    Kind kind = Kind::PointerDown;
    engine::Vector2 position; // pointer and scroll; the new size for Resize
    engine::KeyCode key = engine::KeyCode::None;
    std::uint8_t control = 0;
    bool on = false;

    bool operator==(const ReplayEvent&) const = default;
};

/// A run of frames that all lasted the same time.
struct ReplayStep
{
    std::uint32_t frames = 0;
    double seconds = 0.0;

    bool operator==(const ReplayStep&) const = default;
};

/// A recorded run: what it needs to play again exactly (the song and its files, the seeds, the timing
/// options, every frame's length and every input), and its result for the replays page.
struct Replay
{
    using Digest = std::array<std::uint8_t, 32>; // SHA-256

    /// 2: frame lengths in whole microseconds take a few bytes (a window's measured frames); 1 is read too.
    static constexpr std::uint16_t FORMAT = 2;

    std::string gameVersion;
    int songId = 0;
    std::string songName; // the catalogue's title, to name a missing song
    Digest chartDigest{};
    Digest audioDigest{};
    std::uint8_t difficulty = 0; // the chart's band of keys, counted from Easy (0): DifficultyProgress::CountedFromEasy
    std::uint32_t seed = 0;      // the fixed seed the session's random generators started from
    int audioOffsetMs = 0;
    bool compensateLatency = true;
    double deviceLatency = 0.0; // seconds the audio device reported
    double fixedStep = 0.0;     // the frame step of a fixed clock (headless), 0 for a measured one
    int bestScoreBefore = 0;    // the song's best before this run, so the run's end reads the same
    int score = 0;
    int stars = 0;
    std::int64_t recordedAt = 0; // seconds since 1970 (UTC)
    std::vector<ReplayStep> steps;
    std::vector<ReplayEvent> events;

    std::uint64_t FrameCount() const;
    bool operator==(const Replay&) const = default;
};
