/*
 * Builds a vertical QScrollBar whose arrow and track clicks both move by 1.
 */
#include "platform/ScrollBar.h"

#include <QScrollBar>

ScrollBar::ScrollBar(QWidget* parent)
    : RangeControl(new QScrollBar(Qt::Vertical), parent)
{
    setMin(0);
    setMax(32767);
    setSmallChange(1);
    setLargeChange(1);
}
