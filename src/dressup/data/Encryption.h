#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dressup {

// The text cipher that keeps the balances at rest: AES with the UTF-8 bytes of `key` (24
// characters: AES-192), ECB, PKCS#7, carried as Base64.
class Encryption {
public:
    static std::string EncryResult(std::string_view content, std::string_view key);
    // Null when `content` is not a cipher text of this key.
    static std::optional<std::string> Decode(std::string_view content, std::string_view key);
};

}  // namespace dressup
