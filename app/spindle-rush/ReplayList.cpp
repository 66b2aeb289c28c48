/*
 * Builds the text list of stored replays from one read of the folder: the best run of each song
 * first, then the recent ones, with every run printed by the same row format.
 */
#include "app/spindle-rush/ReplayList.h"

#include "replay/ReplayStore.h"
#include "songs/DifficultyProgress.h"

namespace
{
std::string Date(const Replay& run)
{
    const std::string text = ReplayStore::RecordedText(run, true);
    // A "?" is passed on without a zone, as " UTC" only makes sense after a time.
    return text == "?" ? text : text + " UTC";
}

std::string Row(const ReplayStore::Entry& entry)
{
    const Replay& run = entry.replay;
    const std::string title = run.songName.empty() ? "" : " \"" + run.songName + "\"";
    return "  song " + std::to_string(run.songId) + title + ", " +
           DifficultyProgress::NameCountedFromEasy(run.difficulty) + ": score " + std::to_string(run.score) +
           ", stars " + std::to_string(run.stars) + ", " + Date(run) + "  " + entry.path + "\n";
}
} // namespace

std::string ReplayListText(const std::string& replaysFolder)
{
    const std::vector<ReplayStore::Entry> runs = ReplayStore::List(replaysFolder);
    if (runs.empty()) return "no replays in " + replaysFolder + "\n";
    std::string text = "best runs:\n";
    for (const ReplayStore::Entry* best : ReplayStore::BestOfEachSong(runs)) text += Row(*best);
    text += "recent runs:\n";
    // Relies on the order List returns; a run that is also a best one appears in both parts.
    for (std::size_t i = 0; i < runs.size() && i < ReplayStore::RECENT_KEPT; ++i) text += Row(runs[i]);
    return text;
}
