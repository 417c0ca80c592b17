/*
 * Opens one existing file through Qt's own dialog, with a proxy model that rewrites the file
 * list's display texts in Czech notation. The proxy sits between the dialog and its
 * QFileSystemModel and changes only the Size, Kind and Modified columns; names and all other roles
 * pass through unchanged.
 */
#include "app/file_dialog.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QLocale>

namespace tarak::ui {

namespace {

// Follows the column order of QFileSystemModel: name, size, type, date modified.
enum Column { Name, Size, Kind, Modified };

}  // namespace

QVariant CzechFileColumns::data(const QModelIndex& index, int role) const
{
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    // Anything other than display text, a source that is not a QFileSystemModel, or the name
    // column goes through untouched.
    if (role != Qt::DisplayRole || !files || index.column() == Name)
        return QIdentityProxyModel::data(index, role);
    const QFileInfo info = files->fileInfo(mapToSource(index));
    const QLocale czech(QStringLiteral("cs_CZ"));
    switch (index.column()) {
    case Size:
        // Folders show no size; a file shows its byte count as the Czech locale formats a data
        // size.
        return info.isDir() ? QString() : czech.formattedDataSize(info.size());
    case Kind:
        return info.isDir() ? QStringLiteral("Složka") : QIdentityProxyModel::data(index, role);
    case Modified:
        return czech.toString(info.lastModified(), QLocale::ShortFormat);
    default:
        return QIdentityProxyModel::data(index, role);
    }
}

QString chooseExistingFile(QWidget* parent, const QString& preset, const QStringList& filters)
{
    // Qt's own dialog: a desktop's dialog would speak the desktop's language.
    QFileDialog dialog(parent);
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::HideNameFilterDetails);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setNameFilters(filters);
    // The dialog owns the proxy, so the proxy is deleted with it.
    dialog.setProxyModel(new CzechFileColumns(&dialog));
    if (!preset.isEmpty())
        dialog.selectFile(preset);
    // Cancel, or an accept with no selection, gives an empty text.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

}  // namespace tarak::ui
