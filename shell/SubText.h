#pragma once

#include "platform/Form.h"

class Label;
class PictureBox;

// The text window: the notes window's frame for a single text, which its
// owner writes into SubTextLabel.  Activating it sizes it to that text and
// makes the next copy take the text.
class SubText : public Form {
    Q_OBJECT
public:
    SubText();

    PictureBox* Picture1;
    Label* SubTextLabel;

protected:
    void onLoad() override;
    void onUnload() override;
    void onActivate() override;
};
