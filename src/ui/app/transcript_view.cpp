#include "app/transcript_view.h"

#include "text/cp1250.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>

namespace tarak::ui {

namespace {

QString shown(const std::string& cp1250) { return QString::fromStdString(text::toUtf8(cp1250)); }

}  // namespace

TranscriptView::TranscriptView(const engine::Transcript& transcript, QWidget* parent)
    : QAbstractScrollArea(parent), m_transcript(transcript)
{
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(13);
    font.setBold(true);
    setFont(font);
    viewport()->setFont(font);
    viewport()->setMouseTracking(true);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_kindColour = [](engine::LineKind) { return QColor(Qt::black); };
}

TranscriptView::~TranscriptView() = default;

void TranscriptView::setBackground(const QColor& colour)
{
    QPalette p = viewport()->palette();
    p.setColor(QPalette::Base, colour);
    p.setColor(QPalette::Window, colour);
    viewport()->setPalette(p);
    viewport()->setAutoFillBackground(true);
    viewport()->update();
}

int TranscriptView::lineHeight() const { return QFontMetrics(font()).lineSpacing(); }

QRect TranscriptView::lineRect(int line) const
{
    const int top = (line - verticalScrollBar()->value()) * lineHeight() + 2;
    return QRect(4, top, viewport()->width() - 8, lineHeight());
}

void TranscriptView::updateScrollBar()
{
    const int visible = std::max(1, viewport()->height() / lineHeight());
    verticalScrollBar()->setPageStep(visible);
    verticalScrollBar()->setRange(0, std::max(0, int(m_transcript.size()) - visible));
}

void TranscriptView::scrollToEnd()
{
    updateScrollBar();
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
    viewport()->update();
}

void TranscriptView::lineAdded(std::size_t)
{
    updateScrollBar();
    viewport()->update();
}

void TranscriptView::lastLineReplaced() { viewport()->update(); }

void TranscriptView::cleared()
{
    updateScrollBar();
    viewport()->update();
}

void TranscriptView::paintEvent(QPaintEvent*)
{
    QPainter p(viewport());
    const auto& lines = m_transcript.lines();
    const auto& kinds = m_transcript.kinds();
    const int first = verticalScrollBar()->value();
    const int last = std::min(int(lines.size()), first + viewport()->height() / lineHeight() + 2);
    for (int i = first; i < last; ++i) {
        p.setPen(m_kindColour(kinds[std::size_t(i)]));
        p.drawText(lineRect(i), Qt::AlignLeft | Qt::AlignVCenter, shown(lines[std::size_t(i)]));
    }
}

void TranscriptView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBar();
}

void TranscriptView::keyPressEvent(QKeyEvent* event)
{
    const QString typed = event->text();
    if (!typed.isEmpty() && typed.at(0).isPrint() && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        if (m_typed)
            m_typed(typed);
        return;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

void TranscriptView::mouseMoveEvent(QMouseEvent* event)
{
    if (m_mouseMoved)
        m_mouseMoved();
    QAbstractScrollArea::mouseMoveEvent(event);
}

void TranscriptView::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    menu.addAction(QStringLiteral("Kopírovat celý rozhovor"), this, [this] {
        QStringList all;
        for (const auto& line : m_transcript.lines())
            all << shown(line);
        QApplication::clipboard()->setText(all.join(QLatin1Char('\n')));
    });
    menu.exec(event->globalPos());
}

}  // namespace tarak::ui
