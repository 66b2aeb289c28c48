#include "screens/play/ResultReplayEntry.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "replay/ReplayStore.h"
#include "screens/play/UIGameComplete.h"
#include "screens/scene/ReplayWatch.h"
#include "screens/shared/PageNotice.h"
#include "screens/shared/UiFactory.h"
#include "songs/UserDataManager.h"

#include <filesystem>

namespace fs = std::filesystem;

ResultReplayEntry* ResultReplayEntry::Attach(UIGameComplete& page)
{
    auto* entry = page.gameObject()->AddComponent<ResultReplayEntry>();
    // Now, as the play scene is built (the page wakes only when it first shows, after the run was kept): what
    // is in the folder now is not the run about to be played. Names, not times: a file's time is the
    // kernel's coarse clock, which may stand a little before a moment read just earlier.
    std::error_code error;
    for (const auto& item : fs::directory_iterator(ReplayStore::DataFolderReplays(), error))
        entry->m_looked.insert(item.path().string());
    // Below the panel (its bottom at -70) and above the next song's row (its top at -300), its touch margin
    // clear of the row's disc.
    entry->m_btnWatch =
        UiFactory::MakeButton(page.gameObject(), BUTTON, "button_blue", {420, 100}, {0, -170}, "Watch replay", 44);
    entry->m_btnWatch->gameObject()->SetActive(false);
    entry->m_notice = PageNotice::Create(page.gameObject(), {900, 120}, {0, -170});
    return entry;
}

void ResultReplayEntry::Start()
{
    // After the page has woken and wired its buttons, which drops the listeners added before.
    m_btnWatch->onClick.AddListener([this] {
        if (m_path.empty()) return;
        if (auto watched = ReplayWatch::Watch(m_path); !watched) m_notice->Show(watched.ErrorText());
    });
}

void ResultReplayEntry::Update()
{
    const auto* page = GetComponent<UIGameComplete>();
    // The end of a watched run is not a run just played: nothing of it is kept.
    if (!page || !page->IsEnabled() || ReplayWatch::IsWatching()) return;
    if (m_path.empty())
    {
        m_wait -= engine::Time::unscaledDeltaTime();
        if (m_wait > 0.0f) return;
        m_wait = LOOK_EVERY;
        Look();
        if (m_path.empty()) return;
    }
    engine::GameObject* button = m_btnWatch->gameObject();
    if (button->activeSelf()) return;
    button->transform().SetLocalScale(engine::Vector3::zero());
    button->SetActive(true);
    engine::DOScale(button->transform(), 1.0f, 0.25f);
}

void ResultReplayEntry::Look()
{
    const UserDataManager* store = UserDataManager::Instance();
    if (!store || !store->m_userData) return;
    std::error_code error;
    for (const auto& item : fs::directory_iterator(ReplayStore::DataFolderReplays(), error))
    {
        const std::string path = item.path().string();
        const std::string name = item.path().filename().string();
        if (m_looked.contains(path) || name.starts_with(".") || !name.ends_with(ReplayStore::EXTENSION)) continue;
        if (!item.is_regular_file(error)) continue;
        m_looked.insert(path);
        const auto replay = ReplayStore::Load(path);
        // The newest of the current song, should a run have been kept twice since.
        if (replay && replay->songId == store->m_userData->m_songIndex &&
            (m_path.empty() || replay->recordedAt >= m_recordedAt))
        {
            m_path = path;
            m_recordedAt = replay->recordedAt;
        }
    }
}
