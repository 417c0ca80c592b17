#pragma once

#include <QDate>
#include "app/auxiliary_window.h"

#include <filesystem>
#include <functional>

class QLabel;
class QWidget;

namespace tarak::ui {

/// Who made tarak, as the about box tells it; chosen when the program is built.
struct MakerDetails {
    QString name;
    QDate birthDate;
    QString mail;
    QString web;
    QString years;
};

MakerDetails builtInMakerDetails();

/// Whole years from `birth` to `today`; the age goes up on the birthday itself.
int ageOn(const QDate& birth, const QDate& today);

/// The number of jokes in a jokes file: every "#" up to a byte 26; 0 without a file.
int countJokes(const std::filesystem::path& jokesFile);

/// TwndOProgramu: what the program is, its version, its maker and links, and
/// the way to the statistics. Ctrl+T, A, R, A, K shows a hidden picture;
/// Ctrl+Shift+click on the icon makes the background see-through.
class TwndOProgramu : public AuxiliaryWindow {
public:
    TwndOProgramu(const MakerDetails& maker, const QDate& today, std::filesystem::path jokesFile, QWidget* owner);

    bool pictureShown() const;
    bool seeThrough() const { return m_seeThrough; }
    void toggleSeeThrough();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void keyInSequence(QKeyEvent* event);

    std::filesystem::path m_jokesFile;
    QWidget* m_picture;
    int m_position = 1;
    bool m_seeThrough = false;
};

/// TwndStat: fixed figures about the program and its dictionary, and the
/// jokes counted in the jokes file.
class TwndStat : public QDialog {
public:
    TwndStat(const std::filesystem::path& jokesFile, QWidget* owner);
};

/// The program's icon, drawn.
QPixmap programIcon(int size);

}  // namespace tarak::ui
