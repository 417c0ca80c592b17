#pragma once

// Disks as users meet them: a folder that takes no new file while its files
// stay writable (an installed program folder), and a disk that is full.

#include "unwritable.h"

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

/// The shared read-only helper, taking the paths the address book's tests use.
class Unwritable : public tarak::test::Unwritable {
public:
    explicit Unwritable(const QString& path) : tarak::test::Unwritable(QFile::encodeName(path).toStdString()) {}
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
