#include "update/update_window.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>

namespace tarak::ui {

namespace {

QLabel* label(const QString& text, const char* name, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

QString utf8(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

TwndUpdate::TwndUpdate(update::UpdateSetup setup, MessagePresenter& messages,
    std::unique_ptr<update::Downloader> control, std::unique_ptr<update::Downloader> dictionary, QWidget* owner)
    : AuxiliaryWindow(owner), m_messages(messages), m_control(std::move(control)), m_dictionary(std::move(dictionary)),
      m_hasServer(!setup.server.empty())
{
    setObjectName(QStringLiteral("TwndUpdate"));
    setWindowTitle(QStringLiteral("Aktualizace slovníku"));
    m_flow = std::make_unique<update::DictionaryUpdate>(std::move(setup), *m_control, *m_dictionary, *this);

    m_status = label(QStringLiteral("..."), "Label6", this);
    m_received = label(QStringLiteral("0"), "Label2", this);
    m_received->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_total = label(QStringLiteral("0"), "Label3", this);
    m_total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("ProgressBar1"));
    m_progress->setValue(0);
    auto* start = new QPushButton(QStringLiteral("Aktualizuj slovník"), this);
    start->setObjectName(QStringLiteral("Button1"));
    start->setDefault(true);

    auto* layout = new QGridLayout(this);
    layout->addWidget(label(QStringLiteral("Stav:"), "Label5", this), 0, 0);
    layout->addWidget(m_status, 0, 1, 1, 4);
    layout->addWidget(label(QStringLiteral("Stáhnuto:"), "Label1", this), 1, 0);
    layout->addWidget(m_received, 1, 1);
    layout->addWidget(label(QStringLiteral("B  z"), "Label4", this), 1, 2);
    layout->addWidget(m_total, 1, 3);
    layout->addWidget(label(QStringLiteral("B"), "Label7", this), 1, 4);
    layout->addWidget(m_progress, 2, 0, 1, 5);
    layout->addWidget(start, 3, 0, 1, 5, Qt::AlignHCenter);
    setMinimumWidth(360);

    QObject::connect(start, &QPushButton::clicked, this, [this] { Button1Click(); });
}

TwndUpdate::~TwndUpdate()
{
    if (m_busyCursor)
        QApplication::restoreOverrideCursor();
}

QString TwndUpdate::status() const { return m_status->text(); }

void TwndUpdate::Button1Click()
{
    if (!m_hasServer) {
        // Without a server of its own the build has nowhere to ask.
        m_messages.show(this, app::MessageKind::Warning, QStringLiteral("Upozornění"),
            QStringLiteral("V této sestavě programu není nastaven server s aktualizacemi slovníku."));
        return;
    }
    m_flow->start();
}

void TwndUpdate::setStatus(const std::string& status) { m_status->setText(utf8(status)); }

void TwndUpdate::setProgress(std::int64_t received, std::int64_t total)
{
    m_received->setText(QString::number(received));
    m_total->setText(QString::number(std::max<std::int64_t>(total, 0)));
    // A progress bar counts in int: large files are shown in kilobytes.
    const int scale = total > 1'000'000'000 ? 1024 : 1;
    m_progress->setMaximum(int(std::max<std::int64_t>(total, 0) / scale));
    m_progress->setValue(int(received / scale));
}

void TwndUpdate::setBusyCursor(bool busy)
{
    // The cursor comes back at every end of a transfer: a bar that was
    // waiting for an unknown length must not go on showing activity.
    if (!busy && m_progress->maximum() == 0) {
        m_progress->setRange(0, 1);
        m_progress->setValue(0);
    }
    if (busy == m_busyCursor)
        return;
    m_busyCursor = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

bool TwndUpdate::askYesNo(const std::string& caption, const std::string& text)
{
    if (m_answer)
        return m_answer();
    return QMessageBox::warning(this, utf8(caption), utf8(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")),
               QMessageBox::Yes | QMessageBox::No)
        == QMessageBox::Yes;
}

void TwndUpdate::warning(const std::string& caption, const std::string& text)
{
    m_messages.show(this, app::MessageKind::Warning, utf8(caption), utf8(text));
}

void TwndUpdate::error(const std::string& caption, const std::string& text)
{
    m_messages.show(this, app::MessageKind::Error, utf8(caption),
        utf8(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void TwndUpdate::information(const std::string& text)
{
    m_messages.show(this, app::MessageKind::Information, QStringLiteral("Tarak"), utf8(text));
}

void TwndUpdate::endProgram()
{
    if (m_endProgram)
        m_endProgram();
}


}  // namespace tarak::ui
