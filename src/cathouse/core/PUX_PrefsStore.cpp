/*
 * Passes preference calls through to PlayerPrefs and keeps big integers on top of its text calls.
 * Only the big-integer pair adds logic: one side writes the number as text, the other parses it
 * back and copes with text it cannot read.
 */
#include "cathouse/core/PUX_PrefsStore.h"

#include <spdlog/spdlog.h>

#include "platform/io/PlayerPrefs.h"

namespace PUX_Cat {

using engine::PlayerPrefs;

void PUX_PrefsStore::SetInt(std::string_view key, int value) { PlayerPrefs::SetInt(key, value); }

int PUX_PrefsStore::GetInt(std::string_view key, int defaultValue) { return PlayerPrefs::GetInt(key, defaultValue); }

void PUX_PrefsStore::SetFloat(std::string_view key, float value) { PlayerPrefs::SetFloat(key, value); }

float PUX_PrefsStore::GetFloat(std::string_view key, float defaultValue) {
    return PlayerPrefs::GetFloat(key, defaultValue);
}

void PUX_PrefsStore::SetString(std::string_view key, std::string_view value) { PlayerPrefs::SetString(key, value); }

std::string PUX_PrefsStore::GetString(std::string_view key, std::string_view defaultValue) {
    return PlayerPrefs::GetString(key, defaultValue);
}

void PUX_PrefsStore::SetBigInt(std::string_view key, const engine::BigInteger& value) {
    PlayerPrefs::SetString(key, value.ToString());
}

// The default goes to the store as text, so an absent key parses like a stored value and logs
// nothing: with "20000" it yields 20000.
engine::BigInteger PUX_PrefsStore::GetBigInt(std::string_view key, std::string_view defaultText) {
    const std::string stored = PlayerPrefs::GetString(key, defaultText);
    if (auto value = engine::BigInteger::Parse(stored)) return *value;
    spdlog::error("preference {} holds \"{}\", which is not a whole number; reading {}", key, stored, defaultText);
    // If the default does not parse either, a default-constructed number is returned, so callers
    // get a value in any case.
    return engine::BigInteger::Parse(defaultText).value_or(engine::BigInteger{});
}

bool PUX_PrefsStore::HasKey(std::string_view key) { return PlayerPrefs::HasKey(key); }

void PUX_PrefsStore::Delete(std::string_view key) { PlayerPrefs::DeleteKey(key); }

}  // namespace PUX_Cat
