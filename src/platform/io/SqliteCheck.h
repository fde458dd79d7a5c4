#pragma once

struct sqlite3;

namespace engine {

// True when a SQLite result says the file is damaged or not a database at all.
bool IsSqliteDamage(int result);

// Runs quick_check, which reads every page: a file whose header is fine but whose body is not is
// caught here. SQLITE_OK when sound, SQLITE_CORRUPT when damaged, else the failing SQLite result.
int SqliteQuickCheck(sqlite3* db);

}  // namespace engine
