#pragma once

#include "engine/core/Result.h"

#include <cstdint>
#include <optional>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace engine
{

/// One SQLite file of typed keys (texts, integers, floats). Every write is its own transaction in WAL
/// mode with full syncing, so a crash or power loss keeps either the old value or the new one.
/// A file that SQLite calls corrupt or not a database, that fails its integrity check, or that holds tables
/// of another layout is moved aside with a time stamp, logged, and replaced by a fresh store. Any other
/// failure (cannot open, I/O, busy, out of memory or descriptors) leaves the file exactly as it is: a file
/// that can still be read (read-only folder, full disk) is copied into memory for the session, else the store
/// lives in memory empty; both say so in the log, and the next start reads the file again.
/// Not thread-safe: one owner at a time (PlayerPrefs locks around it).
class KeyValueStore
{
public:
    explicit KeyValueStore(std::string filePath);
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    /// Each Set fails with SQLite's reason (also logged) when the value could not be written.
    Result<void> SetString(const std::string& key, const std::string& value);
    Result<void> SetInt(const std::string& key, std::int64_t value);
    Result<void> SetFloat(const std::string& key, double value);
    /// A value of another type counts as missing.
    std::optional<std::string> GetString(const std::string& key);
    std::optional<std::int64_t> GetInt(const std::string& key);
    std::optional<double> GetFloat(const std::string& key);
    bool HasKey(const std::string& key);
    /// Copies the value of from, whatever its type, to the key to (replacing what to held). An error when from
    /// is missing or the write fails.
    Result<void> CopyKey(const std::string& from, const std::string& to);
    /// Each deletion fails with SQLite's reason (also logged) when it could not be written.
    Result<void> DeleteKey(const std::string& key);
    Result<void> DeleteAll();
    /// Folds the write-ahead log into the main file; a failure (logged) loses nothing, since every write is
    /// already durable without it. A store in memory has no log to fold.
    Result<void> Save();

    const std::string& FilePath() const { return m_filePath; }
    /// False when the store fell back to memory because its file could not be used.
    bool IsPersistent() const { return m_persistent; }

private:
    enum class ValueType : int
    {
        Text = 0,
        Integer = 1,
        Real = 2
    };
    enum class OpenResult
    {
        Ok,
        Damaged, // worth moving aside
        Unusable // busy, read-only, full disk...: leave the file alone
    };

    void OpenOrRecover();
    OpenResult TryOpen(const std::string& path);
    /// Opens an in-memory store holding the rows of the file at path, read without writing to it.
    OpenResult TryOpenFromDisk(const std::string& path);
    void CloseDatabase();
    void MoveAside();
    void RecoverIfDamaged(int rc);
    Result<void> Write(const std::string& key, ValueType type, const std::string* text, std::int64_t integer,
                       double real);
    /// Runs read on the statement stepped onto the key's row when the key holds a value of type.
    template <typename T, typename Read> std::optional<T> Lookup(const std::string& key, ValueType type, Read read);

    std::string m_filePath;
    sqlite3* m_db = nullptr;
    bool m_persistent = false;
    std::string m_lastError;
};

} // namespace engine
