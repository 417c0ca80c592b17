#include "records/mail_dialog.h"

#include "app/session.h"
#include "io/files.h"
#include "platform/system_info.h"
#include "records/mail_to_author.h"
#include "text/cp1250.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarak::ui {

namespace {

const QString kNoAddress = QStringLiteral("adresu autora (v této sestavě programu není nastavena)");

QLabel* memo(const QStringList& lines, const char* name, QWidget* parent)
{
    auto* l = new QLabel(lines.join(QLatin1Char('\n')), parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setFocusPolicy(Qt::StrongFocus);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    return l;
}

}  // namespace

std::string composeTextForAuthor(app::Session& session, const std::string& systemText)
{
    std::optional<std::vector<std::string>> dictionary;
    // A link planted in the profile folder is not the user's dictionary.
    std::string bytes;
    if (io::readRegularFile(session.profileFolder() / "slovnik.uzv", bytes) == 0)
        dictionary = records::decodeUserDictionary(bytes);
    return records::composeMailText(session.record().lines(), text::fromUtf8Lossy(systemText), dictionary);
}

TwndOdeslaniZapisu::TwndOdeslaniZapisu(app::Session& session, MessagePresenter& messages,
    platform::MailSender& mail, const maker::Details& maker, QWidget* owner)
    : AuxiliaryWindow(owner), m_session(session), m_messages(messages), m_mail(mail),
      m_address(QString::fromStdString(maker.mail))
{
    setObjectName(QStringLiteral("TwndOdeslaniZapisu"));
    setWindowTitle(QStringLiteral("Pomoc autorovi"));
    setAttribute(Qt::WA_DeleteOnClose);

    auto* explanation = memo({QStringLiteral("Pokud vlastníte e-mailového klienta (Outlook,The Bat!,...) a už jste mluvili"),
                                 QStringLiteral("s Tarakem, klikněte prosím na tlačítko Odeslat e-mail. Váš zápis"),
                                 QStringLiteral("z rozhovoru s Tarakem a uživatelský slovník se odešle na e-mail autora."),
                                 QStringLiteral("Tento krok slouží pro zlepšování inteligence Taraka a hodně autorovi "),
                                 QStringLiteral("pomůžete. Když si povídáte s Tarakem hodně, tento e-mail můžete odesílat"),
                                 QStringLiteral("např. každý týden - čím více, tím lépe.")},
        "Memo1", this);
    auto* send = new QPushButton(QStringLiteral("&Odeslat e-mail"), this);
    send->setObjectName(QStringLiteral("Button1"));
    m_send = send;
    auto* instructions = memo({QStringLiteral("Pokud nemáte e-mailového klienta a používáte pro práci s poštou pouze"),
                                  QStringLiteral("webové rozhraní, i vy můžete pomoct následujícím způsobem:"),
                                  QStringLiteral("- klikněte na tlačítko Zkopírovat e-mail do schránky"),
                                  QStringLiteral("- otevřete stránku s webovým rozhraním Vašeho e-mailu"),
                                  QStringLiteral("- dostaňte se na stránku, kde se píše nová zpráva"),
                                  QStringLiteral("- jako příjemce vyplňte ")
                                      + (m_address.isEmpty() ? kNoAddress : m_address),
                                  QStringLiteral("- do předmětu napište Pomoc autorovi"),
                                  QStringLiteral("- v poli pro text zprávy stiskněte CTRL + V"),
                                  QStringLiteral("- odešlete e-mail")},
        "Memo3", this);
    auto* copy = new QPushButton(QStringLiteral("&Zkopírovat e-mail do schránky"), this);
    copy->setObjectName(QStringLiteral("Button2"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(explanation);
    layout->addWidget(send, 0, Qt::AlignHCenter);
    layout->addSpacing(12);
    layout->addWidget(instructions);
    layout->addWidget(copy, 0, Qt::AlignHCenter);

    QObject::connect(send, &QPushButton::clicked, this, [this] { Button1Click(); });
    QObject::connect(copy, &QPushButton::clicked, this, [this] { Button2Click(); });
    // Escape closes from the window, the mail button and the explanation only.
    m_escapeClosers[0] = send;
    m_escapeClosers[1] = explanation;
    send->installEventFilter(this);
    explanation->installEventFilter(this);
}

void TwndOdeslaniZapisu::Button1Click()
{
    if (m_sending)
        return;
    if (m_address.isEmpty()) {
        // A mail to nowhere would archive the record as if the author had it.
        m_messages.show(this, app::MessageKind::Warning, QStringLiteral("Upozornění"),
            QStringLiteral("V této sestavě programu není nastavena e-mailová adresa autora.\n"
                           "E-mail proto nelze odeslat, jeho text ale můžete zkopírovat do schránky."));
        return;
    }
    QApplication::processEvents();
    const std::string text = composeTextForAuthor(m_session, platform::systemDescription());
    QApplication::processEvents();

    m_sending = true;
    m_send->setEnabled(false);
    // The answer may come after this window has closed: the owner then hears
    // it, and the record of another sign-in is never archived for it.
    const QPointer<TwndOdeslaniZapisu> self(this);
    const QPointer<QWidget> owner(parentWidget());
    app::Session* session = &m_session;
    MessagePresenter* messages = &m_messages;
    const std::string profile = m_session.state().ProfileName;
    m_mail.send({QStringLiteral("mailto:").append(m_address).toStdString(), "Pomoc autorovi", text::toUtf8(text)},
        [self, owner, session, messages, profile](const platform::MailOutcome& outcome) {
            if (!self && !owner)
                return;
            QWidget* parent = self ? static_cast<QWidget*>(self.data()) : owner.data();
            if (self) {
                self->m_sending = false;
                self->m_send->setEnabled(true);
            }
            if (!outcome.delivered) {
                messages->showDetailed(parent, app::MessageKind::Error, QStringLiteral("Chyba"),
                    QStringLiteral("E-mail se nepodařilo předat poštovnímu programu.\n")
                        + QString::fromStdString(outcome.cause),
                    QString::fromStdString(outcome.details));
                return;
            }
            if (session->inSession() && session->state().ProfileName == profile) {
                const auto archived = session->archiveRecord();
                if (!archived.ok)
                    messages->show(parent, app::MessageKind::Error, QStringLiteral("Chyba"), fromCore(archived.error));
            }
            messages->show(parent, app::MessageKind::Information, QStringLiteral("Zpráva odeslána"),
                QStringLiteral("Velmi děkuji, že jste mi poslal Vaše zápisy z rozhovoru !"));
            if (self)
                self->close();
        });
}

void TwndOdeslaniZapisu::Button2Click()
{
    const std::string text = composeTextForAuthor(m_session, platform::systemDescription());
    QApplication::clipboard()->setText(fromCore(text));
    m_messages.show(this, app::MessageKind::Information, QStringLiteral("Tarak"),
        QStringLiteral("E-mail byl zkopírován do schránky."));
}

void TwndOdeslaniZapisu::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        // Only keys that reach the window itself close it here.
        if (focusWidget() == nullptr || focusWidget() == this)
            close();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool TwndOdeslaniZapisu::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape
        && (watched == m_escapeClosers[0] || watched == m_escapeClosers[1])) {
        close();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}


}  // namespace tarak::ui
