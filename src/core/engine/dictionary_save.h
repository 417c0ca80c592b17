#pragma once

// Writing dictionaries that people edited. Every write replaces the file
// atomically; a line the format cannot store stops the write before anything
// is touched.

#include "app/integrity.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarak::engine {

struct DictionarySave {
    bool ok = true;
    std::string error;              ///< UTF-8, when !ok
    std::size_t refusedLine = 0;    ///< 1-based line that cannot be stored; 0 for a write failure
    bool checksumRecreated = false; ///< tarak.crc was missing or damaged and was written afresh

    static DictionarySave refused(std::size_t line, std::string reason) { return {false, std::move(reason), line, false}; }
    static DictionarySave failed(std::string reason) { return {false, std::move(reason), 0, false}; }
};

/// The first line a dictionary file cannot hold (empty, a CR, LF or the
/// character that ends the reading), as a refusal; nothing when all can.
std::optional<DictionarySave> refuseUnstorable(std::string_view header, const std::vector<std::string>& lines);

/// A profile's user dictionary: written for its owner only (0600).
DictionarySave saveUserDictionary(const std::filesystem::path& file, std::string_view header,
    const std::vector<std::string>& lines);

/// Any other dictionary file, keeping the permissions of the file it replaces.
DictionarySave saveDictionaryFile(const std::filesystem::path& file, std::string_view header,
    const std::vector<std::string>& lines);

/// The values tarak.crc holds for a dictionary whose checksum is `crc`: the
/// present values with the third one replaced, or a fresh set when the file
/// is missing or damaged.
app::ChecksumValues checksumValuesFor(const std::optional<app::ChecksumValues>& present, std::uint32_t crc);

/// slovnik.trx of the program folder together with its checksum in
/// tarak.crc: the two are replaced as a pair (as the dictionary update does),
/// so the start-up check passes with the new dictionary and a failure leaves
/// the old pair. The dictionary keeps its permissions.
DictionarySave saveMainDictionary(const std::filesystem::path& programFolder, std::string_view header,
    const std::vector<std::string>& lines);

}  // namespace tarak::engine
