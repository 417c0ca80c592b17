#pragma once

#include <QIdentityProxyModel>
#include <QString>
#include <QStringList>

namespace tarak::ui {

/// The columns of a file dialog's list in Czech, whatever the user's locale:
/// sizes and dates in Czech notation, folders as "Složka". (Qt formats them
/// in the system's locale, and its Czech texts lack the folder's kind.)
class CzechFileColumns : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex& index, int role) const override;
};

/// Qt's own file-open dialog for one existing file, in Czech: `filters` in
/// Qt's notation, shown by their descriptions only; `preset` is where it
/// starts. The chosen file, or an empty text.
QString chooseExistingFile(QWidget* parent, const QString& preset, const QStringList& filters);

}  // namespace tarak::ui
