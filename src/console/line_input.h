#pragma once

#include <optional>
#include <string>

namespace tarak::console {

/// Lines of standard input, read without blocking the conversation clock.
class LineInput {
public:
    explicit LineInput(int fd = 0);

    bool isTerminal() const { return m_terminal; }

    enum class Status { Line, Timeout, End };
    /// Waits up to `timeoutMs` (-1: for ever) for a whole line.
    Status next(std::string& line, int timeoutMs = -1);

    /// A line typed without echo on a terminal (a password).
    std::optional<std::string> secretLine();

private:
    bool takeLine(std::string& line);

    int m_fd;
    bool m_terminal;
    bool m_ended = false;
    std::string m_buffer;
};

}  // namespace tarak::console
