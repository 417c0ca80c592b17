#pragma once

#include "contacts/address_book.h"

#include <QAbstractListModel>
#include <QListView>
#include <QSortFilterProxyModel>

namespace kartot {

/// The names of the address book for a list view, in table order, as of the
/// last refresh: like a filled list box, it shows a name changed in the editor
/// only when the list is filled again. A model rather than one widget item per
/// contact keeps a book of 100,000 contacts quick to show after every change.
class ContactListModel : public QAbstractListModel {
    Q_OBJECT

public:
    static constexpr int IdRole = Qt::UserRole + 1;

    explicit ContactListModel(const AddressBook& book, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    /// Fills the list anew from the table.
    void refresh();

private:
    const AddressBook& m_book;
    QList<QString> m_names;
    QList<ContactId> m_ids;
};

/// The contacts that hold every word of the search box, in any field,
/// regardless of diacritics and letter case.
class ContactFilter : public QSortFilterProxyModel {
    Q_OBJECT

public:
    ContactFilter(const AddressBook& book, QObject* parent = nullptr);

    void setQuery(const QString& query);
    bool isFiltering() const { return !m_words.isEmpty(); }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    const AddressBook& m_book;
    QStringList m_words;
};

/// The list of names. With nothing selected, the first arrow key selects the
/// first contact (rather than moving past an invisible current one), and no
/// row looks selected while none is.
class ContactListView : public QListView {
    Q_OBJECT

public:
    using QListView::QListView;

protected:
    void focusInEvent(QFocusEvent* event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
};

}  // namespace kartot
