#include "app/spindle-rush/ReplayList.h"

#include "replay/ReplayStore.h"

#include <ctime>

namespace
{
std::string Date(std::int64_t secondsSince1970)
{
    const std::time_t time = static_cast<std::time_t>(secondsSince1970);
    std::tm utc{};
    if (!gmtime_r(&time, &utc)) return "?";
    char text[32];
    return std::strftime(text, sizeof text, "%Y-%m-%d %H:%M UTC", &utc) ? text : "?";
}

std::string Row(const ReplayStore::Entry& entry)
{
    const Replay& run = entry.replay;
    const std::string title = run.songName.empty() ? "" : " \"" + run.songName + "\"";
    return "  song " + std::to_string(run.songId) + title + ": score " + std::to_string(run.score) + ", stars " +
           std::to_string(run.stars) + ", " + Date(run.recordedAt) + "  " + entry.path + "\n";
}
} // namespace

std::string ReplayListText(const std::string& replaysFolder)
{
    const std::vector<ReplayStore::Entry> runs = ReplayStore::List(replaysFolder);
    if (runs.empty()) return "no replays in " + replaysFolder + "\n";
    std::string text = "best runs:\n";
    for (const ReplayStore::Entry* best : ReplayStore::BestOfEachSong(runs)) text += Row(*best);
    text += "recent runs:\n";
    for (std::size_t i = 0; i < runs.size() && i < ReplayStore::RECENT_KEPT; ++i) text += Row(runs[i]);
    return text;
}
