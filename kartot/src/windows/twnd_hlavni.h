#pragma once

#include "contacts/address_book.h"

#include <QWidget>

#include <functional>
#include <memory>

class QAction;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace kartot {

class ContactFilter;
class ContactListModel;
class ContactListView;
class Dialogs;

/// The main window of the address book: the list of names with its search
/// box, the description of the selected contact, and the input boxes for a
/// new contact.
class TwndHlavni : public QWidget {
    Q_OBJECT

public:
    /// `dataFile` is data.txt; `collationLocale` orders the names (the locale
    /// that decides ordering on this system); `dialogs` shows the messages and
    /// file dialogs (nullptr: the real ones).
    TwndHlavni(const QString& dataFile, const QLocale& collationLocale, Dialogs* dialogs = nullptr,
               QWidget* parent = nullptr);
    ~TwndHlavni() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildLayout();
    void buildActions();
    void FormCreate();
    void lstJmenaClick();
    void btnPridatClick();
    void btnOdstranitClick();
    void btnEditClick();
    void btnVratitClick();
    void importVCard();
    void exportVCard(bool selectedOnly);
    void searchChanged(const QString& text);

    /// Saves an editor's contact; false keeps the editor open.
    bool Ulozit(ContactId id, const Contact& opened, const Contact& edited);

    /// Runs one step of a handler; a failure is shown and ends the step.
    bool attempt(const std::function<void()>& step);
    qsizetype selectedRow() const;
    void selectContact(ContactId id);
    Contact newContactInputs() const;
    void clearInputs();
    /// The list shows the table anew, with nothing selected.
    void fillList();
    void addContacts(const QList<Contact>& contacts);

    AddressBook m_book;
    std::unique_ptr<Dialogs> m_ownDialogs;
    Dialogs* m_dialogs = nullptr;
    ContactListModel* m_model = nullptr;
    ContactFilter* m_filter = nullptr;
    /// The contact selected before a search narrowed the list, selected again when it is cleared.
    ContactId m_selectedBeforeSearch = 0;

    QLineEdit* m_editHledat = nullptr;
    ContactListView* m_lstJmena = nullptr;
    QPlainTextEdit* m_memoPopis = nullptr;
    QPushButton* m_btnPridat = nullptr;
    QPushButton* m_btnOdstranit = nullptr;
    QPushButton* m_btnEdit = nullptr;
    QPushButton* m_btnVratit = nullptr;
    QPushButton* m_btnVCard = nullptr;
    QLineEdit* m_editJmeno = nullptr;
    QLineEdit* m_editAdresa = nullptr;
    QLineEdit* m_editTelefonDomu = nullptr;
    QLineEdit* m_editTelefonPrace = nullptr;
    QLineEdit* m_editMobil = nullptr;
    QPlainTextEdit* m_memoEmail = nullptr;
    QPlainTextEdit* m_memoPoznamky = nullptr;
};

}  // namespace kartot
