#pragma once

#include <cstdint>
#include <vector>

/// Encrypted charts made from code, for tests, benchmarks and trying the game without authored songs.
class GeneratedChart
{
public:
    struct Note
    {
        float time = 0.0f; // seconds from the start of the chart
        uint8_t key = 72;  // 72-76 is the Easy band
    };

    /// The chart file (encrypted MIDI at 120 beats per minute, 480 ticks per quarter note) with one
    /// 0.1 s note per entry, in the order given.
    static std::vector<uint8_t> Make(const std::vector<Note>& notes);
    /// `count` Easy notes from `first` seconds on, `spacing` seconds apart, cycling through the band.
    static std::vector<Note> Evenly(int count, float first, float spacing);
};
