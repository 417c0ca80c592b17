#pragma once

#include "profiles/profile_settings.h"

#include "app/auxiliary_window.h"

#include <functional>
#include <string>
#include <vector>

class QPlainTextEdit;

namespace tarak::ui {

/// Who said a record line, by its first character: "C" the user, "P" the
/// program, anything else (headers, blank lines) neither.
enum class RecordLineKind { User = 1, Program = 2, Other = 3 };
RecordLineKind recordLineKind(const std::string& line);

/// TwndZaznam: a read-only snapshot of the conversation record, each line in
/// the colour of its speaker, taken from the settings whenever it is painted.
class TwndZaznam : public AuxiliaryWindow {
public:
    TwndZaznam(const std::vector<std::string>& record, const profiles::ProfileSettings& settings, QWidget* owner);

    /// Called once when the viewer closes, however it closes.

    QPlainTextEdit* text() const { return m_text; }
    RecordLineKind kindOf(int line) const { return m_kinds.at(std::size_t(line)); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPlainTextEdit* m_text;
    std::function<void()> m_refreshColours;
    std::vector<RecordLineKind> m_kinds;
};

}  // namespace tarak::ui
