#pragma once

#include "app/auxiliary_window.h"
#include "maker/maker.h"

#include <QDate>

#include <filesystem>
#include <functional>

class QLabel;
class QWidget;

namespace tarak::ui {

/// The number of jokes in a jokes file: every "#" up to a byte 26; 0 without a file.
int countJokes(const std::filesystem::path& jokesFile);

/// TwndOProgramu: what the program is, its version, its maker and links, and
/// the way to the statistics. Ctrl+T, A, R, A, K shows a hidden picture;
/// Ctrl+Shift+click on the icon makes the background see-through. Its client
/// area is fixed at 332 x 266 pixels.
class TwndOProgramu : public AuxiliaryWindow {
public:
    TwndOProgramu(const maker::Details& maker, const QDate& today, std::filesystem::path jokesFile, QWidget* owner);

    /// "Zobrazit statistiky": a new statistics window, which outlives the
    /// about box (it belongs to the about box's owner).
    void JvHTButton1Click();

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
/// jokes counted in the jokes file. Client area fixed at 191 x 300 pixels.
class TwndStat : public QDialog {
public:
    TwndStat(const std::filesystem::path& jokesFile, QWidget* owner);
};

/// The program's icon, drawn.
QPixmap programIcon(int size);

}  // namespace tarak::ui
