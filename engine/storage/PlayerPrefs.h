#pragma once

#include "engine/core/Result.h"

#include <string>

namespace engine
{

/// The game's persistent settings: texts, integers and floats by key, in one SQLite store in the data
/// folder. The store opens by itself in DataFolder on first use; Open and Close choose the folder
/// explicitly (the app at start, tests). Every Set is written durably before it returns. Any thread.
class PlayerPrefs
{
public:
    static constexpr const char* FILE_NAME = "player-prefs.sqlite3";

    /// Opens (or creates) the store in folder, closing any store open before.
    static void Open(const std::string& folder);
    static void Close();
    /// The store's file, opening it when needed.
    static std::string FilePath();

    /// Each Set succeeds when the value reached the disk; it fails, with the reason, when the write failed or
    /// the store lives in memory because its file cannot be written (the value then lasts until the end).
    static Result<void> SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static Result<void> SetInt(const std::string& key, int value);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static Result<void> SetFloat(const std::string& key, float value);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static bool HasKey(const std::string& key);
    /// Copies the value of from, of whatever type, to the key to; an error when from is missing.
    static Result<void> CopyKey(const std::string& from, const std::string& to);
    /// False when the store works in memory because its file cannot be written.
    static bool IsPersistent();
    /// Each deletion succeeds when it reached the disk and fails, with the reason, as a Set does.
    static Result<void> DeleteKey(const std::string& key);
    static Result<void> DeleteAll();
    /// Flushes the store to disk; each Set already is durable, so this only compacts its log, and a failure
    /// (logged by the store) loses nothing.
    static Result<void> Save();
};

} // namespace engine
