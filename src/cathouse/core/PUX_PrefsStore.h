#pragma once

#include <string>
#include <string_view>

#include "cathouse/core/SingleTon.h"
#include "platform/bigint/BigInteger.h"

namespace PUX_Cat {

// The cat house's face of the preference store, with big integers added. Every call goes straight
// to the store; there is no cache and no save step.
//
// Stored format of a big integer (the cat-house coins under "PUX_Coin", the offline rate under
// "PUX_offlineSecEarning"): a text preference holding the plain decimal digits of the value, with
// a leading '-' when negative and nothing else ("20000", "1234567890123456789"). An absent key
// means the reader's default. Code outside the cat house that adds to the coins (the dress-up
// bonus) reads the text with that default, adds in decimal and writes the text back the same way.
class PUX_PrefsStore : public SingleTon<PUX_PrefsStore> {
public:
    void SetInt(std::string_view key, int value);
    int GetInt(std::string_view key, int defaultValue);
    void SetFloat(std::string_view key, float value);
    float GetFloat(std::string_view key, float defaultValue);
    void SetString(std::string_view key, std::string_view value);
    std::string GetString(std::string_view key, std::string_view defaultValue);
    void SetBigInt(std::string_view key, const engine::BigInteger& value);
    // The stored value, or `defaultText` when absent; a stored text that is not a number is logged
    // and reads as the default, and stays stored until the next set.
    engine::BigInteger GetBigInt(std::string_view key, std::string_view defaultText);
    bool HasKey(std::string_view key);
    void Delete(std::string_view key);
};

}  // namespace PUX_Cat
