/*
 * Reads a profile's record file back into memory: the raw bytes are cut at CR LF pairs only, and
 * each piece is decoded with the key text before it joins the record.
 */
#include "records/conversation_record.h"

#include "records/record_codec.h"

namespace tarak::records {

std::vector<std::string> splitRecordLines(std::string_view bytes)
{
    std::vector<std::string> lines;
    while (!bytes.empty()) {
        // For "a\r\nb" this yields "a" then "b"; a trailing pair leaves no empty last line,
        // because the emptied view ends the loop.
        const auto end = bytes.find("\r\n");
        lines.emplace_back(bytes.substr(0, end));
        if (end == std::string_view::npos)
            break;
        bytes.remove_prefix(end + 2);
    }
    return lines;
}

FileResult loadRecord(const std::filesystem::path& profileFolder, std::string_view keyText,
                      ConversationRecord& record)
{
    record.clear();
    const auto file = profileFolder / RecordFileName;
    std::error_code ec;
    if (!std::filesystem::exists(file, ec))
        return FileResult::success();
    std::string bytes;
    const FileResult read = profiles::readWholeFile(file, bytes);
    if (!read.ok)
        return read;
    for (const std::string& line : splitRecordLines(bytes))
        record.append(DecodeRecordText(line, keyText));
    return read;
}

}  // namespace tarak::records
