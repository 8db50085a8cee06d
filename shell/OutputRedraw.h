#pragma once

#include "platform/Services.h"

#include <QString>
#include <QVector>

// One user action that redraws a window for output - the toolbar's print
// and copy commands redraw the active window at the default size and then
// once more at its own, a resize redraws it as the frame changes - would
// show a message that the drawing raises once per redraw.  While a scope
// is open, the message boxes in force show each text and title once; the
// same message again within the action is answered as the user answered it
// the first time, without opening a box.  Scopes nest: the outermost one
// is the action.
class OutputRedrawScope {
public:
    OutputRedrawScope();
    ~OutputRedrawScope();
    OutputRedrawScope(const OutputRedrawScope&) = delete;
    OutputRedrawScope& operator=(const OutputRedrawScope&) = delete;

    // Whether a redraw for output is in progress.
    static bool inProgress();
};
