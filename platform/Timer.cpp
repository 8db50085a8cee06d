/*
 * Turns QTimer timeouts into tick() unless one flag shared by all instances mutes them; fire()
 * bypasses that flag.
 */
#include "platform/Timer.h"

#include <QTimer>

namespace {
bool clockHeld = false;
}

Timer::Timer(QObject* parent)
    : QObject(parent)
    , m_timer(new QTimer(this))
{
    connect(m_timer, &QTimer::timeout, this, &Timer::clockTick);
}

void Timer::setInterval(int milliseconds)
{
    m_interval = qMax(0, milliseconds);
    restart();
}

void Timer::setEnabled(bool enabled)
{
    m_enabled = enabled;
    restart();
}

bool Timer::isRunning() const
{
    return m_enabled && m_interval > 0;
}

bool Timer::fire()
{
    if (!isRunning())
        return false;
    emit tick();
    return true;
}

void Timer::restart()
{
    // QTimer would fire continuously at interval 0, so it is restarted only when isRunning() holds
    // and otherwise stays stopped.
    m_timer->stop();
    if (isRunning())
        m_timer->start(m_interval);
}

void Timer::clockTick()
{
    if (!clockHeld)
        fire();
}

void Timer::holdClock(bool held)
{
    clockHeld = held;
}
