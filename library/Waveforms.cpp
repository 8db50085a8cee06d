/*
 * Draws three kinds of single-cycle waveform on CurrentPicture as chains of short straight
 * segments. The sine and phased waves convert the position in the caller's variables, then draw in
 * picture units with y growing downwards. The amplifier wave passes its coordinates unconverted to
 * the shared drawing routines and shortens the caller's amplitude only after tracing the curve.
 * Each loop keeps the last point or height, so a segment starts where the one before it ended.
 */
#include "library/Waveforms.h"

#include "library/DirectedLines.h"
#include "library/DrawingState.h"
#include "library/PenCommands.h"
#include "library/Primitives.h"
#include "library/TextPrinting.h"
#include "platform/PictureBox.h"

#include <QString>
#include <cmath>

namespace {

// The sine of a whole number of degrees, converted as the waveforms do.
double sineOfDegrees(int degrees)
{
    return static_cast<double>(std::sin(static_cast<double>(degrees) * RadiansPerDegree));
}

double cosineOfDegrees(int degrees)
{
    return static_cast<double>(std::cos(static_cast<double>(degrees) * RadiansPerDegree));
}

} // namespace

double phasedValue(int kind, int t, double amplitude)
{
    // Positive is below the axis, so kind 3 with amplitude 20 gives about +19.95 at step 1, near
    // the bottom. The default serves kind 4; DrawPhasedSineWave turns other kinds away before
    // calling.
    switch (kind) {
    case 1: return -sineOfDegrees(4 * t) * amplitude;
    case 2: return sineOfDegrees(4 * t) * amplitude;
    case 3: return cosineOfDegrees(4 * t) * amplitude;
    default: return -cosineOfDegrees(4 * t) * amplitude;
    }
}

void DrawSineWave(ByRef<int16_t> x, ByRef<int16_t> y, double amplitude, int32_t colour, Int16 inverted)
{
    if (!inverted.ok() || !ConvertToPictureUnits(x, y))
        return;
    PictureBox* pic = CurrentPicture;
    const auto ink = paletteColour(colour);
    // By now x and y are already converted, so a call that draws nothing here has still changed
    // them.
    if (!pic || !ink)
        return;
    const double left = x.get();
    const double axis = y.get();
    const double direction = inverted != 0 ? 1.0 : -1.0; // a normal wave rises first
    QPointF previous(left, axis);
    // Step 90 is 360 degrees and lands 30 units right of the start, back on the axis.
    for (int i = 1; i <= 90; ++i) {
        const double value = sineOfDegrees(4 * i) * amplitude * TextScaleY;
        const QPointF point(left + i / 3.0, axis + direction * value);
        pic->line(previous, point, *ink);
        previous = point;
    }
}

void DrawPhasedSineWave(ByRef<int16_t> x, ByRef<int16_t> y, ByRef<double> amplitude, double offset, Int16 kind,
                        int32_t colour)
{
    if (!kind.ok() || !ConvertToPictureUnits(x, y))
        return;
    // The scaled amplitude stays in the caller's variable even when nothing is drawn afterwards.
    amplitude = amplitude.get() * TextScaleY;
    PictureBox* pic = CurrentPicture;
    if (!pic)
        return;
    const double left = x.get();
    const double axis = y.get();
    pic->line(QPointF(left, axis), QPointF(left + 90, axis), Qt::black);
    pic->line(QPointF(left, axis - 25), QPointF(left, axis + 25), Qt::black);
    if (kind < 1 || kind > 4)
        return; // an unknown kind draws only the axes
    const auto ink = paletteColour(colour);
    if (!ink)
        return;

    const double a = amplitude.get();
    // The offset counts at half size: 10 starts the wave 6 units right of the axis.
    const double start = left + offset / 2.0 + 1;
    double previous = 0;
    for (int t = 1; t <= 90; ++t) {
        const double value = phasedValue(kind, t, a);
        const QPointF from(start + t - 1, axis + previous);
        const QPointF to(start + t, axis + value);
        pic->line(from, to, *ink);
        if (t == 1 && (kind == 3 || kind == 4))
            pic->line(from, to, Qt::white); // no vertical jump shows where the wave starts
        previous = value;
    }
}

void DrawAmplifierOutputWave(Int16 x, Int16 y, ByRef<double> amplitude, int32_t colour)
{
    if (!CurrentPicture || !x.ok() || !y.ok())
        return;
    DrawCommands(x, y, QStringLiteral("C0 U50 D100 U50 R50"));
    const double a = amplitude.get();
    double previous = 0;
    for (int i = 1; i <= 45; ++i) {
        // Added to y, a positive sine goes down, which makes the output inverted. With amplitude
        // 80, step 4 gives 42.4 and step 5 gives 51.4, cut to 50.
        double p = a * sineOfDegrees(8 * i);
        if (p > 50)
            p = 50;
        else if (p < -50)
            p = -50;
        DrawLine(0, x + i - 1, y + previous, -1, x + i, y + p, colour);
        previous = p;
    }
    // Limiting must follow the loop: done earlier, the wave would peak at 50 without flat tops.
    if (amplitude.get() > 50)
        amplitude = 50.0;

    const double peak = amplitude.get();
    DrawLine(0, x + 50, y - peak, 0, 40, 0, DarkGrey);
    DrawLine(0, x + 50, y + peak, 0, 40, 0, DarkGrey);
    // The label stands in the dimension's gap only where the gap clears both
    // arrowheads (7 units each); a smaller amplitude has the line alone,
    // arrowheads where there is room for them, and the label right of the
    // peak lines.
    constexpr double LabelRoom = 14;
    const QString text = QStringLiteral("Amplitude.");
    if (peak >= LabelRoom) {
        DrawVerticalDimension(x + 70, y + peak, peak - 8, DarkGrey, 0, text, -1, -1);
        return;
    }
    DrawLine(0, x + 70, y + peak, 0, 0, -2 * peak, DarkGrey);
    // From 7 up, the line's length of twice the peak holds both 7-unit arrowheads.
    if (peak >= 7) {
        DrawArrowUp(x + 70, y - peak, DarkGrey, 7);
        DrawArrowDown(x + 70, y + peak, DarkGrey, 7);
    }
    int16_t bold = 0;
    PrintText(x + 93, y - 6, text, DarkGrey, 8, bold);
}
