#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// One SQLite connection holding the preference table. A damaged database (it opens but fails its
// integrity check) is moved aside under a ".damaged-" name and replaced by an empty one. A file
// that cannot be opened at all is never touched: the values then live in memory only and
// OpenError() says why, so the launch can stop.
class PrefsDatabase {
public:
    explicit PrefsDatabase(std::filesystem::path file);
    ~PrefsDatabase();
    PrefsDatabase(const PrefsDatabase&) = delete;
    PrefsDatabase& operator=(const PrefsDatabase&) = delete;

    bool InMemory() const { return inMemory_; }
    // Why the file could not be opened; empty when it was (or was damaged and replaced).
    const std::string& OpenError() const { return openError_; }
    const std::filesystem::path& File() const { return file_; }

    void SetInteger(std::string_view key, long long value);
    void SetReal(std::string_view key, double value);
    void SetText(std::string_view key, std::string_view value);
    std::optional<long long> GetInteger(std::string_view key);
    std::optional<double> GetReal(std::string_view key);
    std::optional<std::string> GetText(std::string_view key);
    bool Has(std::string_view key);
    void Delete(std::string_view key);
    void DeleteAll();

private:
    using StatementSlot = sqlite3_stmt* PrefsDatabase::*;

    // Opens the file, or moves it aside and opens a fresh one, or falls back to memory.
    void OpenOrRecover();
    // Connects and prepares; the SQLite result code of the first failing step.
    int TryOpen(const std::string& target);
    void CloseConnection();
    void UseMemory();
    void MoveAside();
    // Binds with `bind`, steps to the end; a damaged file is recovered and the write run once more.
    void Write(StatementSlot slot, const char* what, const std::function<void(sqlite3_stmt*)>& bind);
    // Looks `key` up; calls `read` with the row when there is one.
    void Lookup(std::string_view key, const std::function<void(sqlite3_stmt*)>& read);
    // A result that says the file is damaged: recover and answer true.
    bool RecoverIfDamaged(int result);

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* select_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
    bool inMemory_ = false;
    std::string openError_;
};

}  // namespace engine
