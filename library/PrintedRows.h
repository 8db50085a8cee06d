#pragma once

#include "library/DrawingState.h"
#include "platform/PictureBox.h"

#include <QVector>
#include <algorithm>

// How far, in drawing units, the glyphs of the texts printed on
// CurrentPicture since its text log held `first` entries reach from the
// highest to the lowest: the depth of a row of stacked fractions, its
// numerators' tops to its denominators' feet.  A row of the same figures
// printed below it at its own y stands clear of it when that y lies this
// depth and a gap below the first row's.
inline double printedDepth(qsizetype first)
{
    if (!CurrentPicture || TextScaleY <= 0)
        return 0;
    const QVector<TextLogEntry>& texts = CurrentPicture->textLog();
    double top = 0;
    double bottom = 0;
    bool any = false;
    for (qsizetype k = first; k < texts.size(); ++k) {
        if (texts[k].ink.isEmpty())
            continue;
        top = any ? std::min(top, texts[k].ink.top()) : texts[k].ink.top();
        bottom = any ? std::max(bottom, texts[k].ink.bottom()) : texts[k].ink.bottom();
        any = true;
    }
    return any ? (bottom - top) / TextScaleY : 0;
}

// The count of texts on CurrentPicture's log: where a row about to be
// printed starts in it.
inline qsizetype printedCount()
{
    return CurrentPicture ? CurrentPicture->textLog().size() : 0;
}
