/*
 * Keeps preferences in one SQLite table through four statements prepared when the connection
 * opens. Setters and deletes go through Write, getters through Lookup; both step a statement,
 * reset it, and on a damage result recover and try once more. Recovery closes the connection,
 * renames the files and opens again, so statement pointers change and must be read afresh from
 * their members. The in-memory flag and the error text record how the last opening ended.
 */
#include "platform/io/PrefsDatabase.h"

#include "platform/io/SqliteCheck.h"

#include <spdlog/spdlog.h>
#include <sqlite3.h>

#include <ctime>
#include <system_error>
#include <utility>

namespace engine {
namespace fs = std::filesystem;
namespace {

constexpr const char* kMemory = ":memory:";
// Run in this order on each connection. The value column has no declared type, so SQLite keeps
// each value in the type it was bound with; the getters rely on that to tell types apart.
constexpr const char* kSetup[] = {
    "PRAGMA journal_mode=WAL",
    // Each commit is synced: a value set just before a crash or a power cut is kept.
    "PRAGMA synchronous=FULL",
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID",
};

std::string AsideSuffix() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    return std::string(".damaged-") + stamp;
}

// An empty view may have no data pointer, which SQLite would bind as NULL instead of "".
void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the view need not outlive this call. The
    // length is passed because a view has no closing zero.
    sqlite3_bind_text(statement, index, text.empty() ? "" : text.data(), static_cast<int>(text.size()),
                      SQLITE_TRANSIENT);
}

void BindKey(sqlite3_stmt* statement, std::string_view key) { BindText(statement, 1, key); }

// Resets the statement when the call that used it returns.
struct ResetOnExit {
    sqlite3_stmt* statement;
    ~ResetOnExit() {
        // A statement must be reset before it can be bound again, and clearing the bindings lets
        // go of the copied texts.
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
};

}  // namespace

PrefsDatabase::PrefsDatabase(fs::path file) : file_(std::move(file)) { OpenOrRecover(); }

PrefsDatabase::~PrefsDatabase() { CloseConnection(); }

// Ends in one of three states: the file open, a fresh file after damage, or a store in memory. It
// expects no open connection, since TryOpen overwrites the handles.
void PrefsDatabase::OpenOrRecover() {
    inMemory_ = false;
    openError_.clear();
    const int result = TryOpen(file_.string());
    if (result == SQLITE_OK) return;
    // SQLite usually hands out a connection even when opening fails, and TryOpen may stop halfway,
    // so what it left is released before the next try.
    CloseConnection();
    // Only a file that opens and fails its check is damaged. One that cannot be opened at all
    // (no rights, a folder in its place, a disk error) may hold good values: it is left alone.
    if (!IsSqliteDamage(result)) {
        openError_ = "the preference file " + file_.string() + " cannot be opened (" + sqlite3_errstr(result) + ")";
        spdlog::error("{}; it was left as it is", openError_);
        UseMemory();
        return;
    }
    spdlog::error("the preference file {} is damaged ({}); keeping it aside and starting a fresh one", file_.string(),
                  sqlite3_errstr(result));
    MoveAside();
    if (TryOpen(file_.string()) == SQLITE_OK) return;
    // openError_ stays empty on this path, unlike the one above; callers tell it by InMemory()
    // being true with no error text.
    CloseConnection();
    spdlog::error("no preference file can be used in {}; preferences are kept in memory for this run",
                  file_.parent_path().string());
    UseMemory();
}

// If even this fails, statements that were not prepared stay null, and Write and Lookup return at
// once for them.
void PrefsDatabase::UseMemory() {
    inMemory_ = true;
    if (TryOpen(kMemory) != SQLITE_OK) spdlog::critical("cannot open an in-memory preference store");
}

// On failure the connection and the statements prepared so far stay in the members; the caller
// cleans up with CloseConnection.
int PrefsDatabase::TryOpen(const std::string& target) {
    int result = sqlite3_open_v2(target.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (result != SQLITE_OK) return result;
    // Waits up to 1000 ms for a lock held by another connection before giving SQLITE_BUSY.
    sqlite3_busy_timeout(db_, 1000);
    for (const char* sql : kSetup) {
        result = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
        if (result != SQLITE_OK) return result;
    }
    if ((result = SqliteQuickCheck(db_)) != SQLITE_OK) return result;
    // Prepared after the setup, because compiling these statements needs the prefs table to exist.
    const std::pair<StatementSlot, const char*> statements[] = {
        {&PrefsDatabase::upsert_,
         "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value"},
        {&PrefsDatabase::select_, "SELECT value FROM prefs WHERE key = ?1"},
        {&PrefsDatabase::delete_, "DELETE FROM prefs WHERE key = ?1"},
        {&PrefsDatabase::deleteAll_, "DELETE FROM prefs"},
    };
    for (const auto& [slot, sql] : statements) {
        result = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &(this->*slot), nullptr);
        if (result != SQLITE_OK) return result;
    }
    return SQLITE_OK;
}

// Statements go first: sqlite3_close refuses a connection that still has some. Finalizing or
// closing null does nothing, so with the members set to null a second call is harmless.
void PrefsDatabase::CloseConnection() {
    for (StatementSlot slot : {&PrefsDatabase::upsert_, &PrefsDatabase::select_, &PrefsDatabase::delete_,
                               &PrefsDatabase::deleteAll_}) {
        sqlite3_finalize(this->*slot);
        this->*slot = nullptr;
    }
    sqlite3_close(db_);
    db_ = nullptr;
}

// The connection must be closed before this. The log files take the same new base name, as in file
// + suffix + "-wal", so SQLite still finds them beside the renamed database, and they cannot be
// taken for the fresh file's log.
void PrefsDatabase::MoveAside() {
    auto suffix = AsideSuffix();
    std::error_code ec;
    // If the name is taken, "-2" is tried, then "-3" and so on. symlink_status makes a link with a
    // missing target count as taken.
    for (int n = 2; fs::exists(fs::symlink_status(file_.string() + suffix, ec)); ++n)
        suffix = AsideSuffix() + "-" + std::to_string(n);
    for (const char* part : {"", "-wal", "-shm"}) {
        const fs::path from = file_.string() + part;
        if (!fs::exists(fs::symlink_status(from, ec))) continue;
        const fs::path to = file_.string() + suffix + part;
        fs::rename(from, to, ec);
        if (ec) {
            spdlog::error("cannot move {} aside: {}", from.string(), ec.message());
            continue;
        }
        spdlog::warn("kept the unreadable preference file as {}", to.string());
    }
}

// In memory there is no file to set aside, so the answer is false. True means the store was
// reopened, possibly empty or in memory, and that earlier statement pointers are dead.
bool PrefsDatabase::RecoverIfDamaged(int result) {
    if (!IsSqliteDamage(result) || inMemory_) return false;
    CloseConnection();
    spdlog::error("the preference file {} is damaged ({})", file_.string(), sqlite3_errstr(result));
    MoveAside();
    OpenOrRecover();
    return true;
}

void PrefsDatabase::Write(StatementSlot slot, const char* what, const std::function<void(sqlite3_stmt*)>& bind) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Read again on each attempt, because recovery finalizes the old statement and prepares a
        // new one.
        sqlite3_stmt* statement = this->*slot;
        if (statement == nullptr) return;
        int result = SQLITE_OK;
        {
            // The inner scope ends before recovery, so the reset never touches a finalized
            // statement. The bind callback may run twice and must not use up its captures.
            ResetOnExit reset{statement};
            bind(statement);
            result = sqlite3_step(statement);
        }
        if (result == SQLITE_DONE) return;
        if (attempt == 0 && RecoverIfDamaged(result)) continue;
        spdlog::error("cannot {} a preference: {}", what, sqlite3_errstr(result));
        return;
    }
}

// After recovery the second attempt normally finds an empty table, so the getter answers nothing.
// The key is the primary key, so one step is enough; `read` must copy what it needs before the
// reset.
void PrefsDatabase::Lookup(std::string_view key, const std::function<void(sqlite3_stmt*)>& read) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (select_ == nullptr) return;
        int result = SQLITE_OK;
        {
            // Reset before any recovery below finalizes the statement.
            ResetOnExit reset{select_};
            BindKey(select_, key);
            result = sqlite3_step(select_);
            if (result == SQLITE_ROW) read(select_);
        }
        if (result == SQLITE_ROW || result == SQLITE_DONE) return;
        if (attempt == 0 && RecoverIfDamaged(result)) continue;
        spdlog::error("cannot read a preference: {}", sqlite3_errstr(result));
        return;
    }
}

void PrefsDatabase::SetInteger(std::string_view key, long long value) {
    Write(&PrefsDatabase::upsert_, "store", [&](sqlite3_stmt* s) {
        BindKey(s, key);
        sqlite3_bind_int64(s, 2, value);
    });
}

void PrefsDatabase::SetReal(std::string_view key, double value) {
    Write(&PrefsDatabase::upsert_, "store", [&](sqlite3_stmt* s) {
        BindKey(s, key);
        sqlite3_bind_double(s, 2, value);
    });
}

void PrefsDatabase::SetText(std::string_view key, std::string_view value) {
    Write(&PrefsDatabase::upsert_, "store", [&](sqlite3_stmt* s) {
        BindKey(s, key);
        BindText(s, 2, value);
    });
}

std::optional<long long> PrefsDatabase::GetInteger(std::string_view key) {
    std::optional<long long> out;
    Lookup(key, [&](sqlite3_stmt* s) {
        // Checks the stored type first, as SQLite would otherwise convert: the text "12" would
        // read as 12.
        if (sqlite3_column_type(s, 0) == SQLITE_INTEGER) out = sqlite3_column_int64(s, 0);
    });
    return out;
}

std::optional<double> PrefsDatabase::GetReal(std::string_view key) {
    std::optional<double> out;
    Lookup(key, [&](sqlite3_stmt* s) {
        // A whole number set as a real, such as 2.0, is still SQLITE_FLOAT here and not an
        // integer.
        if (sqlite3_column_type(s, 0) == SQLITE_FLOAT) out = sqlite3_column_double(s, 0);
    });
    return out;
}

std::optional<std::string> PrefsDatabase::GetText(std::string_view key) {
    std::optional<std::string> out;
    Lookup(key, [&](sqlite3_stmt* s) {
        if (sqlite3_column_type(s, 0) != SQLITE_TEXT) return;
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        // The byte count keeps texts with embedded zeros whole. It is asked for after the text, so
        // that it counts the UTF-8 form.
        out = text == nullptr ? std::string() : std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(s, 0)));
    });
    return out;
}

bool PrefsDatabase::Has(std::string_view key) {
    bool found = false;
    // The row alone counts, whatever type its value has.
    Lookup(key, [&](sqlite3_stmt*) { found = true; });
    return found;
}

void PrefsDatabase::Delete(std::string_view key) {
    Write(&PrefsDatabase::delete_, "delete", [&](sqlite3_stmt* s) { BindKey(s, key); });
}

void PrefsDatabase::DeleteAll() {
    Write(&PrefsDatabase::deleteAll_, "delete", [](sqlite3_stmt*) {});
}

}  // namespace engine
