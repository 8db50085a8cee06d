/*
 * Draws the pages of the five number conversion lessons from the values the window holds, without
 * changing them. Each method turns its values into text, sets the lines at fixed positions and
 * adds standing explanations. Where a line is made of pieces, the x returned by label is the start
 * for the next piece, so they must be drawn from left to right. Rounding and splitting into digits
 * come from roundToPlaces, significantFigures and digitsOf, and drawTens writes the repeated
 * factors of ten for the two standard-form lessons.
 */
#include "topics/maths/NumberConversion.h"
#include "library/WorkedStep.h"

#include "library/DrawingState.h"
#include "library/Mensuration.h"
#include "library/NumberText.h"
#include "library/TextPrinting.h"
#include "library/UnitText.h"
#include "library/WorkedText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {

using worked::label;
using mensuration::printExample;

// What stands in for an ordinary number of 0, which has no standard form.
constexpr float OrdinaryStandIn = 1.23456f;

} // namespace

int16_t NumberConversion::drawTens(int16_t x, int16_t y, int count, bool dividing, int16_t gap, int32_t colour)
{
    const QString step = dividing ? QStringLiteral("\u00F7 10") : QStringLiteral(" \u00D7 10");
    // Steps that would run off the page are shortened with an ellipsis
    // before the last one.
    const int stepWidth = MarkupWidth(step, 10, true).value_or(40) + gap;
    // The number of steps that fit before x = 680. At least 3, so that one step, the ellipsis and
    // the last step remain; the inner maximum prevents a division by zero.
    const int room = std::max(3, (680 - x) / std::max(stepWidth, 1));
    // Two places are kept back for the ellipsis and the final step: with room for 10, a count of
    // 12 shows 8 steps, the ellipsis and one more.
    const int shown = count <= room ? count : room - 2;
    for (int k = 0; k < shown; ++k)
        x = label(x + gap, y, step, colour, true, 10);
    if (shown < count) {
        x = label(x + gap, y, QStringLiteral("\u2026"), colour, true, 10);
        x = label(x + gap, y, step, colour, true, 10);
    }
    return x;
}

void NumberConversion::DrawRounding()
{
    const Rounding r = roundToPlaces(Number, Places);
    label(100, 100, QStringLiteral("Number to be Rounded....") + r.number, DarkRed, true, 10);
    // A number that cannot be rounded ends the page here (the user was told on entry).
    if (r.error == RoundingError::WholeNumber)
        return;
    // Drawn before the second error test, so the page still shows the count that was too large.
    label(100, 130, QStringLiteral("No decimal places selected  ") + decimalText(Places), DarkGreen, true, 10);
    if (r.error == RoundingError::TooManyPlaces)
        return;
    label(100, 160,
          QStringLiteral("Rounded to ") + StandardText(static_cast<float>(Places))
              + QStringLiteral(" Decimal Places = ") + r.rounded,
          Blue, true);
    label(20, 280, QStringLiteral("Fractional part of decimal number rounded to n decimal places."), Red, true);
    label(20, 295, QStringLiteral("If discarded figure > 5 previous figure increased by one."), Red, true);
    printExample({{25, 210, "Example.", true}, {25, 230, "Decimal Number = 1.99567"}, {25, 245, "to 3 decimal places."}});
}

void NumberConversion::DrawSignificantFigures()
{
    const QString s = typedNumberText(Number);
    label(100, 70, QStringLiteral("Decimal Number....") + s, Blue, true, 10);
    // The values the figures written may stand for: half a unit of the last
    // figure either way, written with the figure more that tells them apart.
    const DecimalDigits d = digitsOf(s);
    // Read from the written text, so the range is centred on the figure shown above it.
    const double value = LeadingNumber(s);
    // 1.23 ends in the hundredths, so lastPlace is -2, half is 0.005 and the range runs from 1.225
    // to 1.235.
    const double half = 0.5 * std::pow(10.0, d.lastPlace);
    label(100, 90,
          QStringLiteral("Possible range of values ") + TrimBlanks(StandardText(value - half))
              + QStringLiteral(" to ") + TrimBlanks(StandardText(value + half)),
          Blue);
    label(100, 120, QStringLiteral("No significant figures selected  ") + decimalText(Places), Red, true, 10);
    label(100, 150,
          QStringLiteral("Number corrected to ") + decimalText(Places) + QStringLiteral(" significant figures = ")
              + significantFigures(s, Places),
          DarkBlue, true, 10);
    label(20, 260, QStringLiteral("The first significant figure is the"), DarkMagenta, true);
    label(20, 275, QStringLiteral("first non zero number reading from the left."), DarkMagenta, true);
    label(20, 290, QStringLiteral("The number is also rounded as necessary."), DarkMagenta, true);
    printExample({{25, 190, "Example.", true}, {25, 210, "Decimal Number = 6842.561"}, {25, 225, "to 5 significant figures."}});
}

void NumberConversion::DrawExponentForm()
{
    label(100, 70, QStringLiteral("Number in Exponent Form. ") + ExponentText, DarkGreen, true, 10);
    // Converts the text on the line above, not ExponentValue, so the two lines belong together:
    // 123E-2 gives 1.23.
    label(100, 90, QStringLiteral("Ordinary = ") + PlainStandardText(LeadingNumber(ExponentText)), Red, true, 10);
    label(20, 260, QStringLiteral("Conversion of number from Exponent to Ordinary form."), Blue, true);
    label(20, 275, QStringLiteral("A negative exponent (E) value moves the decimal point"), Blue, true);
    label(20, 290, QStringLiteral("n places to the left. Positive exponent n places to the right."), Blue, true);
    label(390, 160, QStringLiteral("Format of Exponent Values."), Black, true, 8, 1);
    // Fixed samples that are printed but not converted. At 15 units a line the five run from 175
    // down to 235, so a longer list needs room below.
    const char* examples[] = {"12.3E+6", "55E4.", "55E-4.", "-6.5E5.", "6.5E-5."};
    int16_t y = 175;
    for (const char* example : examples) {
        label(440, y, QString::fromUtf8(example), Black, true);
        y = static_cast<int16_t>(y + 15);
    }
}

void NumberConversion::DrawStandardToOrdinary()
{
    const QString s = TrimBlanks(StandardText(Base));
    const QString index = decimalText(Places);
    int16_t x = label(100, 50, QStringLiteral("Number in Standard Form = ") + s + QStringLiteral(" \u00D7 10"),
                      DarkGreen, true, 10);
    // Five units higher than the line it follows, which makes the index a superscript.
    label(x + 1, 45, index, Red, true);
    label(150, 75, QStringLiteral("Index = ") + index, Red, true);
    const int steps = std::abs(Places);
    // A negative index starts further left, by 10 for each step: -9 begins at 100 instead of 190.
    x = label(Places >= 0 ? 190 : 190 - 10 * steps, 95, QStringLiteral("=  ") + s, Blue, true, 10);
    drawTens(x, 95, steps, Places < 0, 5, Blue);
    // The base as written, moved by the index: dividing keeps the digits exact.
    const double base = LeadingNumber(s);
    // Taken with the positive count even for a negative index, because 100 is exact in binary and
    // 0.01 is not. So 4.3 with index 4 gives 43000, and with index -2 it is divided by 100 to give
    // 0.043.
    const double tens = std::pow(10.0, steps);
    const double ordinary = Places >= 0 ? base * tens : base / tens;
    label(100, 125, QStringLiteral("Ordinary form = ") + TrimBlanks(PlainStandardText(ordinary)), DarkMagenta, true, 10);
    label(20, 260, QStringLiteral("Conversion of number from Standard to Ordinary form."), DarkBlue, true);
    label(20, 275, QStringLiteral("Positive Power moves decimal point n places to the right."), DarkBlue, true);
    label(20, 290, QStringLiteral("Negative Power moves decimal point n places to the left."), DarkBlue, true);
    printExample({{525, 190, "Example.", true},
                  {525, 210, "Decimal Number = 4.3"},
                  {525, 225, "index 4."},
                  {525, 240, "Equation Editor.", true},
                  {525, 260, "4.3 \u00D7 10^4"}});
}

void NumberConversion::DrawOrdinaryToStandard()
{
    QString s = ShortText(Ordinary);
    if (LeadingNumber(s) == 0)
        s = ShortText(OrdinaryStandIn);
    label(100, 50, QStringLiteral("Number in Ordinary Form. ") + PlainStandardText(LeadingNumber(s)), Red, true, 10);
    // One figure before the point: the point moves by the exponent.
    const DecimalDigits d = digitsOf(s);
    // 129.85 has the digits 12985 and the point at 3, giving 1.2985 and exponent 2; .0004516 has
    // the point at -3, giving 4.516 and exponent -4.
    const int exponent = d.digits.isEmpty() ? 0 : d.point - 1;
    QString mantissa = d.digits.left(1);
    // A single digit gets no point: 400 is written as 4 times ten squared.
    if (d.digits.size() > 1)
        mantissa += u'.' + d.digits.mid(1);
    const QString m = (d.negative ? QStringLiteral("-") : QStringLiteral(" ")) + mantissa;
    int16_t x = label(100, 110, QStringLiteral("Standard Form.") + m + QStringLiteral(" \u00D7 10"), DarkBlue, true, 10);
    label(x + 1, 105, StandardText(static_cast<float>(exponent)), DarkBlue, true);
    label(20, 275, QStringLiteral("Multiplying by a negative index is the"), DarkMagenta, true);
    label(20, 290, QStringLiteral("same as dividing by positive index."), DarkMagenta, true);
    // A number such as 5.25 is already in standard form, so there are no factors of ten to write
    // out.
    if (exponent != 0) {
        // Dark red marks division by ten, dark blue multiplication.
        const int32_t colour = exponent < 0 ? DarkRed : DarkBlue;
        x = label(100, 80, QStringLiteral("= ") + m, colour, true, 10);
        drawTens(x, 80, std::abs(exponent), exponent < 0, 10, colour);
    }
    // The small 0 and 1 are drawn three units higher as powers, and each piece starts where the
    // one before it ended.
    x = label(450, 290, QStringLiteral("Note: 10"), Black, true);
    x = label(x, 287, QStringLiteral("0"), Black, true, 7);
    x = label(x + 5, 290, QStringLiteral("= 1 and 10"), Black, true);
    x = label(x, 287, QStringLiteral("1"), Black, true, 7);
    label(x + 5, 290, QStringLiteral("= 10"), Black, true);
    printExample({{25, 190, "Example.", true}, {25, 210, "Decimal Numbers = 46256.25  :  0.2356"}});
}
