/*
 * Checks a cipher that hands out its result as Base64 text, and the Base64 codec beneath it. The
 * cipher tests encrypt to text and, where raw bytes matter, decode that text again to count blocks
 * or to damage a byte. Both classes report failure as an empty optional, so bad input is compared
 * with std::nullopt instead of being caught as an exception. The tests share only a constant key
 * and can run in any order.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/crypto/Aes192Ecb.h"
#include "platform/crypto/Base64.h"

using engine::Aes192Ecb;
using engine::Base64;

namespace {

// Turns two digits into one byte at a time, so "8e73" gives the bytes 0x8e and 0x73. A single
// digit left at the end is dropped, because the loop needs i + 1 to be inside the text.
std::string FromHex(std::string_view hex) {
    std::string bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) bytes.push_back(static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return bytes;
}

// 24 characters, that is 192 bits; the failure table below shows that one character more is
// refused.
constexpr const char* kKey = "0123456789abcdefGHIJKLMN";

TEST(Aes192EcbTest, MatchesTheNistEcbAes192Vector) {
    // NIST SP 800-38A, F.1.3 ECB-AES192.Encrypt.
    const std::string key = FromHex("8e73b0f7da0e6452c810f32b809079e562f8ead2522c6b7b");
    const std::string plain = FromHex(
        "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
        "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
    const std::string expected = FromHex(
        "bd334f1d6e45f25ff712a214571fa5cc974104846d0ad3ad7734ecb3ecee4eef"
        "ef7afd2270e2e60adce0ba2face6444e9a4b41ba738d6c72fb16691603c18e0e");

    const auto text = Aes192Ecb::Encrypt(plain, key);
    ASSERT_TRUE(text.has_value());
    const auto cipher = Base64::Decode(*text);
    ASSERT_TRUE(cipher.has_value());
    ASSERT_EQ(cipher->size(), 80u) << "four blocks and a whole block of padding";
    // The published vector has no padding, so only the first 64 bytes can be compared with it. The
    // last 16 are the padding block.
    EXPECT_EQ(cipher->substr(0, 64), expected);
    EXPECT_EQ(Aes192Ecb::Decrypt(*text, key), plain);
}

TEST(Aes192EcbTest, PaddingRoundTripsEveryLengthAroundABlock) {
    for (std::size_t length = 0; length <= 33; ++length) {
        const std::string plain(length, static_cast<char>('a' + length % 26));
        const auto text = Aes192Ecb::Encrypt(plain, kKey);
        ASSERT_TRUE(text.has_value());
        // Padding is added even when the text already fills its blocks: length 15 gives 16 bytes,
        // 16 gives 32 and 33 gives 48.
        EXPECT_EQ(Base64::Decode(*text)->size(), (length / 16 + 1) * 16) << length;
        EXPECT_EQ(Aes192Ecb::Decrypt(*text, kKey), plain) << length;
    }
    EXPECT_EQ(Aes192Ecb::Decrypt(*Aes192Ecb::Encrypt("金币 120", kKey), kKey), "金币 120");
}

TEST(Aes192EcbTest, BadKeysAndDamagedTextsAreReportedAsFailure) {
    const std::string good = *Aes192Ecb::Encrypt("120", kKey);
    std::string flipped = *Base64::Decode(good);
    // Changing one byte of a block garbles the whole block when it is decrypted, so the padding no
    // longer checks out. Key and text are fixed, which keeps the outcome the same on each run.
    flipped.back() ^= 0x5a;
    // Each row fails for its own reason. An empty text is refused because even an empty plain text
    // encrypts to one full block, and the ten bytes of "0123456789" are valid Base64 but no whole
    // block.
    const struct {
        const char* name;
        std::string text;
        std::string key;
    } cases[] = {
        {"wrong key", good, "NMLKJIHGfedcba9876543210"},
        {"short key", good, "short"},
        {"long key", good, std::string(kKey) + "x"},
        {"plain integer of an older install", "120", kKey},
        {"not base64", "@@@@", kKey},
        {"empty", "", kKey},
        {"not whole blocks", Base64::Encode("0123456789"), kKey},
        {"damaged last block", Base64::Encode(flipped), kKey},
    };
    for (const auto& c : cases) EXPECT_EQ(Aes192Ecb::Decrypt(c.text, c.key), std::nullopt) << c.name;
    EXPECT_EQ(Aes192Ecb::Encrypt("120", "short"), std::nullopt);
}

TEST(Base64Test, EncodesAndDecodesStrictly) {
    const std::pair<const char*, const char*> known[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [bytes, text] : known) {
        EXPECT_EQ(Base64::Encode(bytes), text);
        EXPECT_EQ(Base64::Decode(text), bytes);
    }
    // The explicit length is needed: without it the string would end at the leading zero byte and
    // be empty.
    const std::string binary("\0\xff\x10", 3);
    EXPECT_EQ(Base64::Decode(Base64::Encode(binary)), binary);
    // "AA9=" and "Zh==" carry set bits after the last byte: another spelling of "AA8=" and "Zg==".
    for (const char* bad : {"Zg=", "Zg", "Z===", "Zm=v", "Zm9v\n", " Zm9v", "Zm9-", "=Zm9", "AA9=", "Zh==", "Zm9="})
        EXPECT_EQ(Base64::Decode(bad), std::nullopt) << bad;
}

}  // namespace
