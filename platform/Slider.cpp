/*
 * Sets up a horizontal QSlider from 0 to 10 and adds tick spacing to RangeControl.
 */
#include "platform/Slider.h"

#include <QSlider>

Slider::Slider(QWidget* parent)
    : RangeControl(new QSlider(Qt::Horizontal), parent)
{
    slider()->setTickPosition(QSlider::TicksBelow);
    slider()->setRange(0, 10);
    slider()->setTickInterval(1);
    slider()->setPageStep(5);
}

QSlider* Slider::slider() const
{
    // The cast holds because the constructor hands RangeControl a QSlider.
    return static_cast<QSlider*>(control());
}

int Slider::tickFrequency() const
{
    return slider()->tickInterval();
}

void Slider::setTickFrequency(int spacing)
{
    slider()->setTickInterval(qMax(0, spacing));
}
