#pragma once

// Choosing what to edit: the profiles of profily.txt, the program's main
// dictionary or another file; and the password a profile's dictionary needs.

#include <QDialog>

#include <functional>
#include <optional>

class QLineEdit;
class QListWidget;

namespace upravce {

/// TwndOtevrit: the profiles to choose from, with the main dictionary and
/// "Jiný soubor…" beside them. It stays open until something was opened.
class TwndOtevrit : public QDialog {
public:
    TwndOtevrit(const QStringList& profiles, QWidget* owner);

    /// "Otevřít slovník profilu" (or a double click), with the selected row.
    void onProfile(std::function<void(std::optional<int>)> handler) { m_profile = std::move(handler); }
    void onMain(std::function<void()> handler) { m_main = std::move(handler); }
    void onFile(std::function<void()> handler) { m_file = std::move(handler); }

    QListWidget* list() const { return m_list; }
    std::optional<int> selected() const;

private:
    QListWidget* m_list;
    std::function<void(std::optional<int>)> m_profile;
    std::function<void()> m_main;
    std::function<void()> m_file;
};

/// TwndHeslo: the password of a profile, asked as signing in asks it. It
/// closes after OK whatever the outcome; the frame closes it without a check.
class TwndHeslo : public QDialog {
public:
    TwndHeslo(const QString& profileName, QWidget* owner);

    void onConfirm(std::function<void(const QString& typed)> handler) { m_confirm = std::move(handler); }
    QLineEdit* password() const { return m_password; }

private:
    QLineEdit* m_password;
    std::function<void(const QString&)> m_confirm;
};

}  // namespace upravce
