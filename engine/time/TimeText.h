#pragma once

#include "engine/core/Result.h"

#include <chrono>
#include <string>
#include <string_view>

namespace engine
{

/// The forms in which the game writes a moment of the wall clock. Each form is read by someone: one in a
/// file name or key by a player or a test looking for it, one in a log by its reader. So a form in use
/// never changes; a new use picks the form that suits it.
enum class TimeForm
{
    /// "20261225T091500Z": the keys of stored values kept aside because they could not be read.
    Stamp,
    /// "20261225-091500": the files of damaged settings stores moved aside; screenshots in local time.
    FileStamp,
    /// "2026-12-25T09:15:00Z": times the remote configuration reports in its log lines.
    Iso,
    /// "2026-12-25T09:15:00.123Z": the time of an analytics record.
    IsoMillis,
    /// "2026-12-25 09:15:00.123": the head of a line of the platform log.
    LogLine,
    /// "2026-12-25 09:15": when a replay was recorded, on the replays page and in `--replays`.
    Minute,
};

using WallTime = std::chrono::system_clock::time_point;

/// time in UTC, in form.
std::string UtcText(TimeForm form, WallTime time = std::chrono::system_clock::now());
/// time in the local time zone, in form; a form that ends in "Z" names UTC, so it is written in UTC.
std::string LocalText(TimeForm form, WallTime time = std::chrono::system_clock::now());

/// The moment a UTC text of form names: the whole text, as UtcText writes it (a remote document's
/// "2026-12-25T10:00:00Z"); an error for anything else, a date that does not exist included.
Result<WallTime> ParseUtcText(TimeForm form, std::string_view text);

/// The UTC time now as a Stamp, for the keys of values kept aside.
inline std::string UtcStamp()
{
    return UtcText(TimeForm::Stamp);
}

} // namespace engine
