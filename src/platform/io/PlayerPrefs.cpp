/*
 * Puts a static key/value interface over a single PrefsDatabase held in a function-local static.
 * Value calls reach it through a helper that opens the data folder's store on first use, while the
 * status calls look at the pointer directly and never open anything. Setters write first and then
 * raise the signal with the key; deletes raise nothing.
 */
#include "platform/io/PlayerPrefs.h"

#include <memory>

#include "platform/core/Saturating.h"
#include "platform/io/DataFolder.h"
#include "platform/io/PrefsDatabase.h"

namespace engine {
namespace {

std::unique_ptr<PrefsDatabase>& Current() {
    static std::unique_ptr<PrefsDatabase> database;
    return database;
}

// Opens the store in the data folder when nobody opened it yet.
PrefsDatabase& Database() {
    // A reference to the slot itself, so the pointer Open puts there is seen below. Open fills it
    // even when it answers false.
    auto& database = Current();
    if (!database) PlayerPrefs::Open(DataFolder::Path());
    return *database;
}

}  // namespace

bool PlayerPrefs::Open(const std::filesystem::path& folder) {
    // Assignment alone would build the new database before destroying the old one, leaving two
    // connections open at once.
    Close();
    Current() = std::make_unique<PrefsDatabase>(folder / FileName);
    return !Current()->InMemory();
}

std::string PlayerPrefs::OpenError() {
    const auto& database = Current();
    if (!database || !database->InMemory()) return {};
    // An empty text here while in memory means a damaged file could not be replaced, so a message
    // is made up from the folder.
    if (!database->OpenError().empty()) return database->OpenError();
    return "no preference file can be kept in " + database->File().parent_path().string();
}

void PlayerPrefs::Close() { Current().reset(); }

bool PlayerPrefs::IsOpen() { return Current() != nullptr; }

std::filesystem::path PlayerPrefs::FilePath() {
    const auto& database = Current();
    if (!database || database->InMemory()) return {};
    return database->File();
}

Signal<std::string_view>& PlayerPrefs::Written() {
    static Signal<std::string_view> written;
    return written;
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
    Database().SetInteger(key, value);
    Written().Emit(key);
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    const auto value = Database().GetInteger(key);
    return value ? static_cast<int>(*value) : defaultValue;
}

int PlayerPrefs::AddToInt(std::string_view key, int amount) {
    // A key holding text or a float counts as 0 here, and the set then replaces it with an
    // integer.
    const int sum = SaturatingAdd(GetInt(key), amount);
    SetInt(key, sum);
    return sum;
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
    Database().SetReal(key, value);
    Written().Emit(key);
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    const auto value = Database().GetReal(key);
    return value ? static_cast<float>(*value) : defaultValue;
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Database().SetText(key, value);
    Written().Emit(key);
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    auto value = Database().GetText(key);
    return value ? std::move(*value) : std::string(defaultValue);
}

bool PlayerPrefs::HasKey(std::string_view key) { return Database().Has(key); }

void PlayerPrefs::DeleteKey(std::string_view key) { Database().Delete(key); }

void PlayerPrefs::DeleteAll() { Database().DeleteAll(); }

}  // namespace engine
