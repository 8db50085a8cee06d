#pragma once

#include "platform/Form.h"
#include "platform/PictureBox.h"
#include "shell/LateBinding.h"
#include "support/Timing.h"

#include <QString>
#include <algorithm>
#include <cmath>

// What the tests of the oscillator, flip-flop and logic interfacing windows
// read from a drawing.

// The text a drawing shows with its top left at a drawing position: the last
// one printed there that is still visible (a logic digit drawn later covers
// the one before it).  x is in drawing units with the window's TextOffsetX
// added, y before the vertical scale.  Empty when none stands there.
inline QString textAt(const Form* window, double x, double y, double scaleY = 1.28)
{
    const auto* picture = window ? window->findChild<PictureBox*>(QStringLiteral("Picture1")) : nullptr;
    if (!picture)
        return QString();
    const QVector<TextLogEntry>& log = picture->textLog();
    for (auto entry = log.rbegin(); entry != log.rend(); ++entry) {
        if (entry->visible && !entry->covered && std::fabs(entry->x - x) < 1.5
            && std::fabs(entry->y - std::round(y * scaleY)) < 1.5)
            return entry->text;
    }
    return QString();
}

// The fastest of a few redraws of the sub-topic shown, in milliseconds.
inline double fastestRedrawMs(Form* window)
{
    return fastestMilliseconds([window] { shell::callByName(window, "results"); });
}
