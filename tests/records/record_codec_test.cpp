/*
 * Checks the byte-shift coding of record files. RecordShift takes the rounded-down mean of the
 * key's bytes read as unsigned. EncodeRecordText and DecodeRecordText add and subtract that shift
 * modulo 256, and recordFileLine ends each encoded line with an unshifted CR LF. The last two
 * tests cover an encoded CR LF pair inside a line, which recordFileLine replaces so that the line
 * still splits in one place.
 */
#include "records/record_codec.h"

#include "records/conversation_record.h"

#include "test_support.h"

#include <gtest/gtest.h>

namespace tarak::records {
namespace {

using tarak::test::bytes;

struct ShiftCase {
    const char* what;
    std::string key;
    int shift;
};

class RecordShifts : public ::testing::TestWithParam<ShiftCase> {};

TEST_P(RecordShifts, AreTheIntegerMeanOfTheKeyBytes)
{
    EXPECT_EQ(RecordShift(GetParam().key), GetParam().shift) << GetParam().what;
}

// Worked values: "ab" is (97+98)/2 = 97.5, kept as 97; {255, 254} gives 254.5, kept as 254; 100000
// bytes of 255 add up to 25,500,000 and still give 255; an empty key gives 0.
INSTANTIATE_TEST_SUITE_P(Table, RecordShifts,
                         ::testing::Values(ShiftCase{"one byte", "A", 65}, ShiftCase{"all bytes equal", "zzzz", 122},
                                           ShiftCase{"mean rounded down", "ab", 97},
                                           ShiftCase{"high bytes count unsigned", bytes({255, 254}), 254},
                                           ShiftCase{"long key does not overflow", std::string(100000, '\xFF'), 255},
                                           ShiftCase{"empty key", "", 0}));

TEST(RecordCodec, WrapsAroundInBothDirections)
{
    const std::string key(1, static_cast<char>(200));
    // Key byte 200 gives shift 200: 100 + 200 = 300, and 300 - 256 = 44; decoding 44 - 200 wraps
    // back to 100.
    EXPECT_EQ(EncodeRecordText(bytes({100}), key), bytes({44}));
    EXPECT_EQ(DecodeRecordText(bytes({44}), key), bytes({100}));
}

TEST(RecordCodec, EveryByteRoundTripsForEveryShift)
{
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    for (int shift = 0; shift < 256; ++shift) {
        const std::string key(1, static_cast<char>(shift));
        const std::string encoded = EncodeRecordText(all, key);
        ASSERT_EQ(encoded.size(), all.size());
        // Byte 0 encodes to the shift itself, so a one-byte key's shift equals its byte value.
        ASSERT_EQ(static_cast<unsigned char>(encoded[0]), shift);
        ASSERT_EQ(DecodeRecordText(encoded, key), all) << shift;
    }
}

TEST(RecordCodec, FileLinesEndWithAnUnshiftedCrLf)
{
    // Shift 1 turns 'a','b' into 'b','c'; the CR LF after them is not shifted, and an empty line
    // is only CR LF.
    EXPECT_EQ(recordFileLine("ab", 1), "bc\r\n");
    EXPECT_EQ(recordFileLine("", 77), "\r\n");
}

// Lone CR, LF and byte 26 survive the file; only an encoded CR LF pair, which
// would end the line, is replaced (in the file alone).
TEST(RecordCodec, EncodedLineBreakBytesReadBackIntact)
{
    const int shift = 158;  // the shift of the password "žžžž"
    // plainFor undoes the shift, giving the plain byte that is stored as a chosen value.
    const auto plainFor = [&](int stored) { return static_cast<char>((stored - shift + 256) % 256); };

    // These plain bytes encode to a lone CR, a lone LF, byte 26 and a final CR. None of them forms
    // an encoded pair, so the line must read back unchanged; the final CR sits before the real CR
    // LF as in "a\r\r\n".
    const std::string lone = std::string("x") + plainFor(13) + "y" + plainFor(10) + "z" + plainFor(26) + plainFor(13);
    auto lines = splitRecordLines(recordFileLine(lone, shift) + recordFileLine("dalsi", shift));
    ASSERT_EQ(lines.size(), 2u);
    // Four bytes of 0x9E have mean 158, the same as shift, so this key decodes the line.
    EXPECT_EQ(DecodeRecordText(lines[0], std::string(4, '\x9E')), lone);

    // "ol" is such a pair for this shift.
    ASSERT_EQ(std::string() + plainFor(13) + plainFor(10), "ol");
    lines = splitRecordLines(recordFileLine("kolo", shift) + recordFileLine("dalsi", shift));
    ASSERT_EQ(lines.size(), 2u);
    // Decoding shows '?' where the 'o' was, while the 'l' that followed it is kept.
    EXPECT_EQ(DecodeRecordText(lines[0], std::string(4, '\x9E')), "k?lo");
}

TEST(RecordCodec, TheReplacementNeverMakesABreakItself)
{
    for (int shift = 0; shift < 256; ++shift) {
        const char cr = static_cast<char>((13 - shift + 256) % 256);
        const char lf = static_cast<char>((10 - shift + 256) % 256);
        // Plain LF/CR pairs encode to LF CR LF CR LF CR, which holds two CR LF pairs and a CR just
        // before the terminator. For every shift the first CR LF found must be the terminator at
        // index plain.size(), so the replacement must not form a new pair with its neighbours.
        const std::string plain = std::string() + lf + cr + lf + cr + lf + cr;
        const std::string line = recordFileLine(plain, shift);
        ASSERT_EQ(line.find("\r\n"), plain.size()) << shift;
    }
}

}  // namespace
}  // namespace tarak::records
