#pragma once

#include "platform/Form.h"

class Chart;
class PictureBox;

// The graph window: the chart MSChart1 that topics fill through FillChart,
// above the caption strip Picture1 on which they write their values, both
// inside the white picture box Picture2.  It takes the active topic's
// caption and sizes itself by the zoom step whenever it is activated.
class Plotform : public Form {
    Q_OBJECT
public:
    Plotform();

    PictureBox* Picture2; // holds the chart and the strip; twips inside
    Chart* MSChart1;
    PictureBox* Picture1; // caption strip, pixel scale

protected:
    void onLoad() override;
    void onUnload() override;
    void onActivate() override;
};
