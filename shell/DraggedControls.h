#pragma once

#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <functional>

class PictureBox;
class QRubberBand;
class QWidget;

// Small controls the user drags about a drawing area with the mouse: a
// press on one starts the drag, an outline of it follows the mouse while the
// control itself stays, and the release drops it.  A drop on a free place
// of the drawing area (not over a control, not under another window) hands
// the control and the mouse position, in the area's logical units, to the
// owner once: the owner steps its state and redraws.  Nothing else moves
// the control or changes any state.
class DraggedControls : public QObject {
    Q_OBJECT
public:
    using Drop = std::function<void(QWidget* control, QPointF logicalPosition)>;

    DraggedControls(PictureBox& area, Drop drop);
    ~DraggedControls() override;

    // A control inside the area that the user may drag.
    void add(QWidget* control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void start(QWidget* control, QPoint pressAt);
    void move(QPoint at);
    void end(QPoint at);

    PictureBox& m_area;
    Drop m_drop;
    QPointer<QWidget> m_dragged;
    QPoint m_grab; // press position inside the dragged control
    QPointer<QRubberBand> m_outline;
};
