#include "engine/storage/KeyValueStore.h"

#include "engine/log/EngineLog.h"
#include "engine/time/TimeText.h"

#include <filesystem>
#include <memory>
#include <sqlite3.h>

namespace engine
{
namespace
{
namespace fs = std::filesystem;

// SQLite's name for a private database in memory, which is gone once its connection closes.
const char* const MEMORY_PATH = ":memory:";
// The value column has no declared type, so SQLite keeps each value as it was bound. LayoutIsOwn
// spells out these column names in this order; change both together, or the store will reject
// files it made itself.
const char* const SCHEMA = "CREATE TABLE IF NOT EXISTS prefs ("
                           "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID";

struct StatementDeleter
{
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

// Null on failure, with the reason still readable from the connection.
Statement Prepare(sqlite3* db, const char* sql)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) return nullptr;
    return Statement(statement);
}

// The single text a pragma answers with, or empty when it fails.
std::string PragmaText(sqlite3* db, const char* sql)
{
    Statement statement = Prepare(db, sql);
    if (!statement || sqlite3_step(statement.get()) != SQLITE_ROW) return {};
    const auto* text = sqlite3_column_text(statement.get(), 0);
    // The text belongs to the statement, so it is copied into the result before the statement is
    // finalized.
    return text ? reinterpret_cast<const char*>(text) : "";
}

// A "file:" address of path for SQLite, with the bytes an address gives a meaning percent-encoded.
std::string UriOf(const std::string& path)
{
    std::string uri = "file:";
    for (char c : path)
    {
        // A bare "?" would start the parameters and "#" would cut the address off. "a?b" becomes
        // "file:a%3Fb", since "?" is byte 3F.
        if (c == '%' || c == '?' || c == '#')
        {
            static const char* const HEX = "0123456789ABCDEF";
            uri += '%';
            uri += HEX[(static_cast<unsigned char>(c) >> 4) & 0xF];
            uri += HEX[static_cast<unsigned char>(c) & 0xF];
        }
        else
            uri += c;
    }
    return uri;
}

// Whether the database holds our one table with our columns (or nothing yet); none when it cannot be read
// (not a database, busy, ...), which the caller finds out for itself.
std::optional<bool> LayoutIsOwn(sqlite3* db)
{
    // In LIKE an underscore matches any character, so it is escaped to mean itself. SQLite's own
    // "sqlite_" tables are thereby left out of the search.
    Statement tables = Prepare(db, "SELECT name FROM sqlite_master WHERE type = 'table' AND name <> 'prefs' AND "
                                   "name NOT LIKE 'sqlite\\_%' ESCAPE '\\'");
    if (!tables) return std::nullopt;
    const int rc = sqlite3_step(tables.get());
    if (rc == SQLITE_ROW) return false;
    if (rc != SQLITE_DONE) return std::nullopt;
    Statement columns = Prepare(db, "SELECT name FROM pragma_table_info('prefs') ORDER BY cid");
    if (!columns) return std::nullopt;
    std::string names;
    while (sqlite3_step(columns.get()) == SQLITE_ROW)
        names += std::string(reinterpret_cast<const char*>(sqlite3_column_text(columns.get(), 0))) + ",";
    // A missing table yields no rows and so no names, which is how a new file passes. An extra
    // column would give a longer list and fail.
    return names.empty() || names == "key,type,value,";
}

// Copies every row of the prefs table of from into that of to.
void CopyRows(sqlite3* from, sqlite3* to)
{
    Statement rows = Prepare(from, "SELECT key, type, value FROM prefs");
    Statement insert = Prepare(to, "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)");
    // A file without the table has nothing to copy: its SELECT cannot be prepared, and the target
    // stays empty.
    if (!rows || !insert) return;
    while (sqlite3_step(rows.get()) == SQLITE_ROW)
    {
        // Result columns count from 0 and parameters from 1. Binding the value object keeps its
        // storage type.
        for (int column = 0; column < 3; ++column)
            sqlite3_bind_value(insert.get(), column + 1, sqlite3_column_value(rows.get(), column));
        sqlite3_step(insert.get());
        // A stepped statement must be reset before it takes new bindings.
        sqlite3_reset(insert.get());
    }
}

// These codes alone allow a file to be moved aside; busy or full-disk errors must not be added.
// SQLITE_FORMAT is also what TryOpen reports for another layout. The test expects primary result
// codes, so turning on extended codes would let variants slip past it.
bool IsDamage(int rc)
{
    return rc == SQLITE_CORRUPT || rc == SQLITE_NOTADB || rc == SQLITE_FORMAT;
}

void BindKey(sqlite3_stmt* statement, const std::string& key)
{
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
}
// One step of a statement whose only parameter is the key; SQLITE_ERROR when there is no database.
int StepWithKey(sqlite3* db, const char* sql, const std::string& key)
{
    Statement statement = db ? Prepare(db, sql) : nullptr;
    if (!statement) return SQLITE_ERROR;
    BindKey(statement.get(), key);
    return sqlite3_step(statement.get());
}

// A change that SQLite refused: what was being done and SQLite's reason, logged and handed back.
Error Refused(sqlite3* db, const std::string& what)
{
    const std::string failure = what + (db ? sqlite3_errmsg(db) : "no store is open");
    EngineLog::Error(failure);
    return Fail(failure);
}
} // namespace

// Opening problems are logged, not thrown. If even the memory store fails, m_db stays null and the
// other methods report failure or no value.
KeyValueStore::KeyValueStore(std::string filePath) : m_filePath(std::move(filePath))
{
    OpenOrRecover();
}

KeyValueStore::~KeyValueStore()
{
    CloseDatabase();
}

void KeyValueStore::CloseDatabase()
{
    // Unlike sqlite3_close, this accepts a connection with live statements and defers the real
    // closing until they are finalized.
    if (m_db) sqlite3_close_v2(m_db);
    m_db = nullptr;
}

KeyValueStore::OpenResult KeyValueStore::TryOpen(const std::string& path)
{
    CloseDatabase();
    int rc = sqlite3_open_v2(path.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    auto fail = [&](int code, std::string what) {
        m_lastError = std::move(what);
        CloseDatabase();
        // Only what SQLite found wrong inside the file is damage. Cannot open, I/O, busy, out of memory or
        // descriptors say nothing about the file: moving it aside then would reset a healthy store.
        return IsDamage(code) ? OpenResult::Damaged : OpenResult::Unusable;
    };
    if (rc != SQLITE_OK) return fail(rc, m_db ? sqlite3_errmsg(m_db) : sqlite3_errstr(rc));
    sqlite3_busy_timeout(m_db, 2000);

    // A sound database of another layout would fail every write; it is not ours to change in place.
    // (Checked before anything writes to the file, which then keeps its bytes when moved aside.)
    if (LayoutIsOwn(m_db) == false) return fail(SQLITE_FORMAT, "the file holds tables of another layout");
    // Reading the schema is the first real access: a file that is not a database fails here.
    std::string mode = PragmaText(m_db, "PRAGMA journal_mode=WAL");
    if (mode != "wal" && !(path == MEMORY_PATH && mode == "memory"))
        return fail(sqlite3_errcode(m_db), std::string("cannot switch to WAL mode: ") + sqlite3_errmsg(m_db));
    std::string check = PragmaText(m_db, "PRAGMA quick_check");
    if (check != "ok")
        return fail(check.empty() ? sqlite3_errcode(m_db) : SQLITE_CORRUPT,
                    "integrity check failed: " + (check.empty() ? std::string(sqlite3_errmsg(m_db)) : check));
    if (sqlite3_exec(m_db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr) != SQLITE_OK ||
        sqlite3_exec(m_db, SCHEMA, nullptr, nullptr, nullptr) != SQLITE_OK)
        return fail(sqlite3_errcode(m_db), sqlite3_errmsg(m_db));
    return OpenResult::Ok;
}

KeyValueStore::OpenResult KeyValueStore::TryOpenFromDisk(const std::string& path)
{
    // A file that cannot be written (read-only folder, full disk) can often still be read: the session
    // then works on a copy in memory instead of on nothing.
    sqlite3* disk = nullptr;
    // Immutable also reads a file whose folder does not let SQLite make its shared-memory file.
    const std::string uris[] = {UriOf(path) + "?mode=ro", UriOf(path) + "?immutable=1"};
    for (const std::string& uri : uris)
    {
        // Unlike TryOpen, which goes on when the layout cannot be determined, this demands a
        // definite yes. The mode=ro address comes first because it still respects locks, which
        // immutable skips.
        if (sqlite3_open_v2(uri.c_str(), &disk, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK &&
            LayoutIsOwn(disk) == true && PragmaText(disk, "PRAGMA quick_check") == "ok")
            break;
        sqlite3_close_v2(disk);
        // Null after the loop means that neither address gave a readable store.
        disk = nullptr;
    }
    if (!disk) return OpenResult::Unusable;
    OpenResult result = TryOpen(MEMORY_PATH);
    // Both connections are open at this point: disk is the source and m_db the new memory store.
    if (result == OpenResult::Ok) CopyRows(disk, m_db);
    sqlite3_close_v2(disk);
    return result;
}

void KeyValueStore::OpenOrRecover()
{
    // Recovery also comes through here with the flag still true from the earlier opening. Only a
    // successful opening of the file sets it again.
    m_persistent = false;
    OpenResult result = TryOpen(m_filePath);
    if (result == OpenResult::Damaged)
    {
        // Tried once, not in a loop: if the move fails, the second opening fails as well and the
        // memory fallbacks below take over.
        MoveAside();
        result = TryOpen(m_filePath);
    }
    if (result == OpenResult::Ok)
    {
        m_persistent = true;
        return;
    }
    // Copied because the openings below overwrite m_lastError.
    const std::string why = m_lastError;
    if (TryOpenFromDisk(m_filePath) == OpenResult::Ok)
    {
        EngineLog::Error("Cannot write the settings store " + m_filePath + " (" + why +
                         "); read what it holds, and changes are kept in memory only until the game ends");
        return;
    }
    EngineLog::Error("Cannot open the settings store " + m_filePath + " (" + why +
                     "); settings are kept in memory only until the game ends");
    if (TryOpen(MEMORY_PATH) != OpenResult::Ok) EngineLog::Error("Cannot open an in-memory store: " + m_lastError);
}

void KeyValueStore::MoveAside()
{
    CloseDatabase();
    std::string base = m_filePath + ".corrupt-" + UtcText(TimeForm::FileStamp);
    std::string aside = base;
    std::error_code ec;
    for (int n = 2; fs::exists(aside, ec) || fs::exists(aside + "-wal", ec); ++n)
        aside = base + "-" + std::to_string(n);
    // The write-ahead log belongs to its main file: both move together.
    for (const char* suffix : {"", "-wal", "-shm"})
    {
        if (fs::exists(m_filePath + suffix, ec)) fs::rename(m_filePath + suffix, aside + suffix, ec);
        if (ec) break;
    }
    if (ec)
        EngineLog::Error("The settings store " + m_filePath + " is damaged (" + m_lastError +
                         ") and cannot be moved aside: " + ec.message());
    else
        EngineLog::Error("The settings store " + m_filePath + " was damaged (" + m_lastError + "); moved it to " +
                         aside + " and started a fresh one");
}

void KeyValueStore::RecoverIfDamaged(int rc)
{
    // A memory store has no file to move, so it is left as it is.
    if (!IsDamage(rc) || !m_persistent) return;
    m_lastError = sqlite3_errstr(rc);
    MoveAside();
    OpenOrRecover();
}

Result<void> KeyValueStore::Write(const std::string& key, ValueType type, const std::string* text, std::int64_t integer,
                                  double real)
{
    // A single statement in autocommit mode is one transaction.
    static const char* const SQL = "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3) "
                                   "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value";
    int rc = SQLITE_ERROR;
    std::string failure = "Cannot save \"" + key + "\" in " + m_filePath + ": no store is open";
    // The second attempt runs on a fresh file when the first found the old one damaged.
    for (int attempt = 0; attempt < 2 && m_db; ++attempt)
    {
        Statement statement = Prepare(m_db, SQL);
        if (!statement)
        {
            rc = sqlite3_errcode(m_db);
        }
        else
        {
            BindKey(statement.get(), key);
            sqlite3_bind_int(statement.get(), 2, static_cast<int>(type));
            if (type == ValueType::Text)
                sqlite3_bind_text(statement.get(), 3, text->data(), static_cast<int>(text->size()), SQLITE_TRANSIENT);
            else if (type == ValueType::Integer)
                sqlite3_bind_int64(statement.get(), 3, integer);
            else
                sqlite3_bind_double(statement.get(), 3, real);
            rc = sqlite3_step(statement.get());
            if (rc == SQLITE_DONE) return Ok();
        }
        failure = "Cannot save \"" + key + "\" in " + m_filePath + ": " + sqlite3_errmsg(m_db);
        EngineLog::Error(failure);
        statement.reset();
        if (!IsDamage(rc)) break;
        RecoverIfDamaged(rc);
    }
    return Fail(failure);
}

// Can be defined here because only the getters below use it. The result of read must own its data,
// as the statement is finalized on return.
template <typename T, typename Read>
std::optional<T> KeyValueStore::Lookup(const std::string& key, ValueType type, Read read)
{
    if (!m_db) return std::nullopt;
    Statement statement = Prepare(m_db, "SELECT type, value FROM prefs WHERE key = ?1");
    if (!statement) return std::nullopt;
    BindKey(statement.get(), key);
    int rc = sqlite3_step(statement.get());
    // Types are not converted: a value saved with SetInt is missing for GetFloat.
    if (rc == SQLITE_ROW && sqlite3_column_int(statement.get(), 0) == static_cast<int>(type))
        return read(statement.get());
    // SQLITE_DONE just means there is no such key and is not logged. Other codes are logged, but
    // recovery is left to Write.
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        EngineLog::Error("Cannot read \"" + key + "\" from " + m_filePath + ": " + sqlite3_errmsg(m_db));
    return std::nullopt;
}

Result<void> KeyValueStore::SetString(const std::string& key, const std::string& value)
{
    return Write(key, ValueType::Text, &value, 0, 0.0);
}

Result<void> KeyValueStore::SetInt(const std::string& key, std::int64_t value)
{
    return Write(key, ValueType::Integer, nullptr, value, 0.0);
}

Result<void> KeyValueStore::SetFloat(const std::string& key, double value)
{
    return Write(key, ValueType::Real, nullptr, 0, value);
}

std::optional<std::string> KeyValueStore::GetString(const std::string& key)
{
    return Lookup<std::string>(key, ValueType::Text, [](sqlite3_stmt* row) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 1));
        // The text is fetched before its size, so the byte count belongs to the UTF-8 form.
        // Passing the size keeps texts with embedded NUL bytes whole.
        return std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(row, 1)));
    });
}

std::optional<std::int64_t> KeyValueStore::GetInt(const std::string& key)
{
    return Lookup<std::int64_t>(key, ValueType::Integer,
                                [](sqlite3_stmt* row) { return sqlite3_column_int64(row, 1); });
}

std::optional<double> KeyValueStore::GetFloat(const std::string& key)
{
    return Lookup<double>(key, ValueType::Real, [](sqlite3_stmt* row) { return sqlite3_column_double(row, 1); });
}

bool KeyValueStore::HasKey(const std::string& key)
{
    // Ignores the type, so this can be true where a getter of another type finds nothing.
    return StepWithKey(m_db, "SELECT 1 FROM prefs WHERE key = ?1", key) == SQLITE_ROW;
}

Result<void> KeyValueStore::CopyKey(const std::string& from, const std::string& to)
{
    const std::string what = "Cannot copy \"" + from + "\" to \"" + to + "\" in " + m_filePath + ": ";
    Statement statement = m_db ? Prepare(m_db, "INSERT OR REPLACE INTO prefs (key, type, value) "
                                               "SELECT ?2, type, value FROM prefs WHERE key = ?1")
                               : nullptr;
    if (!statement) return Fail(what + (m_db ? sqlite3_errmsg(m_db) : "no store is open"));
    BindKey(statement.get(), from);
    sqlite3_bind_text(statement.get(), 2, to.data(), static_cast<int>(to.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(statement.get()) != SQLITE_DONE) return Refused(m_db, what);
    if (sqlite3_changes(m_db) != 1) return Fail(what + "it holds no value");
    return Ok();
}

Result<void> KeyValueStore::DeleteKey(const std::string& key)
{
    if (StepWithKey(m_db, "DELETE FROM prefs WHERE key = ?1", key) == SQLITE_DONE) return Ok();
    return Refused(m_db, "Cannot delete \"" + key + "\" from " + m_filePath + ": ");
}

Result<void> KeyValueStore::DeleteAll()
{
    if (m_db && sqlite3_exec(m_db, "DELETE FROM prefs", nullptr, nullptr, nullptr) == SQLITE_OK) return Ok();
    return Refused(m_db, "Cannot delete the values of " + m_filePath + ": ");
}

Result<void> KeyValueStore::Save()
{
    const std::string what = "Cannot fold the settings log into " + m_filePath + ": ";
    if (!m_db) return Fail(what + "no store is open");
    if (!m_persistent) return Ok();
    if (sqlite3_wal_checkpoint_v2(m_db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr) == SQLITE_OK) return Ok();
    // Nothing is lost: the log keeps every write until a later fold.
    EngineLog::Warning(what + sqlite3_errmsg(m_db));
    return Fail(what + sqlite3_errmsg(m_db));
}

} // namespace engine
