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

    void lineAdded(std::size_t index) override;
    void lastLineReplaced() override;
    void cleared() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void updateScrollBar();

    const engine::Transcript& m_transcript;
    KindColour m_kindColour;
    std::function<void(const QString&)> m_typed;
    std::function<void()> m_mouseMoved;
};

}  // namespace tarak::ui
