#pragma once

#include <QDialog>

#include <functional>
#include <utility>

namespace tarak::ui {

/// A window opened from the main window's menu. The main window learns once
/// when it closes, however it closes (OK, Escape, the close box), to let the
/// idle count run again.
class AuxiliaryWindow : public QDialog {
public:
    using QDialog::QDialog;

    void onClosed(std::function<void()> handler) { m_closed = std::move(handler); }

    void done(int result) override
    {
        if (auto closed = std::exchange(m_closed, nullptr))
            closed();
        QDialog::done(result);
    }

private:
    std::function<void()> m_closed;
};

}  // namespace tarak::ui
