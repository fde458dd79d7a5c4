/*
 * Copies a preference database into a byte string and judges the health of a file or of such
 * bytes. Taking a copy runs SQLite's backup into a memory database, checks that copy and
 * serializes it; checking bytes goes the other way, loading them into a memory database. Both
 * change the header so the image stands without a log. Connections close themselves on each return
 * path.
 */
#include "platform/io/PrefsSnapshot.h"

#include "platform/io/SqliteCheck.h"

#include <sqlite3.h>

#include <chrono>
#include <cstring>
#include <thread>

namespace engine {
namespace fs = std::filesystem;
namespace {

// A game writing at the same moment holds its lock for a commit at a time.
constexpr auto kBusyWait = std::chrono::milliseconds(5000);

struct Connection {
    sqlite3* db = nullptr;
    // Closing is also needed after a failed open, which can still leave a handle; closing null
    // does nothing.
    ~Connection() { sqlite3_close(db); }
};

// Marks an image as a rollback-journal database (header bytes 18 and 19): an image held in memory
// or in an archive has no write-ahead log beside it. The game turns the log back on when it opens it.
void MarkWithoutLog(unsigned char* image, std::size_t size) {
    // Index 19 needs at least 20 bytes; a shorter image is left as it is.
    if (size > 19) image[18] = image[19] = 1;
}

// Opens an existing file without creating one; the SQLite result.
int OpenExisting(const fs::path& file, Connection& connection) {
    const int result = sqlite3_open_v2(file.c_str(), &connection.db, SQLITE_OPEN_READWRITE, nullptr);
    if (result == SQLITE_OK) sqlite3_busy_timeout(connection.db, static_cast<int>(kBusyWait.count()));
    return result;
}

}  // namespace

std::optional<std::string> PrefsSnapshot::Take(const fs::path& file, std::string& error) {
    Connection source;
    Connection copy;
    int result = OpenExisting(file, source);
    if (result == SQLITE_OK) result = sqlite3_open(":memory:", &copy.db);
    if (result != SQLITE_OK) {
        error = "cannot open the preference file " + file.string() + " (" + sqlite3_errstr(result) + ")";
        return std::nullopt;
    }
    sqlite3_backup* backup = sqlite3_backup_init(copy.db, "main", source.db, "main");
    if (backup == nullptr) {
        // SQLite reports a failed backup start on the destination connection, hence the copy's
        // message.
        error = std::string("cannot copy the preference file (") + sqlite3_errmsg(copy.db) + ")";
        return std::nullopt;
    }
    const auto deadline = std::chrono::steady_clock::now() + kBusyWait;
    // -1 copies all remaining pages in one step, ending in SQLITE_DONE. Busy and locked are worth
    // another try; other errors leave the loop at once. The source's own busy timeout is equally
    // long, so one step can use up the whole wait.
    while ((result = sqlite3_backup_step(backup, -1)) == SQLITE_BUSY || result == SQLITE_LOCKED) {
        if (std::chrono::steady_clock::now() > deadline) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // Needed on failure too: it frees the backup and must come before either connection closes.
    // The step's result is kept for the test below.
    sqlite3_backup_finish(backup);
    if (result == SQLITE_DONE) result = SqliteQuickCheck(copy.db);
    if (result != SQLITE_OK && result != SQLITE_DONE) {
        error = "cannot copy the preference file " + file.string() + " (" +
                (IsSqliteDamage(result) ? std::string("it is damaged") : sqlite3_errstr(result)) + ")";
        return std::nullopt;
    }
    sqlite3_int64 size = 0;
    // Without flags SQLite allocates a separate buffer that the caller owns, so it can be changed
    // here and must be freed with sqlite3_free.
    unsigned char* bytes = sqlite3_serialize(copy.db, "main", &size, 0);
    if (bytes == nullptr) {
        error = "cannot copy the preference file (out of memory)";
        return std::nullopt;
    }
    MarkWithoutLog(bytes, static_cast<std::size_t>(size));
    std::string out(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(size));
    sqlite3_free(bytes);
    return out;
}

PrefsSnapshot::State PrefsSnapshot::Inspect(const fs::path& file) {
    std::error_code ec;
    // A link with a missing target is not Missing, because the link itself exists; it goes on to
    // the open attempt.
    if (!fs::exists(fs::symlink_status(file, ec))) return State::Missing;
    Connection connection;
    int result = OpenExisting(file, connection);
    if (result == SQLITE_OK) result = SqliteQuickCheck(connection.db);
    if (result == SQLITE_OK) return State::Healthy;
    return IsSqliteDamage(result) ? State::Damaged : State::Unopenable;
}

bool PrefsSnapshot::IsHealthy(std::string_view bytes) {
    Connection connection;
    if (bytes.empty() || sqlite3_open(":memory:", &connection.db) != SQLITE_OK) return false;
    // Must come from SQLite's allocator: with FREEONCLOSE the buffer becomes SQLite's to free,
    // even when sqlite3_deserialize fails, so no path below frees it.
    auto* buffer = static_cast<unsigned char*>(sqlite3_malloc64(bytes.size()));
    if (buffer == nullptr) return false;
    std::memcpy(buffer, bytes.data(), bytes.size());
    // A memory database cannot use a write-ahead log, so an image still marked for one would fail
    // to open. The caller's bytes stay unchanged.
    MarkWithoutLog(buffer, bytes.size());
    const auto size = static_cast<sqlite3_int64>(bytes.size());
    if (sqlite3_deserialize(connection.db, "main", buffer, size, size,
                            SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY) != SQLITE_OK)
        return false;
    return SqliteQuickCheck(connection.db) == SQLITE_OK;
}

}  // namespace engine
