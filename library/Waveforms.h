#pragma once

#include "library/ByRef.h"
#include "library/Rounding.h"

#include <cstdint>

// Waveforms on CurrentPicture.  x and y are drawing positions; the sine and
// phased waves convert them (and the phased wave its amplitude) into picture
// units in the caller's variables and draw straight on the picture in a
// palette colour 0-15 (7 is light grey there, not the panel colour).

// One sine cycle 30 units wide from (x, y), amplitude high, rising first, or
// falling first when inverted is not 0.  x becomes x + TextOffsetX and y
// becomes y * TextScaleY rounded.
void DrawSineWave(ByRef<int16_t> x, ByRef<int16_t> y, double amplitude, int32_t colour, Int16 inverted);

// The value of DrawPhasedSineWave's wave of kind 1 to 4 at step t (4 degrees
// a step, 90 steps a cycle), downwards positive, for an amplitude in
// picture units.
double phasedValue(int kind, int t, double amplitude);

// One cycle 90 units wide on small black axes, for voltage and current drawn
// by two calls on the same axes.  kind 1 rises first, 2 falls first, 3 lags
// (starts at the bottom), 4 leads (starts at the top); other kinds draw only
// the axes.  x, y and amplitude are converted into picture units in place.
void DrawPhasedSineWave(ByRef<int16_t> x, ByRef<int16_t> y, ByRef<double> amplitude, double offset, Int16 kind,
                        int32_t colour);

// The inverted output of an amplifier stage on axes, clipped at 50 above and
// below, with grey peak lines and an amplitude dimension.  An amplitude above
// 50 is set to 50 in the caller's variable.
void DrawAmplifierOutputWave(Int16 x, Int16 y, ByRef<double> amplitude, int32_t colour);
