#pragma once

#include "app/message_presenter.h"
#include "profiles/profile_settings.h"

#include <QColor>
#include <QDialog>
#include <QString>

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace tarak::app {
class Session;
}

namespace tarak::ui {

/// The colour choice and file open dialogs of the settings window, so that
/// tests can answer them in advance.
class SettingsDialogPickers {
public:
    virtual ~SettingsDialogPickers() = default;
    /// The chosen colour, or nothing when the user cancels.
    virtual std::optional<QColor> pickColour(QWidget* parent, const QColor& initial) = 0;
    /// The chosen file's full path, or nothing when the user cancels.
    /// `filter` is a QFileDialog name filter list (musicFileFilter()).
    virtual std::optional<QString> pickFile(QWidget* parent, const QString& filter) = 0;
};

/// QColorDialog and QFileDialog.
class DialogPickers final : public SettingsDialogPickers {
public:
    std::optional<QColor> pickColour(QWidget* parent, const QColor& initial) override;
    std::optional<QString> pickFile(QWidget* parent, const QString& filter) override;
};

/// The music formats offered by "Změnit" next to the music file, as a
/// QFileDialog filter list (";;" between entries).
QString musicFileFilter();

/// What the settings window needs from the window that opens it.
struct SettingsDialogEnvironment {
    std::filesystem::path executable;  ///< what the desktop shortcut starts
    std::filesystem::path desktop;     ///< where the shortcut lives (platform::desktopFolder())
    std::shared_ptr<SettingsDialogPickers> pickers;  ///< empty: the real dialogs
    /// After "Uložit" took the values over: the opener applies the box colour,
    /// the menu and button style, the screen saver switch (and whatever else
    /// it shows at once, such as the input line's hint).
    std::function<void(const profiles::ProfileSettings&)> onSaved;
    /// When the window closes in any way (FormClose): the opener restarts the
    /// idle count and lets the wake-up lines resume.
    std::function<void()> onClosed;
};

/// TwndNastaveni: the settings of the signed-in user on three tabs. It edits
/// the session's settings only, and only at "Uložit"; they reach tarak.ini at
/// the next switch of user or close. Not modal, deletes itself when closed;
/// Escape closes it like "Storno".
class TwndNastaveni : public QDialog {
    Q_OBJECT

public:
    TwndNastaveni(app::Session& session, MessagePresenter& messages, SettingsDialogEnvironment env, QWidget* owner);
    ~TwndNastaveni() override;

    /// The five colour rows of "Vzhled", in the order of the tab.
    enum ColourRow { Box, ComputerText, UserText, OtherText, RecordText, ColourRowCount };
    /// The colour a swatch holds now (taken over at "Uložit").
    profiles::ColourValue swatchColour(ColourRow row) const { return m_colours[row].value; }

    void btnUlozClick();
    void btnStandardClick();
    void btnZmenitSouborClick();
    void changeColour(ColourRow row);
    void editJmeno5Enter();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct ColourControls {
        QLabel* swatch = nullptr;
        QPushButton* button = nullptr;
        profiles::ColourValue value = 0;
    };

    QWidget* buildFunkce();
    QWidget* buildInfo();
    QWidget* buildVzhled();
    void FormCreate();
    /// Every control but checkZastupce from `settings`.
    void fillControls(const profiles::ProfileSettings& settings);
    void setSwatch(ColourRow row, profiles::ColourValue value);
    /// The integer of a text field as the conversion reads it; a text that is
    /// none shows the conversion error and gives nothing.
    std::optional<int> integerOf(const QString& text);

    app::Session& m_session;
    MessagePresenter& m_messages;
    SettingsDialogEnvironment m_env;

    QTabWidget* m_pages = nullptr;
    // Funkce
    QCheckBox* m_checkPsaniVtipu = nullptr;
    QCheckBox* m_checkInfo = nullptr;
    QCheckBox* m_checkProbouzet = nullptr;
    QLineEdit* m_editProbouzeni = nullptr;
    QCheckBox* m_checkSetric = nullptr;
    QCheckBox* m_checkZvukAno = nullptr;
    QCheckBox* m_checkPrehrat = nullptr;
    QLineEdit* m_editHudba = nullptr;
    QCheckBox* m_checkNezobrazujText = nullptr;
    QCheckBox* m_checkStylXP = nullptr;
    QCheckBox* m_checkZastupce = nullptr;
    QCheckBox* m_checkAuticko = nullptr;
    QCheckBox* m_checkPouzivatZvuky = nullptr;
    // Info o uživateli
    QRadioButton* m_checkMuz = nullptr;
    QRadioButton* m_checkZena = nullptr;
    QLineEdit* m_editJmeno = nullptr;
    QLineEdit* m_editJmeno5 = nullptr;
    QComboBox* m_comboDenNarozeni = nullptr;
    QComboBox* m_comboMesicNarozeni = nullptr;
    QLineEdit* m_editRokNarozeni = nullptr;
    // Vzhled
    std::array<ColourControls, ColourRowCount> m_colours{};
};

}  // namespace tarak::ui
