#pragma once

#include <QString>

// Interprets a pen-command text on CurrentPicture, the pen starting at
// (x + TextOffsetX, y * TextScaleY).  Commands (case-insensitive):
//   b, n    prefixes: no drawing / pen stays, up to the next blank
//   c n     colour code          y n  line style      w n  line width
//   s n     scale factor for the distances that follow
//   u d l r up, down, left, right by n
//   e f g h diagonals up-right, down-right, down-left, up-left (h one unit shorter)
//   m dx,dy relative motion, positive dy downwards
// Vertical distances are multiplied by TextScaleY.  Afterwards the current y
// is the pen's y in the caller's units, the current x stays at the end of the
// last line drawn (picture units), and style, width and colour are reset.
void DrawCommands(double x, double y, const QString& commands);
