/*
 * Tests the dictionary integrity check: FileCrc32 over a file, the reader and writer of the
 * checksum file, checksumNumber, and CheckDictionaryIntegrity, which compares the third checksum
 * value with the CRC of slovnik.trx in a directory. Each reader call passes ',' as the decimal
 * separator.
 */
#include "test_support.h"

#include "app/integrity.h"
#include "engine/dictionary_codec.h"

#include <random>

using namespace tarak::app;
using tarak::engine::DictionaryCodec::scramble;
using tarak::test::TempDir;
using tarak::test::writeBytes;

TEST(FileCrc32, GivesTheStandardCheckValue)
{
    TempDir dir;
    writeBytes(dir / "a", "123456789");
    // 0xCBF43926 is the well-known CRC-32 check value of '123456789'; an empty file and a missing
    // one both give 0.
    EXPECT_EQ(FileCrc32(dir / "a"), 0xCBF43926u);
    writeBytes(dir / "empty", "");
    EXPECT_EQ(FileCrc32(dir / "empty"), 0u);
    EXPECT_EQ(FileCrc32(dir / "missing"), 0u);
}

TEST(FileCrc32, SpansManyBlocks)
{
    TempDir dir;
    std::string big(200000, '\0');
    std::mt19937 gen(1);
    for (char& c : big)
        c = char(gen());
    writeBytes(dir / "big", big);
    // big2 holds the same bytes, written as two joined pieces, so its CRC must match. Flipping one
    // bit at offset 150000 must change it.
    writeBytes(dir / "big2", big.substr(0, 65521) + big.substr(65521));
    const auto crc = FileCrc32(dir / "big");
    EXPECT_EQ(crc, FileCrc32(dir / "big2"));
    big[150000] ^= 1;
    writeBytes(dir / "big3", big);
    EXPECT_NE(crc, FileCrc32(dir / "big3"));
}

TEST(ChecksumFile, ValuesRoundTripAndTheWarningLineIsPlain)
{
    const ChecksumValues values = {"1", "2", "3456789", "4", "5", "6", "7", "neco dalsiho"};
    const std::string bytes = writeChecksumBytes(values);
    // Only the warning line is plain text; the reader gives back all eight values, including the
    // text in the last one.
    EXPECT_TRUE(bytes.starts_with(std::string(kChecksumWarning) + "\r\n"));
    EXPECT_EQ(readChecksumBytes(bytes, ','), values);
}

TEST(ChecksumFile, ReaderTellsDamagedFromValid)
{
    const std::string head = "cokoli\r\n";
    struct Case {
        const char* name;
        std::string bytes;
        bool valid;
    };
    // Bodies pass through scramble, and the first line may say anything. Seven numeric values are
    // required and an eighth may be any text. Numbers may carry signs and ',' but not '.'. A lone
    // CR after the last value stays part of that value. Byte 26 ends the body, so only three
    // values are read.
    const Case cases[] = {
        {"seven values", head + scramble("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7"), true},
        {"trailing CR LF reads the same", head + scramble("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n"), true},
        {"eighth value may hold letters", head + scramble("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\nabc"), true},
        {"signs and decimal separator", head + scramble("+1\r\n-2\r\n3\r\n4,5\r\n5\r\n6\r\n7"), true},
        {"six values", head + scramble("1\r\n2\r\n3\r\n4\r\n5\r\n6"), false},
        {"empty fifth value", head + scramble("1\r\n2\r\n3\r\n4\r\n\r\n6\r\n7"), false},
        {"letter in the third value", head + scramble("1\r\n2\r\n3a\r\n4\r\n5\r\n6\r\n7"), false},
        {"wrong decimal separator", head + scramble("1\r\n2\r\n3\r\n4.5\r\n5\r\n6\r\n7"), false},
        {"final CR stays in the last value", head + scramble("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r"), false},
        {"empty file", "", false},
        {"warning line only", head, false},
        {"26 cuts the body", head + scramble("1\r\n2\r\n3") + "\x1a" + scramble("\r\n4\r\n5\r\n6\r\n7"), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readChecksumBytes(c.bytes, ',').has_value(), c.valid) << c.name;
}

TEST(ChecksumFile, TruncationsAndNoiseNeverCrash)
{
    const std::string full = writeChecksumBytes({"1", "2", "3", "4", "5", "6", "7"});
    // Every proper prefix of a valid file is rejected; for the random noise the reader only has to
    // return.
    for (std::size_t n = 0; n < full.size(); ++n)
        EXPECT_FALSE(readChecksumBytes(full.substr(0, n), ',').has_value()) << n;
    std::mt19937 gen(3);
    for (int i = 0; i < 200; ++i) {
        std::string noise(gen() % 200, '\0');
        for (char& c : noise)
            c = char(gen());
        (void)readChecksumBytes(noise, ',');
    }
}

TEST(ChecksumNumber, ReadsDecimalNumbersOnly)
{
    // 4294967295 reads back, so results are wider than 32 bits. An inner sign, a comma, a lone
    // sign or a value that is too large gives nothing.
    EXPECT_EQ(checksumNumber("0012345"), 12345);
    EXPECT_EQ(checksumNumber("+7"), 7);
    EXPECT_EQ(checksumNumber("-7"), -7);
    EXPECT_EQ(checksumNumber("4294967295"), 4294967295LL);
    EXPECT_FALSE(checksumNumber("1+2").has_value());
    EXPECT_FALSE(checksumNumber("1,5").has_value());
    EXPECT_FALSE(checksumNumber("+").has_value());
    EXPECT_FALSE(checksumNumber("99999999999999999999999").has_value());
}

class IntegrityCheck : public ::testing::Test {
protected:
    void writeDictionary(std::string_view bytes) { writeBytes(dir / "slovnik.trx", bytes); }
    void writeChecksum(const std::string& third)
    {
        // The dictionary's CRC goes in the third of seven values.
        writeBytes(dir / "tarak.crc", writeChecksumBytes({"1", "0", third, "0", "0", "0", "0"}));
    }
    IntegrityResult check() { return CheckDictionaryIntegrity(dir.path(), ','); }

    TempDir dir;
};

TEST_F(IntegrityCheck, MatchingChecksumPassesEvenWithLeadingZeros)
{
    writeDictionary("123456789");
    // 3421780262 is 0xCBF43926 in decimal, the CRC of '123456789'; with leading zeros it still
    // compares equal.
    writeChecksum("3421780262");
    EXPECT_TRUE(check().passed());
    writeChecksum("003421780262");
    EXPECT_TRUE(check().passed());
}

TEST_F(IntegrityCheck, OneChangedByteFailsWithTheIntegrityMessage)
{
    // The last byte differs from the text the checksum was taken of.
    writeDictionary("123456780");
    writeChecksum("3421780262");
    const auto r = check();
    EXPECT_EQ(r.outcome, IntegrityResult::Outcome::Mismatch);
    EXPECT_EQ(r.caption, tarak::test::cp("Chyba integrity"));
    EXPECT_EQ(r.text, tarak::test::cp("V souboru slovnik.trx byla porušena integrita !!!\nProgram bude ukončen."));
}

TEST_F(IntegrityCheck, DamagedChecksumFileFailsEvenWithoutADictionary)
{
    // Only two values: a damaged checksum file fails even though a missing dictionary alone would
    // pass.
    writeBytes(dir / "tarak.crc", "warning\r\n" + scramble("1\r\n2"));
    const auto r = check();
    EXPECT_EQ(r.outcome, IntegrityResult::Outcome::Damaged);
    EXPECT_EQ(r.caption, tarak::test::cp("Soubor porušen"));
    EXPECT_EQ(r.text, tarak::test::cp("Soubor tarak.crc je porušen !!!\nProgram bude ukončen, protože není možné "
                                      "provézt kontrolu integrity."));
}

TEST_F(IntegrityCheck, MissingDictionaryPassesAndANonNumberIsAnError)
{
    // With no dictionary the check passes and the bad number does not matter; once the file
    // exists, the number is read, and '1+2' is an Error.
    writeChecksum("1+2");
    EXPECT_TRUE(check().passed());
    writeDictionary("x");
    EXPECT_EQ(check().outcome, IntegrityResult::Outcome::Error);
}

TEST_F(IntegrityCheck, UnreadableChecksumFileIsAnError)
{
    // A directory standing in place of tarak.crc cannot be read as a file, which gives an Error
    // rather than Damaged.
    std::filesystem::create_directory(dir / "tarak.crc");
    EXPECT_EQ(check().outcome, IntegrityResult::Outcome::Error);
}
