#include "records/record_file.h"

#include "app/file_error.h"
#include "io/clock.h"
#include "io/error.h"
#include "profiles/private_files.h"
#include "records/record_codec.h"
#include "records/session_date_text.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace tarak::records {

RecordFile::~RecordFile()
{
    close();
}

int RecordFile::open(const std::filesystem::path& file, std::string_view keyText)
{
    close();
    const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return app::ioResultFromErrno(errno, true);
    m_fd = fd;
    m_shift = RecordShift(keyText);
    m_path = file;
    return app::IoResult::Ok;
}

FileResult RecordFile::writeLine(std::string_view plain)
{
    if (m_fd < 0)
        return FileResult::success();
    const std::string bytes = recordFileLine(plain, m_shift);
    std::string_view rest(bytes);
    while (!rest.empty()) {
        const ssize_t n = ::write(m_fd, rest.data(), rest.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return FileResult::failure(profiles::systemErrorText(m_path, errno));
        }
        rest.remove_prefix(static_cast<std::size_t>(n));
    }
    return FileResult::success();
}

FileResult RecordFile::close()
{
    if (m_fd < 0)
        return FileResult::success();
    const int fd = m_fd;
    m_fd = -1;
    m_shift = 0;
    if (::close(fd) != 0)
        return FileResult::failure(profiles::systemErrorText(m_path, errno));
    return FileResult::success();
}

FileResult RecordLine(RecordFile& file, ConversationRecord& record, std::string_view text)
{
    FileResult written = file.writeLine(text);
    if (written.ok)
        record.append(std::string(text) + " ");
    return written;
}

void recordLineOrThrow(RecordFile& file, ConversationRecord& record, std::string_view text)
{
    const FileResult written = RecordLine(file, record, text);
    if (!written.ok)
        throw Error(written.error);
}

FileResult writeToRecordFileAlone(RecordFile& file, std::string_view text)
{
    return file.writeLine(text);
}

SessionRecordOpening openRecordAndWriteHeader(const std::filesystem::path& profileFolder, std::string_view keyText,
                                              const Clock& clock, RecordFile& file, ConversationRecord& record)
{
    SessionRecordOpening opening;
    profiles::createPrivateFolder(profileFolder);
    opening.openCode = file.open(profileFolder / RecordFileName, keyText);
    if (opening.openCode != app::IoResult::Ok)
        return opening;
    opening.header = RecordLine(file, record, " ");
    if (opening.header.ok)
        opening.header = RecordLine(file, record, StartHeaderLine(clock.now()));
    return opening;
}

}  // namespace tarak::records
