/*
 * Shows the address book's names in a list view through three layers. ContactListModel copies each
 * contact's name and id into two parallel lists when refreshed. ContactFilter sits between that
 * model and the view and asks the book whether each row holds the search words. ContactListView
 * changes what focus and arrow keys do while nothing is selected. The filter treats a model row as
 * the same row of the book, so the model must be refreshed after any change to the book's rows.
 */
#include "windows/contact_list.h"

#include "contacts/contact_search.h"

#include <QFocusEvent>

namespace kartot {

ContactListModel::ContactListModel(const AddressBook& book, QObject* parent) : QAbstractListModel(parent), m_book(book)
{
}

int ContactListModel::rowCount(const QModelIndex& parent) const
{
    // The list is flat: a valid parent has no children, so every row hangs off the invisible root.
    return parent.isValid() ? 0 : int(m_names.size());
}

QVariant ContactListModel::data(const QModelIndex& index, int role) const
{
    // A row at or past the last refresh's end gets an empty value rather than an out-of-range
    // read.
    if (!index.isValid() || index.row() >= m_names.size())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return m_names.at(index.row());
    case IdRole:
        // Views and the main window read a row's contact by this role. It stays valid while the
        // names are only shown as of the last refresh.
        return QVariant::fromValue(m_ids.at(index.row()));
    default:
        return {};
    }
}

void ContactListModel::refresh()
{
    // The reset tells the view and the proxy to drop every index at once. Both lists are then
    // rebuilt in book order, so position i in each refers to the same contact.
    beginResetModel();
    m_names.clear();
    m_ids.clear();
    m_names.reserve(m_book.count());
    m_ids.reserve(m_book.count());
    for (qsizetype row = 0; row < m_book.count(); ++row) {
        m_names.append(m_book.at(row).name());
        m_ids.append(m_book.idAt(row));
    }
    endResetModel();
}

ContactFilter::ContactFilter(const AddressBook& book, QObject* parent) : QSortFilterProxyModel(parent), m_book(book) {}

void ContactFilter::setQuery(const QString& query)
{
    const QStringList words = searchWords(query);
    // A query that splits into the same words as before leaves the filter and the selection
    // untouched.
    if (words == m_words)
        return;
    m_words = words;
    // This makes filterAcceptsRow run again for every source row.
    invalidateRowsFilter();
}

bool ContactFilter::filterAcceptsRow(int sourceRow, const QModelIndex&) const
{
    // With no words every row passes, so an empty or blank search shows the whole book.
    return m_words.isEmpty() || m_book.matches(sourceRow, m_words);
}

void ContactListView::focusInEvent(QFocusEvent* event)
{
    QListView::focusInEvent(event);
    // Qt makes the first row current on focus; unselected, it would look
    // half-selected and the first Down would skip it.
    if (selectionModel() && !selectionModel()->hasSelection())
        selectionModel()->clearCurrentIndex();
}

QModelIndex ContactListView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    // With no selection, a vertical step or a Tab step does not move. It returns the current row,
    // or row 0 when focusInEvent left none current, so the first Down selects the first visible
    // name.
    if (model() && selectionModel() && !selectionModel()->hasSelection()
        && (action == MoveDown || action == MoveUp || action == MoveNext || action == MovePrevious)) {
        const QModelIndex current = currentIndex();
        return current.isValid() ? current : model()->index(0, 0, rootIndex());
    }
    return QListView::moveCursor(action, modifiers);
}

}  // namespace kartot
