/*
 * Implements Messages without showing anything: each call appends an entry to the public list
 * shown, in call order, with its kind as a string, its title and text, and for errors also the
 * details, so window tests can read back what a user would have seen.
 */
#pragma once

// The plugins' message boxes recorded instead of shown, for the window tests.

#include "messages.h"

#include <QList>
#include <QString>

namespace tarak::plugins::test {

class RecordingMessages final : public Messages {
public:
    struct Shown {
        QString kind;
        QString title;
        QString text;
        // Defaults to empty so information and warning entries can leave it out.
        QString details = {};
    };

    void information(QWidget*, const QString& title, const QString& text) override
    {
        shown.append({QStringLiteral("information"), title, text});
    }
    void warning(QWidget*, const QString& title, const QString& text) override
    {
        shown.append({QStringLiteral("warning"), title, text});
    }
    void error(QWidget*, const QString& title, const QString& text, const QString& details) override
    {
        shown.append({QStringLiteral("error"), title, text, details});
    }

    QList<Shown> shown;
};

}  // namespace tarak::plugins::test
