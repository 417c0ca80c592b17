#pragma once

// The record file stores every line shifted by an amount that comes from the
// signed-in user's password (KeyText), so the file reads back only with it.

#include <string>
#include <string_view>

namespace tarak::records {

/// The integer mean of the bytes of `keyText` (0 to 255); 0 for an empty text.
int RecordShift(std::string_view keyText);

/// Every byte b becomes (b + RecordShift(keyText)) mod 256; the length stays.
std::string EncodeRecordText(std::string_view text, std::string_view keyText);

/// The inverse of EncodeRecordText.
std::string DecodeRecordText(std::string_view text, std::string_view keyText);

/// A record line as it goes into the file: shifted by `shift`, then CR LF (never shifted).
/// The file's lines end at the CR LF pair alone, so the one plain text that
/// cannot be stored is one whose encoding holds that pair; the byte that would
/// become its CR is stored as "?" (or "_" where "?" itself would make CR or LF)
/// instead, in the file only. Lone CR, LF and byte 26 are stored as they are.
std::string recordFileLine(std::string_view plain, int shift);

}  // namespace tarak::records
