/*
 * Sorts SQLite results into damage and other failures, and reduces a database check to one such
 * result.
 */
#include "platform/io/SqliteCheck.h"

#include <sqlite3.h>

#include <string_view>

namespace engine {

bool IsSqliteDamage(int result) {
    // Extended codes keep the primary one in the low byte: 267 & 0xff is 11, SQLITE_CORRUPT.
    const int primary = result & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

int SqliteQuickCheck(sqlite3* db) {
    sqlite3_stmt* check = nullptr;
    int result = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr);
    if (result == SQLITE_OK) {
        result = sqlite3_step(check);
        if (result == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
            // A sound file answers a single "ok" row, so the first row decides.
            result = (text != nullptr && std::string_view(text) == "ok") ? SQLITE_OK : SQLITE_CORRUPT;
        }
    }
    // Also fine after a failed prepare, since finalizing null does nothing.
    sqlite3_finalize(check);
    return result;
}

}  // namespace engine
