#pragma once

#include <optional>

#include "library/ByRef.h"
#include "library/Rounding.h"

#include <QString>
#include <array>
#include <cstdint>

// Passive component symbols on CurrentPicture.  Each symbol is drawn from an
// anchor (x, y) in drawing units: TextOffsetX and TextScaleY apply as for the
// primitives, so leads and bodies stretch vertically while arcs, discs and
// text keep their size.  Leads are black.  The designation is a letter in
// front of the caller's name ("R" and "1" give "R1"); the value label comes
// from the unit formatters, and a value of 0 shows none.  Labels are printed
// in the colour argument at size code 7 unless a symbol says otherwise.

// Horizontal resistor from the left end of its left lead, 70 long.  The body
// is filled in the colour (button face for 0 and 8) with a grey outline; the
// designation is centred above it (markup allowed), the value below.
void DrawResistor(Int16 x, Int16 y, const QString& name, int32_t colour, double value);
// The same with its value already written (a typed value with every figure
// typed).  `valueRoom`, when given, is the widest the value may print centred
// below the body (the figure beside it leaves no more): a long value then
// prints a size or two smaller.
void DrawResistor(Int16 x, Int16 y, const QString& name, int32_t colour, const QString& valueText,
                  std::optional<int16_t> valueRoom = std::nullopt);

// Vertical resistor from the top of its upper lead, 56 long, labels right of it.
// `valueEnd`, when given, is the drawing x a long value must end before (the
// next symbol beside it): it then prints a size or two smaller.
void DrawResistorVertical(Int16 x, Int16 y, const QString& name, int32_t colour, double value,
                          std::optional<int16_t> valueEnd = std::nullopt);
// The same with its value already written (or the word for a value that
// cannot be worked out).
void DrawResistorVertical(Int16 x, Int16 y, const QString& name, int32_t colour, const QString& valueText,
                          std::optional<int16_t> valueEnd = std::nullopt);

// Horizontal capacitor from the left end of its left lead, 51 long.  Plain
// plates below 1 µF (compared on the value as passed, in double precision),
// otherwise electrolytic with the "+" on the left when positiveLeft is not 0.
// The gap between the leads is blanked in white first.
// `valueShift` moves the value text sideways from its centre below the
// plates, to keep the values of capacitors drawn side by side apart;
// `valueSize`, the value text's size code, prints a long value smaller
// where the figure leaves it no more room.
void DrawCapacitor(Int16 x, Int16 y, const QString& name, int32_t colour, double value, Int16 positiveLeft,
                   Int16 valueShift = 0, Int16 valueSize = 7);
// The same with its value already written (a typed value with every figure
// typed); the value still picks the plates.
void DrawCapacitor(Int16 x, Int16 y, const QString& name, int32_t colour, const QString& valueText, double value,
                   Int16 positiveLeft, Int16 valueShift = 0, Int16 valueSize = 7);

// The sideways shifts of the value texts `texts` of three capacitors drawn
// in a row from the left ends `lefts`, and the size code they print at: none
// while the texts stand clear of each other, else spread apart just enough,
// between `left` and `right`, a size or more smaller (down to 4) where they
// do not fit there at their own size.
struct CapacitorValuePlaces {
    std::array<int16_t, 3> shifts{};
    int16_t sizeCode = 7;
};
CapacitorValuePlaces CapacitorValueShifts(const std::array<QString, 3>& texts, const std::array<int16_t, 3>& lefts,
                                          int16_t left, int16_t right);

// Vertical capacitor from the top of its upper lead, 56 long; electrolytic
// from 1 µF, the upper plate hollow.  `valueEnd`, when given, is the drawing
// x a long value must end before (the next symbol beside it): it then
// prints a size or two smaller.
void DrawCapacitorVertical(Int16 x, Int16 y, const QString& name, int32_t colour, double value,
                           std::optional<int16_t> valueEnd = std::nullopt);
// The same with its value already written; the value still picks the plates.
void DrawCapacitorVertical(Int16 x, Int16 y, const QString& name, int32_t colour, const QString& valueText,
                           double value, std::optional<int16_t> valueEnd = std::nullopt);

// Horizontal inductor of three turns above the axis, 76 long.  A name whose
// leading number is 0 is cleared in the caller's variable.
void DrawInductorCoil(Int16 x, Int16 y, ByRef<QString> name, int32_t colour, double value);
// The same with its value already written.
void DrawInductorCoil(Int16 x, Int16 y, ByRef<QString> name, int32_t colour, const QString& valueText);

// Vertical inductor of the given number of half turns, 11 apart; bulging left
// when bulgeRight is 0 (labels right of it), right otherwise (labels left).
// `valueEnd`, when given, is the drawing x a long value right of it must end
// before (the next symbol beside it): it then prints a size or two smaller.
void DrawInductorVertical(Int16 x, Int16 y, Int16 bulgeRight, const QString& name, Int16 turns, int32_t colour,
                          double value, std::optional<int16_t> valueEnd = std::nullopt);
// The same with its value already written.
void DrawInductorVertical(Int16 x, Int16 y, Int16 bulgeRight, const QString& name, Int16 turns, int32_t colour,
                          const QString& valueText, std::optional<int16_t> valueEnd = std::nullopt);

// Two black coils of the given number of turns across a four-line iron core:
// the primary at x, the secondary at x + 35; the colour is the label's only.
void DrawTransformer(Int16 x, Int16 y, const QString& name, Int16 turns, int32_t colour);

// One black transformer winding from (x, y): a lead 12 down, half turns of
// radius 7 whose centres lie 11 apart from y + 18, and a lead of 12 from 6
// below the last centre; bulging right when bulgeRight is not 0 (the
// secondary of DrawTransformer, a tapped auto-transformer winding), else left.
void DrawTransformerWinding(Int16 x, Int16 y, Int16 turns, Int16 bulgeRight);

// Lamp centred at (x, y): a disc in the colour (14 lit, 15 unlit) with a
// black outline, a blue cross and the label "LP1".
void DrawLamp(Int16 x, Int16 y, int32_t colour);

// Light-dependent resistor from the top of its track, 61 long: capsule body
// in the colour (14 lit, 15 dark), zig-zag track and two light arrows.
void DrawLdr(Int16 x, Int16 y, const QString& name, int32_t colour);

// Thermistor from the top of its track, 56 long, red when hot is not 0 and
// blue otherwise, crossed by a bent diagonal.
void DrawThermistor(Int16 x, Int16 y, Int16 hot);
