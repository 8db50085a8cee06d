#pragma once

#include <QString>
#include <QStringList>

// The windows whose texts still give one named quantity two values (the
// agreement check of app/WorkedLineCheck): their findings are counted and
// listed, not failed, until they are mended.  (A list, so that it may be
// empty.)
inline bool twoValuesToMend(const QString& window)
{
    static const QStringList windows = {
#include "support/TwoValuesToMend.inc"
    };
    return windows.contains(window);
}
