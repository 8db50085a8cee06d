#pragma once

#include "platform/Form.h"

#include <QImage>

class QLabel;

// The calculations window: every time it is activated it shows a snapshot
// of the active topic's hidden calculations page Calcbox, sized to it and
// centred in the main window.  Activating it makes the next copy take the
// calculations page.
class CalcForm : public Form {
    Q_OBJECT
public:
    CalcForm();

    // The image control that shows the snapshot; it takes the picture's size.
    QLabel* CalcPicture;

    // The picture shown (empty until a page was taken).
    QImage snapshot() const { return m_snapshot; }

protected:
    void onLoad() override;
    void onUnload() override;
    void onActivate() override;

private:
    QImage m_snapshot;
};
