#pragma once

// What the mensuration windows (area, surface area, volume) share: pi as
// they compute with it, the one text their worked lines show for it, and
// the area and volume texts.

#include "library/UnitFormat.h"
#include "library/UnitText.h"

#include <QString>

namespace mensuration {

// Pi in single precision: every area and volume is worked out with it.
inline constexpr float Pi = 3.1415927f;

// Pi in the worked lines and examples.  One text everywhere: a worked line
// shows pi to four figures, and the result beside it is worked out with Pi.
inline QString piText()
{
    return QStringLiteral("3.142");
}

} // namespace mensuration

inline QString areaText(float squareCentimetres) { return unitText<FormatArea>(squareCentimetres); }
inline QString volumeText(float cubicCentimetres) { return unitText<FormatVolume>(cubicCentimetres); }
