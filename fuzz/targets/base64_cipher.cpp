// Base64 and the currency cipher, fed texts as the preference store could hold them. Any text
// either decodes or is refused, and only the one canonical text of some bytes decodes; what
// encodes decodes back to the same bytes.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "platform/crypto/Aes192Ecb.h"
#include "platform/crypto/Base64.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::QuietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const std::string key = input.ConsumeBytesAsString(engine::Aes192Ecb::KeySize);
    const std::string text = input.ConsumeRemainingBytesAsString();

    const auto decoded = engine::Base64::Decode(text);
    if (decoded) fuzzsupport::Require(engine::Base64::Encode(*decoded) == text, "only canonical Base64 decodes");
    const auto encoded = engine::Base64::Encode(text);
    fuzzsupport::Require(engine::Base64::Decode(encoded) == text, "Base64 decodes what it encodes");

    const auto plain = engine::Aes192Ecb::Decrypt(text, key);
    if (key.size() != engine::Aes192Ecb::KeySize) {
        fuzzsupport::Require(!plain, "a short key decrypts nothing");
        return 0;
    }
    if (plain) fuzzsupport::Require(decoded && decoded->size() % 16 == 0, "only whole Base64 blocks decrypt");
    const auto sealed = engine::Aes192Ecb::Encrypt(text, key);
    fuzzsupport::Require(sealed && engine::Aes192Ecb::Decrypt(*sealed, key) == text, "the cipher opens what it seals");
    return 0;
}
