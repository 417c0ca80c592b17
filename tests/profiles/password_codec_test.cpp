/*
 * Checks PasswordCodec. Encode adds to each text byte the key byte at the same index modulo the
 * key length, wrapping at 256. Decode subtracts the same bytes. An empty key gives empty output
 * both ways.
 */
#include "profiles/password_codec.h"

#include "test_support.h"

#include <gtest/gtest.h>

#include <string>

namespace tarak::profiles {
namespace {

using tarak::test::bytes;

struct CodecCase {
    const char* what;
    std::string text;
    std::string key;
    std::string encoded;
};

class PasswordCodecCases : public ::testing::TestWithParam<CodecCase> {};

TEST_P(PasswordCodecCases, EncodesAndDecodesByteWise)
{
    const auto& c = GetParam();
    EXPECT_EQ(PasswordCodec::Encode(c.text, c.key), c.encoded) << c.what;
    // Decode undoes Encode, except that an empty key gives an empty string instead of the text.
    EXPECT_EQ(PasswordCodec::Decode(c.encoded, c.key), c.key.empty() ? std::string() : c.text) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Table, PasswordCodecCases,
    ::testing::Values(CodecCase{"key as long as text", "abc", bytes({1, 2, 3}), "bdf"},
                      CodecCase{"key cycles over a longer text", "aaaaa", bytes({1, 2}), "bcbcb"},
                      CodecCase{"only the first key bytes reach a short text", "aa", bytes({1, 2, 3, 4}), "bc"},
                      CodecCase{"sum wraps past 255", bytes({250, 10}), bytes({10, 250}), bytes({4, 4})},
                      CodecCase{"empty text", "", "Pepa", ""},
                      CodecCase{"empty key gives nothing", "heslo", "", ""}));

// Every byte of a long text and every byte of a long key take part.
TEST(PasswordCodec, LongTextAndKeyRoundTripCompletely)
{
    std::string text;
    std::string key;
    // The 700-byte text is longer than the 300-byte key, so the key cycles. Key bytes run from 1
    // to 255 and are never zero, so every key byte shifts its text byte.
    for (int i = 0; i < 700; ++i)
        text += static_cast<char>(i * 7 % 256);
    for (int i = 0; i < 300; ++i)
        key += static_cast<char>(1 + i % 255);
    const std::string encoded = PasswordCodec::Encode(text, key);
    ASSERT_EQ(encoded.size(), text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The expected byte is recomputed independently as (text + key[i mod key length]) mod 256.
        const int expected = (static_cast<unsigned char>(text[i]) + static_cast<unsigned char>(key[i % key.size()])) % 256;
        ASSERT_EQ(static_cast<unsigned char>(encoded[i]), expected) << "byte " << i;
    }
    EXPECT_EQ(PasswordCodec::Decode(encoded, key), text);
}

// Names that differ in a byte the key cycle reaches give different scrambled
// passwords; a difference the cycle does not reach changes nothing.
TEST(PasswordCodec, OnlyTheKeyBytesTheCycleReachesTakePart)
{
    // The keys differ in their first byte, which the cycle reaches.
    EXPECT_NE(PasswordCodec::Encode("tajne", "Adam"), PasswordCodec::Encode("tajne", "Eva"));
    // A two-byte text uses only the first two key bytes, which both keys share.
    EXPECT_EQ(PasswordCodec::Encode("ab", "Pepa"), PasswordCodec::Encode("ab", "Petr"));
}

}  // namespace
}  // namespace tarak::profiles
