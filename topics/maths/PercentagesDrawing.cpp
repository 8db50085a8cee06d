#include "topics/maths/Percentages.h"
#include "topics/maths/TypedTexts.h"
#include "topics/maths/PaidAmounts.h"

#include "library/WorkedRows.h"
#include "library/WorkedStep.h"
#include "library/ClearPlace.h"
#include "library/DirectedLines.h"
#include "library/DrawingState.h"
#include "library/Formulas.h"
#include "library/Mensuration.h"
#include "library/NumberText.h"
#include "library/PenCommands.h"
#include "library/Primitives.h"
#include "library/Rounding.h"
#include "library/SingleSteps.h"
#include "library/TextFitting.h"
#include "library/TextPrinting.h"
#include "library/UnitText.h"
#include "library/WorkedText.h"

#include <QStringList>
#include <algorithm>
#include <functional>
#include <cmath>
#include <optional>
#include <vector>

namespace {

using mensuration::printExample;
using worked::fraction;
using worked::label;

const QString Times = QStringLiteral(" \u00D7 ");
const QString Divide = QStringLiteral(" \u00F7 ");

// Value style: size code 10, bold.
int16_t value(Int16 x, Int16 y, const QString& text, int32_t colour)
{
    return label(x, y, text, colour, true, 10);
}

// The number text of a value: a blank before it unless negative, no zero
// before the point of a fraction ( 14.0625,  .140625).
QString numberOf(double v)
{
    return StandardText(v);
}

// A fraction in full through the "0.0#######" pattern (14.0625, 16.5).
QString exactText(double v)
{
    QString text;
    FormatDecimal(v, text, 0);
    return text;
}

// A result in the number text of the drawings, or the house word.
QString numberOf(const WorkedResult& result)
{
    return result ? numberOf(*result) : result.failure;
}

// A box filled in a colour with a grey shadow two units down and right.
void shadowedBar(double x, double y, double w, double h, int32_t colour)
{
    DrawLine(0, x + 2, y + 2, 0, w, h, DarkGrey, QStringLiteral("BF"));
    DrawLine(0, x, y, 0, w, h, colour, QStringLiteral("BF"));
}

// The part of a bar that a value fills, its label after its end and a
// dotted tick down from the label's line.
void filledPart(double length, const QString& text, int32_t colour, double tickTop, double tickLength)
{
    label(static_cast<int16_t>(roundHalfEven(length + 25)), 175, text, colour);
    DrawLine(2, length + 20, tickTop, 0, 0, tickLength, colour);
    DrawLine(0, 20, 150, 0, length, 20, colour, QStringLiteral("BF"));
}

// A product of percentages text: the factor as typed × 100 as a plain
// number (80; a typed 0.00986 is 0.986, not a single's 0.9859999).  The
// double's fifteen figures hold every typed figure and drop the binary speck
// in its sixteenth (7.000000000000001 for 0.07).
QString availability(double factor)
{
    return ShortText(worked::typedValue(factor) * 100.0);
}

// The size code, from 8 down to 6, at which texts centred on `centres`
// keep a gap from their neighbours and stay inside the picture.
int16_t centredRowSize(const std::vector<double>& centres, const QStringList& texts)
{
    constexpr double Gap = 6;
    const QRectF area = clearplace::pictureArea();
    int16_t size = 8;
    for (; size > 6; --size) {
        std::vector<double> widths;
        for (const QString& text : texts)
            widths.push_back(MarkupWidth(text, size, false).value_or(0));
        bool fits = area.isNull()
                    || (centres.front() - widths.front() / 2 >= area.left() + 2
                        && centres.back() + widths.back() / 2 <= area.right() - 2);
        for (std::size_t i = 1; fits && i < centres.size(); ++i)
            fits = (widths[i - 1] + widths[i]) / 2 + Gap <= centres[i] - centres[i - 1];
        if (fits)
            break;
    }
    return size;
}

// One year of a compounding table: the value at the start of the year and
// the year's change; nothing for a figure beyond the single range.
struct CompoundYear {
    Paid opening;
    Paid change;
};

struct CompoundTable {
    std::vector<CompoundYear> years;
    Paid end;
    // The whole change over the years: start and end in whole pennies apart.
    Paid total;
};

// A year's change as the table prints it: its opening and the next year's
// opening apart, in whole pennies, so that the row adds up to the next
// row's opening to the penny.  An opening with a half penny typed (100.005)
// takes the change that gives the next opening as its sum rounds.
double yearChange(double opening, double next, bool falling)
{
    const double apart = PaidAmount(falling ? opening - next : next - opening);
    for (const double change : {apart, PaidAmount(apart - 0.01), PaidAmount(apart + 0.01)}) {
        if (PaidAmount(falling ? opening - change : opening + change) == next)
            return change;
    }
    return apart;
}

// The table of a sum compounded by a yearly percentage, rising or falling,
// worked from the principal and rate as typed (100.10 and 15, not the
// singles nearest them; 100.005 with its half penny).  Every later opening
// and the end value are the exact compound value principal × (1 ±
// rate/100)^year, rounded once to whole pennies, halves away from zero, as
// the formula beside the table gives them; each year's change is the
// printed openings apart, so that every row adds up to the next as printed
// (£4.72 + £0.70 = £5.42, where the year's exact change 0.70725 alone rounds
// to £0.71 and would add up to £5.43).
CompoundTable compoundTable(double principal, double ratePercent, int years, bool falling)
{
    const double rate = ratePercent / 100;
    const double factor = falling ? 1 - rate : 1 + rate;
    const auto valueAfter = [&](int year) { return principal * std::pow(factor, year); };
    CompoundTable table;
    for (int year = 0; year < years; ++year) {
        // The first year opens on the principal as typed (a half penny of
        // 100.005 kept); the later ones on whole pennies.
        const double opening = year == 0 ? principal : PaidAmount(valueAfter(year));
        const double next = PaidAmount(valueAfter(year + 1));
        table.years.push_back({paid(opening), paid(yearChange(opening, next, falling))});
    }
    // The whole change is the difference of the start and the end value in
    // whole pennies, the end as the table prints it: so the summary's
    // subtraction gives its printed total (£1000 - £893.03 = £106.97, where
    // the exact change of £106.975 rounds on its own to £106.98).
    const double end = PaidAmount(valueAfter(years));
    const double total = PaidAmount(falling ? principal - end : end - principal);
    table.end = paid(end);
    // A change from or to an amount past plain pounds and pence has none.
    table.total = table.end ? paid(total) : failedWith(table.end);
    return table;
}

// The size of a closed-form row on the calculations page from 10 units in,
// given its width at a size with its result at another: its own size where
// the result fits a size or two smaller (calcTextInside), else the largest
// at which the whole row ends inside the page.
int16_t closedFormSize(const std::function<int(int16_t rowSize, int16_t resultSize)>& widthAt)
{
    constexpr int16_t ResultSmallest = 6;
    constexpr int16_t RowSmallest = 5;
    constexpr int16_t Margin = 4;
    const auto fits = [&](int16_t rowSize, int16_t resultSize) {
        const int width = widthAt(rowSize, resultSize);
        return width <= 30000 && FitRightEdge(10, static_cast<int16_t>(width), Margin) == 10;
    };
    if (fits(worked::TextSize, ResultSmallest))
        return worked::TextSize;
    auto size = static_cast<int16_t>(worked::TextSize - 1);
    while (size > RowSmallest && !fits(size, size))
        --size;
    return size;
}

// The result that ends a closed-form row of that size.
void closedFormResult(int16_t x, const QString& result, int16_t size)
{
    if (size == worked::TextSize)
        worked::calcTextInside(x, 30, result);
    else
        label(x, 30, result, worked::CalcColour, false, size);
}

} // namespace

void Percentages::DrawDecimalToPercentage()
{
    const double v = ConversionValue;
    const auto whole = static_cast<int>(std::clamp(std::floor(v), 0.0, 250.0));
    const double part = v - static_cast<double>(whole);
    const QString wholeText = numberOf(static_cast<double>(whole * 100)) + QStringLiteral("%");
    const QString partText = numberOf(part * 100.0) + QStringLiteral("%");

    value(200, 10, typedtext::decimalPlaces(v) + Times + QStringLiteral("100"), DarkMagenta);
    label(22, 135, QStringLiteral("0"), Red);
    label(420, 135, QStringLiteral("100%"), Red);
    shadowedBar(20, 150, 420, 20, Red);
    if (whole != 0)
        label(150, 50, QStringLiteral("Made up from ") + wholeText + QStringLiteral(" + ") + partText, DarkYellow,
              true);
    value(200, 30, QStringLiteral("= ") + numberOf(singleResult(static_cast<double>(v) * 100)) + QStringLiteral("%"),
          DarkBlue);
    label(20, 188, QStringLiteral("Fractional part."), Blue);
    // One whole spans 400 units of the 420-unit line.
    filledPart(part * 400.0, partText, Blue, 175, 10);
    if (whole == 0)
        return;

    shadowedBar(20, 90, 420, 20, Yellow);
    label(20, 75, QStringLiteral("Whole number part. = ") + wholeText, DarkRed);
    const double step = 420.0 / static_cast<double>(whole);
    for (int i = 0; i < whole; ++i)
        DrawLine(0, 20 + static_cast<double>(i) * step, 90, 0, 0, 20, DarkRed);
    DrawLine(0, 20, 90, 0, 420, 20, DarkRed, QStringLiteral("B"));
    label(20, 260, QStringLiteral("To convert multiply decimal No. by 100."), DarkMagenta, true);
    printExample({{455, 230, "Example.", true},
                  {455, 250, "Decimal (a) = 1.475"},
                  {455, 275, "Equation Editor.", true},
                  {455, 295, "% = a \u00D7 100"}});
}

void Percentages::DrawPercentageToDecimal()
{
    const double p = ConversionValue;
    const QString decimal = numberOf(p / 100.0);

    label(25, 135, QStringLiteral("0"), DarkGreen);
    label(425, 135, QStringLiteral("1.0"), DarkGreen);
    shadowedBar(20, 150, 420, 20, DarkGreen);
    value(200, 20, QStringLiteral("Percentage = ") + numberOf(p) + QStringLiteral("%"), Blue);
    value(200, 40, QStringLiteral("= ") + numberOf(p) + Divide + QStringLiteral("100"), DarkYellow);
    value(200, 60, QStringLiteral("= ") + decimal, Red);
    // 100 per cent fills the 420-unit line.
    filledPart(p * 4.2, decimal, Red, 170, 15);
    label(20, 260, QStringLiteral("To convert, divide percentage figure by 100."), DarkYellow, true);
    printExample({{455, 230, "Example.", true},
                  {455, 250, "Percentage (y) = 25"},
                  {455, 275, "Equation Editor.", true},
                  {455, 295, "% = y / 100"}});
}

void Percentages::DrawMeasureAsPercentage()
{
    const double m1 = Measure1;
    const double m2 = Measure2;
    const QString l1 = typedtext::length(m1);
    const QString l2 = typedtext::length(m2);

    DrawRule(50, DarkYellow);
    DrawRule(235, DarkYellow);
    value(150, 10, QStringLiteral("Measurement 1. = ") + l1, DarkBlue);
    value(150, 30, QStringLiteral("Measurement 2. = ") + l2, Blue);
    int16_t end = fraction(50, 70, QStringLiteral("Expressed as a fraction "), DarkRed, true, l1, l2, true, 10);
    value(end + 10, 70, Times + QStringLiteral("100"), DarkRed);
    value(150, 110,
          QStringLiteral("=  (") + numberOf(m1) + Divide + numberOf(m2) + QStringLiteral(")") + Times
              + QStringLiteral("100"),
          Red);

    // Measurement 2 as 100 per cent; without it there is no percentage.
    const WorkedResult share = quotientResult(static_cast<double>(m1) * 100, m2);
    if (share) {
        const QString percent = numberText(*share);
        end = value(150, 150, percent + QStringLiteral("%"), DarkGreen);
        label(end + 50, 150, QStringLiteral("Means measure 1. is ") + percent + QStringLiteral("% of measure 2."),
              DarkGreen);
    } else {
        value(150, 150, share.failure, DarkGreen);
    }

    // The change from measurement 1, as a percentage of it.
    const bool decrease = m1 > m2;
    const int32_t colour = decrease ? DarkYellow : DarkMagenta;
    const double from = decrease ? m1 : m2;
    const double less = decrease ? m2 : m1;
    const QString word = decrease ? QStringLiteral("decrease") : QStringLiteral("increase");
    label(20, 188, QStringLiteral("To find % ") + word + (decrease ? QStringLiteral(", subtract the second")
                                                                   : QStringLiteral(", subtract the first")),
          colour, false, 7);
    label(20, 200,
          decrease ? QStringLiteral("measurement from the first to find the")
                   : QStringLiteral("measurement from the second to find the"),
          colour, false, 7);
    label(20, 212, QStringLiteral("difference. Make this the numerator."), colour, false, 7);
    // The percentage is worked from the measurements as typed; the
    // difference prints as the percentage's numerator does, with the figures
    // its two decimals need (7.348, not 7.35), so that one value stands in
    // one form on both rows.  No measurement 1 leaves the percentage
    // undefined.
    const double trueDifference = worked::typedValue(from) - worked::typedValue(less);
    const WorkedResult change = quotientResult(trueDifference * 100, worked::typedValue(m1));
    const worked::Format percent = [](double value) { return numberText(value) + QStringLiteral("%"); };
    const worked::StepTexts changeStep =
        worked::step({trueDifference, worked::typed(worked::typedValue(m1))},
                     [](const double* v) { return v[0] * 100 / v[1]; }, change, percent);
    const QString numerator = changeStep.operands[0];
    const worked::StepTexts differenceStep =
        worked::step({worked::typed(from), worked::typed(less)}, [](const double* v) { return v[0] - v[1]; },
                     trueDifference, [numerator](double) { return numerator; });
    label(300, 188,
          QStringLiteral("Difference = ") + differenceStep.operands[0] + QStringLiteral(" - ")
              + differenceStep.operands[1] + differenceStep.tail(),
          colour);
    end = fraction(300, 210, QStringLiteral("Percentage ") + word, colour, true, changeStep.operands[0],
                   changeStep.operands[1]);
    label(end + 10, 210, QStringLiteral("\u00D7 100") + changeStep.tail(), colour);

    end = fraction(20, 260, QString(), DarkRed, false, QStringLiteral("n"), QStringLiteral("d"), true, 10);
    value(end + 10, 260, Times + QStringLiteral("100"), DarkRed);
    label(20, 285, QStringLiteral("Make numerator (R1) smaller value."), DarkRed, true);
    label(20, 300, QStringLiteral("Denominator (R2) larger value and multiply by 100."), DarkRed, true);
    printExample({{505, 240, "Example.", true},
                  {505, 260, "a = 155 : b = 55"},
                  {505, 279, "Equation Editor.", true},
                  {505, 299, "(b / a) \u00D7 100"}});
}

void Percentages::DrawPercentageChange()
{
    const double a = Amount;
    const double x = ChangePercent;
    const QString amountText = typedtext::decimalPlaces(a);
    const QString percentText = typedtext::decimalPlaces(x);
    // The change and the new amount are worked from the values as typed,
    // in double precision, and the new amount prints every figure of the
    // sum (123456 + 18.5184 = 123474.5184, never cut to 123474.5).
    const worked::Format plainFormat = [](double v) { return numberOf(v); };
    const worked::Format exactFormat = [](double v) { return exactText(v); };
    const double trueChange = worked::typedValue(x) / 100 * worked::typedValue(a);
    const WorkedResult change = singleResult(trueChange);
    const worked::StepTexts changeStep =
        worked::step({worked::typedTrue(x, exactFormat), worked::typedTrue(a, plainFormat)},
                     [](const double* v) { return v[0] / 100 * v[1]; }, change, exactFormat);
    // The change carried on in full, or its word where it failed.
    const worked::Operand carriedChange =
        change ? worked::Operand(trueChange, exactFormat) : worked::Operand(change, exactFormat);
    const worked::StepTexts totalStep =
        worked::step({worked::typedTrue(a, plainFormat), carriedChange}, [](const double* v) { return v[0] + v[1]; },
                     change ? singleResult(worked::typedValue(a) + trueChange) : change, exactFormat);

    DrawRule(60, Cyan);
    DrawRule(220, Cyan);
    value(150, 15, QStringLiteral("Amount. = ") + amountText, DarkGreen);
    value(150, 35, QStringLiteral("Percentage Change. = ") + percentText + QStringLiteral("%"), DarkMagenta);
    int16_t end = fraction(50, 80, QStringLiteral("Expressed as a fraction"), DarkYellow, true, percentText,
                           QStringLiteral("100"), true, 10);
    value(end + 10, 80, Times + numberOf(a), DarkYellow);
    value(150, 120,
          QStringLiteral("=  (") + changeStep.operands[0] + Divide + QStringLiteral("100)") + Times
              + changeStep.operands[1] + QStringLiteral(" = ") + changeStep.result,
          DarkBlue);
    value(150, 160,
          QStringLiteral("= ") + totalStep.operands[0] + QStringLiteral(" + ") + totalStep.operands[1]
              + QStringLiteral(" = ") + totalStep.result,
          Red);
    end = fraction(20, 260, QString(), DarkYellow, false, QStringLiteral("Percentage change"), QStringLiteral("100"),
                   true, 10);
    value(end + 10, 260, QStringLiteral(" \u00D7 Amount "), DarkYellow);
    label(20, 290, QStringLiteral("Increases are added, decreases subtracted "), DarkGrey, true);
    label(20, 302, QStringLiteral("from original amount."), DarkGrey, true);
    printExample({{505, 240, "Example.", true},
                  {505, 260, "a = 230 : x = 52%"},
                  {505, 279, "Equation Editor.", true},
                  {505, 299, "a + (x / 100) \u00D7 a"}});
}

void Percentages::DrawPercentageError()
{
    // The measurements with every figure typed (2.655cm, not 2.66cm): the
    // fraction's operands give the error printed beside them.
    const QString actual = worked::typedText(ActualValue, lengthText);
    const QString correct = worked::typedText(CorrectValue, lengthText);

    DrawRule(60, Magenta);
    DrawRule(220, Magenta);
    value(150, 15, QStringLiteral("Actual Measurement. = ") + actual, DarkBlue);
    value(150, 35, QStringLiteral("Correct Measurement. = ") + correct, DarkMagenta);
    int16_t end = fraction(50, 90, QStringLiteral("Expressed as a fraction"), Blue, true,
                           actual + QStringLiteral(" - ") + correct, correct, true, 10);
    value(end + 10, 90, Times + QStringLiteral("100"), Blue);
    // Without a correct measurement there is nothing to measure the error by.
    const WorkedResult error = quotientResult((ActualValue - CorrectValue) * 100, CorrectValue);
    value(150, 130, QStringLiteral("Error. = ") + (error ? exactText(*error) + QStringLiteral("%") : error.failure),
          Red);
    end = fraction(20, 260, QString(), Blue, false, QStringLiteral("Actual Measurement - Correct Measurement."),
                   QStringLiteral("Correct Measurement."), true, 8);
    label(end + 10, 260, Times + QStringLiteral("100"), Blue, true);
    label(20, 295, QStringLiteral("Margin of error allowed usually \u00B1 percentage."), DarkGrey, true);
    printExample({{505, 240, "Example.", true},
                  {505, 260, "a = 10.35cm : b = 10.26cm"},
                  {505, 279, "Equation Editor.", true},
                  {505, 299, "((a - b) / b) \u00D7 100"}});
}

void Percentages::DrawCompoundInterest()
{
    drawYearTable(Growth::Interest);
}

void Percentages::DrawAppreciation()
{
    drawYearTable(Growth::Appreciation);
}

void Percentages::DrawDepreciation()
{
    drawYearTable(Growth::Depreciation);
}

void Percentages::drawYearTable(Growth growth)
{
    const bool interest = growth == Growth::Interest;
    const bool falling = growth == Growth::Depreciation;
    // The principal as typed, every figure shown (100.005, not 100.01), in
    // the two decimals of money where it has fewer (100.10).
    const QString principal = worked::typedText(Principal, [](double v) { return numberText(v); });
    // The rate with every figure typed, and worked so (2.655, not 2.66).
    const QString rate = worked::typedText(RatePercent, worked::plainNumber);
    const QString period = numberText(PeriodYears);
    // Whole years only, 0 to 8.
    const int years = static_cast<int>(std::clamp(std::floor(PeriodYears), 0.0, 8.0));
    const auto yearText = [](int year) { return numberOf(static_cast<double>(year)); };

    struct Style {
        const char* rule;
        int16_t ruleY;
        int16_t headingGap;
        int32_t headings[3];
        const char* headingWords[3];
        int32_t rows[2];
        int16_t changeX;
        const char* rowWords[2];
        int16_t summaryX;
        int32_t summary;
    };
    static const Style styles[] = {
        {"w3 c6 r640", 250, 40, {DarkMagenta, Red, DarkGreen}, {"Principal. = \u00A3", "Interest. = ", "Period = "},
         {Blue, Red}, 250, {"Principal year.", "interest year."}, 80, DarkBlue},
        {"w3 c3 r640", 240, 30, {DarkBlue, DarkGreen, DarkRed},
         {"Initial cost. = \u00A3", "Appreciation. = ", "Period = "}, {Red, DarkMagenta}, 270,
         {"Value year.", "Appreciation year."}, 30, Blue},
        {"w3 c11 r640", 240, 30, {DarkMagenta, DarkRed, DarkBlue},
         {"Initial cost. = \u00A3", "Depreciation. = ", "Period = "}, {Blue, Red}, 270,
         {"Value year.", "Depreciation year."}, 30, DarkGreen},
    };
    const Style& style = styles[static_cast<int>(growth)];

    DrawCommands(10, style.ruleY, QString::fromUtf8(style.rule));
    // The three headings on one row, a size or more smaller where long
    // typed values would take the last past the picture's edge.
    const QString headings[3] = {QString::fromUtf8(style.headingWords[0]) + principal,
                                 QString::fromUtf8(style.headingWords[1]) + rate + QStringLiteral("%"),
                                 QString::fromUtf8(style.headingWords[2]) + period
                                     + (PeriodYears == 1 ? QStringLiteral(" year") : QStringLiteral(" years"))};
    int16_t size = 10;
    for (; size > 7; --size) {
        int width = 20 + 2 * style.headingGap;
        for (const QString& heading : headings)
            width += WidestText({heading}, size, true);
        if (width <= PictureRightEdge())
            break;
    }
    int16_t end = 20 - style.headingGap;
    for (int k = 0; k < 3; ++k)
        end = label(static_cast<int16_t>(end + style.headingGap), 30, headings[k], style.headings[k], true, size);

    // The table, year by year, worked from the principal as typed; a
    // figure beyond the single range reads "out of range".
    const double principalShown = TypedDecimal(Principal);
    const CompoundTable table = compoundTable(principalShown, RatePercent, years, falling);
    const Paid& total = table.end;
    // An amount in pounds from its pennies held in double precision (a
    // single's figures run out at a few million pounds, 1435218.75 would
    // print as 1435218.80).  A depreciation above 100% leaves a debt,
    // written as a student writes one: -£1000.
    const auto money = [](const Paid& amount) -> QString {
        if (!amount)
            return amount.failure;
        const Paid size = paid(std::abs(*amount));
        const QString pounds = QStringLiteral("\u00A3") + paidNumberText(size, worked::displayText(*size));
        return *amount < 0 ? QStringLiteral("-") + pounds : pounds;
    };
    // The two columns of each row start where the widest text of the column
    // before ends, so that long sums stay clear of each other.
    const QString gap = interest ? QStringLiteral(".  ") : QStringLiteral(".") + QString(10, u' ');
    QStringList openings;
    QStringList changes;
    for (int year = 1; year <= years; ++year) {
        const CompoundYear& row = table.years[static_cast<size_t>(year - 1)];
        const QString opening = year == 1 ? QStringLiteral("\u00A3") + TrimBlanks(principal) : money(row.opening);
        openings << QString::fromUtf8(style.rowWords[0]) + yearText(year) + gap + opening;
        changes << QString::fromUtf8(style.rowWords[1]) + yearText(year) + QStringLiteral(".  =  ")
                       + money(row.change);
    }
    const auto changeX = static_cast<int16_t>(std::max<int>(style.changeX, 30 + WidestText(openings, 8, false) + 12));

    constexpr int16_t ExampleX = 550;
    constexpr int rowStep = 20;
    for (int year = 1; year <= years; ++year) {
        const auto y = static_cast<int16_t>(60 + rowStep * (year - 1));
        label(30, y, openings[year - 1], style.rows[0]);
        label(changeX, y, changes[year - 1], style.rows[1]);
    }

    const auto summaryY = static_cast<int16_t>(60 + rowStep * years + 5);
    const QString endYear = yearText(years);
    // Amounts of many figures make a long summary: it prints smaller rather
    // than run past the picture's edge.
    const auto summaryLine = [&](const QString& text) {
        label(style.summaryX, summaryY, text, style.summary, false,
              FitSizeCode(style.summaryX, {text}, worked::TextSize, false, 6));
    };
    if (interest) {
        summaryLine(QStringLiteral("Principal plus interest end year ") + endYear + QStringLiteral(".     ")
                    + money(total));
    } else {
        // The whole change is the printed start and end apart, so over a
        // single year it is the year's own change.
        const Paid& gained = table.total;
        const QString endValue = QStringLiteral(" - Value end of year ") + endYear + QStringLiteral(".  ")
                                 + money(total);
        const QString startValue = QStringLiteral(" - Initial cost of \u00A3") + TrimBlanks(principal);
        QString summary = falling ? QStringLiteral("Total Depreciation = Initial cost of \u00A3") + TrimBlanks(principal)
                                        + endValue + QStringLiteral(" = ") + money(gained)
                                  : QStringLiteral("Total Appreciation = Value end of year ") + endYear
                                        + QStringLiteral(".  ") + money(total) + startValue
                                        + QStringLiteral(" = ") + money(gained);
        // A depreciation above 100% leaves a debt at the end: the line then
        // works the subtraction of a negative out in full, in pounds as
        // printed, £1000 - (-£1500) = £2500.
        if (falling && total && *total < 0) {
            const Paid owed = paid(principalShown - *total);
            summary = QStringLiteral("Total Depreciation = Initial cost - Value end of year ") + endYear
                      + QStringLiteral(". = \u00A3") + TrimBlanks(principal) + QStringLiteral(" - (") + money(total)
                      + QStringLiteral(") = ") + money(owed);
        }
        summaryLine(summary);
    }

    if (interest) {
        end = value(15, 285, QStringLiteral("Principal after n years = Principal \u00D7"), Black);
        end = label(end + 5, 282, QStringLiteral(" [ "), Black, false, 16);
        end = fraction(end + 5, 285, QStringLiteral(" 1 + "), Black, false, QStringLiteral("interest"),
                       QStringLiteral("100"), true, 10);
        end = label(end + 5, 282, QStringLiteral("]"), Black, false, 16);
        label(end + 5, 275, QStringLiteral("n years"), Black, true);
        printExample({{ExampleX, 120, "Example.", true},
                      {550, 140, "Principal (a) \u00A3125"},
                      {550, 155, "Interest (b) 24.5%"},
                      {550, 170, "No Years (c) 7"},
                      {20, 260, "Equation Editor.", true},
                      {120, 260, "a \u00D7 (1 + (b/100)) ^c"}});
    } else {
        const QString sign = falling ? QStringLiteral(" - % Depreciation") : QStringLiteral(" + % Appreciation");
        const QString total4 = falling ? QStringLiteral("Total Depreciation = Initial cost - Value year 4.")
                                       : QStringLiteral("Total Appreciation = Value year 4 - Initial cost.");
        label(220, 245, QStringLiteral("Value year 1 = Initial cost") + sign, Black);
        for (int year = 2; year <= 4; ++year)
            label(220, static_cast<int16_t>(230 + 15 * year),
                  QStringLiteral("Value year ") + QString::number(year) + QStringLiteral(" = Value year ")
                      + QString::number(year - 1) + sign,
                  Black);
        label(220, 305, total4, Black);
        label(20, 245, QStringLiteral("Example over four years."), Black, false, 8, 1);
    }

    // The closed form gives the table's end value.
    CalculationsPage page(*this, 148);
    const int32_t c = worked::CalcColour;
    const QString result = QStringLiteral(" = ") + money(total);
    const qsizetype first = CurrentPicture ? CurrentPicture->textLog().size() : 0;
    if (interest) {
        const QString lead = QStringLiteral("Principal after n years  =    ") + principal + QStringLiteral(" \u00D7 [  1 + ");
        const int16_t size = closedFormSize([&](int16_t rowSize, int16_t resultSize) {
            return WidestText({lead}, rowSize, false) + FractionWidth(rowSize, false, rate, QStringLiteral("100")).value_or(0)
                   + 5 + WidestText({QStringLiteral("]")}, rowSize, false) + 5
                   + WidestText({period}, static_cast<int16_t>(rowSize - 1), false) + 5
                   + WidestText({result}, resultSize, false);
        });
        end = fraction(10, 30, lead, c, false, rate, QStringLiteral("100"), false, size);
        end = label(end + 5, 30, QStringLiteral("]"), c, false, size);
        end = label(end + 5, 22, period, c, false, static_cast<int16_t>(size - 1));
        // The raised period is the power of the bracket.
        LogFormulaReading(first,
                          QStringLiteral("Principal after n years  =    ") + principal + QStringLiteral(" \u00D7 (1 + ((")
                              + rate + QStringLiteral(")/(100)))^") + TrimBlanks(period),
                          10, 30, end - 10);
        closedFormResult(static_cast<int16_t>(end + 5), result, size);
    } else {
        const QString lead = QStringLiteral("Value after n years  =    ") + principal + QStringLiteral(" \u00D7");
        const QString numerator = (falling ? QStringLiteral("100 - ") : QStringLiteral("100 + ")) + rate;
        const int16_t size = closedFormSize([&](int16_t rowSize, int16_t resultSize) {
            return WidestText({lead}, rowSize, false) + 10
                   + FractionWidth(rowSize, false, numerator, QStringLiteral("100")).value_or(0) + 20
                   + WidestText({result}, resultSize, false);
        });
        const int16_t x0 = label(10, 30, lead, c, false, size);
        DrawCircle(0, static_cast<double>(x0 + 95), 40, 85, c, 0.9 * mensuration::Pi, 1.1 * mensuration::Pi);
        const int16_t x1 =
            fraction(static_cast<int16_t>(x0 + 10), 30, QString(), c, false, numerator, QStringLiteral("100"), false, size);
        const int16_t x2 = label(static_cast<int16_t>(x1 + 15), 15, period, c, false, size);
        DrawCircle(0, static_cast<double>(x1 - 70), 40, 80, c, 1.9 * mensuration::Pi, 0.1 * mensuration::Pi);
        // The arcs are the brackets and the raised period the power.
        LogFormulaReading(first,
                          QStringLiteral("Value after n years  =    ") + principal + QStringLiteral(" \u00D7 ((")
                              + numerator + QStringLiteral(")/(100))^") + TrimBlanks(period),
                          10, 30, x2 - 10);
        closedFormResult(static_cast<int16_t>(x1 + 20), result, size);
    }
}

void Percentages::DrawProductOfPercentages()
{
    // The factors with every figure typed (0.925, not 0.93), as the
    // product beside them works them.
    const QString m = worked::typedText(MonitorFactor, worked::plainNumber);
    const QString b = worked::typedText(BaseUnitFactor, worked::plainNumber);
    const QString k = worked::typedText(KeyboardFactor, worked::plainNumber);
    const QString p = worked::typedText(PrinterFactor, worked::plainNumber);
    // The product is worked from the factors as typed (0.514, not the 0.51
    // the picture shows) and ends on its true value.
    const double productTrue
        = static_cast<double>(MonitorFactor) * BaseUnitFactor * KeyboardFactor * PrinterFactor;
    // The percentage of time operational worked from the true product, the
    // factor carried into it with the figures the step needs (0.5073 × 100
    // = 50.73, where f shows 0.51); the picture's "f × 100" prints that f.
    // Logged on each picture it is printed on.
    const auto percentStepHere = [productTrue] {
        return worked::step({productTrue}, [](const double* v) { return v[0] * 100; }, productTrue * 100);
    };
    const worked::StepTexts percentStep = percentStepHere();
    // The product's own row ends on f as the percentage's row carries it:
    // one f on the page (= 0.5073 above 0.5073 × 100, not = 0.51).
    const worked::StepTexts product = worked::step(
        {worked::typed(MonitorFactor), worked::typed(BaseUnitFactor), worked::typed(KeyboardFactor),
         worked::typed(PrinterFactor)},
        [](const double* v) { return v[0] * v[1] * v[2] * v[3]; }, productTrue,
        worked::carryingFigures(worked::plainNumber, worked::printedFigures(percentStep.operands[0])));
    const QString& factor = product.result;
    const QString percent = percentStep.result;
    const QString times = Times;

    // Each unit's name and availability centred under it, each row at one
    // size at which long typed factors keep clear of their neighbours.
    const std::vector<double> centres{80, 220, 370, 500};
    const QStringList names{QStringLiteral("Monitor = ") + m, QStringLiteral("Base unit = ") + b,
                            QStringLiteral("Keyboard = ") + k, QStringLiteral("Printer = ") + p};
    QStringList availabilities;
    for (const double unitFactor : {MonitorFactor, BaseUnitFactor, KeyboardFactor, PrinterFactor})
        availabilities.append(QStringLiteral("availability ") + availability(unitFactor) + QStringLiteral("%"));
    const int16_t nameSize = centredRowSize(centres, names);
    const int16_t availabilitySize = centredRowSize(centres, availabilities);
    const auto unitTexts = [&](int unit, int32_t colour) {
        const auto x = static_cast<int16_t>(centres[static_cast<std::size_t>(unit)]);
        PrintTextCentred(x, 105, names[unit], colour, nameSize, 0);
        PrintTextCentred(x, 118, availabilities[unit], colour, availabilitySize, 0);
    };
    const QString filled = QStringLiteral("BF");
    const QString outline = QStringLiteral("B");

    // Monitor.
    DrawLine(0, 20, 20, 0, 120, 75, LightGrey, filled);
    DrawLine(0, 20, 20, 0, 120, 75, Black, outline);
    DrawLine(0, 25, 25, 0, 110, 65, DarkCyan, filled);
    DrawLine(0, 26, 25, 0, 109, 0, Black);
    DrawLine(0, 25, 26, 0, 0, 64, Black);
    DrawLine(0, 25, 90, 0, 110, 0, White);
    DrawLine(0, 135, 25, 0, 0, 65, White);
    unitTexts(0, DarkCyan);

    // Base unit.
    DrawLine(0, 160, 60, 0, 120, 35, LightGrey, filled);
    DrawLine(0, 160, 60, 0, 120, 35, Black, outline);
    DrawLine(0, 240, 65, 0, 28, 3, Black, filled);
    DrawLine(0, 235, 75, 0, 38, 4, Black, filled);
    DrawSmallDot(180, 70, Green);
    DrawSmallDot(180, 80, Red);
    unitTexts(1, Red);

    // Keyboard.
    DrawLine(0, 310, 60, 0, 120, 38, LightGrey, filled);
    DrawLine(0, 310, 60, 0, 120, 38, DarkBlue, outline);
    for (int key = 0; key < 14; ++key)
        DrawLine(0, static_cast<double>(317 + 8 * key), 65, 0, 0, 27, DarkBlue);
    for (int row = 0; row < 4; ++row)
        DrawLine(0, 317, static_cast<double>(65 + 9 * row), 0, 105, 0, DarkBlue);
    DrawLine(0, 390, 62, 0, 6, 33, LightGrey, filled);
    unitTexts(2, DarkBlue);

    // Printer.
    DrawLine(0, 470, 40, 0, 60, 30, DarkGrey, outline);
    DrawLine(0, 450, 70, 0, 100, 30, LightGrey, filled);
    DrawLine(0, 450, 70, 0, 100, 30, DarkGrey, outline);
    DrawLine(0, 455, 85, 0, 90, 0, Blue);
    DrawLine(0, 455, 88, 0, 90, 0, Blue);
    unitTexts(3, Blue);

    label(20, 140,
          QStringLiteral("Reliability factor f =  Monitor") + times + QStringLiteral("Base unit") + times
              + QStringLiteral("Keyboard") + times + QStringLiteral("Printer = ") + percentStep.operands[0],
          DarkMagenta, true);
    label(20, 170, QStringLiteral("% of time operational = f") + times + QStringLiteral("100 = ") + percent
                       + QStringLiteral("%"),
          DarkRed, true);
    fraction(20, 200, QStringLiteral("f of single unit"), DarkGreen, true, QStringLiteral("average time between failures"),
             QStringLiteral("average time between failures + average time not working"), true);
    label(20, 245, QStringLiteral("Expressed in reliability engineering terms."), DarkYellow, true);
    const int16_t end = fraction(20, 270, QStringLiteral("% of time operational"), DarkYellow, true,
                                 QStringLiteral("MTBF"), QStringLiteral("MTBF + MTTR"), true);
    label(end + 10, 270, QStringLiteral("\u00D7 100"), DarkYellow, true);
    label(350, 260, QStringLiteral("Mean time between failures (MTBF)"), DarkYellow);
    label(350, 275, QStringLiteral("Mean time to repair (MTTR)"), DarkYellow);
    label(140, 305, QStringLiteral("f = 1 = totally reliable    :   f = 0 = complete failure"), Black);
    printExample({{595, 140, "Example.", true},
                  {595, 155, "Monitor 0.95"},
                  {595, 170, "Base Unit 0.97"},
                  {595, 185, "Keyboard 0.99"},
                  {595, 200, "Printer 0.93"}});

    CalculationsPage page(*this, 148);
    // Factors typed to many figures make a long row: it prints smaller
    // rather than run off the page.
    worked::calcTextInside(10, 25,
                           QStringLiteral("Reliability factor f = ") + product.operands[0] + times + product.operands[1]
                               + times + product.operands[2] + times + product.operands[3] + QStringLiteral(" = ")
                               + factor);
    const worked::StepTexts pagePercent = percentStepHere();
    worked::calcTextInside(10, 50, QStringLiteral("% of time operational = ") + pagePercent.operands[0] + times
                                       + QStringLiteral("100 = ") + percent + QStringLiteral("%"));
}
