#include "records/record_file.h"

#include "app/file_error.h"
#include "io/clock.h"
#include "io/error.h"
#include "io/files.h"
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

namespace {

/// The length of the file's whole lines: up to and with its last CR LF.
off_t wholeLinesLength(int fd)
{
    const off_t size = ::lseek(fd, 0, SEEK_END);
    char block[4096];
    // A CR LF may straddle two blocks: each block overlaps the next by one byte.
    for (off_t end = size; end > 1;) {
        const off_t start = end > off_t(sizeof block) ? end - off_t(sizeof block) : 0;
        const ssize_t n = ::pread(fd, block, std::size_t(end - start), start);
        if (n != ssize_t(end - start))
            return size;
        for (ssize_t i = n - 1; i > 0; --i)
            if (block[i - 1] == '\r' && block[i] == '\n')
                return start + i + 1;
        end = start + 1;
        if (start == 0)
            break;
    }
    return 0;
}

}  // namespace

int RecordFile::open(const std::filesystem::path& file, std::string_view keyText)
{
    close();
    // A link planted as zapisy.txt is refused, not followed.
    const int fd = io::openRegular(file, O_RDWR | O_APPEND | O_CREAT);
    if (fd < 0)
        return app::ioResultFromErrno(-fd, true);
    // A line cut short by a crash or a power cut would glue the next line to
    // itself; the record keeps whole lines only.
    const off_t size = ::lseek(fd, 0, SEEK_END);
    if (size > 0) {
        const off_t whole = wholeLinesLength(fd);
        if (whole < size && ::ftruncate(fd, whole) != 0) {
            const int error = errno;
            ::close(fd);
            return app::ioResultFromErrno(error, true);
        }
    }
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
    const off_t before = ::lseek(m_fd, 0, SEEK_END);
    if (const int error = io::writeAll(m_fd, bytes)) {
        // A full disk takes part of a line: it goes again, so the next line
        // does not run on from it.
        if (before >= 0)
            while (::ftruncate(m_fd, before) != 0 && errno == EINTR) {
            }
        return FileResult::failure(profiles::systemErrorText(m_path, error));
    }
    return FileResult::success();
}

FileResult RecordFile::sync()
{
    if (m_fd < 0 || ::fdatasync(m_fd) == 0)
        return FileResult::success();
    return FileResult::failure(profiles::systemErrorText(m_path, errno));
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
