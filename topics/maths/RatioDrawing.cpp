#include "topics/maths/Ratio.h"

#include "library/ClearPlace.h"
#include "library/DirectedLines.h"
#include "library/DrawingState.h"
#include "library/Mensuration.h"
#include "library/NumberText.h"
#include "library/Primitives.h"
#include "library/Rounding.h"
#include "library/SingleSteps.h"
#include "library/WorkedRows.h"
#include "library/WorkedStep.h"
#include "library/TextFitting.h"
#include "library/TextPrinting.h"
#include "library/UnitText.h"
#include "library/WorkedText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace {

using worked::label;
using mensuration::printExample;

const QString Parts = QStringLiteral(" parts");
const QString Times = QStringLiteral("\u00D7 ");

// Value style: size code 10, bold.
int16_t value(Int16 x, Int16 y, const QString& text, int32_t colour)
{
    return label(x, y, text, colour, true, 10);
}

// The total of the parts, a + b + c; beyond the single range it has none.
WorkedResult totalOf(double a, double b, double c)
{
    return singleResult(static_cast<double>(a) + b + c);
}

// The lengths of three parts that together make `whole` units: whole × its
// part ÷ the total of the parts.  A total of 0 (or none) has no scale, and
// every part then has no length.
std::array<double, 3> scaled(const std::array<double, 3>& parts, const WorkedResult& total, double whole)
{
    std::array<double, 3> lengths{};
    if (!total || *total == 0)
        return lengths;
    const double k = whole / std::abs(*total);
    for (std::size_t i = 0; i < parts.size(); ++i)
        lengths[i] = k * parts[i];
    return lengths;
}

// A box filled in a colour with its black shadow, from (x, y) by (w, h).
void shadowedBox(double x, double y, double w, double h, int32_t colour)
{
    DrawLine(0, x, y, 0, w, h, colour, QStringLiteral("BFS"));
}

} // namespace

void Ratio::DrawRatioParts()
{
    const std::array<double, 3> parts = {ValueA, ValueB, ValueC};
    const std::array<QString, 3> texts = {decimalText(ValueA), decimalText(ValueB), decimalText(ValueC)};
    const std::array<int32_t, 3> colours = {Red, Magenta, DarkGreen};
    const WorkedResult total = totalOf(ValueA, ValueB, ValueC);

    value(40, 180, QStringLiteral("Part a. = ") + texts[0], colours[0]);
    value(40, 200, QStringLiteral("Part b. = ") + texts[1], colours[1]);
    value(40, 220, QStringLiteral("Part c. = ") + texts[2], colours[2]);
    value(250, 15, QStringLiteral("a + b + c = ") + resultNumber(total) + Parts, DarkGrey);

    // The bar, 620 units in all, centred; without a scale the whole still
    // spans 620 units from x 40 and the parts have no width.
    const std::array<double, 3> widths = scaled(parts, total, 620);
    const double sum = widths[0] + widths[1] + widths[2];
    const double x0 = sum > 0 ? static_cast<double>(roundHalfEven((700 - sum) / 2.0)) : 40;
    double x = x0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        shadowedBox(x, 100, widths[i], 30, colours[i]);
        x += widths[i];
    }
    const QString whole = total ? TrimBlanks(StandardText(*total)) : total.failure;
    DrawHorizontalDimension(x0, 147, 310, Black, whole + Parts, -1, -1);
    // Each part's measure above it; one whose name would run into the
    // name before it stands a row higher.
    x = x0;
    double previousRight = -1e9;
    int previousY = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const auto half = static_cast<int16_t>(roundHalfEven(widths[i] / 2.0 - 1));
        const QString name = texts[i] + Parts;
        const double width = MarkupWidth(name, 8, false).value_or(0);
        const double left = x + half - width / 2 + 2;
        // A part too narrow for its measure's arrows keeps only its name, a
        // row up, clear of its neighbours' arrows.
        const bool narrow = 2 * half < width + 14;
        const bool meets = left < previousRight + 4;
        const int y = narrow ? (meets && previousY == 58 ? 36 : 58) : (meets && previousY == 80 ? 58 : 80);
        if (!narrow)
            DrawHorizontalDimension(x, static_cast<double>(y), half, colours[i], name, -1, -1);
        else
            label(static_cast<Int16>(roundHalfEven(left)), static_cast<Int16>(y - 6), name, colours[i]);
        previousRight = left + width;
        previousY = y;
        x += widths[i];
    }

    value(200, 180, QStringLiteral("Ratio  ") + texts[0] + QStringLiteral(" : ") + texts[1] + QStringLiteral(" : ")
                        + texts[2],
          DarkBlue);
    value(20, 260, QStringLiteral("To find ratio between individual parts. a : b : c"), DarkYellow);

    // a/(a + b + c) + b/(a + b + c) + c/(a + b + c)
    const QString sumOfParts = QStringLiteral("a + b + c");
    int16_t end = worked::fraction(20, 285, QString(), DarkYellow, false, QStringLiteral("a"), sumOfParts, true, 10);
    end = value(end + 15, 285, QStringLiteral("+"), DarkYellow);
    end = worked::fraction(end + 10, 285, QString(), DarkYellow, false, QStringLiteral("b"), sumOfParts, true, 10);
    end = value(end + 15, 285, QStringLiteral("+"), DarkYellow);
    worked::fraction(end + 10, 285, QString(), DarkYellow, false, QStringLiteral("c"), sumOfParts, true, 10);

    printExample({{520, 190, "Example.", true},
                  {520, 210, "a = 55 : b = 63 : c = 25"},
                  {520, 230, "Equation Editor.", true},
                  {520, 250, "d = a + b + c"},
                  {520, 270, "whole = a/d + b/d + c/d"}});

    // The fractions of the whole as they stand; they make one whole only
    // when there is a whole to share.
    CalculationsPage page(*this, 148);
    const QString t = resultNumber(total);
    const int32_t c = worked::CalcColour;
    end = worked::fraction(10, 20, QString(), c, false, texts[0], t);
    end = label(end + 5, 20, QStringLiteral("+"), c);
    end = worked::fraction(end + 1, 20, QString(), c, false, texts[1], t);
    end = label(end + 5, 20, QStringLiteral("+"), c);
    end = worked::fraction(end + 1, 20, QString(), c, false, texts[2], t);
    label(end + 5, 20, total && *total != 0 ? QStringLiteral("= 1") : QStringLiteral("= ") + undefinedText(), c);
}

void Ratio::DrawQuantityDivision()
{
    const std::array<double, 3> parts = {ValueA, ValueB, ValueC};
    const std::array<QString, 3> texts = {decimalText(ValueA), decimalText(ValueB), decimalText(ValueC)};
    const std::array<int32_t, 3> colours = {Red, DarkGreen, DarkMagenta};
    const QString q = decimalText(Quantity);

    value(30, 25, QStringLiteral("Quantity. = ") + q, Blue);
    value(30, 45, QStringLiteral("a. = ") + texts[0] + Parts, colours[0]);
    value(30, 65, QStringLiteral("b. = ") + texts[1] + Parts, colours[1]);
    value(30, 85, QStringLiteral("c. = ") + texts[2] + Parts, colours[2]);

    // Each share is (quantity ÷ total) × its part.
    const WorkedResult total = totalOf(ValueA, ValueB, ValueC);
    const WorkedResult each = total ? quotientResult(Quantity, *total) : failedWith(total);
    std::array<WorkedResult, 3> shares;
    std::array<QString, 3> shareTexts;
    double sumOfShares = 0;
    // Each share's text from the typed decimals in double: a single's
    // product rounds a share on a decimal half the wrong way
    // (4605 / 1E+30 × 2173 is 1.0006665E-23, shown 1.000667E-23).
    const double trueTotal = worked::typedValue(ValueA) + worked::typedValue(ValueB) + worked::typedValue(ValueC);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        shares[i] = each ? productResult(*each, parts[i]) : failedWith(each);
        shareTexts[i] = shares[i] ? worked::exactText(worked::typedValue(Quantity) / trueTotal * worked::typedValue(parts[i]),
                                                      [](double v) { return decimalText(v); })
                                  : shares[i].failure;
        if (shares[i])
            sumOfShares += std::abs(*shares[i]);
    }
    const QString tt = total ? decimalText(*total) : total.failure;

    // The columns together stand 200 units high, or less where the tallest
    // would reach within 8 units of the picture's top; with no shares, or
    // shares of nothing, there is no scale and the columns have no height.
    const bool drawn = shares[0] && shares[1] && shares[2] && sumOfShares > 0 && std::isfinite(sumOfShares);
    double tallest = 0;
    if (drawn)
        for (const WorkedResult& share : shares)
            tallest = std::max(tallest, std::abs(*share));
    const double perUnit = drawn ? std::min(200 / sumOfShares, 182 / tallest) : 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const double height = drawn ? *shares[i] * perUnit : 0;
        const auto x = static_cast<double>(245 + 65 * i);
        shadowedBox(x, 190, 50, -height, colours[i]);
        // Each part's name stands on its column: the largest size at which it
        // fits the column's 46 units, or its number over "parts" where even
        // the small size does not.
        // A column too short to hold its name's rows below its top has them
        // standing just above it instead, in the column's colour: cyan half
        // on the column and half on the white could hardly be read.
        const QString caption = texts[i] + Parts;
        const auto fits = [](const QString& text, int16_t size) { return MarkupWidth(text, size, false).value_or(0) <= 46; };
        const bool oneRow = fits(caption, 8) || fits(caption, 7);
        QStringList rows{caption};
        if (!oneRow)
            rows = QStringList{texts[i], Parts.trimmed()};
        const int16_t size = oneRow ? (fits(caption, 8) ? 8 : 7) : (fits(texts[i], 7) ? 7 : 6);
        constexpr double Pitch = 12;
        constexpr double Gap = 2;
        const double columnTop = 190 - std::max(height, 0.0);
        double firstY = 175 - Pitch * static_cast<double>(rows.size() - 1);
        int32_t colour = Cyan;
        if (firstY < columnTop + Gap) {
            const double rowHeight = static_cast<double>(clearplace::textSize(rows.constLast()).height());
            firstY = columnTop - Gap - rowHeight - Pitch * static_cast<double>(rows.size() - 1);
            colour = colours[i];
        }
        for (qsizetype row = 0; row < rows.size(); ++row)
            label(static_cast<Int16>(x + 2), static_cast<Int16>(std::floor(firstY + Pitch * static_cast<double>(row))),
                  rows[row], colour, false, size);
    }

    label(20, 240, QStringLiteral("To divide a quantity into given ratios."), DarkRed, true);
    label(20, 260, QStringLiteral("Total number of parts = a + b + c"), DarkRed, true);
    const QString over = QStringLiteral("Quantity");
    const QString under = QStringLiteral("Total parts");
    int16_t end = worked::fraction(20, 290, QStringLiteral("a"), DarkRed, true, over, under, true);
    end = label(end + 10, 290, Times + QStringLiteral("a"), DarkRed, true);
    end = worked::fraction(end + 20, 290, QStringLiteral("b"), DarkRed, true, over, under, true);
    end = label(end + 8, 290, Times + QStringLiteral("b"), DarkRed, true);
    end = worked::fraction(end + 20, 290, QStringLiteral("c"), DarkRed, true, over, under, true);
    label(end + 10, 290, Times + QStringLiteral("c"), DarkRed, true, 10);

    // Our font runs the example's first line wider: the block stands far
    // enough left for it to end inside the picture.
    printExample({{500, 110, "Example.", true},
                  {500, 130, "x = 125 : a = 6 : b = 12 : c = 8"},
                  {500, 150, "Equation Editor.", true},
                  {500, 170, "d = a + b + c"},
                  {500, 190, "y = x/d"},
                  {500, 210, "total = y \u00D7 a + y \u00D7 b + y \u00D7 c"}});

    CalculationsPage page(*this, 167);
    const QString quantity = numberText(Quantity);
    static const std::array<const char*, 3> names = {"a.)", "b.)", "c.)"};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const auto y = static_cast<Int16>(20 + 30 * i);
        end = worked::fraction(10, y, QString::fromUtf8(names[i]), worked::CalcColour, false, quantity, tt);
        worked::calcText(end + 10, y, Times + texts[i] + QStringLiteral(" = ") + shareTexts[i]);
    }
    // The shares as printed add up to the quantity unless their rounding
    // to hundredths drops or adds a little: then the total is the sum as
    // printed, and a line says where the rest of the quantity went.
    // The sum is worked in double precision from the shares as printed; in
    // exponent form it is printed to as many figures as the shares, halves
    // away from zero (9.9999997E+29 prints 1E+30, not the single's
    // 9.999999E+29).
    const auto printedValue = [](const QString& text) { return LeadingNumber(QString(text).remove(u'(').remove(u')')); };
    double printedSum = 0;
    int figures = 1;
    for (const QString& share : shareTexts) {
        printedSum += printedValue(share);
        figures = std::max(figures, worked::significantFigures(share));
    }
    const double quantityShown = printedValue(q);
    const bool allShown = shares[0] && shares[1] && shares[2];
    constexpr double ExponentForm = 1e15;
    const QString sumText = !allShown ? q
                            : std::abs(printedSum) >= ExponentForm ? worked::figuresText(printedSum, figures)
                                                                   : decimalText(static_cast<double>(printedSum));
    const double rest = std::round((quantityShown - printedSum) * 100) / 100;
    const bool rounded = allShown && sumText != q && rest != 0 && std::isfinite(rest);
    // Long shares print the total's row and the rounding's note smaller,
    // down to the smallest size a worked row takes, rather than past the
    // page's edge: three shares of fifteen figures need it.
    const auto insideRow = [](Int16 y, const QString& text) {
        worked::label(10, y, text, worked::CalcColour, false, FitSizeCode(10, {text}, worked::TextSize, false, 5, 4));
    };
    insideRow(110, QStringLiteral("Total Quantity = ") + shareTexts[0] + QStringLiteral(" + ") + shareTexts[1]
                       + QStringLiteral(" + ") + shareTexts[2] + QStringLiteral(" = ") + (rounded ? sumText : q));
    if (rounded)
        insideRow(135, QStringLiteral("The ") + decimalText(static_cast<double>(std::fabs(rest)))
                           + (rest > 0 ? QStringLiteral(" left of ") : QStringLiteral(" over ")) + q
                           + QStringLiteral(" is what rounding each share to hundredths ")
                           + (rest > 0 ? QStringLiteral("drops.") : QStringLiteral("adds.")));
}
