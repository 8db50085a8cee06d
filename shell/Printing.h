#pragma once

#include "platform/Form.h"

class PictureBox;

// The hidden print window: its picture box holds a chart's picture while
// the print command prints it.  Never shown.
class Printing : public Form {
    Q_OBJECT
public:
    Printing();

    PictureBox* Picture1;

protected:
    void onLoad() override;
    void onUnload() override;
};
