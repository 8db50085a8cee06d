#pragma once

#include "platform/RangeControl.h"

class QSlider;

// A horizontal slider with tick marks below its track.
class Slider : public RangeControl {
    Q_OBJECT
public:
    explicit Slider(QWidget* parent = nullptr);

    int tickFrequency() const;
    void setTickFrequency(int spacing);

private:
    QSlider* slider() const;
};
