#pragma once

// The dictionary editor's window: the text with its line numbers and
// colours, the findings of the check beside it, and "Vyzkoušet" under them.

#include "document/dictionary_document.h"
#include "profiles/profile_store.h"
#include "windows/open_dialogs.h"

#include <QFutureWatcher>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QLabel;
class QListWidget;

namespace tarak::ui {
class MessagePresenter;
}

namespace upravce {

class CodeEditor;
class FindBar;
class Questions;
class TryPane;

/// What the window needs from outside; tests put doubles here.
struct EditorEnvironment {
    std::filesystem::path programFolder;
    std::filesystem::path dataRoot;
    tarak::ui::MessagePresenter* messages = nullptr;
    Questions* questions = nullptr;
    /// "Jiný soubor…": the chosen file, or an empty text.
    std::function<QString(QWidget* parent)> chooseFile;
};

class TwndUpravce : public QMainWindow {
public:
    explicit TwndUpravce(EditorEnvironment environment);
    ~TwndUpravce() override;

    /// The chooser of profiles, the main dictionary and other files.
    void showChooser();
    /// Asks for the password of profile `row` and opens its dictionary.
    void openProfile(std::optional<int> row);
    void openMainDictionary();
    void openFile(const QString& file);
    void chooseAndOpenFile();
    /// Writes the text in the document's format; false when nothing was written.
    bool save();

    /// The check runs this long after the last keystroke.
    static constexpr int kCheckDelayMs = 300;
    /// Starts the check now (the timer does it after a pause in typing); it
    /// runs on another thread and fills the list when it ends.
    void runCheck();
    /// True while a check waits for its pause or runs.
    bool checkBusy() const { return m_checkTimer.isActive() || m_checkRunning || m_checkAgain; }
    void tryOut(const QString& sentence, const QString& gender);

    DictionaryDocument* document() const { return m_document.get(); }
    CodeEditor* editor() const { return m_editor; }
    QListWidget* findings() const { return m_findings; }
    TryPane* tryPane() const { return m_try; }
    FindBar* findBar() const { return m_find; }
    TwndOtevrit* chooser() const { return m_chooser; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void adopt(OpenResult opened, const QString& pohlaviUzivatele = {});
    /// Whether the text may be replaced or the window closed: unsaved
    /// changes are saved, dropped or the step is cancelled.
    bool confirmDiscard();
    void showError(const QString& caption, const QString& text, QWidget* parent = nullptr);
    void updateTitle();
    void updateActions();
    void showFindings(const std::vector<Finding>& findings);

    EditorEnvironment m_env;
    std::unique_ptr<DictionaryDocument> m_document;
    tarak::profiles::ProfileStore m_profiles;
    CodeEditor* m_editor;
    FindBar* m_find;
    QListWidget* m_findings;
    QLabel* m_findingsSummary;
    TryPane* m_try;
    QLabel* m_position;
    QTimer m_checkTimer;
    QFutureWatcher<std::vector<Finding>> m_checkWatcher;
    bool m_checkRunning = false; ///< from the start of a check until its findings are shown
    bool m_checkAgain = false;   ///< the text changed while a check ran
    int m_generation = 0;        ///< counts the documents opened
    int m_checkedGeneration = 0; ///< the document the running check belongs to
    QPointer<TwndOtevrit> m_chooser;
    QList<QAction*> m_documentActions;
};

}  // namespace upravce
