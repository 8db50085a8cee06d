#pragma once

#include "platform/RangeControl.h"

// A vertical scroll bar (range 0 to 32767 unless set otherwise).
class ScrollBar : public RangeControl {
    Q_OBJECT
public:
    explicit ScrollBar(QWidget* parent = nullptr);
};
