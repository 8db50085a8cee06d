/*
 * Prints labels, markup, fractions, roots and whole calculation rows on CurrentPicture, mostly
 * returning the x where a piece ended so that the next can follow it. A row with a value is
 * measured before anything is drawn: calcRowSize picks one size for the figures, the figures print
 * at that size, and rowValue sets the value 10 units after their end. A fraction, reciprocal sum
 * or root that fails to print returns its starting x and its value is skipped.
 */
#include "library/WorkedText.h"

#include "library/Formulas.h"
#include "library/DrawingState.h"
#include "library/Primitives.h"
#include "library/TextFitting.h"
#include "library/TextPrinting.h"
#include "platform/PictureBox.h"

#include <cmath>
#include <functional>

namespace worked {

namespace {

// The sum is formed in double and clamped, so 32000 + 1000 stays at the edge of the 16-bit range
// and does not wrap to a negative x.
int16_t endOf(Int16 x, int16_t width)
{
    return clampToInt16(static_cast<double>(x.value()) + width);
}

} // namespace

int16_t label(Int16 x, Int16 y, const QString& text, int32_t colour, bool bold, Int16 sizeCode, Int16 decoration)
{
    // width carries two things: it goes in as the bold flag, -1 or 0, and comes back from
    // PrintText as the printed width, which endOf adds to x.
    int16_t width = bold ? -1 : 0;
    if (!PrintText(x, y, text, colour, sizeCode, width, decoration))
        return x.value();
    return endOf(x, width);
}

int16_t nameAndValue(Int16 x, Int16 y, const QString& name, const QString& value, int32_t colour, int16_t gap,
                     int16_t end, int16_t drop)
{
    // Sizes below this are left to names that cannot fit at all.
    constexpr int16_t Readable = TextSize - 1;
    constexpr int16_t Smallest = 5;
    if (!x.ok() || !y.ok())
        return 0;
    // The name is fitted first because its size is the starting size for the value, and its
    // printed end fixes where the value begins.
    const int16_t nameSize = FitSizeBefore(x.value(), {name}, end, TextSize, false, Smallest);
    const int16_t nameEnd = label(x, y, name, colour, false, nameSize);
    const int16_t valueX = endOf(nameEnd, gap);
    const int16_t sameRow = FitSizeBefore(valueX, {value}, end, nameSize, false, Readable);
    // The fitted size stops at Readable whether or not the text fits, so the width is measured
    // again. With valueX 100 and end 150, a value 50 wide stays on the row, and one 60 wide would
    // reach 160 and goes below.
    if (valueX + WidestText({value}, sameRow, false) <= end) {
        label(valueX, y, value, colour, false, sameRow);
        return 0;
    }
    const qsizetype equals = name.indexOf(u'=');
    // The width of the text left of the "=", at the size the name was printed, gives the x of the
    // sign itself, so the value lines up beneath it.
    const int16_t underX
        = equals < 0 ? x.value() : endOf(x, WidestText({name.left(equals)}, nameSize, false));
    // Adding drop can leave the 16-bit range even when y was inside it; the value is then not
    // printed and 0 is returned.
    const Int16 below = y + drop;
    if (!below.ok())
        return 0;
    label(underX, below, value, colour, false, FitSizeBefore(underX, {value}, end, nameSize, false, Smallest));
    return drop;
}

int16_t labelOnClearing(Int16 x, Int16 y, const QString& text, int32_t colour, int32_t ground, bool bold,
                        Int16 sizeCode)
{
    PictureBox* picture = CurrentPicture;
    // SetTextFont has to succeed before the measuring below, since textWidth and textHeight depend
    // on the font in force.
    if (picture && x.ok() && y.ok() && SetTextFont(sizeCode, bold)) {
        const double width = picture->textWidth(text);
        // The picture's height is divided by TextScaleY to bring it back to drawing units, which
        // DrawLine is given.
        const double height = picture->textHeight(text) / TextScaleY;
        // The patch reaches one unit past the text on both sides: text from 100 to 140 gets a
        // patch from 99 to 141. It must be drawn before the label, or it would cover it.
        DrawLine(0, x - 1, y, 0, static_cast<double>(width + 2), static_cast<double>(height), ground,
                 QStringLiteral("BF"));
    }
    return label(x, y, text, colour, bold, sizeCode);
}

void labelOnce(Int16 x, Int16 y, const QString& text, int32_t colour, bool bold, Int16 sizeCode)
{
    if (const PictureBox* picture = CurrentPicture) {
        // Log entries hold picture positions, so the drawing x is offset and y scaled before they
        // are compared.
        const QPointF at(x + TextOffsetX, y * TextScaleY);
        const QColor ink = colourFromCode(colour);
        for (const TextLogEntry& entry : picture->textLog()) {
            // An entry that has been covered does not count, so the label is printed again.
            // Positions match when less than half a unit apart, and size is not compared: the same
            // text at another size in the same place also stops the print.
            if (!entry.covered && entry.text == text && entry.colour == ink && entry.bold == bold
                && std::abs(entry.x - at.x()) < 0.5 && std::abs(entry.y - at.y()) < 0.5)
                return;
        }
    }
    label(x, y, text, colour, bold, sizeCode);
}

int16_t markup(Int16 x, Int16 y, const QString& text, int32_t colour, bool bold, Int16 sizeCode)
{
    int16_t width = bold ? -1 : 0;
    if (!PrintMarkup(x, y, text, colour, sizeCode, width))
        return x.value();
    return endOf(x, width);
}

int16_t fraction(Int16 x, Int16 y, const QString& name, int32_t colour, bool withEquals, const QString& numerator,
                 const QString& denominator, bool bold, Int16 sizeCode)
{
    // end goes in as the bold flag, as in label, but comes back as a position and not a width, so
    // it is returned without adding x.
    int16_t end = bold ? -1 : 0;
    if (!PrintFraction(x, y, sizeCode, name, colour, withEquals ? -1 : 0, numerator, denominator, end))
        return x.value();
    return end;
}

int16_t calcText(Int16 x, Int16 y, const QString& text)
{
    return label(x, y, text, CalcColour);
}

int16_t calcTextInside(Int16 x, Int16 y, const QString& text)
{
    return label(x, y, text, CalcColour, false, FitSizeCode(x, {text}, TextSize, false, 6, 4));
}

int16_t calcNamedRow(Int16 x, Int16 y, const QString& name, const QString& working)
{
    constexpr int16_t Smallest = 6;
    constexpr int16_t Margin = 4;
    constexpr int16_t LineGap = 13;
    const QString whole = name + QStringLiteral(" = ") + working;
    const int width = WidestText({whole}, Smallest, false);
    // FitRightEdge giving x back unchanged is the sign that the row fits. The 30000 limit guards
    // the cast: a width of 70000 would wrap to 4464 and seem to fit. Measuring at the smallest
    // size is enough, since calcTextInside then looks for the size to print at.
    if (!x.ok() || !y.ok() || (width <= 30000 && FitRightEdge(x.value(), static_cast<int16_t>(width), Margin) == x.value())) {
        calcTextInside(x, y, whole);
        return y.value();
    }
    label(x, y, name, CalcColour, false, Smallest);
    // The return value is a y, unlike most printers here: a row split at y 40 returns 53, and the
    // caller places its next row from there.
    const auto below = static_cast<int16_t>(y.value() + LineGap);
    label(x.value() + 10, below, QStringLiteral("= ") + working, CalcColour, false,
          FitSizeCode(static_cast<int16_t>(x.value() + 10), {QStringLiteral("= ") + working}, Smallest, false, Smallest, Margin));
    return below;
}

int16_t calcMarkup(Int16 x, Int16 y, const QString& text)
{
    return markup(x, y, text, CalcColour);
}

int16_t calcRowSize(Int16 x, const QString& value, const std::function<int(int16_t)>& figureWidth)
{
    constexpr int16_t ValueSmallest = 6;
    constexpr int16_t RowSmallest = 5;
    constexpr int16_t Margin = 4;
    // Tells whether figures, the 10 unit gap and the value end inside the margin at the given
    // sizes. The gap must stay equal to the one rowValue leaves.
    const auto rowFits = [&](int16_t figureSize, int16_t valueSize) {
        const int width = figureWidth(figureSize) + 10 + WidestText({value}, valueSize, false);
        return width <= 30000 && FitRightEdge(x.value(), static_cast<int16_t>(width), Margin) == x.value();
    };
    int16_t size = TextSize;
    // The figures keep full size if the value fits beside them at size 6, and rowValue then
    // shrinks the value alone. Otherwise figures and value shrink together from 7, and 5 is
    // returned even if the row is still too wide. An empty value returns full size without
    // measuring the figures.
    if (!value.isEmpty() && x.ok() && !rowFits(TextSize, ValueSmallest)) {
        size = TextSize - 1;
        while (size > RowSmallest && !rowFits(size, size))
            --size;
    }
    return size;
}

namespace {

// A row's value 10 units after its figures' end, at the row's size; at the
// full size a size or two smaller where it would run past the page.  Markup
// ("tansup(-1)") prints as markup; both are measured as they print.
int16_t rowValue(Int16 figureEnd, Int16 y, const QString& value, int16_t size, bool asMarkup,
                 int32_t colour = CalcColour)
{
    const int16_t x = endOf(figureEnd, 10);
    // A size below TextSize means the whole row was shrunk, so the value takes it as it is. At
    // full size the value is fitted down to 6, which must agree with ValueSmallest in calcRowSize,
    // as that is the size the row was accepted on.
    const int16_t valueSize = size != TextSize ? size : FitSizeCode(x, {value}, TextSize, false, 6, 4);
    return asMarkup ? markup(x, y, value, colour, false, valueSize)
                    : label(x, y, value, colour, false, valueSize);
}

// The fraction, then its value, the whole row at one size.
int16_t fractionRow(Int16 x, Int16 y, const QString& name, bool withEquals, const QString& numerator,
                    const QString& denominator, const QString& value, bool valueAsMarkup)
{
    // PrintFraction adds the equals sign itself, so this longer name serves only for measuring;
    // without it the row would be judged too narrow.
    const QString named = withEquals ? name + QStringLiteral(" = ") : name;
    const int16_t size = calcRowSize(x, value, [&](int16_t fractionSize) {
        return WidestText({named}, fractionSize, false)
               + FractionWidth(fractionSize, false, numerator, denominator).value_or(0);
    });
    int16_t end = 0;
    if (!PrintFraction(x, y, size, name, CalcColour, withEquals ? -1 : 0, numerator, denominator, end))
        return x.value();
    if (value.isEmpty())
        return end;
    return rowValue(end, y, value, size, valueAsMarkup);
}

} // namespace

int16_t calcRowValue(Int16 figureEnd, Int16 y, const QString& value, int16_t size, int32_t colour)
{
    return rowValue(figureEnd, y, value, size, false, colour);
}

int16_t calcFractionMarkup(Int16 x, Int16 y, const QString& name, bool withEquals, const QString& numerator,
                           const QString& denominator, const QString& value)
{
    return fractionRow(x, y, name, withEquals, numerator, denominator, value, true);
}

int16_t calcFraction(Int16 x, Int16 y, const QString& name, bool withEquals, const QString& numerator,
                     const QString& denominator, const QString& value)
{
    return fractionRow(x, y, name, withEquals, numerator, denominator, value, false);
}

int16_t calcReciprocalSum(Int16 x, Int16 y, const QString& name, const QString& item1, const QString& item2,
                          const QString& item3, const QString& value)
{
    // A sum whose width cannot be measured counts as 0 wide, so only the gap and the value then
    // decide the size.
    const int16_t size = calcRowSize(x, value, [&](int16_t sumSize) {
        return static_cast<int>(ReciprocalSumWidth(sumSize, false, name, item1, item2, item3).value_or(0));
    });
    int16_t end = 0;
    if (!PrintReciprocalSum(x, y, size, name, CalcColour, item1, item2, item3, end))
        return x.value();
    // The sum hands back the placed end of its bar.
    const int16_t barEnd = clampToInt16(static_cast<double>(end) - TextOffsetX);
    if (value.isEmpty())
        return barEnd;
    return calcRowValue(barEnd, y, value, size);
}

int16_t calcTextAndValue(Int16 x, Int16 y, const QString& text, const QString& value)
{
    const int16_t size = calcRowSize(x, value, [&](int16_t textSize) { return WidestText({text}, textSize, false); });
    const int16_t end = label(x, y, text, CalcColour, false, size);
    return value.isEmpty() ? end : calcRowValue(end, y, value, size);
}

// PrintSquareRoot hands back no end, so printEnd is read straight after it, before printing the
// value moves the print position.
int16_t calcSquareRoot(Int16 x, Int16 y, const QString& name, const QString& text, const QString& value,
                       Int16 withEquals)
{
    const int16_t size = calcRowSize(x, value, [&](int16_t rootSize) {
        return static_cast<int>(SquareRootWidth(rootSize, false, name, withEquals, text).value_or(0));
    });
    if (!PrintSquareRoot(x, y, size, name, CalcColour, withEquals, text, 0))
        return x.value();
    // The root leaves the print position at its bar's end.
    const int16_t rootEnd = printEnd();
    if (value.isEmpty())
        return rootEnd;
    return calcRowValue(rootEnd, y, value, size);
}

} // namespace worked

namespace worked {

// Gives 0 when there is no picture. The position belongs to the last thing printed, so it must be
// read before any other print.
int16_t printEnd()
{
    return CurrentPicture ? clampToInt16(CurrentPicture->currentX()) : 0;
}

} // namespace worked
