#pragma once

#include "library/ByRef.h"
#include "library/ClearPlace.h"
#include "library/Rounding.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <span>

// Phasor figures of the alternating-current and complex-number topics on
// CurrentPicture.  Angles are degrees counterclockwise from the right; the
// figures are scaled so that their total length is the size given.  Colours
// drawn straight on the picture or used for an arrowhead fan are palette
// codes 0-15.

// A complex number from the origin (x, y) of an Argand diagram, magnitude *
// scale long, with its dotted projections on the axes labelled "(realLabel)"
// and "(imagLabel)".  A negative magnitude points the other way.
// `drawnBefore` are lines the caller drew before it (drawing units), which
// the labels keep clear of as they do of the texts already printed.
void DrawPhasor(Int16 x, Int16 y, double scale, double magnitude, double angle, const QString& realLabel,
                const QString& imagLabel, int32_t colour, std::span<const clearplace::Segment> drawnBefore = {});

// One complex number of a diagram that holds several.
struct Phasor {
    double magnitude;
    double angle;
    QString realLabel;
    QString imagLabel;
    int32_t colour;
};
// Several complex numbers from one origin, drawn as DrawPhasor draws each:
// all the phasors and projections first, then the labels, each by the end of
// its projection where no line, text or other label runs through it (the
// usual place when it is clear, else the other side of the axis row or of
// the projection, or a row further out).  Lines the caller drew before
// (`drawnBefore`, drawing units) are kept clear of too.
void DrawPhasors(Int16 x, Int16 y, double scale, std::span<const Phasor> phasors,
                 std::span<const clearplace::Segment> drawnBefore = {});

// How far a phasor figure may reach from its origin each way, in drawing
// units.
struct PhasorRoom {
    double left;
    double right;
    double up;
    double down;
};
// The scale at which the phasors' tips stay in the room: `scale` where they
// do, else as much smaller as the longest reach needs; none when nothing is
// left to draw to scale.
std::optional<double> PhasorScaleWithin(double scale, std::span<const Phasor> phasors, const PhasorRoom& room);

// Three phasors from one origin (up, down and right) with their resultant and
// the phase-angle mark "ø"; the three together are size long, shorter where
// the picture's edges leave less room.  x and y are converted into picture
// units in the caller's variables.
// The length DrawPhasorDiagram gives one unit of value, in picture units: a
// caller that needs to know how far a phasor reaches.  0 when there is
// nothing to draw.
double PhasorDiagramScale(double size, double up, double down, double right);

void DrawPhasorDiagram(ByRef<int16_t> x, ByRef<int16_t> y, double size, double up, double down, double right,
                       int32_t upColour, int32_t downColour, int32_t rightColour, int32_t resultColour,
                       const QString& upLabel, const QString& downLabel, const QString& rightLabel,
                       const QString& resultLabel);

// A right triangle from (x, y): the horizontal side to the right, the
// vertical side at its end (up when upward is not 0, else down) and the
// hypotenuse, with labels and the angle mark "ø".  The two sides together are
// size long; the scale factor is written back into size.  Each label keeps
// to its usual place where no side runs through it, else moves off its side
// away from the triangle (the mark beside the corner, outside).
void DrawImpedanceTriangle(Int16 x, Int16 y, ByRef<double> size, double horizontal, double vertical,
                           int32_t horizontalColour, int32_t verticalColour, int32_t hypotenuseColour,
                           const QString& horizontalLabel, const QString& verticalLabel,
                           const QString& hypotenuseLabel, Int16 upward);

// Two phasors from (x, y) on labelled axes, their sum (at its true angle,
// -180 to +180 degrees) and the dotted sides completing the parallelogram;
// the two phasors together are size long, shorter where one would reach past
// the axes (or left of the origin, past the picture).
void DrawPhasorSum(Int16 x, Int16 y, double size, double magnitude1, double magnitude2, double angle1, double angle2,
                   const QString& label1, const QString& label2, const QString& sumLabel, int32_t colour1,
                   int32_t colour2, int32_t sumColour);
