#pragma once

#include <QObject>

class QTimer;

// A timer that ticks every `interval` milliseconds while it is enabled and
// its interval is above 0.  Setting the interval or enabling it again starts
// the count from the beginning.  fire() delivers a tick at once, as the
// clock would (tests drive timers with it).
class Timer : public QObject {
    Q_OBJECT
public:
    explicit Timer(QObject* parent = nullptr);

    int interval() const { return m_interval; }
    // Negative intervals count as 0 (no ticks).
    void setInterval(int milliseconds);

    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);

    // Whether ticks are due: enabled with an interval above 0.
    bool isRunning() const;

    // Delivers one tick now when the timer is running; returns whether it did.
    bool fire();

    // While the clock is held, timers tick only through fire().  Tests hold
    // it, so that a slow machine's late clock ticks cannot step a window
    // between two checks.
    static void holdClock(bool held);

signals:
    void tick();

private:
    void restart();
    void clockTick();

    QTimer* m_timer;
    int m_interval = 0;
    bool m_enabled = true;
};
