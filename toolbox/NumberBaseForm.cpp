/*
 * Draws the code tables of the number-base calculators and turns their numbers into text. The
 * tables read HexDigitTable, which must be filled first; NumberBaseForm does that as it loads. The
 * other functions keep no state.
 */
#include "toolbox/NumberBaseForm.h"

#include "library/NumberFormat.h"
#include "library/NumberText.h"
#include "library/SingleSteps.h"
#include "library/TextPrinting.h"
#include "toolbox/CalculatorLayout.h"

#include <algorithm>
#include <cmath>

namespace numberbase {

void drawCodeTable(std::initializer_list<Heading> headings, int16_t headingY, int firstRowTwips,
                   std::initializer_list<CodeColumn> columns, Code code)
{
    for (const Heading& heading : headings)
        PrintText(heading.x, headingY, QString::fromUtf8(heading.text), heading.colour, 8, int16_t(0));
    for (const CodeColumn& column : columns) {
        for (int value = column.first; value <= column.last; ++value) {
            const int row = value - column.first;
            // Rounding the whole offset, not the step, stops errors adding up: from 0 the rows
            // fall at 0, 12, 23 and 35.
            const auto y = static_cast<int16_t>(std::lround((175.0 * row + firstRowTwips) / 15.0));
            const QString number = FormatNumber(static_cast<double>(value), 0);
            if (column.numberEnds)
                PrintTextRightAligned(column.numberX, y, number, column.numberColour, 8, int16_t(0));
            else
                PrintText(column.numberX, y, number, column.numberColour, 8, int16_t(0));
            // The mask keeps the index between 0 and 15, so 17 would show the entry of 1. An entry
            // has its digit first and its four bits last.
            const QString& entry = HexDigitTable[static_cast<size_t>(value & 15)];
            if (code == Code::FourBits)
                PrintTextVariant(column.codeX, y, entry.right(4), column.codeColour, 8, int16_t(0));
            else
                PrintText(column.codeX, y, entry.left(1), column.codeColour, 8, int16_t(0));
        }
    }
}

int16_t binaryWidth(std::initializer_list<double> magnitudes)
{
    // The sign is ignored: -255 gives 8 and 256 gives 16. An empty list gives 8.
    const bool narrow = std::all_of(magnitudes.begin(), magnitudes.end(),
                                    [](double magnitude) { return std::fabs(magnitude) <= 255; });
    return narrow ? 8 : 16;
}

QString decimalText(double value)
{
    return ShortText(value);
}

QString decimalResultText(double value)
{
    const double magnitude = std::fabs(value);
    if (!std::isfinite(value))
        return outOfRangeText();
    if (magnitude < 1 || magnitude >= 1e15) {
        const auto rounded = calculator::formatted(value, [](double single, QString& out) { out = FormatNumber(single, 0); });
        return rounded.value_or(outOfRangeText());
    }
    // Rounding before the split lets a carry reach the whole part: 2.999 becomes 300 hundredths
    // and shows as 3, while 7.05 becomes 705 and keeps its padded zero.
    const double hundredths = std::round(magnitude * 100);
    const double whole = std::floor(hundredths / 100);
    const int fraction = static_cast<int>(hundredths - whole * 100);
    QString text = QString::number(whole, 'f', 0);
    if (fraction != 0)
        text += QStringLiteral(".%1").arg(fraction, 2, 10, QLatin1Char('0'));
    // A negative number is put in brackets: -12.5 becomes (-12.50).
    return value < 0 ? QStringLiteral("(-") + text + QStringLiteral(")") : text;
}

} // namespace numberbase
