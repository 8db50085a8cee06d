#include "topics/maths/NumberSystems.h"

#include "library/DirectedLines.h"
#include "library/DrawingState.h"
#include "library/FlowchartSymbols.h"
#include "library/PenCommands.h"
#include "library/Formulas.h"
#include "library/NumberFormat.h"
#include "library/NumberText.h"
#include "library/Primitives.h"
#include "library/Rounding.h"
#include "library/TextFitting.h"
#include "library/TextPrinting.h"
#include "library/UnitText.h"
#include "library/WorkedText.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

using namespace worked;

namespace {

const QString Times = QStringLiteral("\u00D7");
const QString Divide = QStringLiteral("\u00F7");

int16_t whole(double value)
{
    return clampToInt16(roundHalfEven(value));
}

// A whole number's digits with its sign place: a blank before a number that
// is not negative, "-" before a negative one.
QString plain(int64_t value)
{
    const QString digits = QString::number(value < 0 ? -value : value);
    return (value < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + digits;
}

// A written sum's number: the entered value as a whole number, halves to
// even, not negative.
int32_t wholeNumber(float value)
{
    return toInt32(roundHalfEven(std::fabs(value))).value_or(0);
}

// A signed value as the sums show it: the rounded display, negatives in
// brackets.
QString tidy(float value)
{
    return decimalText(value);
}

// A value in full: up to eight decimals, negatives in brackets.
QString full(float value)
{
    QString text;
    FormatDecimal(value, text, 0);
    return text;
}

// Prints a number's digits right to left in columns of `pitch` units ending
// at x, and gives the printed width.
int16_t columnDigits(Int16 x, Int16 y, const QString& text, Int16 colour, Int16 pitch)
{
    int16_t width = -1;
    PrintTextRightToLeft(x, y, text, colour, pitch, width);
    return width;
}

// Texts right-aligned to end at x; gives the printed width.
int16_t rightAligned(Int16 x, Int16 y, const QString& text, int32_t colour, Int16 sizeCode, bool bold = true)
{
    int16_t width = bold ? -1 : 0;
    PrintTextRightAligned(x, y, text, colour, sizeCode, width);
    return width;
}

// The digit of a number text in column j from the right (1 the units); 0
// beyond its length.
int digitAt(const QString& digits, int j)
{
    const int index = static_cast<int>(digits.size()) - j;
    return index >= 0 ? digits.at(index).digitValue() : 0;
}

// The examples to try in the equation editor, in grey.
void examples(Int16 x, Int16 y, const QString& first, const QString& second, Int16 editorX, Int16 editorY,
              const QString& expression)
{
    label(x, y, QStringLiteral("Examples."), DarkGrey, false, 8, 1);
    label(x, y + 20, first, DarkGrey);
    label(x, y + 35, second, DarkGrey);
    label(editorX, editorY, QStringLiteral("Equation Editor."), DarkGrey, false, 8, 1);
    label(editorX, editorY + 15, expression, DarkGrey);
}

// ---- Long division ---------------------------------------------------------------

struct DivisionStep {
    int64_t part;      // the number divided in this step
    int64_t quotient;  // how many times the divisor goes into it
    int64_t remainder; // carried into the next digit
    int used;          // dividend digits used so far
};

// The steps of a long division: the first takes the shortest leading part
// of the dividend greater than the divisor, each further one the next
// digit with the remainder carried into it.  None when no leading part is
// greater than the divisor, or the divisor is 0.
QList<DivisionStep> divisionSteps(const QString& dividend, int64_t divisor)
{
    QList<DivisionStep> steps;
    if (divisor <= 0)
        return steps;
    int64_t part = 0;
    int used = 0;
    for (int k = 1; k <= dividend.size(); ++k) {
        part = part * 10 + dividend.at(k - 1).digitValue();
        if (part > divisor) {
            used = k;
            break;
        }
    }
    if (used == 0)
        return steps;
    while (true) {
        const int64_t quotient = part / divisor;
        const int64_t remainder = part - quotient * divisor;
        steps.append({part, quotient, remainder, used});
        if (used >= dividend.size())
            break;
        part = remainder * 10 + dividend.at(used).digitValue();
        ++used;
    }
    return steps;
}

} // namespace

// ---- Sub-topic 0: column addition --------------------------------------------------

void NumberSystems::DrawColumnAddition()
{
    setCaption(subTopicCaption());
    const int32_t numbers[3] = {wholeNumber(ValueA), wholeNumber(ValueB), wholeNumber(ValueC)};
    const int32_t colours[3] = {DarkGreen, Blue, Red};
    QString texts[3];
    int16_t m = 0;
    int n = 0;
    for (int i = 0; i < 3; ++i) {
        texts[i] = QString::number(numbers[i]);
        m = std::max(m, columnDigits(250, 62 + 12 * i, texts[i], colours[i], 10));
        n = std::max(n, static_cast<int>(texts[i].size()));
    }
    label(240 - m, 86, QStringLiteral(" +"), Black, true, 10);
    label(450, 20, QStringLiteral("Value a = ") + texts[0], DarkGreen, true, 10);
    label(450, 40, QStringLiteral("Value b = ") + texts[1], Blue, true, 10);
    label(450, 60, QStringLiteral("Value c = ") + texts[2], Red, true, 10);

    DrawLine(0, 250, 102, 0, -m, 0, Black);
    const int64_t total = static_cast<int64_t>(numbers[0]) + numbers[1] + numbers[2];
    const QString totalText = plain(total);
    columnDigits(250, 102, totalText, DarkBlue, 10);
    DrawLine(0, 250, 120, 0, -m, 0, Black);

    // The carry out of column j stands under column j + 1, just below the
    // answer line; the carry out of the leftmost column is the answer's
    // first digit and is not written again.
    int carry = 0;
    for (int j = 1; j < n; ++j) {
        const int sum = digitAt(texts[0], j) + digitAt(texts[1], j) + digitAt(texts[2], j) + carry;
        carry = sum / 10;
        if (carry != 0)
            label(240 - 10 * j, 119, QString::number(carry), Black, true, 10);
    }

    // The place-value table.
    label(40, 192, QStringLiteral("Place Value."), DarkYellow, true, 9, 1);
    const char* headings[] = {"Millions", "Hundred", "Ten", "Thousands", "Hundreds", "Tens", "Units"};
    for (int c = 0; c < 7; ++c)
        PrintTextCentred(80 + 90 * c, 212, QString::fromUtf8(headings[c]), DarkYellow, 7, -1);
    PrintTextCentred(170, 222, QStringLiteral("Thousands"), DarkYellow, 7, -1);
    PrintTextCentred(260, 222, QStringLiteral("Thousands"), DarkYellow, 7, -1);
    for (int c = 0; c < 8; ++c)
        DrawLine(0, 35 + 90 * c, 210, 0, 0, 90, Black);
    for (int row : {210, 240, 260, 280, 300})
        DrawLine(0, 35, row, 0, 630, 0, Black);
    for (int i = 0; i < 3; ++i) {
        for (int j = 1; j <= texts[i].size(); ++j)
            PrintTextCentred(710 - 90 * j, 222 + 20 * (i + 1), QString::number(digitAt(texts[i], j)), colours[i],
                             10, -1);
    }

    examples(505, 110, QStringLiteral("a = 56 : b = 125 : c = 1000"), QStringLiteral("a = 1 : b = 263 : c = 9999999"),
             505, 165, QStringLiteral("a + b + c"));

    CalculationsPage page(*this, 148);
    calcText(10, 25, texts[0] + QStringLiteral(" + ") + texts[1] + QStringLiteral(" + ") + texts[2]
                         + QStringLiteral(" = ") + totalText);
}

// ---- Sub-topic 1: column subtraction -----------------------------------------------

void NumberSystems::DrawColumnSubtraction()
{
    setCaption(subTopicCaption());
    const int32_t a = wholeNumber(ValueA);
    const int32_t b = wholeNumber(ValueB);
    const QString s1 = QString::number(a);
    const QString s2 = QString::number(b);

    int16_t m = 0;
    const int16_t top = columnDigits(380, 69, s1, DarkMagenta, 18);
    if (top > m)
        m = static_cast<int16_t>(top + 5);
    const int16_t bottom = columnDigits(380, 93, s2, DarkYellow, 18);
    if (bottom > m)
        m = static_cast<int16_t>(bottom + 5);
    label(380 - m - 15, 93, QStringLiteral("-"), Black, true, 18);
    DrawLine(0, 380, 117, 0, -m, 0, Black);
    const int64_t difference = static_cast<int64_t>(a) - b;
    const QString differenceText = plain(difference);
    columnDigits(380, 115, differenceText, Blue, 18);
    DrawLine(0, 380, 138, 0, -m, 0, Black);

    // The borrows: over each column whose top digit borrowing changed, the
    // digit it became (in red) and a stroke through the original.
    if (difference >= 0) {
        const QString t3 = QString::number(difference);
        const int n = static_cast<int>(std::max(s1.size(), s2.size()));
        for (int j = 1; j <= n; ++j) {
            const int k = j - 1;
            const int changed = digitAt(t3, j) + digitAt(s2, j);
            // The top digit as borrowing left it: the answer's digit plus
            // the digit taken away.
            if (changed != 0 && changed != digitAt(s1, j)) {
                PrintTextCentred(370 - 19 * k, 60, QString::number(changed), Red, 7, -1);
                DrawLineXY(362 - 18 * k, 85, 15, 10, Red);
            }
        }
    }

    label(20, 220, QStringLiteral("Typical applications."), DarkGrey, false, 8, 1);
    label(20, 240, QStringLiteral("From 1235426 subtract 251835"), DarkGrey);
    label(20, 260, QStringLiteral("Subtract 1215 from 5427"), DarkGrey);
    label(20, 280, QStringLiteral("What is the difference between 1254 and 279?"), DarkGrey);
    examples(525, 10, QStringLiteral("a = 2256 : b = 39"), QStringLiteral("a = 9999999 : b = 1"), 525, 65,
             QStringLiteral("a - b"));

    CalculationsPage page(*this, 148);
    calcText(10, 25, s1 + QStringLiteral(" - ") + s2 + QStringLiteral(" = ") + differenceText);
}

// ---- Sub-topic 2: long multiplication ----------------------------------------------

void NumberSystems::DrawLongMultiplication()
{
    setCaption(subTopicCaption());
    const int64_t a = wholeNumber(ValueA);
    const int64_t b = wholeNumber(ValueB);
    const QString s1 = QString::number(a);
    const QString s2 = QString::number(b);
    const int16_t w = static_cast<int16_t>(15 * plain(a * b).size());
    const int count = static_cast<int>(s2.size());

    columnDigits(280, 70, s1, Blue, 18);
    columnDigits(280, 90, s2, Red, 18);
    label(265 - w, 90, Times, Black, true, 18);
    DrawLine(0, 280, 117, 0, -w, 0, Black);

    // One row per digit of the multiplier, from its leftmost: the
    // multiplicand times the digit with the zeros of its place.
    int64_t total = 0;
    int64_t place = 1;
    for (int i = 1; i < count; ++i)
        place *= 10;
    for (int i = 1; i <= count; ++i) {
        const int64_t multiplier = s2.at(i - 1).digitValue() * place;
        const int64_t row = a * multiplier;
        total += row;
        columnDigits(280, 95 + 20 * i, plain(row), static_cast<Int16>(std::min(i, 15)), 18);
        label(370, 103 + 20 * i,
              QStringLiteral("[") + plain(row) + QStringLiteral(" = ") + s1 + QStringLiteral(" ") + Times
                  + plain(multiplier) + QStringLiteral(" ] No. zeros r.h.s ") + plain(count - i),
              DarkGrey);
        place /= 10;
    }
    const int sumRow = count + 1;
    DrawLine(0, 280, 98 + 20 * sumRow, 0, -w, 0, Black);
    columnDigits(280, 95 + 20 * sumRow, plain(total), Blue, 18);
    DrawLine(0, 280, 118 + 20 * sumRow, 0, -w, 0, Black);
    label(370, 103 + 20 * sumRow, QStringLiteral("[Sum of") + plain(count) + QStringLiteral(" rows above.]"),
          DarkGrey);

    examples(525, 10, QStringLiteral("a = 5160 : b = 12"), QStringLiteral("a = 115 : b = 9999"), 525, 65,
             QStringLiteral("a ") + Times + QStringLiteral(" b"));

    CalculationsPage page(*this, 148);
    calcText(10, 25, s1 + QStringLiteral(" \u00D7 ") + s2 + QStringLiteral(" = ") + plain(total));
}

// ---- Sub-topic 3: long division ----------------------------------------------------

void NumberSystems::DrawLongDivision()
{
    setCaption(subTopicCaption());
    const int64_t d = wholeNumber(ValueA);
    const int64_t n = std::llabs(static_cast<int64_t>(Dividend));
    const QString dS = QString::number(d);
    const QString nS = QString::number(n);

    label(40, 220, QStringLiteral("Typical applications."), DarkGrey, false, 8, 1);
    label(40, 240, QStringLiteral("8235426 divided by 12"), DarkGrey);
    label(40, 260, QStringLiteral("440 ") + Divide + QStringLiteral(" 88"), DarkGrey);
    label(40, 280, QStringLiteral("How many times will 11 go into 8546279?"), DarkGrey);

    // The sum in the top right corner.
    const int16_t w = static_cast<int16_t>(10 * plain(n).size());
    label(480, 23, nS, DarkGreen, true, 10);
    if (d > 0) {
        const int16_t end = label(480 + 5 * dS.size(), 2, QString::number(n / d), DarkBlue, true, 10);
        label(end + 5, 4, QStringLiteral("remainder ") + QString::number(n % d), DarkBlue, true, 8);
    }
    DrawLine(0, 475, 23, 0, w, 0, Black);
    DrawLine(0, 475, 23, 0, 0, 25, Black);
    rightAligned(470, 23, dS, Blue, 10);

    // The working, one step per digit from the first part that the divisor
    // goes into.
    int16_t x = 120;
    DrawLine(0, 115, 55, 0, 0, 35, Black);
    rightAligned(110, 60, dS, Blue, 18);
    const QList<DivisionStep> steps = divisionSteps(nS, d);
    struct Stair {
        int16_t x; // where the step's dotted line comes down, + 3
        int h;     // its depth and its reach to the right
    };
    QList<Stair> stairs;
    int h = 0;
    for (qsizetype i = 0; i < steps.size(); ++i) {
        const DivisionStep& step = steps[i];
        const QString digits = i == 0 ? nS.left(step.used) : nS.mid(step.used - 1, 1);
        x = label(x, 60, digits, DarkYellow, true, 18);
        h = i == 0 ? step.used + 20 : h + 20;
        rightAligned(x, 30, QString::number(step.quotient), DarkBlue, 18);
        x = label(x, 55, QString::number(step.remainder), Red, true, 8);
        DrawLine(2, x - 3, 70, 0, 0, h, LightGrey);
        DrawLine(2, x - 3, 70 + h, 0, h, 0, LightGrey);
        stairs.append({x, h});
    }
    // Each step's text stands on its own dotted line, clear of the later
    // steps' lines that come down past it.
    for (qsizetype i = 0; i < steps.size(); ++i) {
        const DivisionStep& step = steps[i];
        int textX = stairs[i].x + stairs[i].h + 2;
        for (qsizetype j = i + 1; j < stairs.size(); ++j)
            textX = std::max(textX, stairs[j].x + 2);
        label(textX, whole(70 + stairs[i].h - 8 / TextScaleY),
              QString::number(step.part) + QStringLiteral(" ") + Divide + QStringLiteral(" ") + dS
                  + QStringLiteral(" = ") + QString::number(step.quotient) + QStringLiteral(" remainder ")
                  + QString::number(step.remainder),
              Black);
    }
    DrawLine(0, x, 55, -1, 115, 55, Black);

    label(325, 265, QStringLiteral("Examples."), DarkGrey, false, 8, 1);
    label(325, 280, QStringLiteral("a = 16 : b = 128536"), DarkGrey);
    label(325, 295, QStringLiteral("a = 2 : b = 88888"), DarkGrey);
    label(450, 265, QStringLiteral("Equation Editor."), DarkGrey, false, 8, 1);
    label(450, 280, QStringLiteral("b / a"), DarkGrey);

    CalculationsPage page(*this, 148);
    const QString quotient =
        d > 0 ? FormatNumber(static_cast<float>(static_cast<double>(n) / static_cast<double>(d)), 0) : undefinedText();
    calcText(10, 25, nS + QStringLiteral(" ") + Divide + QStringLiteral(" ") + dS + QStringLiteral(" = ") + quotient);
}

// ---- Sub-topic 4: types of numbers -------------------------------------------------

void NumberSystems::DrawTypesOfNumbers()
{
    const QString heading = this->heading() + QStringLiteral(":   ");
    switch (NumberTypesView) {
    case 0: {
        setCaption(heading + QStringLiteral("Units, Tens, Hundreds etc."));
        DrawLine(0, 30, 5, 0, 460, 200, LightGrey, QStringLiteral("BFS"));
        label(200, 10, QStringLiteral("n = 1 to 10"), DarkBlue, true, 10);
        struct Column {
            const char* header;
            int headerX;
            int multiplier;
            int valuesEnd;
            QString caption;
            int captionX;
            int32_t colour;
        };
        const Column columns[] = {
            {"Units.", 70, 1, 90, QStringLiteral("n"), 80, DarkBlue},
            {"Tens.", 160, 10, 185, QStringLiteral("n ") + Times + QStringLiteral(" 10"), 165, DarkGreen},
            {"Hundreds.", 250, 100, 280, QStringLiteral("n ") + Times + QStringLiteral(" 100"), 255, DarkCyan},
            {"Thousands.", 350, 1000, 390, QStringLiteral("n ") + Times + QStringLiteral(" 1000"), 355, DarkRed}};
        for (const Column& column : columns) {
            label(column.headerX, 30, QString::fromUtf8(column.header), column.colour, true);
            for (int n = 1; n <= 10; ++n)
                rightAligned(column.valuesEnd, 40 + 10 * n, QString::number(n * column.multiplier), column.colour, 8);
            label(column.captionX, 160, column.caption, column.colour, true);
        }
        break;
    }
    case 1: {
        DrawLine(0, -20, 5, 0, 590, 200, Cyan, QStringLiteral("BFS"));
        setCaption(heading + QStringLiteral("Decimal Parts."));
        label(200, 10, QStringLiteral("n = 1 to 10"), DarkRed, true, 10);
        struct Column {
            const char* header;
            int headerX;
            int divisor;
            int valueX;
            int32_t colour;
        };
        const Column columns[] = {{"Decimal Parts (tenths)", 10, 10, 50, Red},
                                  {"Decimal Parts (hundredths)", 170, 100, 225, Blue},
                                  {"Decimal Parts (thousandths)", 362, 1000, 400, DarkGreen}};
        for (const Column& column : columns) {
            label(column.headerX, 30, QString::fromUtf8(column.header), column.colour, true);
            for (int n = 1; n <= 10; ++n)
                label(column.valueX, 40 + 10 * n,
                      StandardText(static_cast<float>(static_cast<double>(n) / column.divisor)), column.colour, true);
            fraction(column.valueX, 160, QString(), column.colour, true, QStringLiteral("n"),
                     QString::number(column.divisor), true);
        }
        break;
    }
    case 2:
        setCaption(heading + QStringLiteral("Counting in Positive Integers."));
        drawCountingView(false);
        break;
    default:
        setCaption(heading + QStringLiteral("Counting in Negative Integers."));
        drawCountingView(true);
        break;
    }

    label(20, 245, QStringLiteral("Units,    Tens,    Hundreds, .....Millions"), DarkBlue, true);
    label(20, 260, QStringLiteral("Decimal Numbers 0,  1.1,  3.25,  5.625,  9.4,.....n"), DarkRed, true);
    label(20, 275, QStringLiteral("Positive Integers 1,  2,  3,  4,  ......n"), Blue, true);
    label(20, 290, QStringLiteral("Negative Integers -1,  -2,  -3,  -4,  ......-n"), Red, true);
}

// Eight counts from 0 in the view's step, up or down, each followed by a
// comma.
void NumberSystems::drawCountingView(bool negative)
{
    const int32_t colour = negative ? Red : Blue;
    if (negative)
        label(140, 50, QStringLiteral("Integer Count value = (-") + QString::number(CountStep) + QStringLiteral(")"),
              DarkMagenta, true, 10);
    else
        label(140, 50, QStringLiteral("Integer count value = ") + plain(CountStep), DarkGreen, true, 10);
    const int16_t zeroEnd = label(20, 90, QStringLiteral("0"), colour, true, 10);
    float total = 0;
    int16_t x = std::max<int16_t>(30, static_cast<int16_t>(zeroEnd + 5));
    for (int i = 0; i < 8; ++i) {
        total += negative ? -CountStep : CountStep;
        const QString text = negative ? tidy(total) : QString::number(static_cast<int>(total));
        x = static_cast<int16_t>(label(x, 90, text + QStringLiteral(", "), colour, true, 10) + 5);
    }
}

// ---- Sub-topics 5 and 6: signed addition and subtraction ---------------------------

void NumberSystems::DrawFurtherAddition()
{
    setCaption(subTopicCaption());
    const float x = ValueX;
    const float y = ValueY;
    const QString tx = tidy(x);
    const QString ty = tidy(y);
    const float sum = x + y;
    label(50, 10, QStringLiteral("Value x = ") + tx, Blue, true, 10);
    label(50, 30, QStringLiteral("Value y = ") + ty, Red, true, 10);
    label(50, 50, QStringLiteral("Sum = ") + tx + QStringLiteral(" + ") + ty, DarkGreen, true, 10);
    label(50, 70, QStringLiteral("= ") + tidy(sum), DarkGreen, true, 10);

    // Bars to one scale: the two values' lengths add up to 80.
    DrawLine(0, 275, 175, 0, 200, 0, DarkGrey);
    const double size = std::fabs(static_cast<double>(x)) + std::fabs(static_cast<double>(y));
    if (size > 0 && std::isfinite(size)) {
        const double k = 80 / size;
        const double hx = k * x;
        const double hy = k * y;
        const double hs = k * (static_cast<double>(x) + y);
        DrawLine(0, 300, 175, -1, 340, static_cast<float>(175 - hx), Blue, QStringLiteral("BF"));
        DrawLine(0, 350, 175, -1, 390, static_cast<float>(175 - hy), Red, QStringLiteral("BF"));
        DrawLine(0, 400, 175, -1, 440, static_cast<float>(175 - hs), DarkGreen, QStringLiteral("BF"));
        label(315, whole(165 - hx / 2), QStringLiteral("x"), White, true);
        label(365, whole(165 - hy / 2), QStringLiteral("y"), White, true);
        label(406, whole(165 - hs / 2), QStringLiteral("x + y"), White, true);
    }
    DrawLine(0, 275, 75, 0, 0, 200, Black);
    DrawArrowUp(275, 75, Black, 7);
    DrawArrowDown(275, 275, Black, 7);
    label(260, 85, QStringLiteral("+"), Black, false, 10);
    label(260, 255, QStringLiteral("-"), Black, false, 10);

    label(20, 250, QStringLiteral("Rules for Addition."), DarkYellow, true, 8, 1);
    label(20, 265, QStringLiteral("x + y = n"), DarkYellow, true);
    label(20, 280, QStringLiteral("(-x) + (-y) = -n"), DarkYellow, true);
    label(20, 295, QStringLiteral("(-x) + y same as (-x) - (-y)"), DarkYellow, true);
    label(400, 282, QStringLiteral("To add more than two values select: "), Black);
    label(400, 295, QStringLiteral("Toolbox, Adding Positive and Negative Values."), Black);

    label(25, 110, QStringLiteral("Examples."), DarkGrey, false, 8, 1);
    label(25, 130, QStringLiteral("5.25 + 5.25"), DarkGrey);
    label(25, 145, QStringLiteral("5.25 + (-5.25)"), DarkGrey);
    label(25, 160, QStringLiteral("Equation Editor."), DarkGrey, false, 8, 1);
    label(25, 175, QStringLiteral("x + y"), DarkGrey);
    label(25, 188, QStringLiteral("apply your own values to x and y"), DarkGrey, false, 7);
}

void NumberSystems::DrawFurtherSubtraction()
{
    setCaption(subTopicCaption());
    const float x = ValueX;
    const float y = ValueY;
    const float difference = x - y;
    const QString tx = tidy(x);
    const QString ty = tidy(y);
    const QString td = tidy(difference);

    DrawLine(2, 195, 70, 0, 0, 40, DarkGrey);
    DrawLine(0, 50, 110, 0, 300, 0, DarkGrey);
    label(30, 115, QStringLiteral("-n"), DarkGrey);
    label(352, 115, QStringLiteral("+n"), DarkGrey);
    label(192, 115, QStringLiteral("0"), DarkGrey);

    label(300, 210, QStringLiteral("Value x = ") + tx, DarkMagenta, true, 10);
    label(300, 230, QStringLiteral("Value y = ") + ty, Red, true, 10);
    label(300, 250, QStringLiteral("Sum = ") + tx + QStringLiteral(" - ") + ty, Blue, true, 10);
    label(300, 270, QStringLiteral("= ") + td, Blue, true, 10);
    label(350, 295, QStringLiteral("Check   ") + td + QStringLiteral(" + ") + ty + QStringLiteral(" = ") + tx, DarkBlue);

    // Bars from zero to one scale: none longer than half the number line.
    const double size = std::fabs(static_cast<double>(x)) + std::fabs(static_cast<double>(y))
                        + std::fabs(static_cast<double>(x) - y);
    if (size > 0 && std::isfinite(size)) {
        const double k = 220 / size;
        const double lengths[3] = {k * x, k * y, k * (static_cast<double>(x) - y)};
        const int32_t colours[3] = {DarkMagenta, Red, Blue};
        const QString texts[3] = {tx, ty, td};
        for (int i = 0; i < 3; ++i) {
            const auto length = static_cast<float>(lengths[i]);
            DrawLine(2, 195 + length, 70 + 10 * i, 0, 0, 60, LightGrey);
            DrawLine(0, 195, 70 + 10 * i, 0, length, 10, colours[i], QStringLiteral("BF"));
            label(whole(195 + lengths[i]), 128 + 12 * i, texts[i], colours[i], true);
        }
    }

    label(-70, 250, QStringLiteral("Rules for Subtraction."), DarkCyan, true, 8, 1);
    label(-70, 265, QStringLiteral("x - (-y) = n"), DarkCyan, true);
    label(-70, 280, QStringLiteral("(-x) - y = -n"), DarkCyan, true);
    label(-70, 295, QStringLiteral("(-x) - (-y) same as (-x) + y"), DarkCyan, true);
    label(-60, 5, QStringLiteral("To subtract more values select: Toolbox,"), Black);
    label(-60, 18, QStringLiteral("Subtracting Positive and Negative Values."), Black);
    label(-25, 180, QStringLiteral("Examples."), DarkGrey, false, 8, 1);
    label(-25, 200, QStringLiteral("18.75 - 18.75"), DarkGrey);
    label(-25, 215, QStringLiteral("18.75 - (-18.75)"), DarkGrey);
}

// ---- Sub-topics 7 and 8: signed multiplication and division -------------------------

namespace {

// The decimal places of a value and its digits without the point, as
// whole numbers: 63.2 gives 1 and 632.  None for a whole value, or one
// whose short text is in exponent form.
struct PointFree {
    int places = 0;
    int64_t digits = 0;
};

std::optional<PointFree> pointFree(float value)
{
    const QString text = StandardText(value);
    const qsizetype point = text.indexOf(u'.');
    if (point < 0 || text.contains(u'E'))
        return std::nullopt;
    QString joined = text;
    joined.remove(point, 1);
    const double number = LeadingNumber(joined);
    const std::optional<int32_t> digits = toInt32(number);
    if (!digits)
        return std::nullopt;
    return PointFree{static_cast<int>(text.size() - point - 1), *digits};
}

// A value rounded to at most eight decimals, as plain number text.
QString eightPlaces(float value)
{
    const double rounded = roundHalfEven(static_cast<double>(value) * 1e8) / 1e8;
    return StandardText(static_cast<float>(rounded));
}

// Whole digits with a decimal point put back `places` from the right, the
// way the check works a product out: 32688936 and 4 give 3268.8936.
QString pointPutBack(int64_t digits, int places)
{
    const bool negative = digits < 0;
    QString text = QString::number(negative ? -digits : digits);
    if (places > 0) {
        while (text.size() <= places)
            text.prepend(u'0');
        text.insert(text.size() - places, u'.');
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    return negative ? QStringLiteral("(-") + text + QStringLiteral(")") : text;
}

// The result of a signed step, or the house rule's word in its place.
QString fullResult(const WorkedResult& result)
{
    return resultText(result, full);
}

} // namespace

void NumberSystems::DrawFurtherMultiplication()
{
    setCaption(subTopicCaption());
    const float a = ValueA;
    const float b = ValueB;
    const WorkedResult product = productResult(a, b);
    const WorkedResult negated = productResult(-static_cast<double>(a), b);

    // The decimal point check: multiply the digits, then put the point back.
    const std::optional<PointFree> pa = pointFree(a);
    const std::optional<PointFree> pb = pointFree(b);
    if (pa && pb) {
        label(430, 220, QStringLiteral("Check."), Black, false, 8, 1);
        label(430, 235, QStringLiteral("a = ") + plain(pa->digits) + QStringLiteral("    (") + plain(pa->places)
                            + QStringLiteral(", decimal places) "), Black);
        label(430, 250, QStringLiteral("b = ") + plain(pb->digits) + QStringLiteral("    (") + plain(pb->places)
                            + QStringLiteral(", decimal places) "), Black);
        // The whole numbers multiply exactly, and the point goes back into
        // their product: the check shows every digit of it.
        const int64_t digitsProduct = pa->digits * pb->digits;
        label(430, 265, QStringLiteral("Multiply ") + plain(pa->digits) + QStringLiteral(" ") + Times
                            + QStringLiteral(" ") + QString::number(pb->digits) + QStringLiteral(" = ")
                            + pointPutBack(digitsProduct, 0), Black);
        label(430, 280,
              QStringLiteral("Insert decimal point = ") + pointPutBack(digitsProduct, pa->places + pb->places),
              Black);
    }

    label(20, 50, QStringLiteral("Value a. = ") + full(a), Red, true, 10);
    label(20, 75, QStringLiteral("Value b. = ") + full(b), DarkBlue, true, 10);
    struct SignRow {
        int y;
        int32_t colour;
        float p;
        float q;
        const WorkedResult& r;
    };
    const SignRow rows[] = {{20, Blue, a, b, product},
                            {60, DarkGreen, -a, -b, product},
                            {100, DarkMagenta, a, -b, negated},
                            {140, DarkCyan, -a, b, negated}};
    for (const SignRow& row : rows)
        label(200, row.y, full(row.p) + QStringLiteral(" ") + Times + QStringLiteral(" ") + full(row.q)
                              + QStringLiteral(" = ") + fullResult(row.r), row.colour, true, 10);

    label(20, 220, QStringLiteral("Rules for Multiplication."), DarkRed, true, 8, 1);
    label(20, 235, QStringLiteral("+a ") + Times + QStringLiteral(" +b  =  +c"), DarkRed, true);
    label(20, 250, QStringLiteral(" (-a) ") + Times + QStringLiteral("  (-b)  =  +c"), DarkRed, true);
    label(20, 265, QStringLiteral("+a ") + Times + QStringLiteral("  (-b)  =  (-c)"), DarkRed, true);
    label(20, 280, QStringLiteral(" (-a) ") + Times + QStringLiteral(" +b  =  (-c)"), DarkRed, true);
    label(20, 295, QStringLiteral("Like signs answer (+). Unlike signs answer (-)."), DarkRed, true);
    label(25, 170, QStringLiteral("Example."), DarkGrey, false, 8, 1);
    label(25, 190, QStringLiteral("75.375 ") + Times + QStringLiteral(" 8.75189"), DarkGrey);
}

void NumberSystems::DrawFurtherDivision()
{
    setCaption(subTopicCaption());
    const float a = ValueA;
    const float b = ValueB;

    // The simplified method: scale numerator and denominator by the power
    // of ten that makes the denominator whole.
    if (const std::optional<PointFree> pb = pointFree(b)) {
        const double scale = std::pow(10.0, pb->places);
        const float scaledA = static_cast<float>(scale * a);
        const float scaledB = static_cast<float>(scale * b);
        label(420, 220, QStringLiteral("Simplified method."), Black, false, 8, 1);
        const int16_t end = fraction(420, 245, QStringLiteral("Ans c"), Black, true, eightPlaces(scaledA),
                                     eightPlaces(scaledB));
        label(end + 10, 245, QStringLiteral(" = ") + fullResult(quotientResult(scaledA, scaledB)), Black);
        markup(420, 265, QStringLiteral("Numerator and denominator multiplied"), Black);
        markup(420, 280, QStringLiteral("by 10sup(") + QString::number(pb->places) + QStringLiteral(") or ")
                             + plain(static_cast<int64_t>(scale)), Black);
        markup(420, 295, QStringLiteral("to make numerator a whole number."), Black);
    }

    label(20, 40, QStringLiteral("Value a = ") + full(a), DarkMagenta, true);
    label(20, 80, QStringLiteral("Value b = ") + full(b), Red, true);
    if (b == 0) {
        label(140, 150, QStringLiteral("Dividing by zero has resulted in an error."), Black, true, 10);
        return;
    }
    const WorkedResult quotient = quotientResult(a, b);
    const WorkedResult negated = quotientResult(-static_cast<double>(a), b);
    struct SignRow {
        int y;
        int32_t colour;
        float p;
        float q;
        const WorkedResult& r;
    };
    const SignRow rows[] = {{20, DarkBlue, a, b, quotient},
                            {60, DarkGreen, -a, -b, quotient},
                            {100, DarkCyan, a, -b, negated},
                            {140, DarkRed, -a, b, negated}};
    for (const SignRow& row : rows) {
        const QString p = full(row.p);
        const QString q = full(row.q);
        const QString r = fullResult(row.r);
        int16_t x = label(140, row.y, p + QStringLiteral(" ") + Divide, row.colour, true);
        x = label(x + 5, row.y, q + QStringLiteral(" = ") + r, row.colour, true);
        x = fraction(x + 10, row.y, QStringLiteral("....or...."), row.colour, false, p, q, true);
        label(x + 10, row.y, QStringLiteral("= ") + r, row.colour, true);
    }
    label(20, 120, QStringLiteral("Answer c = ") + fullResult(quotient), DarkGreen, true);
    label(450, 120, QStringLiteral("Check   ") + fullResult(quotient) + QStringLiteral(" ") + Times + QStringLiteral(" ")
                        + full(b) + QStringLiteral(" = ") + full(a), DarkMagenta);

    // The whole quotient rounded down and what is left, which multiply back
    // to a: quotient x b + remainder = a, whatever the signs.
    if (quotient) {
        const double q1 = *quotient;
        const double times = std::floor(q1);
        const float left = static_cast<float>((q1 - times) * b);
        const QString timesText =
            std::fabs(times) < 1e15 ? plain(static_cast<int64_t>(times)) : SignedShortText(static_cast<float>(times));
        label(55, 170, QStringLiteral("Put another way, ") + full(b) + QStringLiteral(" can be divided into ") + full(a)
                           + QStringLiteral("   '") + timesText
                           + QStringLiteral("'   times leaving a remainder of   '") + FormatNumber(left, 0)
                           + QStringLiteral("'."), Black);
    }

    label(20, 220, QStringLiteral("Rules for Division."), DarkGrey, true, 8, 1);
    label(20, 235, QStringLiteral("+a ") + Divide + QStringLiteral(" +b  =  +c"), DarkGrey, true);
    label(20, 250, QStringLiteral("(-a) ") + Divide + QStringLiteral(" (-b)  =  +c"), DarkGrey, true);
    label(20, 265, QStringLiteral("+a ") + Divide + QStringLiteral(" (-b)  =  (-c)"), DarkGrey, true);
    label(20, 280, QStringLiteral("(-a) ") + Divide + QStringLiteral(" +b  =  (-c)"), DarkGrey, true);
    label(20, 295, QStringLiteral("Like signs answer (+). Unlike signs answer (-)."), DarkGrey, true);
}

// ---- Sub-topics 9 and 10: directed numbers and sequences ---------------------------

namespace {

// "+" before a value above 0.
QString plusSign(float value)
{
    return value > 0 ? QStringLiteral("+") : QString();
}

} // namespace

void NumberSystems::DrawDirectedNumbers()
{
    setCaption(subTopicCaption());
    const float x = ValueA;
    const float y = ValueB;
    const bool adding = DirectedAddition != 0;
    const float r = adding ? x + y : x - y;
    const QString tx = plusSign(x) + tidy(x);
    const QString ty = plusSign(y) + tidy(y);
    const QString tr = tidy(r);

    DrawLine(2, 195, 110, 0, 0, 40, Black);
    DrawLine(0, 50, 150, 0, 300, 0, Black);
    label(195, 155, QStringLiteral("0"), Black, true);
    label(40, 155, QStringLiteral("-n"), Black, true);
    label(350, 155, QStringLiteral("+n"), Black, true);
    label(400, 40, QStringLiteral("x = ") + tx, DarkRed, true);
    label(400, 60, QStringLiteral("y = ") + ty, Red, true);
    label(450, 150, adding ? QStringLiteral("Addition") : QStringLiteral("Subtraction"), DarkYellow, true, 10, 1);
    label(0, 200, QStringLiteral("Answer = ") + tx + (adding ? QStringLiteral(" + ") : QStringLiteral(" - ")) + ty
                      + QStringLiteral(" = ") + plusSign(r) + tr, Blue, true, 7);
    label(400, 80, QStringLiteral("Answer = ") + tr, Blue, true);

    // Bars from zero: the two values' lengths add up to 120.
    const double size = std::fabs(static_cast<double>(x)) + std::fabs(static_cast<double>(y));
    if (size > 0 && std::isfinite(size)) {
        const double k = 120 / size;
        const double bx = k * x;
        const double by = k * y;
        const double br = adding ? bx + by : bx - by;
        DrawLine(0, 195, 110, 0, static_cast<float>(bx), 10, DarkRed, QStringLiteral("BF"));
        DrawLine(0, 195, 120, 0, static_cast<float>(by), 10, Red, QStringLiteral("BF"));
        DrawLine(0, 195, 130, 0, static_cast<float>(br), 10, Blue, QStringLiteral("BF"));
    }
    DrawLine(0, 250, 168, 0, 10, 10, DarkRed, QStringLiteral("BF"));
    DrawLine(0, 250, 183, 0, 10, 10, Red, QStringLiteral("BF"));
    DrawLine(0, 250, 198, 0, 10, 10, Blue, QStringLiteral("BF"));
    label(280, 168, QStringLiteral("x"), DarkRed);
    label(280, 183, QStringLiteral("y"), Red);
    label(280, 198, QStringLiteral("Answer"), Blue);

    // The number line from -100 to 100, with the two values marked.
    DrawLine(0, -20, 287, 0, 520, 0, Black);
    label(-20, 290, QStringLiteral("More Negative."), DarkGrey);
    label(420, 290, QStringLiteral("More Positive."), DarkGrey);
    label(320, 302, QStringLiteral("Number Line."), DarkGrey, true, 8, 1);
    for (int v = -100; v <= 100; v += 20)
        label(whole(2.5 * v + 225), 275, FormatNumber(static_cast<float>(v), 0), DarkGrey);
    label(whole(2.5 * x + 230), 220, QStringLiteral("x = ") + tx, DarkBlue, true);
    DrawLine(0, 2.5f * x + 228, 235, 0, 0, 40, DarkBlue);
    // The y marker's text steps aside, to the left where there is room,
    // when the x marker's line would run through it.
    const QString yText = QStringLiteral("y = ") + ty;
    const double xLine = 2.5 * x + 228;
    int16_t yTextX = whole(2.5 * y + 230);
    const int16_t yWidth = WidestText({yText}, 8, true);
    if (xLine >= yTextX - 2 && xLine <= yTextX + yWidth + 2)
        yTextX = xLine - yWidth - 6 >= -TextOffsetX ? whole(xLine - yWidth - 6) : whole(xLine + 4);
    label(yTextX, 240, yText, DarkRed, true);
    DrawLine(0, 2.5f * y + 228, 255, 0, 0, 20, DarkRed);

    label(-25, 30, QStringLiteral("Number Rules."), DarkYellow, true, 8, 1);
    label(-25, 45, QStringLiteral("x + (+y) = x + y"), DarkYellow, true);
    label(-25, 58, QStringLiteral("x - (+y) = x - y"), DarkYellow, true);
    label(-25, 71, QStringLiteral("x + (-y) = x - y"), DarkYellow, true);
    label(-25, 84, QStringLiteral("x - (-y) = x + y"), DarkYellow, true);
    label(225, 10, QStringLiteral("Examples."), DarkGrey, false, 8, 1);
    label(225, 30, QStringLiteral("25 + 15"), DarkGrey);
    label(225, 45, QStringLiteral("18 - (-18)"), DarkGrey);
}

void NumberSystems::DrawArithmeticSequence()
{
    // This sub-topic's caption is its title alone.
    setCaption(QStringLiteral("Finding Next Number in a Sequence."));
    label(500, 20, QStringLiteral("First Term = ") + FormatNumber(FirstTerm, 0), DarkYellow, true);
    label(500, 40, QStringLiteral("Common Difference = ") + FormatNumber(CommonDifference, 0), Blue, true);
    label(500, 60, QStringLiteral("No. of Terms = ") + FormatNumber(TermCount, 0), DarkCyan, true);
    label(20, 20, QStringLiteral("Arithmetic Sequence or Progression."), DarkBlue, true, 10, 1);

    // The terms 80 units apart; a long sequence closes up so that its
    // closing "..." stays in the picture.
    const int count = std::max<int>(TermCount, 0);
    const int pitch = std::min(80, 640 / (count + 1));
    float term = FirstTerm;
    float sum = 0;
    int i = 1;
    for (; i <= count; ++i) {
        label(pitch * i + 10, 90, FormatNumber(term, 0), Red, false, 12);
        sum += term;
        const float next = term + CommonDifference;
        if (i != count)
            label(pitch * i + 10, 11 * i + 120,
                  FormatNumber(term, 0) + QStringLiteral(" + ") + FormatNumber(CommonDifference, 0)
                      + QStringLiteral(" = ") + FormatNumber(next, 0), DarkGrey, false, 7);
        term = next;
    }
    label(pitch * i + 10, 90, QStringLiteral("..."), Red, false, 12);
    label(100, 200, QStringLiteral("Sum of the terms = ") + FormatNumber(sum, 0), DarkGreen, false, 12);

    label(20, 235, QStringLiteral("Arithmetic Sequences."), Black, true, 8, 1);
    label(20, 250, QStringLiteral("A.  3, 6, 9, 12, 15 ..."), Red, true);
    label(20, 265, QStringLiteral("B.  9, 5, 1, (-3),(-7) ..."), DarkGreen, true);
    label(20, 280, QStringLiteral("C.  (-5), (-10), (-15), (-20), (-25) ..."), Blue, true);
    label(20, 295, QStringLiteral("D.  0.5, 0.7, 0.9, 1.1, 1.3 ..."), DarkMagenta, true);
    label(420, 235, QStringLiteral("Known sequences of numbers."), DarkYellow, true, 8, 1);
    label(420, 250, QStringLiteral("Square    1, 4, 9, 16, 25, ..."), DarkYellow, true);
    label(420, 265, QStringLiteral("Cube      1, 8, 27, 64, 125,  ..."), DarkYellow, true);
    label(420, 280, QStringLiteral("Triangle  1, 3, 6, 10, 15 ..."), DarkYellow, true);
    label(420, 295, QStringLiteral("Prime     2, 3, 5, 7, 11, 13, 17, ..."), DarkYellow, true);
}

// ---- Sub-topic 11: the temperature-conversion flowchart ------------------------------

namespace {

const QString Degree = QStringLiteral("\u00B0");

QString temperatureText(float degrees, bool celsius)
{
    QString text;
    FormatTemperature(degrees, text, celsius ? -1 : 0);
    return text;
}

} // namespace

void NumberSystems::DrawTemperatureFlowchart()
{
    setCaption(subTopicCaption());
    const bool celsiusInput = CelsiusInput != 0;
    // Single precision, as the flowchart's own steps would work it.
    const float celsius = celsiusInput ? Temperature : (Temperature - 32) * (5.0f / 9.0f);
    const float converted = celsiusInput ? Temperature * (9.0f / 5.0f) + 32 : celsius;
    const QString result = temperatureText(converted, !celsiusInput);
    // The branch that converts the input is highlighted.
    const int32_t left = celsiusInput ? DarkGrey : Blue;
    const int32_t right = celsiusInput ? Blue : DarkGrey;

    DrawLine(0, 10, 15, 0, 470, 295, flowchartFill(), QStringLiteral("BF"));
    DrawLine(0, 10, 15, 0, 470, 295, Black, QStringLiteral("B"));
    DrawCommands(240, 30, QStringLiteral("c8 d47 l150 d153 r150 nd45 r150 u153 l150"));

    DrawFlowchartSymbol(240, 20, FlowchartSymbol::InputOutput, QStringLiteral("Input"), QStringLiteral("Temp."),
                        DarkGreen);
    DrawFlowchartSymbol(240, 55, FlowchartSymbol::Decision, QStringLiteral("Input "), Degree + QStringLiteral("C"),
                        Red);
    struct Process {
        int x;
        int y;
        const char* text1;
        QString text2;
    };
    const Process processes[] = {{90, 110, "Subtract", QStringLiteral("- 32")},
                                 {90, 160, "Multiply", Times + QStringLiteral(" 5")},
                                 {90, 210, "Divide", Divide + QStringLiteral(" 9")},
                                 {390, 110, "Multiply", Times + QStringLiteral(" 9")},
                                 {390, 160, "Divide", Divide + QStringLiteral(" 5")},
                                 {390, 210, "Add", QStringLiteral("+ 32")}};
    for (const Process& process : processes)
        DrawFlowchartSymbol(process.x, process.y, FlowchartSymbol::ComputerProcess,
                            QString::fromUtf8(process.text1), process.text2, DarkRed);
    label(180, 65, QStringLiteral("NO"), Red);
    label(280, 65, QStringLiteral("YES"), Red);
    DrawArrowLeft(160, 77, left, 8);
    DrawArrowRight(200, 230, left, 8);
    DrawArrowRight(320, 77, right, 8);
    DrawArrowLeft(280, 230, right, 8);
    DrawArrowDown(240, 245, Blue, 8);
    DrawFlowchartSymbol(240, 270, FlowchartSymbol::VisualDisplay, result, QString(), DarkBlue);
    for (int y : {110, 160, 210}) {
        DrawArrowDown(90, y, left, 8);
        DrawArrowDown(390, y, right, 8);
    }

    drawThermometer(celsius);

    if (celsiusInput) {
        const int16_t end = fraction(280, 265, Degree + QStringLiteral("F = ") + Degree + QStringLiteral("C ") + Times,
                                     DarkYellow, false, QStringLiteral("9"), QStringLiteral("5"), true, 7);
        label(end + 10, 265, QStringLiteral("+ 32 = ") + result, DarkYellow, true, 7);
    } else {
        const int16_t end =
            fraction(25, 265, Degree + QStringLiteral("C = ") + Degree + QStringLiteral("F - 32 ") + Times,
                     DarkMagenta, false, QStringLiteral("5"), QStringLiteral("9"), true, 7);
        label(end + 10, 265, QStringLiteral(" = ") + result, DarkMagenta, true, 7);
    }
}

// A thermometer with its Celsius scale on the left and its Fahrenheit scale
// on the right, and the temperature as a red column from 0 degrees C.
void NumberSystems::drawThermometer(float celsius)
{
    DrawLine(0, 582, 25, 0, 0, 260, Black);
    float fahrenheit = 212;
    for (int i = 0; i <= 100; i += 10) {
        DrawLine(0, 570, 2.5f * i + 25, 0, 25, 0, Black);
        const int16_t y = whole(2.5 * i + 20);
        rightAligned(563, y, plain(100 - i) + Degree + QStringLiteral("C"), DarkMagenta, 8, false);
        rightAligned(635, y, FormatNumber(fahrenheit, 0) + Degree + QStringLiteral("F"), DarkYellow, 8, false);
        fahrenheit -= 18;
    }
    // The scale runs from 0 to 100 degrees C; the column stays on it.
    const float shown = std::clamp(celsius, 0.0f, 100.0f);
    DrawLine(15, 582, 2.5f * (100 - shown) + 25, -1, 582, 275, Red);
}

// ---- Sub-topics 12 and 13: matrices ------------------------------------------------

void NumberSystems::DrawSalesTable(Int16 x, Int16 y, const Matrix3& sales, const QString& title)
{
    DrawLine(0, x, y, 0, 175, 80, Black, QStringLiteral("B"));
    DrawLine(0, x, y + 20, 0, 175, 0, Black);
    PrintTextCentred(x + 82, y + 5, QStringLiteral("Mon"), DarkRed, 8, -1);
    PrintTextCentred(x + 117, y + 5, QStringLiteral("Tues"), DarkRed, 8, -1);
    PrintTextCentred(x + 155, y + 5, QStringLiteral("Wed"), DarkRed, 8, -1);
    label(x + 10, y + 5, title, DarkBlue, true);
    const char* items[] = {"A", "B", "C"};
    for (int i = 1; i <= 3; ++i) {
        DrawLine(0, x + 35 * i + 30, y, 0, 0, 80, Black);
        label(x + 30, y + 20 * i + 5, QString::fromUtf8(items[i - 1]), DarkBlue, true);
        for (int j = 1; j <= 3; ++j)
            rightAligned(x + 36 * j + 50, y + 20 * i + 5,
                         QString::number(sales[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(j - 1)]),
                         Black, 8);
    }
}

void NumberSystems::DrawMatrixAddition()
{
    setCaption(subTopicCaption());
    label(130, 5, QStringLiteral("Sales figures for two shops over three days."), Black, true, 8, 1);
    label(490, 5, QStringLiteral("Totals for both shops."), Black, true, 8, 1);
    label(165, 130, QStringLiteral("Matrix A"), Red, true, 10);
    label(310, 130, QStringLiteral("Matrix B"), Blue, true, 10);
    label(460, 130, QStringLiteral("Matrix Total C"), DarkRed, true, 10);

    Matrix3 total{};
    for (std::size_t i = 0; i < 3; ++i) {
        for (std::size_t j = 0; j < 3; ++j)
            total[i][j] = static_cast<int16_t>(SalesA[i][j] + SalesB[i][j]);
    }
    DrawMatrix(150, 195, SalesA, Red);
    label(265, 188, QStringLiteral("+"), Black, true, 10);
    DrawMatrix(300, 195, SalesB, Blue);
    label(415, 188, QStringLiteral(" = "), Black, true, 10);
    DrawMatrix(455, 195, total, DarkRed);

    DrawSalesTable(60, 30, SalesA, QStringLiteral("Shop 1."));
    label(242, 68, QStringLiteral("+"), Black, true, 10);
    DrawSalesTable(260, 30, SalesB, QStringLiteral("Shop 2."));
    label(442, 68, QStringLiteral("="), Black, true, 10);
    DrawSalesTable(460, 30, total, QStringLiteral("Total"));

    label(20, 243, QStringLiteral("Matrices with the same number of rows and"), DarkGreen, true);
    label(20, 256, QStringLiteral("columns can be added row for row and column"), DarkGreen, true);
    label(20, 269, QStringLiteral("for column. Unless otherwise stated."), DarkGreen, true);
    label(20, 282, QStringLiteral("Add each row and column position for matrix A"), DarkGreen, true);
    label(20, 295, QStringLiteral("to matrix B to obtain matrix C"), DarkGreen, true);

    CalculationsPage page(*this, 148);
    calcText(10, 15, QStringLiteral("For example, adding:"));
    const char* positions[] = {"Top left matrix positions.  ", "Middle matrix positions.    ",
                               "Lower right matrix positions.    "};
    for (std::size_t i = 0; i < 3; ++i)
        calcText(10, static_cast<int>(40 + 25 * i),
                 QString::fromUtf8(positions[i]) + FormatNumber(SalesA[i][i], 0) + QStringLiteral(" + ")
                     + FormatNumber(SalesB[i][i], 0) + QStringLiteral(" = ") + FormatNumber(total[i][i], 0));
}

void NumberSystems::DrawMatrixMultiplication()
{
    setCaption(subTopicCaption());
    label(450, 55, QStringLiteral("Matrix identifiers (rows, columns)"), Blue);
    label(10, 140, QStringLiteral("Resultant"), Black, false, 8, 1);
    label(10, 155, QStringLiteral("Rows"), Black, false, 8, 1);
    label(300, 100, QStringLiteral("Resultant Columns"), Black, false, 8, 1);
    DrawLine(0, 70, 120, 0, 585, 70, Black, QStringLiteral("B"));
    DrawLine(0, 262, 120, 0, 0, 70, Black);
    DrawLine(0, 455, 120, 0, 0, 70, Black);
    constexpr int ColumnX[] = {75, 270, 465};
    for (int r = 1; r <= 3; ++r) {
        for (int c = 1; c <= 3; ++c) {
            const QString rc = QString::number(r);
            const QString cc = QString::number(c);
            label(ColumnX[c - 1], 110 + 20 * r,
                  QStringLiteral("a(") + rc + QStringLiteral(", 1) ") + Times + QStringLiteral(" b(1, ") + cc
                      + QStringLiteral(") + a(") + rc + QStringLiteral(", 2) ") + Times + QStringLiteral(" b(2, ")
                      + cc + QStringLiteral(")"),
                  Black, false, 6);
        }
    }

    const auto a = [this](int r, int c) {
        return FactorA[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
    };
    const auto b = [this](int r, int c) {
        return FactorB[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
    };
    const auto number = [](int value) { return FormatNumber(static_cast<float>(value), 0); };

    DrawCircle(0, 100, 60, 70, DarkBlue, 150 * RadiansPerDegree, 210 * RadiansPerDegree);
    for (int r = 0; r < 3; ++r)
        label(40, 37 + 16 * r, number(a(r, 0)) + QStringLiteral(" ") + number(a(r, 1)), DarkBlue, false, 7);
    DrawCircle(0, 5, 60, 70, DarkBlue, 330 * RadiansPerDegree, 30 * RadiansPerDegree);
    label(30, 15, QStringLiteral("Matrix A"), DarkBlue, false, 7);
    label(95, 50, QStringLiteral(" ") + Times + QStringLiteral(" "), Black, true, 10);

    DrawCircle(0, 190, 60, 70, Red, 160 * RadiansPerDegree, 200 * RadiansPerDegree);
    for (int r = 0; r < 2; ++r)
        label(130, 43 + 20 * r,
              number(b(r, 0)) + QStringLiteral(" ") + number(b(r, 1)) + QStringLiteral(" ") + number(b(r, 2)), Red,
              false, 7);
    DrawCircle(0, 100, 60, 70, Red, 340 * RadiansPerDegree, 20 * RadiansPerDegree);
    label(130, 15, QStringLiteral("Matrix B"), Red, false, 7);
    label(195, 50, QStringLiteral(" = "), Black, true, 10);

    DrawCircle(0, 290, 58, 60, DarkGreen, 150 * RadiansPerDegree, 210 * RadiansPerDegree);
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c)
            label(250 + 50 * c, 37 + 16 * r, number(a(r, 0) * b(0, c) + a(r, 1) * b(1, c)), DarkGreen, false, 6);
    }
    DrawCircle(0, 320, 58, 60, DarkGreen, 330 * RadiansPerDegree, 30 * RadiansPerDegree);
    label(whole(260 + 2 * TextSizeIncrease), 15, QStringLiteral("Resultant Matrix "), DarkGreen, false, 7);

    // A product needs as many columns in the first matrix as rows in the
    // second.
    label(20, 260,
          QStringLiteral("The two matrices can be multiplied as the number of columns in A equals the number of rows "
                         "in B."),
          DarkYellow, true);
    label(20, 275, QStringLiteral("The multiplication of matrices is not commutative."), DarkYellow, true);
    label(20, 290,
          QStringLiteral("The result can be determined by following the layout rows and columns in the table."),
          DarkYellow, true);

    CalculationsPage page(*this, 148);
    DrawCircle(0, 70, 48, 60, Blue, 150 * RadiansPerDegree, 210 * RadiansPerDegree);
    constexpr int PageX[] = {40, 140, 240};
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c)
            calcText(PageX[c], 27 + 16 * r,
                     number(a(r, 0)) + QStringLiteral(" ") + Times + QStringLiteral(" ") + number(b(0, c))
                         + QStringLiteral(" + ") + number(a(r, 1)) + QStringLiteral(" ") + Times + QStringLiteral(" ")
                         + number(b(1, c)));
    }
    DrawCircle(0, 270, 48, 60, Blue, 330 * RadiansPerDegree, 30 * RadiansPerDegree);
    calcText(40, 100, QStringLiteral("Showing how the resulting matrix figures are calculated."));
}
