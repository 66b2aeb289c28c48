#include "engine/time/TimeText.h"

#include <cstdio>
#include <ctime>

namespace engine
{
namespace
{
struct Pattern
{
    const char* strftime;
    /// The milliseconds follow the seconds, then this ends the text; nullptr: no milliseconds.
    const char* afterMillis;
};

Pattern PatternOf(TimeForm form)
{
    switch (form)
    {
    case TimeForm::Stamp: return {"%Y%m%dT%H%M%SZ", nullptr};
    case TimeForm::FileStamp: return {"%Y%m%d-%H%M%S", nullptr};
    case TimeForm::Iso: return {"%Y-%m-%dT%H:%M:%SZ", nullptr};
    case TimeForm::IsoMillis: return {"%Y-%m-%dT%H:%M:%S", "Z"};
    case TimeForm::LogLine: return {"%Y-%m-%d %H:%M:%S", ""};
    }
    return {"%Y%m%dT%H%M%SZ", nullptr};
}

bool NamesUtc(TimeForm form)
{
    return form == TimeForm::Stamp || form == TimeForm::Iso || form == TimeForm::IsoMillis;
}

std::string Format(TimeForm form, WallTime time, bool utc)
{
    // Whole seconds rounded down, so a moment before a second's end never shows the next second.
    const auto seconds = std::chrono::floor<std::chrono::seconds>(time);
    const std::time_t whole = std::chrono::system_clock::to_time_t(seconds);
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(time - seconds).count();
    std::tm parts{};
    if (utc)
        gmtime_r(&whole, &parts);
    else
        localtime_r(&whole, &parts);
    const Pattern pattern = PatternOf(form);
    char text[64];
    const std::size_t length = std::strftime(text, sizeof text, pattern.strftime, &parts);
    std::string out(text, length);
    if (pattern.afterMillis)
    {
        char tail[16];
        std::snprintf(tail, sizeof tail, ".%03d%s", static_cast<int>(millis), pattern.afterMillis);
        out += tail;
    }
    return out;
}
} // namespace

std::string UtcText(TimeForm form, WallTime time)
{
    return Format(form, time, true);
}

std::string LocalText(TimeForm form, WallTime time)
{
    return Format(form, time, NamesUtc(form));
}

} // namespace engine
