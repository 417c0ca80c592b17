#pragma once

// Helpers for the address-book window tests: a recorder in place of the
// message boxes, a data.txt in a temporary folder, and typing of Czech text.

#include "windows/dialogs.h"
#include "windows/twnd_hlavni.h"

#include <QFile>
#include <QLineEdit>
#include <QAbstractItemView>
#include <QItemSelectionModel>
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
        QString details = {};
    };

    void warning(QWidget*, const QString& title, const QString& text) override
    {
        shown.append({QStringLiteral("warning"), title, text});
    }
    void notice(QWidget*, const QString& text, const QString& details) override
    {
        shown.append({QStringLiteral("notice"), kApplicationTitle, text, details});
    }
    void error(QWidget*, const QString& text) override { shown.append({QStringLiteral("error"), kApplicationTitle, text}); }
    bool question(QWidget*, const QString& title, const QString& text) override
    {
        shown.append({QStringLiteral("question"), title, text});
        return answers.isEmpty() ? false : answers.takeFirst();
    }
    QString openFileName(QWidget*, const QString& caption, const QString&) override
    {
        shown.append({QStringLiteral("open"), caption, {}});
        return files.isEmpty() ? QString() : files.takeFirst();
    }
    QString saveFileName(QWidget*, const QString& caption, const QString& suggested, const QString&) override
    {
        shown.append({QStringLiteral("save"), caption, suggested});
        return files.isEmpty() ? QString() : files.takeFirst();
    }

    QList<Shown> shown;
    /// The answers to the next questions (none left: Ne).
    QList<bool> answers;
    /// The files the next file dialogs choose (none left: cancelled).
    QStringList files;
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

inline QAbstractItemView* nameList(QWidget* window)
{
    return child<QAbstractItemView>(window, "lstJmena");
}

/// The names the list shows, top to bottom.
inline QStringList listed(QWidget* window)
{
    QStringList names;
    const QAbstractItemModel* model = nameList(window)->model();
    for (int i = 0; i < model->rowCount(); ++i)
        names << model->index(i, 0).data().toString();
    return names;
}

/// Selects the list's `row` as a click would.
inline void selectRow(QWidget* window, int row)
{
    QAbstractItemView* list = nameList(window);
    list->selectionModel()->setCurrentIndex(list->model()->index(row, 0), QItemSelectionModel::ClearAndSelect);
}

/// The rows of the list that are selected.
inline QList<int> selectedRows(QWidget* window)
{
    QList<int> rows;
    for (const QModelIndex& i : nameList(window)->selectionModel()->selectedIndexes())
        rows << i.row();
    return rows;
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
