#pragma once

#include "engine/transcript.h"

#include <QAbstractScrollArea>
#include <QColor>

#include <functional>

namespace tarak::ui {

/// VelkyBox: the transcript, read-only, each line painted in the colour of
/// its kind, looked up at paint time so a changed setting shows at once.
class TranscriptView : public QAbstractScrollArea, public engine::Transcript::Listener {
public:
    using KindColour = std::function<QColor(engine::LineKind)>;

    TranscriptView(const engine::Transcript& transcript, QWidget* parent = nullptr);
    ~TranscriptView() override;

    void setKindColour(KindColour colour) { m_kindColour = std::move(colour); viewport()->update(); }
    void setBackground(const QColor& colour);

    /// Scrolls so that the last line is visible.
    void scrollToEnd();

    /// A printable key typed into the transcript is handed on (to the input line).
    void onTyped(std::function<void(const QString&)> handler) { m_typed = std::move(handler); }
    void onMouseMoved(std::function<void()> handler) { m_mouseMoved = std::move(handler); }

    int lineHeight() const;
    /// Rectangle of a line in viewport coordinates (for tests and the car panel).
    QRect lineRect(int line) const;
    /// How many whole lines the box shows at once.
    int visibleLines() const;

    /// A strip (the car panel) that, while it is shown, runs right below the
    /// last line inside the box, never over a line: when the text reaches the
    /// bottom, the box keeps the strip's room free below it. The view takes
    /// the strip as its child.
    void setStrip(QWidget* strip);

    void lineAdded(std::size_t index) override;
    void lastLineReplaced() override;
    void cleared() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updateScrollBar();
    /// Pixels at the bottom of the box that the shown strip keeps free.
    int stripRoom() const;
    void placeStrip();

    const engine::Transcript& m_transcript;
    KindColour m_kindColour;
    std::function<void(const QString&)> m_typed;
    std::function<void()> m_mouseMoved;
    QWidget* m_strip = nullptr;
};

}  // namespace tarak::ui
