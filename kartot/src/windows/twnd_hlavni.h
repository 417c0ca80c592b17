#pragma once

#include "contacts/address_book.h"

#include <QWidget>

#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace kartot {

class Dialogs;

/// The main window of the address book: the list of names, the description of
/// the selected contact, and the input boxes for a new contact.
class TwndHlavni : public QWidget {
    Q_OBJECT

public:
    /// `dataFile` is data.txt; `collationLocale` orders the names (the user's
    /// locale); `dialogs` shows the messages (nullptr: real message boxes).
    TwndHlavni(const QString& dataFile, const QLocale& collationLocale, Dialogs* dialogs = nullptr,
               QWidget* parent = nullptr);
    ~TwndHlavni() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildLayout();
    void FormCreate();
    void lstJmenaClick();
    void btnPridatClick();
    void btnOdstranitClick();
    void btnEditClick();
    bool Ulozit(ContactId id, const Contact& edited);

    /// Runs one step of a handler; a failure is shown and ends the step.
    bool attempt(const std::function<void()>& step);
    qsizetype selectedRow() const;
    Contact newContactInputs() const;
    void clearInputs();
    void fillList();

    AddressBook m_book;
    std::unique_ptr<Dialogs> m_ownDialogs;
    Dialogs* m_dialogs = nullptr;

    QListWidget* m_lstJmena = nullptr;
    QPlainTextEdit* m_memoPopis = nullptr;
    QPushButton* m_btnPridat = nullptr;
    QPushButton* m_btnOdstranit = nullptr;
    QPushButton* m_btnEdit = nullptr;
    QLineEdit* m_editJmeno = nullptr;
    QLineEdit* m_editAdresa = nullptr;
    QLineEdit* m_editTelefonDomu = nullptr;
    QLineEdit* m_editTelefonPrace = nullptr;
    QLineEdit* m_editMobil = nullptr;
    QPlainTextEdit* m_memoEmail = nullptr;
    QPlainTextEdit* m_memoPoznamky = nullptr;
};

}  // namespace kartot
