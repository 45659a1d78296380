/*
 * Keeps preferences in one SQLite table, through a writing connection that is opened on first need
 * and then reused. Load reads the whole table, and Store writes or deletes the named keys in one
 * transaction. Errors come in two kinds: on damage, Load moves the files aside and starts empty;
 * on any other, it drops the connection and reads without writing. Store drops the connection on
 * either kind and passes the error on.
 */
#include "device/preference_file.h"

#include <limits>

#include <sqlite3.h>

#include "base/error.h"
#include "base/log.h"
#include "base/text/strings.h"
#include "base/text/url.h"

namespace device {
namespace {

namespace fs = std::filesystem;

/// How long a frame may wait for another program that holds the database.
constexpr int BUSY_TIMEOUT_MILLISECONDS = 50;

/// The file's content is at fault, not the disk.
class DamageError : public base::Error {
public:
    using Error::Error;
};

// Sorts SQLite's results. A busy, read-only or unopenable database ends in the plain error, so a
// healthy file that is merely out of reach is not moved aside as damaged.
int Check(sqlite3* database, int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
    // Our statements are fixed, so a plain error means that the table is not ours.
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) {
        throw DamageError(sqlite3_errmsg(database));
    }
    throw base::Error(sqlite3_errmsg(database));
}

void Execute(sqlite3* database, const char* sql) {
    Check(database, sqlite3_exec(database, sql, nullptr, nullptr, nullptr));
}

class Statement {
public:
    Statement(sqlite3* database, const char* sql) : _database(database) {
        Check(database, sqlite3_prepare_v2(database, sql, -1, &_statement, nullptr));
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(_statement); }

    bool NextRow() { return Check(_database, sqlite3_step(_statement)) == SQLITE_ROW; }

    // Binds the parameters from index 1, as SQLite counts them, runs the statement to its first
    // step, and resets it so that it can run again with new values.
    void Run(const auto&... parameters) {
        int index = 0;
        (Check(_database, Bind(++index, parameters)), ...);
        NextRow();
        sqlite3_reset(_statement);
    }

    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement, column));
        // The length comes from SQLite, so text with a zero byte inside is not cut short.
        return text ? std::string(text, sqlite3_column_bytes(_statement, column)) : "";
    }

    PreferenceValue Value(int column) const {
        switch (sqlite3_column_type(_statement, column)) {
            case SQLITE_INTEGER: return sqlite3_column_int(_statement, column);
            case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(_statement, column));
            case SQLITE_NULL: return std::numeric_limits<float>::quiet_NaN();  // That is how SQLite stores it.
            default: return Text(column);
        }
    }

private:
    int Bind(int index, int value) { return sqlite3_bind_int(_statement, index, value); }
    int Bind(int index, float value) { return sqlite3_bind_double(_statement, index, value); }
    int Bind(int index, const std::string& text) {
        // SQLITE_STATIC makes SQLite use the caller's text without a copy. It must outlive the
        // step, which it does within Run.
        return sqlite3_bind_text64(_statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }

    sqlite3* _database;
    sqlite3_stmt* _statement = nullptr;
};

PreferenceMap ReadAll(sqlite3* database) {
    // A sound database answers with the single row "ok"; the 1 ends the check at the first
    // problem.
    Statement check(database, "PRAGMA quick_check(1)");
    if (!check.NextRow() || check.Text(0) != "ok") throw DamageError("its pages are inconsistent");

    PreferenceMap values;
    Statement rows(database, "SELECT key, value FROM preferences");
    while (rows.NextRow()) values.emplace(rows.Text(0), rows.Value(1));
    return values;
}

bool HasContent(const fs::path& file) { return fs::exists(file) && !fs::is_empty(file); }

}  // namespace

// sqlite3_close refuses while a statement is still open. Statements must therefore be gone first,
// which is why the writer is reset in catch blocks, after those of the try block are destroyed.
void PreferenceFile::Closer::operator()(sqlite3* database) const { sqlite3_close(database); }

PreferenceMap PreferenceFile::Load() {
    try {
        return ReadAll(Writable());
    } catch (const DamageError& error) {
        MoveAside(error.what());
        return {};
    } catch (const base::Error&) {
        _writer.reset();
        // An error in this second attempt goes to the caller. A missing or zero-length file gives
        // no preferences.
        return HasContent(_path) ? ReadWithoutWriting() : PreferenceMap();
    }
}

void PreferenceFile::Store(const PreferenceKeys& keys, const PreferenceMap& values) {
    try {
        sqlite3* database = Writable();
        Statement put(database, "INSERT OR REPLACE INTO preferences(key, value) VALUES (?, ?)");
        Statement erase(database, "DELETE FROM preferences WHERE key = ?");
        // Takes the write lock up front, so that waiting for another program happens here and not
        // halfway through the changes.
        Execute(database, "BEGIN IMMEDIATE");
        for (const std::string& key : keys) {
            // A key without a value is a deletion: with keys a and b but a value only for a, a is
            // written and b is erased.
            if (const auto found = values.find(key); found != values.end()) {
                std::visit([&](const auto& value) { put.Run(key, value); }, found->second);
            } else {
                erase.Run(key);
            }
        }
        Execute(database, "COMMIT");
    } catch (const base::Error&) {
        // Closing rolls back, and the next attempt sees a disk that has become writable meanwhile.
        _writer.reset();
        throw;
    }
}

void PreferenceFile::Sync() {
    // Moves what the write-ahead log holds into the main file. The result is ignored, as the saved
    // data stays in the log if this fails.
    if (_writer) sqlite3_wal_checkpoint(_writer.get(), nullptr);
}

PreferenceFile::Connection PreferenceFile::Connect(std::string_view parameters) const {
    // Escaped, since a "?" in the path would otherwise begin the parameters.
    const std::string uri = fmt::format("file:{}?{}", base::EscapeUrl(_path.string()), parameters);
    sqlite3* database = nullptr;
    const int result =
        sqlite3_open_v2(uri.c_str(), &database, SQLITE_OPEN_URI | SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite usually gives a handle even when opening fails. Owning it before the check lets the
    // error text be read and the handle still be closed.
    Connection connection(database);
    Check(database, result);
    sqlite3_busy_timeout(database, BUSY_TIMEOUT_MILLISECONDS);
    return connection;
}

sqlite3* PreferenceFile::Writable() {
    if (!_writer) {
        std::error_code ignored;
        // A failure here shows up again when the database cannot be opened.
        fs::create_directories(_path.parent_path(), ignored);
        Connection connection = Connect("mode=rwc");
        // The value column has no declared type, so numbers and text keep the type they were
        // stored with, on which Value depends.
        Execute(connection.get(),
                "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
                "CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID");
        // Kept only once the setup has succeeded; otherwise the connection closes and the next
        // call tries afresh.
        _writer = std::move(connection);
    }
    return _writer.get();
}

PreferenceMap PreferenceFile::ReadWithoutWriting() const {
    // An ordinary reader makes an index file beside the log. Without locks, and exclusive, it keeps that in memory.
    const bool hasLog = HasContent(_path.string() + "-wal");
    // A log with content may hold saves that the main file lacks, so it has to be read too.
    // Without one, the file is declared unchanging and needs no locks.
    const Connection reader = Connect(hasLog ? "mode=ro&vfs=unix-none" : "mode=ro&immutable=1");
    Execute(reader.get(), "PRAGMA locking_mode = EXCLUSIVE");
    return ReadAll(reader.get());
}

void PreferenceFile::MoveAside(std::string_view reason) {
    // The database must be closed before its files are renamed.
    _writer.reset();
    std::string aside = _path.string() + ".damaged";
    // The first free name is taken, ".damaged", then ".damaged-2", so earlier copies are not
    // overwritten.
    for (int number = 2; fs::exists(aside); ++number) aside = fmt::format("{}.damaged-{}", _path.string(), number);
    for (const char* suffix : {"-wal", "-shm", ""}) {
        // The suffix goes after the new name, so the moved log still belongs to the moved
        // database.
        if (fs::exists(_path.string() + suffix)) fs::rename(_path.string() + suffix, aside + suffix);
    }
    base::LogWarning("The saved data is damaged ({}). It was moved to {}, and the game starts afresh.", reason, aside);
}

}  // namespace device
