/*
 * Wraps a QAbstractSlider in a widget that passes range, value and step calls straight to it and
 * turns its signals and mouse presses into pressed, scrolled and changed.
 */
#include "platform/RangeControl.h"

#include <QAbstractSlider>
#include <QEvent>
#include <QVBoxLayout>

RangeControl::RangeControl(QAbstractSlider* control, QWidget* parent)
    : QWidget(parent)
    , m_control(control)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_control);
    // The value follows a drag only when the thumb is let go; scrolled()
    // reports the way there.
    m_control->setTracking(false);
    // Mouse presses go to the control rather than to this parent widget, so pressed() depends on
    // this filter.
    m_control->installEventFilter(this);
    connect(m_control, &QAbstractSlider::sliderMoved, this, &RangeControl::scrolled);
    connect(m_control, &QAbstractSlider::valueChanged, this, &RangeControl::changed);
}

int RangeControl::min() const
{
    return m_control->minimum();
}

int RangeControl::max() const
{
    return m_control->maximum();
}

void RangeControl::setMin(int min)
{
    m_control->setMinimum(min);
}

void RangeControl::setMax(int max)
{
    m_control->setMaximum(max);
}

int RangeControl::value() const
{
    // With tracking off the control's own value lags behind a drag: while the thumb goes from 10
    // to 40, this gives 40 and the control's value() still 10.
    return m_control->sliderPosition();
}

void RangeControl::setValue(int value)
{
    m_control->setValue(value);
}

int RangeControl::smallChange() const
{
    return m_control->singleStep();
}

int RangeControl::largeChange() const
{
    return m_control->pageStep();
}

void RangeControl::setSmallChange(int step)
{
    m_control->setSingleStep(step);
}

void RangeControl::setLargeChange(int step)
{
    m_control->setPageStep(step);
}

bool RangeControl::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_control && event->type() == QEvent::MouseButtonPress)
        emit pressed();
    // The base answers false, so the press still reaches the control.
    return QWidget::eventFilter(watched, event);
}
