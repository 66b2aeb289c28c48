/*
 * Checks the conversion between moments and text in both directions. One fixed moment is written
 * in each form as UTC and as local time under a chosen zone, then read back from its UTC text.
 * Further tests pin down how fractions of a second are cut and which near misses the parser must
 * refuse.
 */
#include "engine/time/TimeText.h"
#include "tests/engine/ScopedEnv.h"

#include <ctime>
#include <gtest/gtest.h>

using engine::TimeForm;
using namespace std::chrono;

namespace
{
/// 2026-12-25 09:15:00.123 UTC.
const engine::WallTime CHRISTMAS_MORNING = sys_days{year{2026} / 12 / 25} + hours(9) + minutes(15) + milliseconds(123);

/// The process's time zone for one scope; the C library reads it again on both sides.
class ScopedZone
{
public:
    // The initializer sets TZ before the body runs, so tzset picks up the new zone.
    explicit ScopedZone(const char* zone) : m_env("TZ", zone) { tzset(); }
    ~ScopedZone() { tzset(); }

private:
    spindle_test::ScopedEnv m_env;
};
} // namespace

TEST(TimeText, EachFormIsWrittenAsItsReadersExpect)
{
    struct Case
    {
        TimeForm form;
        const char* utc;
        const char* twoHoursAhead; // the same moment in a zone two hours ahead of UTC
    };
    // The forms that end in Z mean UTC, so LocalText must give the same text as UtcText for them;
    // the others move from 09:15 to 11:15.
    const Case cases[] = {
        {TimeForm::Stamp, "20261225T091500Z", "20261225T091500Z"},
        {TimeForm::FileStamp, "20261225-091500", "20261225-111500"},
        {TimeForm::Iso, "2026-12-25T09:15:00Z", "2026-12-25T09:15:00Z"},
        {TimeForm::IsoMillis, "2026-12-25T09:15:00.123Z", "2026-12-25T09:15:00.123Z"},
        {TimeForm::LogLine, "2026-12-25 09:15:00.123", "2026-12-25 11:15:00.123"},
        {TimeForm::Minute, "2026-12-25 09:15", "2026-12-25 11:15"},
    };
    // POSIX zone strings count westwards, so the minus sign means two hours ahead of UTC.
    const ScopedZone zone("UTC-2");
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.utc);
        EXPECT_EQ(engine::UtcText(c.form, CHRISTMAS_MORNING), c.utc);
        EXPECT_EQ(engine::LocalText(c.form, CHRISTMAS_MORNING), c.twoHoursAhead);
    }
}

TEST(TimeText, TheLastMillisecondOfASecondStaysInThatSecond)
{
    // 123 + 876 ms and 999 microseconds make 0.999999 s. Cutting gives .999, while rounding would
    // move the text on to 09:15:01.000.
    const engine::WallTime late = CHRISTMAS_MORNING + milliseconds(876) + microseconds(999);
    EXPECT_EQ(engine::UtcText(TimeForm::LogLine, late), "2026-12-25 09:15:00.999");
    EXPECT_EQ(engine::UtcText(TimeForm::Stamp, late), "20261225T091500Z");
    // This moment is 750 ms before the epoch. Division that rounds towards zero would put it in
    // second 0 with a negative rest; rounding down gives 23:59:59 and 250 ms.
    const engine::WallTime beforeTheEpoch =
        sys_days{year{1969} / 12 / 31} + hours(23) + minutes(59) + seconds(59) + milliseconds(250);
    EXPECT_EQ(engine::UtcText(TimeForm::IsoMillis, beforeTheEpoch), "1969-12-31T23:59:59.250Z");
}

TEST(TimeText, EachFormReadsBackTheMomentItWrote)
{
    for (const TimeForm form :
         {TimeForm::Stamp, TimeForm::FileStamp, TimeForm::Iso, TimeForm::IsoMillis, TimeForm::LogLine})
    {
        const std::string text = engine::UtcText(form, CHRISTMAS_MORNING);
        SCOPED_TRACE(text);
        const engine::Result<engine::WallTime> read = engine::ParseUtcText(form, text);
        ASSERT_TRUE(read) << read.ErrorText();
        const bool millis = form == TimeForm::IsoMillis || form == TimeForm::LogLine;
        // A form without milliseconds cannot return the .123, so the moment expected from it is
        // 09:15:00.000.
        EXPECT_EQ(*read, millis ? CHRISTMAS_MORNING : floor<seconds>(CHRISTMAS_MORNING));
    }
}

TEST(TimeText, OnlyTheWrittenFormIsRead)
{
    // Each text misses the form by one thing, among them a missing Z, text before or after, a
    // one-digit month, a day or month that does not exist, and the forms of other TimeForm values.
    for (const char* text : {"2026-12-25T09:15:00", "2026-12-25T09:15:00Zjunk", " 2026-12-25T09:15:00Z",
                             "2026-12-25 09:15:00Z", "2026-2-25T09:15:00Z", "2026-02-30T09:15:00Z",
                             "2026-13-25T09:15:00Z", "2026-12-25T09:15:00.123Z", "20261225T091500Z", ""})
    {
        const engine::Result<engine::WallTime> read = engine::ParseUtcText(TimeForm::Iso, text);
        EXPECT_FALSE(read) << text;
        EXPECT_NE(read.ErrorText().find("is not a UTC time like 2026-12-25T09:15:00Z"), std::string::npos) << text;
    }
    // Milliseconds need exactly three digits: two are refused, and so is leaving them out.
    EXPECT_FALSE(engine::ParseUtcText(TimeForm::IsoMillis, "2026-12-25T09:15:00.12Z"));
    EXPECT_FALSE(engine::ParseUtcText(TimeForm::IsoMillis, "2026-12-25T09:15:00Z"));
    // A valid text still passes, here with a date beyond the range of 32-bit seconds, which ends
    // in 2038.
    EXPECT_TRUE(engine::ParseUtcText(TimeForm::Iso, "2099-01-02T03:04:05Z"));
}
