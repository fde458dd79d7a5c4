/*
 * Wraps OpenSSL's Base64 block functions. Decode checks length, alphabet, padding and unused bits
 * itself before OpenSSL sees the text, so only the canonical spelling gets through.
 */
#include "platform/crypto/Base64.h"

#include <openssl/evp.h>

namespace engine {
namespace {

bool InAlphabet(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

int SextetOf(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    return c == '+' ? 62 : 63;
}

// Before padding, the last character carries bits that encode nothing: 4 of them with "==",
// 2 with "="; canonical text leaves them zero, so every byte string has one spelling.
bool UnusedBitsAreZero(std::string_view text, std::size_t padding) {
    if (padding == 0) return true;
    const int mask = padding == 2 ? 0x0f : 0x03;
    // In "AA9=" the last character before the padding is 61, whose low two bits are 01, so it
    // fails; "AA8=" has 60 there and passes.
    return (SextetOf(text[text.size() - 1 - padding]) & mask) == 0;
}

}  // namespace

std::string Base64::Encode(std::string_view bytes) {
    // Each started group of three bytes takes four characters, so 5 bytes need 8. EVP_EncodeBlock
    // also writes a closing NUL, which lands on the string's own terminator.
    std::string text(4 * ((bytes.size() + 2) / 3), '\0');
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                                        reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(written));
    return text;
}

std::optional<std::string> Base64::Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::size_t padding = 0;
    while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=') ++padding;
    // At most two '=' were counted as padding, so a third one, or one further forward, fails here.
    for (std::size_t i = 0; i < text.size() - padding; ++i)
        if (!InAlphabet(text[i])) return std::nullopt;
    if (text.empty()) return std::string();
    if (!UnusedBitsAreZero(text, padding)) return std::nullopt;
    std::string bytes(3 * text.size() / 4, '\0');
    const int decoded = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                                        reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (decoded < 0) return std::nullopt;
    // OpenSSL counts padding as zero bytes: "TQ==" decodes to 3, and taking off 2 leaves the
    // single real byte.
    bytes.resize(static_cast<std::size_t>(decoded) - padding);
    return bytes;
}

}  // namespace engine
