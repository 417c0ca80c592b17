#pragma once

// Helpers for the address-book window tests: a recorder in place of the
// message boxes, a data.txt in a temporary folder, and typing of Czech text.

#include "windows/dialogs.h"
#include "windows/twnd_hlavni.h"

#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace kartot::test {

/// Remembers every message instead of showing a box.
class RecordingDialogs final : public Dialogs {
public:
    struct Shown {
        QString kind;
        QString title;
        QString text;
    };

    void warning(QWidget*, const QString& title, const QString& text) override
    {
        shown.append({QStringLiteral("warning"), title, text});
    }
    void notice(QWidget*, const QString& text) override
    {
        shown.append({QStringLiteral("notice"), kApplicationTitle, text});
    }
    void error(QWidget*, const QString& text) override { shown.append({QStringLiteral("error"), kApplicationTitle, text}); }

    QList<Shown> shown;
};

/// The data.txt lines of one contact (Windows-1250, encoded by Qt's own
/// converter, not the program's); fields not given are empty.
QByteArray record(std::initializer_list<QString> fields);

inline QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

inline bool writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

/// Types `text` into `w` key by key, including letters that keyClicks cannot send.
inline void type(QWidget* w, const QString& text)
{
    for (const QChar ch : text) {
        if (ch == u'\n')
            QTest::keyClick(w, Qt::Key_Return);
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

template <typename W>
W* child(QWidget* parent, const char* name)
{
    return parent->findChild<W*>(QLatin1String(name));
}

inline QStringList listed(QWidget* window)
{
    QStringList names;
    auto* list = child<QListWidget>(window, "lstJmena");
    for (int i = 0; i < list->count(); ++i)
        names << list->item(i)->text();
    return names;
}

/// What the window tests share: a fresh folder with data.txt and the
/// message boxes recorded instead of shown.
class WindowFixture : public QObject {
protected:
    std::unique_ptr<TwndHlavni> open()
    {
        auto window = std::make_unique<TwndHlavni>(dataFile(), QLocale("cs_CZ"), &m_dialogs);
        window->show();
        return window;
    }
    QString dataFile() const { return m_dir->filePath("data.txt"); }

    /// For each test's init(): a new folder, no boxes shown yet.
    bool freshFolder()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_dialogs.shown.clear();
        return m_dir->isValid();
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    RecordingDialogs m_dialogs;
};

}  // namespace kartot::test
