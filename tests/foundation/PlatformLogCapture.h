/*
 * Routes the platform log into a list for as long as one object lives, so that tests can read the
 * lines back with their levels.
 */
#pragma once

#include "foundation/PlatformLog.h"

#include <mutex>
#include <string>
#include <utility>
#include <vector>

/// Collects what the platform log writes while it lives.
class PlatformLogCapture
{
public:
    PlatformLogCapture()
    {
        // The text is a view that may not outlast the call, so the line is stored as a string of
        // its own.
        PlatformLog::SetSink([this](engine::LogLevel level, std::string_view text) {
            std::lock_guard guard(m_mutex);
            m_lines.emplace_back(level, std::string(text));
        });
    }
    // Leaves an empty sink rather than the one set before, so captures must not be nested.
    ~PlatformLogCapture() { PlatformLog::SetSink({}); }
    // The sink holds this object's address; a copy would not be the one receiving lines.
    PlatformLogCapture(const PlatformLogCapture&) = delete;
    PlatformLogCapture& operator=(const PlatformLogCapture&) = delete;

    std::vector<std::pair<engine::LogLevel, std::string>> Lines() const
    {
        // Copies under the lock, so the caller's list stays unchanged while other threads go on
        // logging.
        std::lock_guard guard(m_mutex);
        return m_lines;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<std::pair<engine::LogLevel, std::string>> m_lines;
};
