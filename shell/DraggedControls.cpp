/*
 * An event filter on the added controls turns their left-button press, moves and release into
 * start, move and end. The control held in m_dragged links these steps: it is set on the press and
 * cleared on the release. Positions arrive relative to the control and are mapped to the drawing
 * area, which must therefore be an ancestor of it.
 */
#include "shell/DraggedControls.h"

#include "platform/PictureBox.h"

#include <QApplication>
#include <QMouseEvent>
#include <QRubberBand>

DraggedControls::DraggedControls(PictureBox& area, Drop drop) : m_area(area), m_drop(std::move(drop)) {}

DraggedControls::~DraggedControls() = default;

void DraggedControls::add(QWidget* control)
{
    if (!control)
        return;
    control->installEventFilter(this);
    control->setCursor(Qt::OpenHandCursor);
}

bool DraggedControls::eventFilter(QObject* watched, QEvent* event)
{
    auto* control = qobject_cast<QWidget*>(watched);
    if (!control)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton)
            start(control, mouse->position().toPoint());
        // Consumed for every button, so the control's own press handling does not run.
        return true;
    }
    case QEvent::MouseMove:
        if (m_dragged == control)
            move(static_cast<QMouseEvent*>(event)->position().toPoint());
        return true;
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (m_dragged == control && mouse->button() == Qt::LeftButton)
            end(mouse->position().toPoint());
        return true;
    }
    default: return QObject::eventFilter(watched, event);
    }
}

void DraggedControls::start(QWidget* control, QPoint pressAt)
{
    m_dragged = control;
    m_grab = pressAt;
    // The area owns the outline; the QPointer turns null if it is deleted, and the next press
    // makes another.
    if (!m_outline)
        m_outline = new QRubberBand(QRubberBand::Rectangle, &m_area);
    m_outline->setGeometry(control->geometry());
    m_outline->show();
    m_outline->raise();
}

void DraggedControls::move(QPoint at)
{
    // With a grab at (5, 5), a control at (100, 40) and the mouse at (25, 15) inside it, the
    // outline goes to (120, 50).
    if (m_dragged && m_outline)
        m_outline->move(m_dragged->mapTo(&m_area, at) - m_grab);
}

// Over a control (the dragged one included), outside the drawing area or
// under another window the release drops nothing.
void DraggedControls::end(QPoint at)
{
    QWidget* control = m_dragged;
    // Cleared before the checks and the callback, so every return below leaves the drag ended.
    m_dragged = nullptr;
    if (m_outline)
        m_outline->hide();
    if (!control)
        return;
    const QPoint onArea = control->mapTo(&m_area, at);
    if (!m_area.rect().contains(onArea) || m_area.childAt(onArea))
        return;
    // A null result, no widget of this application there, does not stop the drop.
    if (QWidget* top = QApplication::widgetAt(control->mapToGlobal(at)); top && top != &m_area)
        return;
    if (m_drop)
        m_drop(control, m_area.toLogical(QPointF(onArea)));
}
