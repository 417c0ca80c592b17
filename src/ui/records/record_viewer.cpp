#include "records/record_viewer.h"

#include "app/colours.h"
#include "app/message_presenter.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSyntaxHighlighter>
#include <QVBoxLayout>

namespace tarak::ui {

namespace {

/// Colours each line by its speaker. The colours are read from the settings
/// at every paint, so a setting changed meanwhile shows at once.
class SpeakerColours : public QSyntaxHighlighter {
public:
    SpeakerColours(QTextDocument* document, const std::vector<RecordLineKind>& kinds,
        const profiles::ProfileSettings& settings)
        : QSyntaxHighlighter(document), m_kinds(kinds), m_settings(settings)
    {
    }

    /// Re-colours when a colour setting changed since the last paint.
    void refresh()
    {
        const auto now = current();
        if (now != m_used) {
            m_used = now;
            rehighlight();
        }
    }

protected:
    void highlightBlock(const QString& text) override
    {
        const int line = currentBlock().blockNumber();
        const auto kind = line < int(m_kinds.size()) ? m_kinds[std::size_t(line)] : RecordLineKind::Other;
        const auto colours = current();
        QTextCharFormat format;
        format.setForeground(toQColor(colours[int(kind) - 1]));
        setFormat(0, int(text.size()), format);
    }

private:
    std::array<profiles::ColourValue, 3> current() const
    {
        return {m_settings.BarvaTextuPocitace, m_settings.BarvaTextuUzivatele, m_settings.BarvaZaznamu};
    }

    const std::vector<RecordLineKind>& m_kinds;
    const profiles::ProfileSettings& m_settings;
    std::array<profiles::ColourValue, 3> m_used = current();
};

}  // namespace

RecordLineKind recordLineKind(const std::string& line)
{
    if (line.empty())
        return RecordLineKind::Other;
    if (line.front() == 'C')
        return RecordLineKind::User;
    if (line.front() == 'P')
        return RecordLineKind::Program;
    return RecordLineKind::Other;
}

TwndZaznam::TwndZaznam(const std::vector<std::string>& record, const profiles::ProfileSettings& settings,
    QWidget* owner)
    : AuxiliaryWindow(owner)
{
    setObjectName(QStringLiteral("TwndZaznam"));
    setWindowTitle(QStringLiteral("Zobrazení záznamu rozhovorů"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    resize(680, 369);

    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("SynEdit1"));
    m_text->setReadOnly(true);
    m_text->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(13);
    font.setBold(true);
    m_text->setFont(font);
    QPalette p = m_text->palette();
    p.setColor(QPalette::Base, QColor(199, 219, 243));
    p.setColor(QPalette::Text, Qt::black);
    m_text->setPalette(p);

    QStringList lines;
    m_kinds.reserve(record.size());
    for (const auto& line : record) {
        m_kinds.push_back(recordLineKind(line));
        lines << fromCore(line);
    }
    auto* colours = new SpeakerColours(m_text->document(), m_kinds, settings);
    m_text->setPlainText(lines.join(QLatin1Char('\n')));
    m_text->viewport()->installEventFilter(this);
    m_text->installEventFilter(this);
    m_refreshColours = [colours] { colours->refresh(); };

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("Button1"));
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, this, &QDialog::close);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 12);
    layout->addWidget(m_text, 1);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    m_text->setFocus();
}

bool TwndZaznam::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_text->viewport() && event->type() == QEvent::Paint)
        m_refreshColours();
    // Escape in the text closes the viewer; on the OK button it does nothing.
    if (watched == m_text && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        close();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TwndZaznam::keyPressEvent(QKeyEvent* event)
{
    // A dialog would take Escape anywhere; here only the text box does.
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}


}  // namespace tarak::ui
