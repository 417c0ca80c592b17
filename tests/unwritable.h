#pragma once

// A file or folder that refuses writing, for tests of what a program does
// with a read-only program folder or file.

#include <cerrno>
#include <fcntl.h>
#include <linux/fs.h>
#include <string>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tarak::test {

/// Makes a file or folder refuse writing (a folder: new files and renames,
/// while the files in it stay writable): by its permissions for an ordinary
/// user, by the immutable flag for root, whom permissions do not stop.
/// `active()` is false where neither works. Undone by release() or at the end.
class Unwritable {
public:
    explicit Unwritable(std::string path) : m_path(std::move(path))
    {
        struct stat st {};
        ::stat(m_path.c_str(), &st);
        m_oldMode = st.st_mode & 07777;
        if (::geteuid() != 0) {
            m_byMode = ::chmod(m_path.c_str(), S_ISDIR(st.st_mode) ? 0500 : 0400) == 0;
            return;
        }
        m_fd = ::open(m_path.c_str(), O_RDONLY);
        int flags = 0;
        if (m_fd >= 0 && ::ioctl(m_fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags |= FS_IMMUTABLE_FL;
            m_byFlag = ::ioctl(m_fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
    }
    ~Unwritable() { release(); }
    Unwritable(const Unwritable&) = delete;
    Unwritable& operator=(const Unwritable&) = delete;

    bool active() const { return m_byMode || m_byFlag; }

    void release()
    {
        if (m_byMode)
            ::chmod(m_path.c_str(), m_oldMode);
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
    std::string m_path;
    mode_t m_oldMode = 0;
    int m_fd = -1;
    bool m_byMode = false;
    bool m_byFlag = false;
};

}  // namespace tarak::test
