/*
 * Derives a window's Tab order from where its controls stand, and gives tool bar buttons a Tab
 * focus. The order covers what accepts Tab at the time of the call, so tabReachesToolbar has to
 * run first for its buttons to be placed.
 */
#include "platform/TabOrder.h"

#include <QAction>
#include <QList>
#include <QToolBar>
#include <QToolButton>
#include <QWidget>
#include <algorithm>

namespace {

constexpr int RowTolerance = 4; // pixels

} // namespace

void orderTabsByPosition(QWidget& window)
{
    struct Control {
        QWidget* widget;
        QPoint place;
    };
    QList<Control> controls;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (widget->focusPolicy() & Qt::TabFocus)
            controls.append({widget, widget->mapTo(&window, QPoint(0, 0))});
    }
    // Tops within the tolerance count as one row: rows by their first top.
    std::sort(controls.begin(), controls.end(),
              [](const Control& a, const Control& b) { return a.place.y() < b.place.y(); });
    int rowTop = 0;
    QList<std::pair<int, Control>> rows;
    for (qsizetype i = 0; i < controls.size(); ++i) {
        // Measured from the row's first top, not the previous control: tops 10, 13 and 16 give
        // rows 10, 10 and 16, as 16 - 10 exceeds 4.
        if (i == 0 || controls[i].place.y() - rowTop > RowTolerance)
            rowTop = controls[i].place.y();
        rows.append({rowTop, controls[i]});
    }
    // Being stable, this keeps the higher control first where row and x are equal.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first < b.first : a.second.place.x() < b.second.place.x();
    });
    for (qsizetype i = 1; i < rows.size(); ++i)
        QWidget::setTabOrder(rows[i - 1].second.widget, rows[i].second.widget);
}

void tabReachesToolbar(QToolBar& toolbar)
{
    for (QAction* action : toolbar.actions()) {
        // Separators and other embedded widgets fail the cast and are skipped.
        if (auto* button = qobject_cast<QToolButton*>(toolbar.widgetForAction(action)))
            button->setFocusPolicy(Qt::TabFocus);
    }
}
