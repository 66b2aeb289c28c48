/*
 * Keeps a folder of replay files and thins it out. Keep() encodes a run, writes it under a new
 * name, lists the folder again and removes the listed files that Kept() does not name. List()
 * decodes each candidate file and sorts newest first, the order Kept() and BestOfEachSong() rely
 * on. A file that cannot be decoded is left out of the list, and so is not removed either.
 */
#include "replay/ReplayStore.h"

#include "engine/storage/DataFolder.h"
#include "engine/storage/FileRead.h"
#include "replay/ReplayCodec.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <set>
#include <unistd.h>
#include <utility>

namespace fs = std::filesystem;

namespace
{
// write() may take fewer bytes than offered, so the loop goes on from where it stopped. The fsync
// puts the contents on disk before WriteWhole renames the file into place.
bool WriteAll(int fd, const std::vector<std::uint8_t>& bytes)
{
    std::size_t done = 0;
    while (done < bytes.size())
    {
        const ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (wrote <= 0) return false;
        done += static_cast<std::size_t>(wrote);
    }
    return ::fsync(fd) == 0;
}

// Song 7 at difficulty 2 recorded at 1000 gives run-1000-song7-d2.srr, and if that exists,
// run-1000-song7-d2-2.srr.
std::string NewName(const Replay& replay, const std::string& folder)
{
    const std::string stem = "run-" + std::to_string(replay.recordedAt) + "-song" + std::to_string(replay.songId) +
                             "-d" + std::to_string(replay.difficulty);
    std::string name = stem + ReplayStore::EXTENSION;
    for (int n = 2; fs::exists(folder + "/" + name); ++n)
        name = stem + "-" + std::to_string(n) + ReplayStore::EXTENSION;
    return folder + "/" + name;
}

/// Which files stay: the newest RECENT_KEPT and the best of each song and difficulty.
std::set<std::string> Kept(const std::vector<ReplayStore::Entry>& newestFirst)
{
    std::set<std::string> kept;
    for (std::size_t i = 0; i < newestFirst.size() && i < ReplayStore::RECENT_KEPT; ++i)
        kept.insert(newestFirst[i].path);
    // The best runs are added whatever their age; one that is also recent is simply in the set
    // once.
    for (const ReplayStore::Entry* best : ReplayStore::BestOfEachSong(newestFirst)) kept.insert(best->path);
    return kept;
}
} // namespace

engine::Result<void> ReplayStore::WriteWhole(const std::vector<std::uint8_t>& bytes, const std::string& path)
{
    const fs::path target(path);
    std::string hidden = ".";
    // The leading dot makes List() skip a temporary file left behind. It lies in the target's own
    // folder because a rename replaces a file in one step only within a file system.
    hidden.append(target.filename().string()).append(".tmp-XXXXXX");
    std::string temp = (target.parent_path() / hidden).string();
    // mkstemp writes the chosen name over the X's in `temp`, which the rename and the removal
    // below then use.
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return engine::Fail("cannot write the replay " + path + ": cannot create a file beside it");
    const bool wrote = WriteAll(fd, bytes);
    // Closed even when writing failed, so the descriptor does not leak; close can itself report a
    // failed write.
    const bool closed = ::close(fd) == 0;
    if (!wrote || !closed || std::rename(temp.c_str(), path.c_str()) != 0)
    {
        std::remove(temp.c_str());
        return engine::Fail("cannot write the replay " + path);
    }
    return {};
}

std::string ReplayStore::DataFolderReplays()
{
    return engine::DataFolder::Get() + "/" + FOLDER;
}

std::string ReplayStore::RecordedText(const Replay& replay, bool utc)
{
    // Up to the year 9999: a larger count of seconds would overflow the clock's finer units.
    constexpr std::int64_t LAST_SECOND = 253402300799;
    if (replay.recordedAt < 0 || replay.recordedAt > LAST_SECOND) return "?";
    const engine::WallTime at{std::chrono::seconds(replay.recordedAt)};
    return utc ? engine::UtcText(engine::TimeForm::Minute, at) : engine::LocalText(engine::TimeForm::Minute, at);
}

engine::Result<Replay> ReplayStore::Load(const std::string& path)
{
    const auto text = engine::ReadFileWithin(path, ReplayCodec::MAX_FILE_BYTES);
    if (!text) return engine::Fail(text);
    const auto* data = reinterpret_cast<const std::uint8_t*>(text->data());
    return ReplayCodec::Decode({data, text->size()});
}

std::vector<ReplayStore::Entry> ReplayStore::List(const std::string& folder)
{
    std::vector<Entry> entries;
    std::error_code error;
    // With the error code given, a missing folder yields an empty list instead of an exception.
    for (const auto& item : fs::directory_iterator(folder, error))
    {
        const std::string name = item.path().filename().string();
        if (!item.is_regular_file(error) || name.starts_with(".") || !name.ends_with(EXTENSION)) continue;
        if (auto replay = Load(item.path().string())) entries.push_back({item.path().string(), std::move(*replay)});
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        // Runs recorded in the same second are ordered by path, so the order does not depend on
        // how the folder is walked.
        return a.replay.recordedAt != b.replay.recordedAt ? a.replay.recordedAt > b.replay.recordedAt : a.path > b.path;
    });
    return entries;
}

std::vector<const ReplayStore::Entry*> ReplayStore::BestOfEachSong(const std::vector<Entry>& newestFirst)
{
    std::map<std::pair<int, int>, const Entry*> best;
    for (const Entry& entry : newestFirst)
    {
        auto [at, added] = best.emplace(std::make_pair(entry.replay.songId, int{entry.replay.difficulty}), &entry);
        // Strictly greater, so the first one met, the newest, wins a tie: scores 900, 950, 950
        // pick the second. The pointers lead into `newestFirst` and last only as long as it stays
        // unchanged.
        if (!added && entry.replay.score > at->second->replay.score) at->second = &entry;
    }
    std::vector<const Entry*> runs;
    for (const auto& [song, entry] : best) runs.push_back(entry);
    return runs;
}

engine::Result<std::string> ReplayStore::Keep(const Replay& replay, const std::string& folder)
{
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) return engine::Fail("cannot make the replays folder " + folder + ": " + error.message());
    const std::string path = NewName(replay, folder);
    // Written before anything is removed, so a failed write costs no older run.
    if (auto written = WriteWhole(ReplayCodec::Encode(replay), path); !written) return engine::Fail(written);
    const std::vector<Entry> entries = List(folder);
    const std::set<std::string> kept = Kept(entries);
    // Both paths come from the same List() call, so they match as plain strings. A failed removal
    // is ignored, as the new run is already stored.
    for (const Entry& entry : entries)
        if (!kept.contains(entry.path)) fs::remove(entry.path, error);
    return path;
}
