/*
 * Builds trace events as JSON text and writes them to a file, an observer or both. A Line opens
 * its object with event, clock and music, and further fields are appended in call order. Its text
 * stays without the closing brace until Write adds it. The file and the observer are static,
 * shared by the whole process.
 */
#include "game/RunTrace.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace
{
void AppendNumber(std::string& out, double value)
{
    // JSON has no notation for NaN or infinity.
    if (!std::isfinite(value))
    {
        out += "null";
        return;
    }
    char buffer[32];
    // Nine significant digits are enough to tell any two floats apart: 0.1f prints as 0.100000001.
    std::snprintf(buffer, sizeof buffer, "%.9g", value);
    out += buffer;
}

void AppendString(std::string& out, std::string_view text)
{
    out += '"';
    for (const char c : text)
    {
        switch (c)
        {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            // Where char is signed, UTF-8 bytes from 0x80 up are negative; without the cast they
            // would be escaped as control characters instead of copied.
            if (static_cast<unsigned char>(c) < 0x20)
            {
                char buffer[8];
                std::snprintf(buffer, sizeof buffer, "\\u%04x", static_cast<unsigned>(c));
                out += buffer;
            }
            else
                out += c;
        }
    }
    out += '"';
}
} // namespace

RunTrace::Line::Line(std::string_view event, double clock, std::optional<double> music)
{
    m_text = "{\"event\":";
    AppendString(m_text, event);
    Add("clock", clock);
    // A missing music time is written as null, so the key is present in every line.
    if (music)
        Add("music", *music);
    else
        AddNull("music");
}

void RunTrace::Line::Key(std::string_view key)
{
    // The comma can lead unconditionally because the constructor has already written the event
    // field.
    m_text += ',';
    AppendString(m_text, key);
    m_text += ':';
}

RunTrace::Line& RunTrace::Line::Add(std::string_view key, int value)
{
    Key(key);
    m_text += std::to_string(value);
    return *this;
}

RunTrace::Line& RunTrace::Line::Add(std::string_view key, double value)
{
    Key(key);
    AppendNumber(m_text, value);
    return *this;
}

RunTrace::Line& RunTrace::Line::AddText(std::string_view key, std::string_view value)
{
    Key(key);
    AppendString(m_text, value);
    return *this;
}

RunTrace::Line& RunTrace::Line::AddBool(std::string_view key, bool value)
{
    Key(key);
    m_text += value ? "true" : "false";
    return *this;
}

RunTrace::Line& RunTrace::Line::AddNull(std::string_view key)
{
    Key(key);
    m_text += "null";
    return *this;
}

engine::Result<void> RunTrace::Open(const std::string& path)
{
    // Closing first means a failed open leaves no file set, rather than the previous one.
    Close();
    s_file = std::fopen(path.c_str(), "w");
    if (!s_file) return engine::Fail("cannot write the trace " + path + ": " + std::strerror(errno));
    // One line at a time, so a window run can be followed while it plays and a crash keeps what came before.
    std::setvbuf(s_file, nullptr, _IOLBF, 0);
    return engine::Ok();
}

void RunTrace::Close()
{
    if (s_file) std::fclose(s_file);
    // Cleared so that a second Close does not close the same handle again, which would be
    // undefined.
    s_file = nullptr;
}

void RunTrace::SetObserver(std::function<void(const std::string&)> observer)
{
    s_observer = std::move(observer);
}

bool RunTrace::IsOn()
{
    return s_file || s_observer;
}

void RunTrace::Write(const Line& line)
{
    if (s_file)
    {
        std::fputs(line.Text().c_str(), s_file);
        std::fputs("}\n", s_file);
    }
    // The observer gets the finished object without the newline that ends it in the file.
    if (s_observer) s_observer(line.Text() + "}");
}
