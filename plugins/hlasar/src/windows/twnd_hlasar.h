#pragma once

#include "report/fault_report.h"

#include "plugin_window.h"

#include <memory>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace tarak {
namespace maker {
struct Details;
}
namespace platform {
class MailSender;
}
}  // namespace tarak

namespace hlasar {

/// "Hlášení chyb": a form for a fault report to the makers, a preview of
/// exactly what goes out, and two ways to send it: the desktop's mail program
/// (when the build names the maker's address) or the clipboard.
class TwndHlasar : public tarak::plugins::PluginWindow {
public:
    /// `maker` gives the address; `mail` hands mails over; `facts` describe
    /// the system; `messages` shows the boxes (nullptr: the real ones).
    TwndHlasar(const tarak::maker::Details& maker, tarak::platform::MailSender& mail, SystemFacts facts,
        tarak::plugins::Messages* messages = nullptr, QWidget* parent = nullptr);
    ~TwndHlasar() override;

    FaultReport report() const;

    void btnOdeslatClick();
    void btnKopirovatClick();

private:
    void buildLayout();
    void inputChanged();
    /// Shows the problems beside their boxes; true when there are none.
    bool showProblems();

    QString m_address;
    QString m_web;
    tarak::platform::MailSender& m_mail;
    SystemFacts m_facts;
    /// Problems are shown beside the boxes from the first attempt to send on.
    bool m_attempted = false;
    bool m_sending = false;
    /// Tells a hand-over that ends after the window was destroyed not to touch it.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);

    QPlainTextEdit* m_memoCoSeStalo = nullptr;
    QLabel* m_lblChybaPopisu = nullptr;
    QPlainTextEdit* m_memoCoUzivatelDelal = nullptr;
    QLabel* m_lblChybaPostupu = nullptr;
    QLineEdit* m_editEmail = nullptr;
    QLabel* m_lblChybaEmailu = nullptr;
    QPlainTextEdit* m_memoNahled = nullptr;
    QLabel* m_lblAdresa = nullptr;
    QPushButton* m_btnOdeslat = nullptr;
    QPushButton* m_btnKopirovat = nullptr;
};

}  // namespace hlasar
