#pragma once

#include <QString>

#include <stdexcept>

namespace kartot {

/// A failure the user is told about; the step that raised it stops there.
class KartotError : public std::runtime_error {
public:
    explicit KartotError(const QString& message) : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString& message() const { return m_message; }

private:
    QString m_message;
};

/// data.txt could not be read or written.
class FileError : public KartotError {
public:
    using KartotError::KartotError;
};

/// A text the user entered cannot be stored in data.txt as it is.
class UnsavableText : public KartotError {
public:
    using KartotError::KartotError;
};

}  // namespace kartot
