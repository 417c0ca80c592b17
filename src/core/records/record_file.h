#pragma once

#include "records/conversation_record.h"

#include <filesystem>
#include <string_view>

namespace tarak {
class Clock;
}

namespace tarak::records {

/// The open zapisy.txt of the session: opened for appending (created 0600
/// when missing) and kept open until the session ends. Each line reaches the
/// file when it is written, so a crash loses nothing already said; sync()
/// makes it survive a power cut too. The file only ever holds whole lines.
class RecordFile {
public:
    RecordFile() = default;
    ~RecordFile();
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    /// Opens `file` for appending, closing any file open before. Only the
    /// shift of `keyText` is kept. A symbolic link or anything but a regular
    /// file in its place is refused. A last line left without its CR LF (a
    /// crash in the middle of a write) is cut away. Returns 0, or the
    /// run-time result code of the failure for Chyba.
    int open(const std::filesystem::path& file, std::string_view keyText);

    bool isOpen() const { return m_fd >= 0; }
    const std::filesystem::path& path() const { return m_path; }

    /// Writes the encoded line and CR LF. A file that is not open takes
    /// nothing and reports success: its failed opening has been reported.
    /// A failed write (a full disk) takes back what it wrote of the line.
    FileResult writeLine(std::string_view plain);

    /// Puts the lines written so far on the disk (fdatasync).
    FileResult sync();

    /// Closes the file; a failure to close is returned (the file is closed anyway).
    FileResult close();

private:
    int m_fd = -1;
    int m_shift = 0;
    std::filesystem::path m_path;
};

/// The one step by which every line is recorded: the encoded line to the
/// record file, then the text with one blank added to the record in memory.
/// A failed write is returned and the record in memory stays without the line.
FileResult RecordLine(RecordFile& file, ConversationRecord& record, std::string_view text);

/// RecordLine for callers whose failures end the step that raised them: a
/// failed write is thrown as tarak::Error with the system's reason.
void recordLineOrThrow(RecordFile& file, ConversationRecord& record, std::string_view text);

/// The record file alone, leaving the record in memory as it is (the closing line).
FileResult writeToRecordFileAlone(RecordFile& file, std::string_view text);

struct SessionRecordOpening {
    int openCode = 0;  ///< for Chyba(openCode, "zapisy.txt") when not 0; no header was written then
    FileResult header; ///< a failed write of the header
};

/// Creates the profile folder (0700) when missing, opens its zapisy.txt for
/// appending and records " " and the StartHeaderLine of the clock's now.
SessionRecordOpening openRecordAndWriteHeader(const std::filesystem::path& profileFolder, std::string_view keyText,
                                              const Clock& clock, RecordFile& file, ConversationRecord& record);

}  // namespace tarak::records
