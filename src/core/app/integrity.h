#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarak::app {

/// The standard CRC-32 (zlib, PKZIP) of a file's bytes, read in blocks. A file
/// that cannot be opened gives 0.
std::uint32_t FileCrc32(const std::filesystem::path& path);

/// The values of tarak.crc; a valid file holds at least seven, the third being
/// the CRC-32 of slovnik.trx in decimal.
using ChecksumValues = std::vector<std::string>;

/// The warning line the writer puts above the scrambled values.
inline constexpr std::string_view kChecksumWarning =
    "V zadnem pripade nemazte tento soubor - program pak nepujde spustit !!!";

/// Whether a text may stand among the first seven values: non-empty, made of
/// digits, "+", "-" and the decimal separator.
bool isValidChecksumValue(std::string_view value, char decimalSeparator);

/// Reads the bytes of a ChecksumFile: the values, or nothing when it is damaged
/// (fewer than seven values, or one of the first seven not valid).
std::optional<ChecksumValues> readChecksumBytes(std::string_view bytes, char decimalSeparator);

/// The bytes of a ChecksumFile holding `values`.
std::string writeChecksumBytes(const ChecksumValues& values);

/// The decimal separator of the user's locale.
char localeDecimalSeparator();

/// Reads the ChecksumFile at `path`; `readError` is set when it cannot be read
/// at all (as opposed to damaged).
std::optional<ChecksumValues> readChecksumFile(const std::filesystem::path& path, bool* readError = nullptr);

/// Replaces the ChecksumFile at `path` atomically.
bool writeChecksumFile(const std::filesystem::path& path, const ChecksumValues& values, std::string* error = nullptr);

/// The third value read as a number, when it is one.
std::optional<std::int64_t> checksumNumber(std::string_view value);

/// The outcome of the start-up check of the main dictionary.
struct IntegrityResult {
    enum class Outcome { Passed, Damaged, Mismatch, Error };
    Outcome outcome = Outcome::Passed;
    std::string caption;  ///< caption of the box to show when failed (Windows-1250)
    std::string text;     ///< text of the box, lines joined by "\n" (Windows-1250)
    bool passed() const { return outcome == Outcome::Passed; }
};

/// Checks ProgramFolder/slovnik.trx against ProgramFolder/tarak.crc. A missing
/// dictionary passes (its absence is reported on its own).
IntegrityResult CheckDictionaryIntegrity(const std::filesystem::path& programFolder,
    char decimalSeparator = localeDecimalSeparator());

}  // namespace tarak::app
