/*
 * Handles the integrity check file tarak.crc and the CRC-32 of the dictionary slovnik.trx. The
 * file is one plain warning line followed by a scrambled body of CR LF-separated values.
 * readChecksumBytes unscrambles the values and accepts them only if at least seven are present and
 * the first seven look numeric. writeChecksumBytes builds the same layout in reverse.
 * CheckDictionaryIntegrity reads the file from the program folder, takes its third value as the
 * stored checksum and compares it with the zlib CRC-32 of the dictionary. The outcome and a
 * Windows-1250 caption and text are given for the error box.
 */
#include "app/integrity.h"

#include "engine/dictionary_codec.h"
#include "engine/dictionary_file.h"
#include "io/files.h"
#include "text/cp1250.h"

#include <QLocale>

#include <zlib.h>

#include <charconv>
#include <fstream>

namespace tarak::app {

std::uint32_t FileCrc32(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    // zlib's starting value, which is 0, is returned for a file that cannot be opened.
    uLong crc = crc32(0L, Z_NULL, 0);
    if (!in)
        return std::uint32_t(crc);
    std::vector<char> block(65521);
    // The condition also admits the last, partial block: that read fails, but gcount() still
    // reports the bytes it got.
    while (in.read(block.data(), std::streamsize(block.size())) || in.gcount() > 0)
        crc = crc32(crc, reinterpret_cast<const Bytef*>(block.data()), uInt(in.gcount()));
    return std::uint32_t(crc);
}

bool isValidChecksumValue(std::string_view value, char decimalSeparator)
{
    if (value.empty())
        return false;
    // Digits, signs and the decimal separator may appear in any order, so a value like "1-2"
    // passes this check.
    for (const char c : value)
        if (!((c >= '0' && c <= '9') || c == '+' || c == '-' || c == decimalSeparator))
            return false;
    return true;
}

std::optional<ChecksumValues> readChecksumBytes(std::string_view bytes, char decimalSeparator)
{
    ChecksumValues values;
    bool damaged = false;
    engine::forEachScrambledLine(bytes, [&](std::string&& value) {
        values.push_back(std::move(value));
        // Only the first seven values must pass the check. Later ones are kept whatever they hold.
        damaged = !isValidChecksumValue(values.back(), decimalSeparator) && values.size() <= 7;
        return !damaged;
    });
    // Fewer than seven values also counts as damaged.
    if (damaged || values.size() < 7)
        return std::nullopt;
    return values;
}

std::string writeChecksumBytes(const ChecksumValues& values)
{
    std::string body;
    for (std::size_t i = 0; i < values.size(); ++i) {
        body += values[i];
        // Values are joined with CR LF and no trailing one. Only the body is scrambled, and the
        // warning line stays readable.
        if (i + 1 < values.size())
            body += "\r\n";
    }
    std::string out(kChecksumWarning);
    out += "\r\n";
    out += engine::DictionaryCodec::scramble(body);
    return out;
}

char localeDecimalSeparator()
{
    const QString point = QLocale::system().decimalPoint();
    // A separator that is not a single ASCII character falls back to ','.
    return point.size() == 1 && point[0].unicode() < 128 ? char(point[0].unicode()) : ',';
}

std::optional<ChecksumValues> readChecksumFile(const std::filesystem::path& path, bool* readError)
{
    const auto bytes = io::readFile(path);
    // Both an unreadable and a damaged file give nothing, so the flag tells the two cases apart.
    if (readError)
        *readError = !bytes;
    if (!bytes)
        return std::nullopt;
    return readChecksumBytes(*bytes, localeDecimalSeparator());
}

bool writeChecksumFile(const std::filesystem::path& path, const ChecksumValues& values, std::string* error)
{
    return io::writeFileAtomically(path, writeChecksumBytes(values), error);
}

std::optional<std::int64_t> checksumNumber(std::string_view value)
{
    // from_chars rejects a leading '+', so it is stripped first. "+123" gives 123, while "12,5"
    // and "" give nothing.
    if (!value.empty() && value.front() == '+')
        value.remove_prefix(1);
    std::int64_t number = 0;
    const auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (ec != std::errc() || ptr != value.data() + value.size() || value.empty())
        return std::nullopt;
    return number;
}

IntegrityResult CheckDictionaryIntegrity(const std::filesystem::path& programFolder, char decimalSeparator)
{
    IntegrityResult result;
    // An unreadable checksum file is an Error.
    const auto bytes = io::readFile(programFolder / "tarak.crc");
    if (!bytes) {
        result.outcome = IntegrityResult::Outcome::Error;
        result.caption = "Chyba";
        result.text = text::w1250("Soubor tarak.crc nelze přečíst.");
        return result;
    }
    const auto values = readChecksumBytes(*bytes, decimalSeparator);
    if (!values) {
        result.outcome = IntegrityResult::Outcome::Damaged;
        result.caption = text::w1250("Soubor porušen");
        result.text = text::w1250("Soubor tarak.crc je porušen !!!\nProgram bude ukončen, protože není možné provézt "
                                  "kontrolu integrity.");
        return result;
    }
    const auto dictionary = programFolder / "slovnik.trx";
    // Without a dictionary file, the result goes back as default-constructed and the CRC is not
    // compared.
    if (!io::isFile(dictionary))
        return result;
    // The third value, at index 2, holds the stored CRC-32 of the dictionary.
    const auto stored = checksumNumber((*values)[2]);
    if (!stored) {
        result.outcome = IntegrityResult::Outcome::Error;
        result.caption = "Chyba";
        result.text = text::w1250("„") + (*values)[2] + text::w1250("“ není platné celé číslo.");
        return result;
    }
    // The unsigned CRC is widened to 64 bits before comparing, so a negative or larger stored
    // number never matches it.
    if (*stored != std::int64_t(FileCrc32(dictionary))) {
        result.outcome = IntegrityResult::Outcome::Mismatch;
        result.caption = text::w1250("Chyba integrity");
        result.text = text::w1250("V souboru slovnik.trx byla porušena integrita !!!\nProgram bude ukončen.");
    }
    return result;
}

}  // namespace tarak::app
