#include "engine/storage/PlayerPrefs.h"

#include "engine/core/EngineProcessState.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/DataFolderLock.h"
#include "engine/storage/KeyValueStore.h"

#include <filesystem>
#include <memory>
#include <mutex>

namespace engine
{
namespace
{
struct PrefsState
{
    std::mutex mutex;
    std::unique_ptr<KeyValueStore> store;
};

PrefsState& State()
{
    static PrefsState& state = ModuleState().Hold<PrefsState>();
    return state;
}

std::string StorePath(const std::string& folder)
{
    return folder + "/" + PlayerPrefs::FILE_NAME;
}

// Runs action on the open store under the lock, opening the default store first when none is open.
template <typename Action> auto WithStore(Action action)
{
    auto& state = State();
    std::lock_guard lock(state.mutex);
    if (!state.store) state.store = std::make_unique<KeyValueStore>(StorePath(DataFolder::Get()));
    return action(*state.store);
}

// A write that worked in a store living in memory did not reach the disk: a failure for the caller. `change`
// names what lasts only as long as the game: the value, or a deletion.
Result<void> Persisted(const KeyValueStore& store, Result<void> written, const char* change = "the value")
{
    if (!written || store.IsPersistent()) return written;
    return Fail("the settings store " + store.FilePath() + " cannot be written, so " + change +
                " lasts only until the game closes");
}

// WithStore for a write: refused without touching the file when the data folder's lock no longer holds, so a
// copy that lost its folder to another never overwrites that one's progress.
template <typename Action> Result<void> WithWritableStore(Action action)
{
    return WithStore([&](KeyValueStore& store) -> Result<void> {
        const std::string folder = std::filesystem::path(store.FilePath()).parent_path().string();
        if (!DataFolderLock::MayWrite(folder))
            return Fail("the data folder " + folder + " is no longer this game's alone, so nothing more is written");
        return action(store);
    });
}
} // namespace

void PlayerPrefs::Open(const std::string& folder)
{
    auto& state = State();
    std::lock_guard lock(state.mutex);
    // The old store is destroyed before the new one is built, so reopening the same folder never
    // has two stores on one file.
    state.store.reset();
    state.store = std::make_unique<KeyValueStore>(StorePath(folder));
}

// The next read or write opens a store again, in DataFolder's folder and not in the one last given
// to Open.
void PlayerPrefs::Close()
{
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.store.reset();
}

std::string PlayerPrefs::FilePath()
{
    return WithStore([](KeyValueStore& store) { return store.FilePath(); });
}

Result<void> PlayerPrefs::SetString(const std::string& key, const std::string& value)
{
    return WithWritableStore([&](KeyValueStore& store) { return Persisted(store, store.SetString(key, value)); });
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue)
{
    return WithStore([&](KeyValueStore& store) { return store.GetString(key).value_or(defaultValue); });
}

Result<void> PlayerPrefs::SetInt(const std::string& key, int value)
{
    return WithWritableStore([&](KeyValueStore& store) { return Persisted(store, store.SetInt(key, value)); });
}

int PlayerPrefs::GetInt(const std::string& key, int defaultValue)
{
    return WithStore([&](KeyValueStore& store) {
        auto value = store.GetInt(key);
        // Tests whether a value exists, not whether it is zero: a stored 0 comes back as 0 even
        // when defaultValue is 5.
        return value ? static_cast<int>(*value) : defaultValue;
    });
}

Result<void> PlayerPrefs::SetFloat(const std::string& key, float value)
{
    return WithWritableStore([&](KeyValueStore& store) { return Persisted(store, store.SetFloat(key, value)); });
}

float PlayerPrefs::GetFloat(const std::string& key, float defaultValue)
{
    return WithStore([&](KeyValueStore& store) {
        auto value = store.GetFloat(key);
        return value ? static_cast<float>(*value) : defaultValue;
    });
}

bool PlayerPrefs::HasKey(const std::string& key)
{
    return WithStore([&](KeyValueStore& store) { return store.HasKey(key); });
}

Result<void> PlayerPrefs::CopyKey(const std::string& from, const std::string& to)
{
    return WithWritableStore([&](KeyValueStore& store) { return store.CopyKey(from, to); });
}

bool PlayerPrefs::IsPersistent()
{
    return WithStore([](KeyValueStore& store) { return store.IsPersistent(); });
}

Result<void> PlayerPrefs::DeleteKey(const std::string& key)
{
    return WithWritableStore(
        [&](KeyValueStore& store) { return Persisted(store, store.DeleteKey(key), "the deletion"); });
}

Result<void> PlayerPrefs::DeleteAll()
{
    return WithWritableStore([](KeyValueStore& store) { return Persisted(store, store.DeleteAll(), "the deletion"); });
}

Result<void> PlayerPrefs::Save()
{
    return WithStore([](KeyValueStore& store) { return store.Save(); });
}

} // namespace engine
