/*
 * Turns dropped paths into song rows over several frames. Update first queues newly dropped files,
 * then settles the imports that have finished, and last refreshes or expires the status rows that
 * remain. m_pending ties these steps together: an entry joins it for each file found or path
 * refused, and leaves when a song row takes its place or its refusal has been shown long enough.
 */
#include "screens/menu/MyMusicDrops.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/storage/DataFolder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/PlatformLog.h"
#include "screens/menu/MyMusicRow.h"
#include "screens/shared/UiFactory.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace ui = engine::ui;

namespace
{
constexpr float REFUSAL_SECONDS = 6.0f;

std::string FileName(const std::string& path)
{
    return std::filesystem::path(path).filename().string();
}
} // namespace

void MyMusicDrops::Awake()
{
    m_queue = std::make_unique<mymusic::ImportQueue>(engine::DataFolder::Get());
}

engine::GameObject* MyMusicDrops::StatusRow(const std::string& text, ui::Text** status)
{
    ui::Image* bar = UiFactory::Picture(m_content, "MyMusicImport", "song_row", {980, 120});
    *status = UiFactory::Label(bar->gameObject(), "Status", text, 36, {900, 100}, {0, 0}, Palette::INK, true);
    return bar->gameObject();
}

void MyMusicDrops::Drop(const std::string& path)
{
    const auto files = mymusic::AudioFilesAt(path);
    if (!files)
    {
        // A refused path has no progress to read, so failedFor becomes 0 before the entry joins
        // the list; Update then only ages it and never follows the null pointer.
        Pending refused{path, nullptr};
        refused.row = StatusRow("Cannot add " + FileName(path) + ": " + files.ErrorText(), &refused.status);
        refused.failedFor = 0.0f;
        m_pending.push_back(refused);
        return;
    }
    const mymusic::MyMusicStore known = mymusic::MyMusicStore::Load();
    for (const std::string& file : *files)
    {
        Pending pending{file, m_queue->Enqueue(file, known)};
        pending.row = StatusRow("Analysing " + FileName(file) + " 0%", &pending.status);
        m_pending.push_back(pending);
    }
}

void MyMusicDrops::Finish(const mymusic::ImportQueue::Finished& finished)
{
    // Passes over entries whose refusal is already showing, so a file dropped again after a
    // failure settles its new row and not the old one.
    auto it = std::find_if(m_pending.begin(), m_pending.end(),
                           [&](const Pending& p) { return p.path == finished.path && p.failedFor < 0.0f; });
    if (it == m_pending.end()) return;
    // Read afresh, because songs may have been added or removed since the import was queued.
    mymusic::MyMusicStore store = mymusic::MyMusicStore::Load();
    const auto added = finished.prepared
                           ? mymusic::AddPreparedSong(*finished.prepared, engine::DataFolder::Get(), store)
                           : engine::Result<mymusic::ImportedSong>(engine::Fail(finished.prepared));
    if (!added)
    {
        PlatformLog::Warning("Cannot add " + finished.path + ": " + added.ErrorText());
        it->status->SetText("Cannot add " + FileName(finished.path) + ": " + added.ErrorText());
        it->failedFor = 0.0f;
        return;
    }
    PlatformLog::Info("added song " + std::to_string(added->id) + ": " + added->title + " - " + added->artist);
    MyMusicRow* row = MyMusicRow::Create(m_content, *added, store.ProgressOf(added->key));
    // The song row takes the status row's place in the list, so the position must be read before
    // that row is destroyed and its entry erased.
    row->transform().SetSiblingIndex(it->row->transform().GetSiblingIndex());
    engine::Destroy(it->row);
    m_pending.erase(it);
}

void MyMusicDrops::Update()
{
    for (const std::string& path : engine::Input::TakeDroppedFiles()) Drop(path);
    for (const auto& finished : m_queue->TakeFinished()) Finish(finished);
    for (auto it = m_pending.begin(); it != m_pending.end();)
    {
        if (it->failedFor < 0.0f)
        {
            // Progress is a fraction: 0.404 becomes 40.4 and shows as 40%.
            const int percent = static_cast<int>(std::lround(100.0f * it->progress->load()));
            it->status->SetText("Analysing " + FileName(it->path) + " " + std::to_string(percent) + "%");
            ++it;
            continue;
        }
        it->failedFor += engine::Time::deltaTime();
        if (it->failedFor < REFUSAL_SECONDS)
        {
            ++it;
            continue;
        }
        engine::Destroy(it->row);
        // erase returns the next entry, so this branch must not advance the iterator itself.
        it = m_pending.erase(it);
    }
}
