/*
 * Reads and writes the contacts file with POSIX calls, and turns failed reads and writes into
 * FileError with the native path and the system's reason. load() returns the bytes together with a
 * stamp taken after the read. replace() writes a temporary beside the target, syncs it, renames it
 * over the target and syncs the folder; when the folder refuses a new file, it falls back to
 * replaceInPlace(). appendRecords() loads the file first and then writes only the new tail at the
 * old length, or calls replace() when a Ctrl-Z must be cut or the length has moved. Writes go
 * through writeTarget(), and Lock takes an exclusive flock on the target's folder.
 */
#include "contacts/contact_file.h"

#include "contacts/contact_format.h"
#include "contacts/errors.h"
#include "contacts/system_error.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kartot {
namespace {

QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

[[noreturn]] void failRead(const QString& path, int err)
{
    throw FileError(QStringLiteral("Soubor %1 nelze přečíst: %2.").arg(shown(path), systemReason(err)));
}

[[noreturn]] void failWrite(const QString& path, int err)
{
    throw FileError(QStringLiteral("Soubor %1 nelze zapsat: %2.").arg(shown(path), systemReason(err)));
}

FileStamp stampOf(const struct stat& st)
{
    FileStamp s;
    s.exists = true;
    s.device = st.st_dev;
    s.inode = st.st_ino;
    s.size = st.st_size;
    // Nanoseconds since the epoch in 64 bits, so two changes within one second still differ: 5 s
    // and 200 ns give 5000000200.
    s.modifiedNs = qint64(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
    s.changedNs = qint64(st.st_ctim.tv_sec) * 1'000'000'000 + st.st_ctim.tv_nsec;
    return s;
}

/// Closes a descriptor when it goes out of scope.
class Fd {
public:
    explicit Fd(int fd) : m_fd(fd) {}
    ~Fd()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return m_fd; }
    bool valid() const { return m_fd >= 0; }
    /// Closes now and reports the error of the close itself (0 when none).
    int close()
    {
        const int fd = m_fd;
        m_fd = -1;
        // The descriptor is marked closed before ::close, so the destructor never closes it a
        // second time, even when the close fails.
        return ::close(fd) == 0 ? 0 : errno;
    }

private:
    int m_fd;
};

int writeAll(int fd, const char* data, qsizetype size, off_t offset = -1)
{
    qsizetype done = 0;
    while (done < size) {
        // Each call writes at most 2^30 bytes, so a larger buffer goes out in pieces; with an
        // offset, pwrite puts each piece at offset + done and leaves the file position alone.
        const std::size_t chunk = std::size_t(std::min<qsizetype>(size - done, qsizetype(1) << 30));
        const ssize_t n = offset < 0 ? ::write(fd, data + done, chunk) : ::pwrite(fd, data + done, chunk, offset + done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        // A write that makes no progress would loop forever, so it counts as an I/O error.
        if (n == 0)
            return EIO;
        done += n;
    }
    return 0;
}

// Reads to end of file and retries on EINTR; returns 0 or the errno of the failing read. sizeHint
// only pre-sizes the buffer, since the file may change length meanwhile.
int readAll(int fd, QByteArray& out, off_t sizeHint)
{
    out.clear();
    out.reserve(qsizetype(sizeHint) + 1);
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (n == 0)
            return 0;
        out.append(buffer, n);
    }
}

/// The file that writes must reach: data.txt itself, or the file a link named
/// data.txt points to (replacing the link by a plain file would cut it off).
QString writeTarget(const QString& path)
{
    const QByteArray local = QFile::encodeName(path);
    struct stat st {};
    // Any lstat failure, a missing file included, keeps the path as it is, so a new file is
    // created under that name.
    if (::lstat(local.constData(), &st) != 0 || !S_ISLNK(st.st_mode))
        return path;
    char resolved[PATH_MAX];
    // realpath follows the whole chain of links; a dangling link fails here with its errno.
    if (!::realpath(local.constData(), resolved))
        failWrite(path, errno);
    return QFile::decodeName(resolved);
}

// Flushes the folder entry so that a rename or a newly created file survives a crash; failures to
// open or sync are ignored.
void syncFolder(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

FileStamp stampOfPath(const QString& path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) {
        // A missing file gives a stamp with exists false rather than an error.
        if (errno == ENOENT)
            return {};
        failRead(path, errno);
    }
    return stampOf(st);
}

/// Writes `bytes` over the file at `target` without a temporary file: the space
/// is reserved before anything is overwritten, and the old bytes are written
/// back when the new ones cannot be.
FileStamp replaceInPlace(const QString& shownPath, const QString& target, const QByteArray& bytes)
{
    Fd fd(::open(QFile::encodeName(target).constData(), O_RDWR | O_CLOEXEC));
    if (!fd.valid())
        failWrite(shownPath, errno);
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0)
        failWrite(shownPath, errno);
    QByteArray old;
    // The old bytes are kept in memory so they can be written back if any later step fails.
    if (const int err = readAll(fd.get(), old, st.st_size))
        failWrite(shownPath, err);

    if (bytes.size() > old.size()) {
        // Reserving the full new length first makes a full disk fail here, before any old byte is
        // overwritten; the ftruncate then drops any partly reserved space.
        if (const int err = ::posix_fallocate(fd.get(), 0, off_t(bytes.size()))) {
            (void)::ftruncate(fd.get(), off_t(old.size()));
            failWrite(shownPath, err);
        }
    }
    // With offset 0 the write uses pwrite, so the file position left by readAll does not matter.
    int err = writeAll(fd.get(), bytes.constData(), bytes.size(), 0);
    // Cuts off the old tail when the new content is shorter: 300 new bytes over 500 old leave 300.
    if (!err && ::ftruncate(fd.get(), off_t(bytes.size())) != 0)
        err = errno;
    if (!err && ::fsync(fd.get()) != 0)
        err = errno;
    if (!err) {
        // Read back what the disk now holds: a silent short write must not pass as saved.
        QByteArray check;
        if (::lseek(fd.get(), 0, SEEK_SET) != 0 || readAll(fd.get(), check, off_t(bytes.size())) != 0)
            err = EIO;
        else if (check != bytes)
            err = EIO;
    }
    // Putting the old bytes back is best effort: its results are ignored and the first error is
    // the one reported.
    if (err) {
        (void)writeAll(fd.get(), old.constData(), old.size(), 0);
        (void)::ftruncate(fd.get(), off_t(old.size()));
        (void)::fsync(fd.get());
        failWrite(shownPath, err);
    }
    // The stamp comes from the open descriptor after the sync and the check, so it describes
    // exactly the bytes written.
    if (::fstat(fd.get(), &st) != 0)
        failWrite(shownPath, errno);
    const FileStamp stamp = stampOf(st);
    if (const int closeErr = fd.close())
        failWrite(shownPath, closeErr);
    return stamp;
}

}  // namespace

ContactFile::ContactFile(QString path) : m_path(std::move(path)) {}

ContactFile::Contents ContactFile::load() const
{
    Fd fd(::open(QFile::encodeName(m_path).constData(), O_RDONLY | O_CLOEXEC));
    if (!fd.valid()) {
        if (errno == ENOENT)
            return {};
        failRead(m_path, errno);
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0)
        failRead(m_path, errno);
    // Opening a directory read-only succeeds, so directories are rejected only after fstat.
    if (S_ISDIR(st.st_mode))
        failRead(m_path, EISDIR);
    Contents contents;
    if (const int err = readAll(fd.get(), contents.bytes, st.st_size))
        failRead(m_path, err);
    // The stamp after the read: an append by another copy meanwhile changes it,
    // so the next comparison notices the bytes we did not see.
    if (::fstat(fd.get(), &st) != 0)
        failRead(m_path, errno);
    contents.stamp = stampOf(st);
    // When the size after the read differs from the bytes read, size becomes -1, which no stamp
    // taken from disk has, so the next comparison sees a change.
    if (contents.stamp.size != off_t(contents.bytes.size()))
        contents.stamp.size = -1;
    return contents;
}

QList<Contact> ContactFile::read() const
{
    return parseContacts(load().bytes);
}

FileStamp ContactFile::stamp() const
{
    return stampOfPath(m_path);
}

FileStamp ContactFile::rewrite(const QList<Contact>& contacts) const
{
    return replace(formatContacts(contacts));
}

FileStamp ContactFile::replace(const QByteArray& bytes) const
{
    // The temporary goes into the folder of the link's target, so the rename replaces the real
    // file and stays within one file system.
    const QString target = writeTarget(m_path);
    const QFileInfo info(target);
    const QString folder = info.absolutePath();
    // A hidden name beside the target, ending in six X that mkostemp replaces with a unique
    // suffix.
    QByteArray pattern = QFile::encodeName(QDir(folder).filePath(QStringLiteral(".%1.XXXXXX").arg(info.fileName())));

    struct stat old {};
    const bool existed = ::stat(QFile::encodeName(target).constData(), &old) == 0;

    // mkostemp creates the file 0600: a new address book is private to its owner.
    const int tmp = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (tmp < 0) {
        const int err = errno;
        // Only a permission refusal for an existing file falls back to writing in place; any other
        // error, such as a full disk, fails.
        if (existed && (err == EACCES || err == EPERM))
            return replaceInPlace(m_path, target, bytes);
        failWrite(m_path, err);
    }
    Fd fd(tmp);
    // Removes the temporary before throwing, so a failed rewrite leaves the target untouched and
    // no stray file behind.
    const auto abandon = [&](int err) {
        ::unlink(pattern.constData());
        failWrite(m_path, err);
    };
    if (existed)
        (void)::fchmod(fd.get(), old.st_mode & 07777);
    if (const int err = writeAll(fd.get(), bytes.constData(), bytes.size()))
        abandon(err);
    if (::fsync(fd.get()) != 0)
        abandon(errno);
    if (const int err = fd.close())
        abandon(err);
    // rename swaps the whole file at once, so readers see either the old content or the new
    // content, never a mix.
    if (::rename(pattern.constData(), QFile::encodeName(target).constData()) != 0)
        abandon(errno);
    syncFolder(folder);
    return stampOfPath(m_path);
}

FileStamp ContactFile::append(const Contact& c) const
{
    return append(QList<Contact>{c});
}

FileStamp ContactFile::append(const QList<Contact>& contacts) const
{
    return appendRecords(formatContacts(contacts));
}

FileStamp ContactFile::appendRecords(const QByteArray& record) const
{
    const Contents now = load();
    const QByteArray ending = appendableEnding(now.bytes);
    // appendableEnding cuts at the first Ctrl-Z and adds missing line ends; if the result no
    // longer starts with the bytes read, the file held a Ctrl-Z.
    if (!ending.startsWith(now.bytes))
        return replace(ending + record);  // the file holds a Ctrl-Z: cut it there

    const QString target = writeTarget(m_path);
    // A new file is private to its owner, like the ones the safe rewrite makes.
    Fd fd(::open(QFile::encodeName(target).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600));
    if (!fd.valid())
        failWrite(m_path, errno);
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0)
        failWrite(m_path, errno);
    const off_t length = st.st_size;
    // Another writer changed the length between the load and this open, so the file is rebuilt
    // from what was read plus the record.
    if (length != off_t(now.bytes.size()))
        return replace(ending + record);  // changed under us: write what we read plus the record

    // The tail is the line ends that appendableEnding added, followed by the record: a file whose
    // last Notes line lacks its end gets CR LF before the new '#'.
    const QByteArray tail = ending.mid(now.bytes.size()) + record;
    int err = writeAll(fd.get(), tail.constData(), tail.size(), length);
    if (!err && ::fsync(fd.get()) != 0)
        err = errno;
    if (err) {
        // Nothing half-written stays behind: the file is as it was.
        (void)::ftruncate(fd.get(), length);
        (void)::fsync(fd.get());
        failWrite(m_path, err);
    }
    if (const int closeErr = fd.close())
        failWrite(m_path, closeErr);
    // Only a newly created file needs its folder entry synced.
    if (!now.stamp.exists)
        syncFolder(QFileInfo(target).absolutePath());
    return stampOfPath(m_path);
}

// Locks a descriptor of the folder rather than the file, so the lock still holds after a rewrite
// gives the file a new inode. If the open or the flock fails, m_fd stays -1 and the lock does
// nothing; flock is retried on EINTR.
ContactFile::Lock::Lock(const QString& folder)
{
    m_fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_fd < 0)
        return;
    while (::flock(m_fd, LOCK_EX) != 0) {
        if (errno != EINTR) {
            ::close(m_fd);
            m_fd = -1;
            return;
        }
    }
}

ContactFile::Lock::~Lock()
{
    // Closing the descriptor releases the flock.
    if (m_fd >= 0)
        ::close(m_fd);
}

ContactFile::Lock ContactFile::lock() const
{
    // Locks the folder of the link's target, the same folder in which replace() creates its
    // temporaries.
    return Lock(QFileInfo(writeTarget(m_path)).absolutePath());
}

}  // namespace kartot
