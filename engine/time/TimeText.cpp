#include "engine/time/TimeText.h"

#include <cctype>
#include <cstdio>
#include <ctime>
#include <string>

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
    case TimeForm::Minute: return {"%Y-%m-%d %H:%M", nullptr};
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

Result<WallTime> ParseUtcText(TimeForm form, std::string_view text)
{
    const std::string whole(text);
    std::tm parts{};
    const char* rest = strptime(whole.c_str(), PatternOf(form).strftime, &parts);
    const std::time_t seconds = rest ? timegm(&parts) : -1;
    WallTime time = std::chrono::system_clock::from_time_t(seconds);
    if (rest && PatternOf(form).afterMillis && rest[0] == '.')
    {
        for (int digit = 1; digit <= 3 && std::isdigit(static_cast<unsigned char>(rest[digit])); ++digit)
            time += std::chrono::milliseconds((rest[digit] - '0') * (digit == 1 ? 100 : digit == 2 ? 10 : 1));
    }
    // Only the text UtcText writes for that moment: no other spacing, padding or precision, and no day that
    // does not exist (which strptime and timegm would take as one of the next month).
    if (seconds == -1 || UtcText(form, time) != text)
    {
        const WallTime example = std::chrono::sys_days{std::chrono::year{2026} / 12 / 25} + std::chrono::hours(9) +
                                 std::chrono::minutes(15) + std::chrono::milliseconds(123);
        return Fail("\"" + whole + "\" is not a UTC time like " + UtcText(form, example));
    }
    return time;
}

std::string UtcText(TimeForm form, WallTime time)
{
    return Format(form, time, true);
}

std::string LocalText(TimeForm form, WallTime time)
{
    return Format(form, time, NamesUtc(form));
}

} // namespace engine
