/*
 * Wraps the AES helper: failed encryption becomes an empty string, while failed decryption stays
 * null for the caller to handle.
 */
#include "dressup/data/Encryption.h"

#include "platform/crypto/Aes192Ecb.h"

namespace dressup {

std::string Encryption::EncryResult(std::string_view content, std::string_view key) {
    return engine::Aes192Ecb::Encrypt(content, key).value_or(std::string{});
}

std::optional<std::string> Encryption::Decode(std::string_view content, std::string_view key) {
    return engine::Aes192Ecb::Decrypt(content, key);
}

}  // namespace dressup
