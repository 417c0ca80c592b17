#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarak::engine {

/// Walks the scrambled body of a file whose first line is plain (a
/// dictionary, tarak.crc): every byte after the first line feed is
/// unscrambled, a CR ends a line and the byte after it (the scrambled LF) is
/// dropped, and the stored byte 26 ends the file. A final CR stays in the last
/// line. `line` gets each line and returns false to stop the walk.
void forEachScrambledLine(std::string_view bytes, const std::function<bool(std::string&&)>& line);

/// Reads the body of a dictionary file (slovnik.trx, slovnik.uzv): the plain
/// header line is skipped, every further byte is unscrambled, a CR ends a line
/// and the byte after it (the scrambled LF) is dropped, and the stored byte 26
/// ends the file. A final CR stays in the last line's text.
std::vector<std::string> readDictionaryBytes(std::string_view bytes);

/// Reads a dictionary file; nothing when it cannot be opened or read.
std::optional<std::vector<std::string>> readDictionaryFile(const std::filesystem::path& path);

/// The bytes of a dictionary file: the plain header line, then every line
/// scrambled and followed by a scrambled CR LF.
std::string writeDictionaryBytes(std::string_view header, const std::vector<std::string>& lines);

/// The header line the dictionary tool writes when none is given.
inline constexpr std::string_view kDefaultDictionaryHeader = "Slovnik programu Tarak";

}  // namespace tarak::engine
