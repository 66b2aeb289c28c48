#pragma once

#include "engine/core/Result.h"

#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// The run trace: one JSON object per line for each step of a run (start, spawns, throws, scores,
/// lives, music, pages, end), each with "event", "clock" (the run clock) and "music" (the song's
/// position, or null while it is not playing). Off until a file or an observer is set.
class RunTrace
{
public:
    /// One line, built field by field and then written with RunTrace::Write.
    class Line
    {
    public:
        Line(std::string_view event, double clock, std::optional<double> music);
        Line& Add(std::string_view key, int value);
        Line& Add(std::string_view key, double value);
        Line& AddText(std::string_view key, std::string_view value);
        Line& AddBool(std::string_view key, bool value);
        Line& AddNull(std::string_view key);
        const std::string& Text() const { return m_text; }

    private:
        void Key(std::string_view key);
        std::string m_text;
    };

    /// Writes the trace to `path` (replacing it); an error saying why when it cannot be opened.
    static engine::Result<void> Open(const std::string& path);
    /// Closes the file; the observer stays.
    static void Close();
    /// Also hands every line (without its newline) to `observer`; an empty one removes it.
    static void SetObserver(std::function<void(const std::string&)> observer);
    static bool IsOn();
    static void Write(const Line& line);

private:
    static inline std::FILE* s_file = nullptr;
    static inline std::function<void(const std::string&)> s_observer;
};
