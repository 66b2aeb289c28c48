/*
 * Installs a sink in the static engine log on construction and replaces it with an empty one on
 * destruction, storing the messages received in between under a mutex that the queries also take.
 */
#pragma once

#include "engine/log/EngineLog.h"

#include <mutex>
#include <string>
#include <vector>

/// Collects the engine log while it lives, so a test can check what was reported.
class EngineLogCapture
{
public:
    EngineLogCapture()
    {
        engine::EngineLog::SetSink([this](engine::LogLevel level, std::string_view message) {
            std::lock_guard lock(m_mutex);
            // The message arrives as a view, so its text is copied to outlive the call.
            m_lines.push_back({level, std::string(message)});
        });
    }
    ~EngineLogCapture() { engine::EngineLog::SetSink({}); }
    // The installed sink holds this object's address, so a copy or move would not be what the log
    // writes to.
    EngineLogCapture(const EngineLogCapture&) = delete;
    EngineLogCapture& operator=(const EngineLogCapture&) = delete;

    /// Whether an error line contains text.
    bool HasError(const std::string& text) const
    {
        std::lock_guard lock(m_mutex);
        for (const auto& line : m_lines)
            if (line.level == engine::LogLevel::Error && line.text.find(text) != std::string::npos) return true;
        return false;
    }
    std::size_t Count() const
    {
        std::lock_guard lock(m_mutex);
        return m_lines.size();
    }

private:
    struct Line
    {
        engine::LogLevel level;
        std::string text;
    };
    mutable std::mutex m_mutex;
    std::vector<Line> m_lines;
};
