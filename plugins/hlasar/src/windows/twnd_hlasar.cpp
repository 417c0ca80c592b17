/*
 * Runs the fault-report window: three inputs, a read-only preview, and buttons that hand the
 * report to the mail program or copy it. Each edit rebuilds the report from the inputs and
 * refreshes the preview with reportText. Field problems stay hidden until the first send or copy
 * attempt sets m_attempted; from then on each edit re-checks them. Sending is asynchronous:
 * m_sending and the disabled button allow one hand-over at a time, and the shared m_alive flag
 * lets a late callback see that the window is gone.
 */
#include "windows/twnd_hlasar.h"

#include "maker/maker.h"
#include "platform/mail.h"

#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace hlasar {
namespace {

QPlainTextEdit* memo(const char* name, QWidget* parent)
{
    auto* m = new QPlainTextEdit(parent);
    m->setObjectName(QLatin1String(name));
    // Tab moves the focus instead of inserting a tab, so the whole form can be walked with the
    // keyboard.
    m->setTabChangesFocus(true);
    return m;
}

}  // namespace

TwndHlasar::TwndHlasar(const tarak::maker::Details& maker, tarak::platform::MailSender& mail, SystemFacts facts,
    tarak::plugins::Messages* messages, QWidget* parent)
    : PluginWindow(messages, parent)
    , m_address(QString::fromStdString(maker.mail))
    , m_web(QString::fromStdString(maker.web))
    , m_mail(mail)
    , m_facts(std::move(facts))
{
    setObjectName(QStringLiteral("TwndHlasar"));
    setWindowTitle(QStringLiteral("Hlášení chyb"));
    buildLayout();
    // Fills the preview before the first edit. m_attempted is still false, so no problems are
    // shown yet.
    inputChanged();
}

// The flag is set to false, not freed. A mail callback still holding its copy of the pointer reads
// false and returns without touching the destroyed window.
TwndHlasar::~TwndHlasar()
{
    *m_alive = false;
}

void TwndHlasar::buildLayout()
{
    auto* intro = new QLabel(
        QStringLiteral("Narazili jste v programu Tarak na chybu? Popište ji prosím – hlášení pomůže autorovi ji "
                       "opravit. K hlášení se připojí jen verze programu a systému, nikdy vaše rozhovory, "
                       "záznamy ani profily. Co přesně se odešle, vidíte v náhledu."),
        this);
    intro->setObjectName(QStringLiteral("lblUvod"));
    intro->setWordWrap(true);

    m_memoCoSeStalo = memo("memoCoSeStalo", this);
    auto* whatLabel = new QLabel(QStringLiteral("Co se &stalo:"), this);
    // The buddy makes the letter after the ampersand in the label a shortcut that moves focus to
    // the box.
    whatLabel->setBuddy(m_memoCoSeStalo);
    m_lblChybaPopisu = tarak::plugins::fieldErrorLabel("lblChybaPopisu", this);

    m_memoCoUzivatelDelal = memo("memoCoUzivatelDelal", this);
    auto* didLabel = new QLabel(QStringLiteral("Co jste &předtím dělali:"), this);
    didLabel->setBuddy(m_memoCoUzivatelDelal);
    m_lblChybaPostupu = tarak::plugins::fieldErrorLabel("lblChybaPostupu", this);

    m_editEmail = new QLineEdit(this);
    m_editEmail->setObjectName(QStringLiteral("editEmail"));
    m_editEmail->setPlaceholderText(QStringLiteral("nepovinné, jen pokud chcete odpověď"));
    auto* mailLabel = new QLabel(QStringLiteral("Váš &e-mail:"), this);
    mailLabel->setBuddy(m_editEmail);
    m_lblChybaEmailu = tarak::plugins::fieldErrorLabel("lblChybaEmailu", this);

    m_memoNahled = memo("memoNahled", this);
    m_memoNahled->setReadOnly(true);
    auto* previewLabel = new QLabel(QStringLiteral("&Náhled hlášení:"), this);
    previewLabel->setBuddy(m_memoNahled);

    m_lblAdresa = new QLabel(this);
    m_lblAdresa->setObjectName(QStringLiteral("lblAdresa"));
    m_lblAdresa->setWordWrap(true);
    m_lblAdresa->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // With no maker address there is nothing to mail to, so the label explains the clipboard route
    // and points to the web page when one is set.
    if (m_address.isEmpty()) {
        QString why = QStringLiteral("V této sestavě programu není nastavena e-mailová adresa autora, hlášení proto "
                                     "nelze odeslat e-mailem. Zkopírujte ho do schránky a předejte ho autorovi jinou "
                                     "cestou");
        why += m_web.isEmpty() ? QStringLiteral(".") : QStringLiteral(", například přes stránku %1.").arg(m_web);
        m_lblAdresa->setText(why);
    } else {
        m_lblAdresa->setText(QStringLiteral("Hlášení se odešle na adresu autora: %1").arg(m_address));
    }

    m_btnOdeslat = new QPushButton(QStringLiteral("&Odeslat e-mailem"), this);
    m_btnOdeslat->setObjectName(QStringLiteral("btnOdeslat"));
    // The button is hidden, not just disabled, when there is no address. btnOdeslatClick refuses
    // in that case too, because it can still be called directly.
    m_btnOdeslat->setVisible(!m_address.isEmpty());
    m_btnKopirovat = new QPushButton(QStringLiteral("&Zkopírovat do schránky"), this);
    m_btnKopirovat->setObjectName(QStringLiteral("btnKopirovat"));
    auto* close = new QPushButton(QStringLiteral("Zavří&t"), this);
    close->setObjectName(QStringLiteral("btnZavrit"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_btnOdeslat);
    buttons->addWidget(m_btnKopirovat);
    buttons->addStretch();
    buttons->addWidget(close);

    // Giving this makes the grid the window's layout. Rows 2, 4 and 6 hold the error labels
    // directly under their inputs.
    auto* form = new QGridLayout(this);
    form->addWidget(intro, 0, 0, 1, 2);
    form->addWidget(whatLabel, 1, 0, Qt::AlignTop);
    form->addWidget(m_memoCoSeStalo, 1, 1);
    form->addWidget(m_lblChybaPopisu, 2, 1);
    form->addWidget(didLabel, 3, 0, Qt::AlignTop);
    form->addWidget(m_memoCoUzivatelDelal, 3, 1);
    form->addWidget(m_lblChybaPostupu, 4, 1);
    form->addWidget(mailLabel, 5, 0);
    form->addWidget(m_editEmail, 5, 1);
    form->addWidget(m_lblChybaEmailu, 6, 1);
    form->addWidget(previewLabel, 7, 0, Qt::AlignTop);
    form->addWidget(m_memoNahled, 7, 1);
    form->addWidget(m_lblAdresa, 8, 0, 1, 2);
    form->addLayout(buttons, 9, 0, 1, 2);
    // Only the three text areas grow with the window; the preview gets the largest share, 3
    // against 2.
    form->setRowStretch(1, 2);
    form->setRowStretch(3, 2);
    form->setRowStretch(7, 3);
    resize(640, 600);

    QObject::connect(m_memoCoSeStalo, &QPlainTextEdit::textChanged, this, [this] { inputChanged(); });
    QObject::connect(m_memoCoUzivatelDelal, &QPlainTextEdit::textChanged, this, [this] { inputChanged(); });
    QObject::connect(m_editEmail, &QLineEdit::textChanged, this, [this] { inputChanged(); });
    // A mistyped address is pointed out once the user leaves the box.
    QObject::connect(m_editEmail, &QLineEdit::editingFinished, this,
        [this] { m_lblChybaEmailu->setText(checkReport(report()).contact); });
    QObject::connect(m_btnOdeslat, &QPushButton::clicked, this, [this] { btnOdeslatClick(); });
    QObject::connect(m_btnKopirovat, &QPushButton::clicked, this, [this] { btnKopirovatClick(); });
    // this->close is needed because the local variable close hides the member function.
    QObject::connect(close, &QPushButton::clicked, this, [this] { this->close(); });
}

FaultReport TwndHlasar::report() const
{
    // The contact is taken untrimmed; checkReport and reportText trim it themselves.
    return {m_memoCoSeStalo->toPlainText(), m_memoCoUzivatelDelal->toPlainText(), m_editEmail->text()};
}

void TwndHlasar::inputChanged()
{
    m_memoNahled->setPlainText(reportText(report(), m_facts));
    // Before the first attempt, typing shows no problems. The e-mail box still gets its message
    // when the user leaves it, through editingFinished.
    if (m_attempted)
        showProblems();
}

bool TwndHlasar::showProblems()
{
    // All three labels are overwritten, so a problem mended since the last check disappears.
    const ReportProblems problems = checkReport(report());
    m_lblChybaPopisu->setText(problems.whatHappened);
    m_lblChybaPostupu->setText(problems.whatUserDid);
    m_lblChybaEmailu->setText(problems.contact);
    return problems.none();
}

void TwndHlasar::btnOdeslatClick()
{
    // Stops a second click while a hand-over is running, and a direct call when no address is set;
    // neither case shows anything.
    if (m_sending || m_address.isEmpty())
        return;
    // Set before the check, so later edits keep the labels current even when this attempt fails.
    m_attempted = true;
    if (!showProblems()) {
        messages().warning(this, QStringLiteral("Upozornění"),
            QStringLiteral("Hlášení zatím nelze odeslat, opravte prosím to, co je u polí vyznačeno."));
        return;
    }
    m_sending = true;
    m_btnOdeslat->setEnabled(false);
    // The recipient is a mailto: URI built from the maker address; subject and body are converted
    // to std::string for the platform sender.
    const tarak::platform::Mail mail {(QStringLiteral("mailto:") + m_address).toStdString(),
        reportSubject(m_facts).toStdString(), reportText(report(), m_facts).toStdString()};
    // The callback captures its own copy of m_alive, so the flag outlives the window and is
    // checked before any member is used.
    m_mail.send(mail, [this, alive = m_alive](const tarak::platform::MailOutcome& outcome) {
        if (!*alive)
            return;
        m_sending = false;
        m_btnOdeslat->setEnabled(true);
        // On failure, the sender's cause goes into the message, its details are passed as the
        // box's extra text, and the clipboard is offered as another way.
        if (!outcome.delivered) {
            messages().error(this, QStringLiteral("Chyba"),
                QStringLiteral("Hlášení se nepodařilo předat poštovnímu programu.\n%1\n"
                               "Můžete ho zkopírovat do schránky a poslat jinak.")
                    .arg(QString::fromStdString(outcome.cause)),
                QString::fromStdString(outcome.details));
            return;
        }
        // Success means only that the mail program now holds the message; the user still has to
        // send it from there.
        messages().information(this, QStringLiteral("Hlášení chyb"),
            QStringLiteral("Hlášení je připravené v poštovním programu, odešlete ho tam prosím. "
                           "Děkujeme!"));
    });
}

void TwndHlasar::btnKopirovatClick()
{
    // Copying uses the same check as sending, so a report with problems never reaches the
    // clipboard.
    m_attempted = true;
    if (!showProblems()) {
        messages().warning(this, QStringLiteral("Upozornění"),
            QStringLiteral("Hlášení zatím nelze zkopírovat, opravte prosím to, co je u polí "
                           "vyznačeno."));
        return;
    }
    // The text is rebuilt from the inputs, not read from the preview, so both come from reportText
    // of the same report.
    QApplication::clipboard()->setText(reportText(report(), m_facts));
    QString text = QStringLiteral("Hlášení bylo zkopírováno do schránky. Vložte ho do nové zprávy (Ctrl+V)");
    // The address is named only when one is set.
    text += m_address.isEmpty() ? QStringLiteral(".") : QStringLiteral(" pro adresu %1.").arg(m_address);
    // Without a clipboard manager the text leaves with the program that copied it.
    text += QStringLiteral("\nNechte prosím tento program otevřený, dokud hlášení nevložíte.");
    messages().information(this, QStringLiteral("Hlášení chyb"), text);
}

}  // namespace hlasar
