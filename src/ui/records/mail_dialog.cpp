#include "records/mail_dialog.h"

#include "app/session.h"
#include "io/files.h"
#include "launchers/about_dialog.h"
#include "platform/system_info.h"
#include "records/mail_to_author.h"
#include "text/cp1250.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarak::ui {

namespace {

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
    if (const auto bytes = io::readFile(session.profileFolder() / "slovnik.uzv"))
        dictionary = records::decodeUserDictionary(*bytes);
    return records::composeMailText(session.record().lines(), text::fromUtf8Lossy(systemText), dictionary);
}

TwndOdeslaniZapisu::TwndOdeslaniZapisu(app::Session& session, MessagePresenter& messages,
    platform::MailSender& mail, const MakerDetails& maker, QWidget* owner)
    : AuxiliaryWindow(owner), m_session(session), m_messages(messages), m_mail(mail), m_address(maker.mail)
{
    setObjectName(QStringLiteral("TwndOdeslaniZapisu"));
    setWindowTitle(QStringLiteral("Pomoc autorovi"));
    setAttribute(Qt::WA_DeleteOnClose);

    auto* explanation = memo({QStringLiteral("Pokud vlastníte e-mailového klienta (Outlook,The Bat!,...) a už jste mluvili"),
                                 QStringLiteral("s Zarazur, klikněte prosím na tlačítko Odeslat e-mail. Váš zápis"),
                                 QStringLiteral("z rozhovoru s Zarazur a uživatelský slovník se odešle na e-mail autora."),
                                 QStringLiteral("Tento krok slouží pro zlepšování inteligence Zuzidu a hodně autorovi "),
                                 QStringLiteral("pomůžete. Když si povídáte s Zarazur hodně, tento e-mail můžete odesílat"),
                                 QStringLiteral("např. každý týden - čím více, tím lépe.")},
        "Memo1", this);
    auto* send = new QPushButton(QStringLiteral("&Odeslat e-mail"), this);
    send->setObjectName(QStringLiteral("Button1"));
    auto* instructions = memo({QStringLiteral("Pokud nemáte e-mailového klienta a používáte pro práci s poštou pouze"),
                                  QStringLiteral("webové rozhraní, i vy můžete pomoct následujícím způsobem:"),
                                  QStringLiteral("- klikněte na tlačítko Zkopírovat e-mail do schránky"),
                                  QStringLiteral("- otevřete stránku s webovým rozhraním Vašeho e-mailu"),
                                  QStringLiteral("- dostaňte se na stránku, kde se píše nová zpráva"),
                                  QStringLiteral("- jako příjemce vyplňte ") + maker.mail,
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
    QApplication::processEvents();
    const std::string text = composeTextForAuthor(m_session, platform::systemDescription());
    QApplication::processEvents();
    const auto failure = m_mail.send({QStringLiteral("mailto:").append(m_address).toStdString(),
        "Pomoc autorovi", text::toUtf8(text)});
    if (failure) {
        m_messages.show(this, app::MessageKind::Error, QStringLiteral("Chyba"), QString::fromStdString(*failure));
        return;
    }
    const auto archived = m_session.archiveRecord();
    if (!archived.ok)
        m_messages.show(this, app::MessageKind::Error, QStringLiteral("Chyba"), fromCore(archived.error));
    m_messages.show(this, app::MessageKind::Plain, QStringLiteral("Zpráva odeslána"),
        QStringLiteral("Velmi děkuji, že jste mi poslal Vaše zápisy z rozhovoru !"));
    close();
}

void TwndOdeslaniZapisu::Button2Click()
{
    const std::string text = composeTextForAuthor(m_session, platform::systemDescription());
    QApplication::clipboard()->setText(fromCore(text));
    m_messages.show(this, app::MessageKind::Plain, QStringLiteral("Tarak"),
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
