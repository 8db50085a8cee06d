#pragma once

#include <QWidget>

class QAbstractSlider;

// What the slider and the scroll bar share: a whole-number value within a
// range, moved by the user or set by the program.  Notifications:
// pressed() when a mouse button goes down on the control; scrolled() while
// the user drags the thumb (value() then gives where the thumb is); changed()
// once the value has changed, by a drag that ended, a click on the track or
// arrows, a key, or the program (setValue, or a range that moves the value).
class RangeControl : public QWidget {
    Q_OBJECT
public:
    int min() const;
    int max() const;
    // A minimum above the maximum raises the maximum to it, and the reverse.
    void setMin(int min);
    void setMax(int max);

    int value() const;
    // The value is held inside the range.
    void setValue(int value);

    int smallChange() const;
    int largeChange() const;
    void setSmallChange(int step);
    void setLargeChange(int step);

signals:
    void pressed();
    void scrolled();
    void changed();

protected:
    RangeControl(QAbstractSlider* control, QWidget* parent);
    QAbstractSlider* control() const { return m_control; }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAbstractSlider* m_control;
};
