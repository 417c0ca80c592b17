#pragma once

// Doubles shared by the tests of windows and sessions.

#include "app/message_presenter.h"
#include "test_support.h"

#include <QString>

#include <vector>

namespace tarak::test {

/// A message box that was shown.
struct Shown {
    app::MessageKind kind;
    QString caption;
    QString text;
    QString details;  ///< the folded part, when the box has one
};

/// Records the message boxes instead of showing them.
class RecordingPresenter final : public ui::MessagePresenter {
public:
    void show(QWidget*, app::MessageKind kind, const QString& caption, const QString& text) override
    {
        shown.push_back({kind, caption, text, {}});
    }
    void showDetailed(QWidget*, app::MessageKind kind, const QString& caption, const QString& text,
        const QString& details) override
    {
        shown.push_back({kind, caption, text, details});
    }
    /// "caption: text" of the last box, or an empty text.
    QString last() const { return shown.empty() ? QString() : shown.back().caption + ": " + shown.back().text; }

    std::vector<Shown> shown;
};

}  // namespace tarak::test
