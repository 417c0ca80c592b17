#pragma once

#include "profiles/private_files.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tarak::records {

using profiles::FileResult;

inline constexpr const char* RecordFileName = "zapisy.txt";

/// The record of the signed-in profile in plain text (Windows-1250): the lines
/// loaded at the session start, then every line recorded during the session.
class ConversationRecord {
public:
    /// More lines than this make the record large enough to ask for sending it.
    static constexpr std::size_t LargeLineCount = 160;

    void clear() { m_lines.clear(); }
    void append(std::string line) { m_lines.push_back(std::move(line)); }

    const std::vector<std::string>& lines() const { return m_lines; }
    std::size_t size() const { return m_lines.size(); }
    bool isLarge() const { return m_lines.size() > LargeLineCount; }

private:
    std::vector<std::string> m_lines;
};

/// The stored lines of a record file. Lines end only at a CR LF pair, so the
/// encoded bytes CR, LF and 26 inside a line stay part of it; a last line
/// without its end still counts.
std::vector<std::string> splitRecordLines(std::string_view bytes);

/// Empties the record, then adds every line of the profile's zapisy.txt,
/// decoded with `keyText`, when the file exists. A read error leaves the
/// record empty and is returned.
FileResult loadRecord(const std::filesystem::path& profileFolder, std::string_view keyText,
                      ConversationRecord& record);

}  // namespace tarak::records
