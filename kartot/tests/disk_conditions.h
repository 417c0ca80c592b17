#pragma once

// Disks as users meet them: a folder that takes no new file while its files
// stay writable (an installed program folder), and a disk that is full.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <cerrno>
#include <fcntl.h>
#include <linux/fs.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kartot::test {

/// Makes a file or folder refuse writing (a folder: new files and renames,
/// while the files in it stay writable): by its permissions for an ordinary
/// user, by the immutable flag for root, whom permissions do not stop.
/// `active()` is false where neither works.
class Unwritable {
public:
    explicit Unwritable(const QString& path) : m_path(QFile::encodeName(path))
    {
        struct stat st {};
        ::stat(m_path.constData(), &st);
        m_oldMode = st.st_mode & 07777;
        if (::geteuid() != 0) {
            m_byMode = ::chmod(m_path.constData(), S_ISDIR(st.st_mode) ? 0500 : 0400) == 0;
            return;
        }
        m_fd = ::open(m_path.constData(), O_RDONLY);
        int flags = 0;
        if (m_fd >= 0 && ::ioctl(m_fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags |= FS_IMMUTABLE_FL;
            m_byFlag = ::ioctl(m_fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
    }
    ~Unwritable() { release(); }

    bool active() const { return m_byMode || m_byFlag; }

    void release()
    {
        if (m_byMode)
            ::chmod(m_path.constData(), m_oldMode);
        if (m_byFlag) {
            int flags = 0;
            ::ioctl(m_fd, FS_IOC_GETFLAGS, &flags);
            flags &= ~FS_IMMUTABLE_FL;
            ::ioctl(m_fd, FS_IOC_SETFLAGS, &flags);
        }
        if (m_fd >= 0)
            ::close(m_fd);
        m_byMode = m_byFlag = false;
        m_fd = -1;
    }

private:
    QByteArray m_path;
    mode_t m_oldMode = 0;
    int m_fd = -1;
    bool m_byMode = false;
    bool m_byFlag = false;
};

/// A small, nearly full disk: a tmpfs of `kilobytes` mounted on `folder` in a
/// mount namespace of this process alone (needs root; `active()` says whether
/// it worked). `fill()` takes all the space that is left.
class SmallDisk {
public:
    SmallDisk(const QString& folder, int kilobytes) : m_path(QFile::encodeName(folder))
    {
        if (::unshare(CLONE_NEWNS) != 0)
            return;
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return;
        const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k,mode=0700";
        m_mounted = ::mount("tmpfs", m_path.constData(), "tmpfs", 0, options.constData()) == 0;
    }
    ~SmallDisk()
    {
        if (m_mounted)
            ::umount2(m_path.constData(), MNT_DETACH);
    }

    bool active() const { return m_mounted; }

    /// Fills the disk with a file of its own, so the next write that needs space fails.
    void fill()
    {
        const QByteArray filler = m_path + "/filler";
        const int fd = ::open(filler.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const QByteArray block(4096, 'x');
        while (::write(fd, block.constData(), block.size()) > 0) {
        }
        // Smaller pieces for what a whole block no longer fits.
        while (::write(fd, block.constData(), 1) > 0) {
        }
        ::close(fd);
    }

private:
    QByteArray m_path;
    bool m_mounted = false;
};

inline mode_t permissions(const QString& path)
{
    struct stat st {};
    ::stat(QFile::encodeName(path).constData(), &st);
    return st.st_mode & 07777;
}

}  // namespace kartot::test
