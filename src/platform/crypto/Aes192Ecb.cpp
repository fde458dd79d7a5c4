/*
 * Encrypts text to Base64 and back through OpenSSL's EVP interface. Both directions check the key
 * length and share Run; encoding happens after encryption and decoding before decryption, and
 * failures come back as null.
 */
#include "platform/crypto/Aes192Ecb.h"

#include <openssl/evp.h>
#include <spdlog/spdlog.h>

#include <memory>

#include "platform/crypto/Base64.h"

namespace engine {
namespace {

constexpr int kBlock = 16;

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

// Runs the whole input through one encryption or decryption; null when OpenSSL refuses.
std::optional<std::string> Run(bool encrypt, std::string_view input, std::string_view key) {
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!context) return std::nullopt;
    // OpenSSL takes the key as a bare pointer and reads 24 bytes from it, so callers must have
    // passed KeyFits first.
    if (EVP_CipherInit_ex(context.get(), EVP_aes_192_ecb(), nullptr, Bytes(key), nullptr, encrypt ? 1 : 0) != 1)
        return std::nullopt;
    // Padding adds 1 to 16 bytes, so one spare block is enough: 5 bytes become 16, and 16 become
    // 32.
    std::string output(input.size() + kBlock, '\0');
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    int written = 0;
    if (EVP_CipherUpdate(context.get(), out, &written, Bytes(input), static_cast<int>(input.size())) != 1)
        return std::nullopt;
    int last = 0;
    // Encrypting writes the padded last block here; decrypting checks the padding and strips it,
    // so bad padding fails at this call.
    if (EVP_CipherFinal_ex(context.get(), out + written, &last) != 1) return std::nullopt;
    output.resize(static_cast<std::size_t>(written + last));
    return output;
}

bool KeyFits(std::string_view key) {
    if (key.size() == Aes192Ecb::KeySize) return true;
    spdlog::error("the cipher key must be {} bytes, not {}", Aes192Ecb::KeySize, key.size());
    return false;
}

}  // namespace

std::optional<std::string> Aes192Ecb::Encrypt(std::string_view plain, std::string_view key) {
    if (!KeyFits(key)) return std::nullopt;
    const auto cipher = Run(true, plain, key);
    if (!cipher) return std::nullopt;
    return Base64::Encode(*cipher);
}

std::optional<std::string> Aes192Ecb::Decrypt(std::string_view base64, std::string_view key) {
    if (!KeyFits(key)) return std::nullopt;
    const auto cipher = Base64::Decode(base64);
    // Padding turns even an empty text into one block, so an empty or uneven length cannot come
    // from Encrypt.
    if (!cipher || cipher->empty() || cipher->size() % kBlock != 0) return std::nullopt;
    return Run(false, *cipher, key);
}

}  // namespace engine
