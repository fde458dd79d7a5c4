#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// AES with a 192-bit key in ECB mode with PKCS#7 padding, carried as Base64 text: the cipher
// that keeps the currency balances at rest. The key is the caller's 24-byte text; it is never
// logged.
class Aes192Ecb {
public:
    static constexpr std::size_t KeySize = 24;

    // The Base64 text of the encrypted bytes; null when the key is not 24 bytes.
    static std::optional<std::string> Encrypt(std::string_view plain, std::string_view key);
    // The decrypted bytes; null for a key that is not 24 bytes, text that is not Base64 of whole
    // blocks, or padding that does not check out. A wrong key is caught by the padding check,
    // which a random block passes about once in 256 times: callers still validate what they read.
    static std::optional<std::string> Decrypt(std::string_view base64, std::string_view key);
};

}  // namespace engine
