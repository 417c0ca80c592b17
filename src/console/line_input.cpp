/*
 * Splits a file descriptor's bytes into whole lines so the caller can wait for input with a time
 * limit. next() first tries to cut a line out of the buffer. Only when no whole line is there does
 * it poll and read a chunk into the buffer. Once a read returns nothing or fails, input counts as
 * ended: the buffered text without a line feed comes out as one last line, and after that End.
 * secretLine() wraps one unlimited next() call with terminal echo switched off.
 */
#include "console/line_input.h"

#include <cerrno>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace tarak::console {

LineInput::LineInput(int fd) : m_fd(fd), m_terminal(::isatty(fd) == 1) {}

bool LineInput::takeLine(std::string& line)
{
    // A line is cut only at a line feed. Unterminated text waits for more input until input has
    // ended.
    const auto lf = m_buffer.find('\n');
    if (lf == std::string::npos) {
        if (!m_ended || m_buffer.empty())
            return false;
        line = std::move(m_buffer);  // a last line without its line feed
        m_buffer.clear();
        return true;
    }
    line = m_buffer.substr(0, lf);
    m_buffer.erase(0, lf + 1);
    // Drops the carriage return of CR LF line endings, so "abc\r\n" gives "abc".
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return true;
}

LineInput::Status LineInput::next(std::string& line, int timeoutMs)
{
    while (true) {
        if (takeLine(line))
            return Status::Line;
        if (m_ended)
            return Status::End;
        pollfd p{m_fd, POLLIN, 0};
        const int ready = ::poll(&p, 1, timeoutMs);
        // A signal that interrupts the wait restarts it with the full timeout again.
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready == 0)
            return Status::Timeout;
        char chunk[4096];
        const ssize_t n = ::read(m_fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        // A zero-byte read is end of file. A failed read other than an interruption also ends
        // input, so the next pass returns the leftover line or End.
        if (n <= 0)
            m_ended = true;
        else
            m_buffer.append(chunk, std::size_t(n));
    }
}

std::optional<std::string> LineInput::secretLine()
{
    termios saved{};
    // Echo is hidden only on a terminal whose settings could be read, so the same settings can be
    // put back afterwards.
    const bool hide = m_terminal && ::tcgetattr(m_fd, &saved) == 0;
    if (hide) {
        termios quiet = saved;
        quiet.c_lflag &= tcflag_t(~ECHO);
        ::tcsetattr(m_fd, TCSAFLUSH, &quiet);
    }
    std::string line;
    const Status status = next(line);
    // With echo off the typed Enter shows nothing, so a line feed on standard error moves later
    // output onto its own line.
    if (hide) {
        ::tcsetattr(m_fd, TCSAFLUSH, &saved);
        ::write(STDERR_FILENO, "\n", 1);
    }
    if (status != Status::Line)
        return std::nullopt;
    return line;
}

}  // namespace tarak::console
