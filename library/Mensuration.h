#pragma once

// What the mensuration windows (area, surface area, volume) share: pi as
// they compute with it, the one text their worked lines show for it, the
// texts of their results, the worked example beside each figure and the
// scale that fits a solid of two dimensions into a fixed frame.

#include "library/ClearPlace.h"
#include "library/DirectedLines.h"
#include "library/DrawingState.h"
#include "library/FigureScale.h"
#include "library/NumberFormat.h"
#include "library/Primitives.h"
#include "library/SingleSteps.h"
#include "library/TextPrinting.h"
#include "library/WorkedStep.h"
#include "library/UnitFormat.h"
#include "library/UnitText.h"
#include "library/WorkedText.h"

#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <numbers>

namespace mensuration {

inline QString areaText(double squareCentimetres) { return unitText<FormatArea>(squareCentimetres); }
inline QString volumeText(double cubicCentimetres) { return unitText<FormatVolume>(cubicCentimetres); }
inline QString angleText(double degrees) { return unitText<FormatAngle>(degrees); }

// Pi in single precision: every area and volume is worked out with it.
inline constexpr double Pi = std::numbers::pi;

// Pi in the worked lines: named as the formula lines name it, so that a
// calculator's pi key gives the printed result, which is worked out with Pi.
inline QString piText()
{
    return QStringLiteral("pi");
}

// A result's text with its unit, or the house rule's word in its place.
inline QString areaResult(const WorkedResult& result) { return resultText(result, areaText); }
inline QString lengthResult(const WorkedResult& result) { return resultText(result, lengthText); }
inline QString angleResult(const WorkedResult& result) { return resultText(result, angleText); }

// An angle in degrees as the arc primitives take it.
inline double arcAngle(double degrees)
{
    return static_cast<double>(degrees * RadiansPerDegree);
}

// One line of the fixed worked example beside a figure: the values and the
// expression to type into the equation editor, in dark grey; the headings
// ("Example.", "Equation Editor.") underlined.
struct ExampleLine {
    int16_t x, y;
    const char* text;
    bool heading = false;
};

inline void printExample(std::initializer_list<ExampleLine> lines)
{
    for (const ExampleLine& line : lines)
        worked::label(line.x, line.y, QString::fromUtf8(line.text), DarkGrey, false, worked::TextSize,
                      line.heading ? 1 : 0);
}

// The drawing scale that makes two dimensions together `span` units long:
// span / (|a| + |b|); none when both are 0 (nothing to draw to scale) or the
// scale is not finite.
inline std::optional<double> fitScale(double span, double a, double b)
{
    const double total = std::fabs(static_cast<double>(a)) + std::fabs(static_cast<double>(b));
    if (total == 0)
        return std::nullopt;
    const double scale = span / total;
    if (!std::isfinite(scale) || !std::isfinite(InSingleRange(scale)))
        return std::nullopt;
    return static_cast<double>(scale);
}

using figurescale::Fit;
using figurescale::scaleWithin;

// A horizontal dimension twice `halfLength` long from (x, y), its label in a
// gap in its middle; where the label and the arrowheads do not fit between
// its ends, the line whole and the label just past its right end.
inline void fittedHorizontalDimension(double x, double y, int16_t halfLength, int32_t colour, const QString& label,
                                      Int16 arrowLeft, Int16 arrowRight)
{
    const double width = MarkupWidth(label, 8, false).value_or(0);
    const int length = 2 * halfLength;
    if (length >= width + 12) {
        DrawHorizontalDimension(x, y, halfLength, colour, label, arrowLeft, arrowRight);
        return;
    }
    DrawLine(0, x, y, 0, std::max(length, 0), 0, colour);
    if (arrowLeft != 0)
        DrawArrowLeft(x, y, colour, 5);
    if (arrowRight != 0)
        DrawArrowRight(x + std::max(length, 0), y, colour, 5);
    int16_t bold = 0;
    PrintMarkup(x + std::max(length, 0) + 6, y - 6, label, colour, 8, bold);
}

// A vertical dimension from (x, y) up by 2 * halfLength + 15, its label in
// the gap in its middle starting at x; where the label and the arrowheads (7
// long) do not fit, or where it would cross a line of `figure` (if one is
// given), the line whole and the label beside it, moved right clear of the
// figure's lines.
inline void fittedVerticalDimension(double x, double y, double halfLength, int32_t colour, const QString& label,
                                    Int16 arrowDown, Int16 arrowUp, const clearplace::Figure* figure = nullptr)
{
    const double width = MarkupWidth(label, 8, false).value_or(0);
    const bool roomy = !((arrowDown != 0 && halfLength < 8) || (arrowUp != 0 && halfLength < 5));
    if (roomy && (!figure || clearplace::isClear(*figure, QRectF(x - 1, y - halfLength - 13, width + 2, 14)))) {
        DrawVerticalDimension(x, y, halfLength, colour, 0, label, arrowDown, arrowUp);
        return;
    }
    const double length = std::max(0.0, 2 * halfLength + 15);
    DrawLine(0, x, y, 0, 0, -length, colour);
    if (arrowUp != 0)
        DrawArrowUp(x, y - length, colour, 7);
    if (arrowDown != 0)
        DrawArrowDown(x, y, colour, 7);
    double labelX = x + 6;
    for (int step = 0; figure && step < 40; ++step) {
        if (clearplace::isClear(*figure, QRectF(labelX - 1, y - length / 2 - 7, width + 2, 14)))
            break;
        labelX += 8;
    }
    int16_t bold = 0;
    PrintMarkup(labelX, y - length / 2 - 7, label, colour, 8, bold);
}

} // namespace mensuration
