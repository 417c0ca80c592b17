#pragma once

#include "contacts/contact.h"

#include <QWidget>

#include <array>
#include <functional>

class QLineEdit;
class QPushButton;

namespace kartot {

/// The contact editor: the seven fields of one contact as single lines, as
/// data.txt holds them. Not modal; each opening is a window of its own.
/// Enter in a field saves, Escape closes without saving.
class TwndEdit : public QWidget {
    Q_OBJECT

public:
    /// Stores the edited contact; false when it could not (the editor then stays open).
    using Store = std::function<bool(const Contact&)>;

    TwndEdit(const Contact& contact, Store store, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void btnUlozitClick();

    std::array<QLineEdit*, kFieldCount> m_edits{};
    QPushButton* m_btnUlozit = nullptr;
    Store m_store;
};

}  // namespace kartot
