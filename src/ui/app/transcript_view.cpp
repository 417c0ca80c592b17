/*
 * Paints the transcript as a scrolling list of fixed-height lines and keeps an optional strip
 * widget just below the last line. The scroll bar counts lines, not pixels. Its value is the first
 * line drawn, and its range is the line count minus the lines that fit. The transcript's listener
 * calls, resizes and the strip's show and hide events all lead to updateScrollBar, which ends by
 * placing the strip for the new scroll position. Printable keys and mouse moves are handed to
 * callbacks set by the owner.
 */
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

// Core lines are Windows-1250 and are converted each time a line is painted or copied.
QString shown(const std::string& cp1250) { return QString::fromStdString(text::toUtf8(cp1250)); }

// The text starts a little below the box's top edge and left of its side.
constexpr int kTopMargin = 2;
constexpr int kSideMargin = 4;

}  // namespace

// The transcript is held by reference and must outlive the view. Until setKindColour is called,
// every line paints black. Any scroll moves the strip, because its place depends on the first
// visible line.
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
    QObject::connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { placeStrip(); });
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
    const int top = (line - verticalScrollBar()->value()) * lineHeight() + kTopMargin;
    return QRect(kSideMargin, top, viewport()->width() - 2 * kSideMargin, lineHeight());
}

// Example: viewport 200 high, a shown strip 30 high (room 31), line height 16: (200 - 2 - 31) / 16
// = 10 lines. The result is at least 1 even in a tiny viewport.
int TranscriptView::visibleLines() const
{
    // Only whole lines count: the last one must show its descenders too.
    return std::max(1, (viewport()->height() - kTopMargin - stripRoom()) / lineHeight());
}

// The room is the strip's height plus one pixel while it is shown. It is 0 with no strip or a
// hidden one.
int TranscriptView::stripRoom() const { return m_strip && !m_strip->isHidden() ? m_strip->height() + 1 : 0; }

void TranscriptView::updateScrollBar()
{
    const int visible = visibleLines();
    // Whether the view was at the end is read before the range changes, because changing the range
    // clamps the value.
    const bool atEnd = verticalScrollBar()->value() >= verticalScrollBar()->maximum();
    verticalScrollBar()->setPageStep(visible);
    // Example: 25 lines with 10 visible give the range 0 to 15. With fewer lines than fit, the
    // range is 0 to 0.
    verticalScrollBar()->setRange(0, std::max(0, int(m_transcript.size()) - visible));
    // Room made for the strip must not hide the line that was last in view.
    if (atEnd && m_strip && !m_strip->isHidden())
        verticalScrollBar()->setValue(verticalScrollBar()->maximum());
    placeStrip();
}

void TranscriptView::setStrip(QWidget* strip)
{
    m_strip = strip;
    // As a child of the viewport, the strip is placed in viewport coordinates. The filter reports
    // its show and hide events.
    strip->setParent(viewport());
    strip->installEventFilter(this);
    placeStrip();
}

void TranscriptView::placeStrip()
{
    if (!m_strip)
        return;
    const int height = m_strip->height();
    // The strip is at most 600 pixels wide.
    const int width = std::min(600, viewport()->width() - 2 * kSideMargin);
    const int lines = int(m_transcript.size());
    // The strip goes right under the last line, then is clamped between the top margin and the
    // viewport's bottom minus its height. Example: last line's bottom at 180, viewport 200, strip
    // 30: the top of 181 becomes 170.
    int top = lines == 0 ? kTopMargin : lineRect(lines - 1).bottom() + 1;
    top = std::clamp(top, kTopMargin, std::max(kTopMargin, viewport()->height() - height));
    m_strip->setGeometry(kSideMargin, top, width, height);
}

bool TranscriptView::eventFilter(QObject* watched, QEvent* event)
{
    // Showing or hiding the strip changes how many lines fit, so the range is recomputed and the
    // box repainted.
    if (watched == m_strip && (event->type() == QEvent::Show || event->type() == QEvent::Hide)) {
        updateScrollBar();
        viewport()->update();
    }
    return QAbstractScrollArea::eventFilter(watched, event);
}

void TranscriptView::scrollToEnd()
{
    updateScrollBar();
    // The strip is placed explicitly as well, because valueChanged does not fire when the value
    // was already at the maximum.
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
    placeStrip();
    viewport()->update();
}

void TranscriptView::lineAdded(std::size_t)
{
    updateScrollBar();
    viewport()->update();
}

void TranscriptView::lastLineReplaced()
{
    // Replacing the last line keeps the count, so only the strip's place and the paint are
    // refreshed.
    placeStrip();
    viewport()->update();
}

void TranscriptView::cleared()
{
    updateScrollBar();
    viewport()->update();
}

void TranscriptView::paintEvent(QPaintEvent*)
{
    QPainter p(viewport());
    // No text under the strip's room.
    p.setClipRect(QRect(0, 0, viewport()->width(), viewport()->height() - stripRoom()));
    const auto& lines = m_transcript.lines();
    const auto& kinds = m_transcript.kinds();
    const int first = verticalScrollBar()->value();
    // Two lines beyond those that fit are drawn, so partly visible lines at the bottom appear. The
    // clip keeps them out of the strip's room.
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
    // Only printable text typed without Ctrl or Alt is handed on. Everything else, scrolling keys
    // included, goes to the scroll area. Printable text is consumed even when no handler is set.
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
    // Copies every line, not only those in view, joined by newlines.
    menu.addAction(QStringLiteral("Kopírovat celý rozhovor"), this, [this] {
        QStringList all;
        for (const auto& line : m_transcript.lines())
            all << shown(line);
        QApplication::clipboard()->setText(all.join(QLatin1Char('\n')));
    });
    menu.exec(event->globalPos());
}

}  // namespace tarak::ui
