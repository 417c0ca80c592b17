#pragma once

#include <QPushButton>

namespace upravce {

/// A push button known to tests by `name`; Enter in a text box beside it
/// does not press it.
inline QPushButton* namedButton(QWidget* parent, const QString& text, const QString& name)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

}  // namespace upravce
