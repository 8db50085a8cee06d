#pragma once

#include "platform/Form.h"

class Label;
class PictureBox;

// The notes window: shows the four notes paragraphs of the active topic
// (or a help text of the Window menu), joined and sized anew every time it
// is activated.  Activating it makes the next copy take the notes text.
class Theory : public Form {
    Q_OBJECT
public:
    Theory();

    PictureBox* Picture1;
    Label* Theorylabel;

protected:
    void onLoad() override;
    void onUnload() override;
    void onActivate() override;
};
