#pragma once

#include "library/Rounding.h"

#include <QString>
#include <cstdint>

// Diode and thyristor symbols drawn upright; (x, y) is the top end of the
// upper lead.  Labels are size code 8.  Nothing is written back.

// Light-emitting diode pointing down, all of it in colour: anode lead from
// (x, y), cathode lead ending at y + 55, two light arrows to the upper right
// and the name ending at x - 10.
void DrawLed(Int16 x, Int16 y, int32_t colour, const QString& name);
// Zener diode pointing up, black, from the cathode lead at (x, y) to the
// anode lead's end at y + 54; labels "k", "a", "ZD" & number and the voltage
// in colour.
void DrawZenerDiode(Int16 x, Int16 y, const QString& number, int32_t colour, const QString& voltage);
// Thyristor pointing down, black, gate lead to the lower left ending at
// (x - 30, y + 48); labels "a", "k", "g" and "SCR" & name in colour.
void DrawScr(Int16 x, Int16 y, const QString& name, int32_t colour);
// Triac, black, gate lead ending at (x - 55, y + 42), terminal-1 lead ending
// at y + 47; labels "T2", "T1", "G" and "Triac" in colour.
void DrawTriac(Int16 x, Int16 y, int32_t colour);
// The triac's figure without the gate; labels "T2", "T1" and "Diac".
void DrawDiac(Int16 x, Int16 y, int32_t colour);
