#pragma once

#include "library/ByRef.h"
#include "library/Rounding.h"

#include <QString>
#include <cstdint>

// Sources, switches, meters and indicators on CurrentPicture, each drawn from
// an anchor (x, y) in drawing units with TextOffsetX and TextScaleY applied
// as for the primitives.  Flags are read as 0 or not 0.  The push and
// changeover switches blank their other position in white first, so a
// window can redraw them in place to show a new state.

// Vertical battery of cells, long plate (magenta) and short plate (grey) per
// cell, 10 apart.  y is first made 4 smaller, in the caller's variable; the
// lead runs from there 15 per cell down.  positiveUp not 0 puts the "+" at
// the top.  A cell count of 0 or less draws the lead and the signs only.
void DrawBattery(Int16 x, ByRef<int16_t> y, Int16 cells, Int16 positiveUp);

// Thick arrow with its tip at (x, y), pointing up (direction -1) or down (0);
// any other direction draws nothing.  colour is a palette code 0 to 15 (7 is
// light grey here).  The value text and then the caption are printed at the
// tail, centred on x when centred is not 0, otherwise from x + 5.
void DrawForceArrow(Int16 x, Int16 y, int32_t colour, const QString& caption, const QString& valueText,
                    Int16 direction, Int16 centred);

// Red buzzer "WD1": leads from (x, y) in at y + 20 and out at y + 40.
void DrawBuzzer(Int16 x, Int16 y);

// Push-to-break switch, terminals at (x + 2, y + 15) and (x + 25, y + 15):
// the black bar touches them while pressed is 0 and lies 3 lower otherwise.
void DrawPushToBreakSwitch(Int16 x, Int16 y, Int16 pressed, const QString& label);

// Push-to-make switch with the same terminals: the grey bar touches them
// while closed is not 0 and lies 3 lower otherwise.
void DrawPushSwitch(Int16 x, Int16 y, Int16 closed, const QString& label);

// Push switch on its side, terminals at (x, y) and (x, y + 20), the button
// pushed in from the left.  x is made 15 smaller, in the caller's variable.
void DrawPushSwitchSideways(ByRef<int16_t> x, Int16 y, Int16 closed, const QString& label);

// Two blue relay blades rising 30 from terminals at (x, y) and (x + 16, y);
// closed, their contacts meet at x + 8.  Nothing of the other state is blanked.
void DrawRelayContacts(Int16 x, Int16 y, Int16 closed);

// Changeover switch: green blade from the pivot (x, y) to the contact at
// (x + 30, y - 15) when upper is not 0, otherwise to (x + 30, y + 15).
void DrawChangeoverSwitch(Int16 x, Int16 y, Int16 upper);

// The mirror image: the contacts lie 30 to the left of the pivot.
void DrawChangeoverSwitchLeft(Int16 x, Int16 y, Int16 upper);

// Earth: a lead 10 down from (x, y) and a black bar 24 x 4 centred under it.
void DrawEarth(Int16 x, Int16 y);

// Digital meter with its case's top-left corner at (x, y); the reading is
// right-aligned in the display window.
void DrawDigitalMeter(Int16 x, Int16 y, const QString& reading);

// Round wattmeter centred at (x, y) with two coils, showing the power
// volts x amps (in single precision).
void DrawWattmeter(Int16 x, Int16 y, double volts, double amps);
