/*
 * Writes what happens on the screens to the run trace, one line per event. The writers share one
 * pattern: leave when the trace is off, else start a line stamped with the game time through Line,
 * add their own fields and write it.
 */
#include "screens/shared/ScreenTrace.h"

#include "engine/core/Time.h"

RunTrace::Line ScreenTrace::Line(std::string_view event)
{
    return RunTrace::Line(event, engine::Time::time(), std::nullopt);
}

void ScreenTrace::Page(std::string_view page, bool enabled)
{
    // Checked first, so that with the trace off no line is put together.
    if (!RunTrace::IsOn()) return;
    RunTrace::Write(Line("page").AddText("page", page).AddBool("enabled", enabled));
}

void ScreenTrace::Click(std::string_view page, std::string_view button)
{
    if (!RunTrace::IsOn()) return;
    RunTrace::Write(Line("click").AddText("page", page).AddText("button", button));
}

void ScreenTrace::Scene(std::string_view scene)
{
    if (!RunTrace::IsOn()) return;
    RunTrace::Write(Line("scene").AddText("scene", scene));
}

void ScreenTrace::Gems(int before, int after, std::string_view reason)
{
    if (!RunTrace::IsOn()) return;
    RunTrace::Write(Line("gems").Add("before", before).Add("after", after).AddText("reason", reason));
}

void ScreenTrace::Unlock(int songId, std::string_view how)
{
    if (!RunTrace::IsOn()) return;
    RunTrace::Write(Line("unlock").Add("song", songId).AddText("by", how));
}
