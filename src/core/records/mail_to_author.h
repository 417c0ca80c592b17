#pragma once

#include "profiles/private_files.h"
#include "records/record_file.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarak::records {

/// The user dictionary as the author reads it: the plain first line skipped,
/// the rest unscrambled up to a stored byte 26 and split at CR LF, a lone CR
/// or a lone LF; a final line break leaves no empty last line.
std::vector<std::string> decodeUserDictionary(std::string_view bytes);

/// The text mailed to the author (Windows-1250): every record line, two
/// empty lines, "Verze Windows: " and the system's description, then, when
/// there is a user dictionary, two empty lines and its lines. Every line ends
/// with CR LF.
std::string composeMailText(const std::vector<std::string>& record, std::string_view systemText,
    const std::optional<std::vector<std::string>>& userDictionary);

/// The number of the next archive of the record file: one more than the
/// largest N of the folder's "zapisy_stare<N>.txt" (names whose middle part
/// is not a whole decimal number are passed over), 1 when there is none.
unsigned long nextArchiveNumber(const std::filesystem::path& profileFolder);

/// Moves the profile's zapisy.txt aside as zapisy_stare<N>.txt and begins a
/// new, empty one, which `file` then keeps open. Without a zapisy.txt nothing
/// happens. An existing archive is never overwritten: when the move fails the
/// record file stays as it was, open for appending, and the error is returned.
profiles::FileResult archiveRecord(const std::filesystem::path& profileFolder, std::string_view keyText,
    RecordFile& file);

}  // namespace tarak::records
