#pragma once

#include "library/Rounding.h"

// Operational amplifier with the top-left corner of its triangle at (x, y),
// filled in the button-face colour: inverting input lead from x - 30 at
// y + 15, non-inverting at y + 55, output lead from x + 65 to x + 95 at
// y + 35, dark grey supply leads at x + 45 marked "+V" and "-V".
void DrawOpAmp(Int16 x, Int16 y);
