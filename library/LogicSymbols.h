#pragma once

#include "library/Rounding.h"

#include <cstdint>

// Digital-logic figures: logic-state digits, gates pointing right and the RS
// flip-flop block.  Nothing is written back.

// A bold "0" or "1" (size code 8) at (x, y) in colour over a white 16 x 10
// box that erases the digit drawn there before.
void DrawLogicLow(Int16 x, Int16 y, int32_t colour);
void DrawLogicHigh(Int16 x, Int16 y, int32_t colour);
// "1" when high is not 0, else "0", over a white 10 x 12 box from (x - 1, y).
void DrawLogicDigit(Int16 x, Int16 y, int32_t colour, Int16 high);

// Inverter in cyan: input lead from (x, y), output lead ending at x + 103.
void DrawNotGate(Int16 x, Int16 y);
// Two-input gates; (x, y) is the middle of the body's back.
void DrawAndGate(Int16 x, Int16 y);  // yellow, output lead x + 66 to x + 99
void DrawNandGate(Int16 x, Int16 y); // light green, output lead x + 77 to x + 110
void DrawNorGate(Int16 x, Int16 y);  // light cyan, output lead x + 91 to x + 124
void DrawXorGate(Int16 x, Int16 y);  // light red, output lead x + 79 to x + 112
// RS flip-flop block with its top left at (x, y - 5); signal lines at y + 12 and y + 59.
void DrawRsFlipFlop(Int16 x, Int16 y);
