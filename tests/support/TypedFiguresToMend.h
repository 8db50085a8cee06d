#pragma once

#include <QString>
#include <QStringList>

// The windows that still print a typed value of more decimals than two
// rounded to two (the typed-figures check of app/WorkedLineCheck): their
// findings in the typed-mixes property are counted and listed, not failed,
// until they are mended.  (A list, so that it may be empty.)
inline bool typedFiguresToMend(const QString& window)
{
    static const QStringList windows = {
#include "support/TypedFiguresToMend.inc"
    };
    return windows.contains(window);
}
