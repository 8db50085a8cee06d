#include "topics/maths/NumberSystems.h"

#include "library/DirectedLines.h"
#include "library/DrawingState.h"
#include "library/Formulas.h"
#include "library/NumberFormat.h"
#include "library/NumberText.h"
#include "library/Primitives.h"
#include "library/Rounding.h"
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

// A written sum's number: the entered value as a whole number, halves to
// even, not negative.
int32_t wholeNumber(double value)
{
    return toInt32(roundHalfEven(std::fabs(value))).value_or(0);
}

// Prints a number's digits right to left in columns of `pitch` units ending
// at x, and gives the printed width.
int16_t columnDigits(Int16 x, Int16 y, const QString& text, Int16 colour, Int16 pitch)
{
    int16_t width = -1;
    PrintTextRightToLeft(x, y, text, colour, pitch, width);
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
// of the dividend the divisor goes into (25 of 2510 for 25, so that no step's
// quotient has two figures), each further one the next
// digit with the remainder carried into it.  A dividend with no such part
// (5 divided by 17, 17 by 17) is divided whole in one step.  None when the
// divisor is 0.
QList<DivisionStep> divisionSteps(const QString& dividend, int64_t divisor)
{
    QList<DivisionStep> steps;
    if (divisor <= 0 || dividend.isEmpty())
        return steps;
    int64_t part = 0;
    int used = 0;
    while (used < dividend.size()) {
        part = part * 10 + dividend.at(used).digitValue();
        ++used;
        if (part >= divisor)
            break;
    }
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

// The quotient of two whole numbers to two decimals, worked in whole
// numbers as the drawing works them (999999999 / 7 = 142857142.71), where a
// single would keep only seven figures.  A quotient below 1 takes the
// rounded display text.
QString quotientText(int64_t dividend, int64_t divisor)
{
    const int64_t whole = dividend / divisor;
    if (whole == 0)
        return FormatNumber(static_cast<double>(static_cast<double>(dividend) / static_cast<double>(divisor)), 0);
    // The remainder in hundredths of the divisor, halves rounded up.
    const int64_t hundredths = (200 * (dividend % divisor) + divisor) / (2 * divisor);
    const QString wholeText = QString::number(whole + hundredths / 100);
    return hundredths % 100 == 0 ? wholeText
                                 : wholeText + u'.' + QString::number(hundredths % 100).rightJustified(2, u'0');
}

} // namespace

// ---- Texts and positions the drawings share ----------------------------------------

int16_t NumberSystems::whole(double value)
{
    return clampToInt16(roundHalfEven(value));
}

QString NumberSystems::plain(int64_t value)
{
    const QString digits = QString::number(value < 0 ? -value : value);
    return (value < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + digits;
}

QString NumberSystems::tidy(double value)
{
    return decimalText(value);
}

QString NumberSystems::full(double value)
{
    QString text;
    FormatDecimal(value, text, 0);
    return text;
}

QString NumberSystems::fullResult(const WorkedResult& result)
{
    return resultText(result, full);
}

int16_t NumberSystems::rightAligned(Int16 x, Int16 y, const QString& text, int32_t colour, Int16 sizeCode, bool bold)
{
    int16_t width = bold ? -1 : 0;
    PrintTextRightAligned(x, y, text, colour, sizeCode, width);
    return width;
}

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
    // The sum is as wide as its widest number: a product of 0 is shorter
    // than the numbers multiplied, and the sign stands left of them all.
    const auto widest = std::max({plain(a * b).size(), s1.size() + 1, s2.size() + 1});
    const int16_t w = static_cast<int16_t>(15 * widest);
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
    const QString quotient = d > 0 ? quotientText(n, d) : undefinedText();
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
                      StandardText(static_cast<double>(static_cast<double>(n) / column.divisor)), column.colour, true);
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
    double total = 0;
    int16_t x = std::max<int16_t>(30, static_cast<int16_t>(zeroEnd + 5));
    for (int i = 0; i < 8; ++i) {
        total += negative ? -CountStep : CountStep;
        const QString text = negative ? tidy(total) : QString::number(static_cast<int>(total));
        x = static_cast<int16_t>(label(x, 90, text + QStringLiteral(", "), colour, true, 10) + 5);
    }
}
