#pragma once

#include "library/Rounding.h"

#include <QString>
#include <cstdint>

// Bipolar transistor symbols: a yellow envelope with a black outline, a black
// base bar, black leads, a black emitter arrow and the lead letters "b", "c"
// and "e" (size code 8).  (x, y) is the anchor each routine names; the
// surrounding circuit meets the lead ends.  Nothing is written back.

// Base lead from (x, y) to the right, collector up, emitter down.
void DrawNpnTransistor(Int16 x, Int16 y, const QString& name);
// A smaller NPN transistor; its base lead starts at (x + 10, y).
void DrawSmallTransistor(Int16 x, Int16 y);
// Base lead from (x, y) to the right, emitter up, collector down.
void DrawNpnTransistorEmitterUp(Int16 x, Int16 y);
// On its side: collector lead from (x, y) to the right, emitter right, base lead down.
void DrawNpnTransistorBaseDown(Int16 x, Int16 y);
// Mirror image of DrawNpnTransistor: base lead from (x, y) to the left.
void DrawNpnTransistorFacingLeft(Int16 x, Int16 y, const QString& name);
// On its side around the envelope centre (x, y): emitter left, collector right, base down.
void DrawNpnTransistorBaseDownEmitterLeft(Int16 x, Int16 y);
// PNP, base lead from (x, y) to the right, collector up, emitter down.
void DrawPnpTransistorEmitterDown(Int16 x, Int16 y, const QString& name);
// PNP, base lead from (x, y) to the right, emitter up, collector down.
void DrawPnpTransistorEmitterUp(Int16 x, Int16 y, const QString& name);
// PNP, base lead from (x, y) to the left, collector up, emitter down.
void DrawPnpTransistorFacingLeft(Int16 x, Int16 y, const QString& name);

// Two NPN transistors in one envelope filled in colour: the first one's
// emitter drives the second one's base, the collectors are joined.  x is the
// first transistor's base line, y the second transistor's base lead.
void DrawDarlingtonPair(Int16 x, Int16 y, int32_t colour);
