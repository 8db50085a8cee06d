#include "topics/maths/Algebra0.h"
#include "topics/maths/TypedTexts.h"

#include "library/AlgebraRulesDrawing.h"
#include "library/DirectedLines.h"
#include "library/DrawingState.h"
#include "library/Formulas.h"
#include "library/NumberText.h"
#include "library/Primitives.h"
#include "library/QuarterTurns.h"
#include "library/Rounding.h"
#include "library/SingleSteps.h"
#include "library/TextFitting.h"
#include "library/TextPrinting.h"
#include "library/UnitText.h"
#include "library/WorkedStep.h"
#include "library/WorkedText.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

using namespace worked;

namespace {

const QString Times = QStringLiteral(" \u00D7 ");

// A number inside a worked line: "5", "2.50", "(-3)", or the house rule's
// word when it cannot be worked out.
QString num(double value)
{
    return resultNumber(singleResult(value));
}

int16_t add(int16_t x, int gap)
{
    return clampToInt16(static_cast<double>(x) + gap);
}

// Big text: size code 10, bold.  Returns the x where it ends.
int16_t big(int16_t x, int16_t y, const QString& text, int32_t colour, int16_t decoration = 0)
{
    return label(x, y, text, colour, true, 10, decoration);
}

// A hint in size 8, 20 units after x; smaller where it would run past the
// picture's right edge.
void hint(int16_t x, int16_t y, const QString& text, int32_t colour)
{
    const int16_t at = add(x, 20);
    label(at, y, text, colour, false, FitSizeCode(at, {text}, 8, false, 6));
}

// The right edge texts must end before, in the current picture's units.
double pictureRightEdge()
{
    return CurrentPicture ? CurrentPicture->scaleLeft() - TextOffsetX + std::abs(CurrentPicture->scaleWidth()) - 2
                          : 700;
}

// The size, 10 or a size or two smaller, at which a named bold fraction
// starting at x ends before `limit`.
int16_t namedFractionSize(int16_t x, double limit, const QString& name, const QString& numerator,
                          const QString& denominator)
{
    for (int16_t size = 10; size > 8; --size) {
        const int width = MarkupWidth(name, size, true).value_or(0) + FractionWidth(size, true, numerator, denominator).value_or(0);
        if (x + width <= limit)
            return size;
    }
    return 8;
}

// A big unnamed fraction whose bar ends at x, at size 10 or the size given.
void fractionEndingAt(int16_t x, int16_t y, const QString& numerator, const QString& denominator, int32_t colour,
                      int16_t size = 10)
{
    const std::optional<int16_t> width = FractionWidth(size, true, numerator, denominator);
    if (width)
        fraction(add(x, -*width), y, QString(), colour, false, numerator, denominator, true, size);
}

// One row of an equation: the left side ends at `column`, the right side
// starts 5 units after it, and the hint follows the right side.
struct Side {
    int16_t column;
    int32_t colour;
    int32_t hintColour;
    int16_t hintDrop;
    int16_t size = 10;
};

// The left edge texts must start after, in the current picture's units.
double pictureLeftEdge()
{
    return CurrentPicture ? CurrentPicture->scaleLeft() - TextOffsetX + 2 : 0;
}

// The row's size: its own, or a size or more smaller where long numbers
// would start the left side before the picture's left edge or run the
// right side past its right edge.
int16_t equationRowSize(const Side& side, const QString& left, const QString& right)
{
    const auto fits = [&](int16_t size) {
        return side.column - MarkupWidth(left, size, true).value_or(0) >= pictureLeftEdge()
               && side.column + 5 + MarkupWidth(right, size, true).value_or(0) <= pictureRightEdge();
    };
    int16_t size = side.size;
    while (size > 6 && !fits(size))
        --size;
    return size;
}

int16_t equationRow(const Side& side, int16_t y, const QString& left, const QString& right)
{
    int16_t width = -1;
    const int16_t size = equationRowSize(side, left, right);
    PrintTextRightAligned(side.column, y, left, side.colour, size, width);
    return label(add(side.column, 5), y, right, side.colour, true, size);
}

// The typed numbers' labels from x, a size or more smaller where a long
// number would run past the picture's edge.
void numberLabels(int16_t x, const QString& n1, const QString& n2)
{
    const QStringList texts = {QStringLiteral("N1 = ") + n1, QStringLiteral("N2 = ") + n2};
    const int16_t size = FitSizeCode(x, texts, 10, true, 6);
    label(x, 270, texts[0], Red, true, size);
    label(x, 290, texts[1], Red, true, size);
}

void equationRow(const Side& side, int16_t y, const QString& left, const QString& right, const QString& hintText)
{
    const int16_t end = equationRow(side, y, left, right);
    if (!hintText.isEmpty())
        hint(end, static_cast<int16_t>(y + side.hintDrop), hintText, side.hintColour);
}

} // namespace

void Algebra0::drawSubTopic(int subTopic)
{
    switch (subTopic) {
    case 0: SimplestAlgebra(); break;
    case 1: BalanceEquation(); break;
    case 2: AlgebraRules(); break;
    case 3: OrderOfOperations(); break;
    case 4: AddSubtractEquations(); break;
    case 5: MultiplyDivideEquations(); break;
    case 6: CombineLikeTerms(); break;
    case 7: ComplexEquation(); break;
    default: break;
    }
}

// ---- Simplest of algebra ------------------------------------------------------

void Algebra0::SimplestAlgebra()
{
    const double a = WidthA;
    const double b = HeightB;
    // The rectangle keeps the proportion of a to b, width plus height over
    // 0.75 always 250 units, and at most 145 units high, so that the
    // measure under it stays above the formulas; it is drawn for positive
    // sizes only.
    const double scale = std::min(250.0 / (static_cast<double>(a) + b), 145.0 / (0.75 * b));
    const double w = scale * a;
    const double h = scale * b * 0.75;
    if (a > 0 && b > 0 && std::isfinite(w) && std::isfinite(h)) {
        const double wf = static_cast<double>(w);
        const double hf = static_cast<double>(h);
        DrawLine(0, 250, 25, 0, wf, hf, Red, QStringLiteral("BF"));
        DrawLine(12, 250, 25, 0, wf, hf, DarkGreen, QStringLiteral("B"));
        // A side too short to hold its label between arrowheads has the
        // label alone beside it: the arrowheads would run into the label.
        const QString aText = QStringLiteral("a = ") + typedtext::length(a);
        const auto aHalf = static_cast<int16_t>(roundHalfEven(w / 2));
        const int aWidth = MarkupWidth(aText, 8, false).value_or(0);
        if (2 * aHalf >= aWidth + 12) {
            DrawHorizontalDimension(250, 25 + hf + 10, aHalf, DarkGreen, aText, -1, -1);
        } else {
            // Where the dimension prints its label, centred under the side.
            int16_t plain = 0;
            PrintMarkup(static_cast<int16_t>(roundHalfEven(250 + w / 2 - aWidth / 2.0)),
                        static_cast<int16_t>(roundHalfEven(25 + h + 10 - 6)), aText, DarkGreen, 8, plain);
        }
        constexpr double ArrowLength = 6;
        const double bHalf = hf / 2 - 8;
        const Int16 bArrows = bHalf >= ArrowLength ? -1 : 0;
        DrawVerticalDimension(250 + wf + 10, 25 + hf, std::max(bHalf, 0.0), DarkGreen, 0,
                              QStringLiteral("b = ") + typedtext::length(b), bArrows, bArrows);
    } else {
        label(250, 60, QStringLiteral("The rectangle needs a width and a height greater than 0."), Red);
    }

    // The sides as typed, every figure shown.
    const QString A = typedtext::number(a);
    const QString B = typedtext::number(b);
    const double da = a;
    const double db = b;
    // Each formula line with its substituted sum after it, a size or two
    // smaller where long sides would run it into the area's column or past
    // the picture's edge.
    // The perimeter's rows: each formula and its sum.
    const std::pair<QString, QString> perimeter[] = {
        {QStringLiteral("c = a + b + a + b"),
         A + QStringLiteral(" + ") + B + QStringLiteral(" + ") + A + QStringLiteral(" + ") + B},
        {QStringLiteral("c = 2w + 2h"), QStringLiteral("2 \u00D7 ") + A + QStringLiteral(" + 2 \u00D7 ") + B},
        {QStringLiteral("c = 2(a + b)"),
         QStringLiteral("2 \u00D7 (") + A + QStringLiteral(" + ") + B + QStringLiteral(")")},
    };
    constexpr int16_t SmallestSum = 5;
    // The area's column stands at 380, or further right where a perimeter
    // sum at its smallest size would run into it.
    int16_t areaX = 380;
    for (const auto& [formula, sum] : perimeter) {
        const int end = 20 + MarkupWidth(formula, 10, true).value_or(0) + 20
                        + MarkupWidth(sum, SmallestSum, false).value_or(0) + 10;
        areaX = static_cast<int16_t>(std::clamp(end, static_cast<int>(areaX), 470));
    }
    const auto column = [areaX](int16_t x, int16_t y, const QString& formula, int32_t colour, const QString& sum) {
        const int16_t end = big(x, y, formula, colour);
        if (sum.isEmpty())
            return;
        const int16_t at = add(end, 20);
        const auto limit = static_cast<int16_t>(x < areaX ? areaX - 10 : pictureRightEdge());
        label(at, static_cast<int16_t>(y + 2), sum, Blue, false, FitSizeBefore(at, {sum}, limit, 8, false, SmallestSum));
    };
    big(20, 180, QStringLiteral("Perimeter (c)"), DarkGreen, 1);
    int16_t y = 205;
    for (const auto& [formula, sum] : perimeter) {
        column(20, y, formula, DarkGreen, sum);
        y = static_cast<int16_t>(y + 20);
    }
    column(20, 265, QStringLiteral("c = ") + resultText(singleResult(2 * da + 2 * db), lengthText), DarkGreen, {});

    big(areaX, 180, QStringLiteral("Area (d)"), Red, 1);
    column(areaX, 205, QStringLiteral("d = a \u00D7 b"), Red, A + Times + B);
    column(areaX, 225, QStringLiteral("d = ab"), Red, {});
    column(areaX, 245, QStringLiteral("d = ") + resultText(singleResult(da * db), unitText<FormatArea>), Red, {});

    label(20, 295,
          QStringLiteral("Note. 2a is the same as 2 \u00D7 a   :   2(a + b) = 2 \u00D7 (a + b)   :   ab = a \u00D7 b"),
          Black);
    CalculationsPage page(*this, 148);
}

// ---- Balancing an equation ----------------------------------------------------

void Algebra0::HangingWeight(int16_t x, int16_t yIn, const QString& text)
{
    const double y = static_cast<double>(yIn) + 5;
    for (int i = 1; i <= 5; ++i) {
        const double link = y + static_cast<double>(10 * i - 50);
        double aspect = 1.5;
        DrawCircle(0, x, link, 5, Black, 0, 0, aspect);
        DrawLine(0, x, link, 0, 0, 7, Black);
    }
    // The weight is as much wider as a long value needs, so that the value
    // stays on it, clear of its sloping sides.
    const double wide = static_cast<double>(MarkupWidth(text, 7, false).value_or(0));
    const double extra = std::max(0.0, std::ceil((wide + 6) / 2) - 20);
    const double half = 15 + extra;
    const double fx = static_cast<double>(x);
    DrawLine(0, fx - half, y + 5, 0, 2 * half, 40, DarkGrey, QStringLiteral("BF"));
    for (int i = 1; i <= 15; ++i) {
        DrawLine(12, fx - half, y + 5, 0, static_cast<double>(-i), 41, DarkGrey);
        DrawLine(12, fx + half, y + 5, 0, static_cast<double>(i), 41, DarkGrey);
    }
    // The middle of the weight once more as one filled box, wholly inside
    // it, so that the value stands on solid ground rather than on strokes.
    DrawLine(0, fx - 20 - extra, y + 19, 0, 40 + 2 * extra, 26, DarkGrey, QStringLiteral("BF"));
    PrintTextCentred(x, y + 25, text, White, 7, 0);
}

void Algebra0::BalanceEquation()
{
    // Each side's value; a side over a denominator of 0 has none.
    const WorkedResult e1 = quotientResult((static_cast<double>(N2) + N3) * N1, N4);
    const WorkedResult e2 = quotientResult((static_cast<double>(N6) + N7) * N5, N8);
    // The beam tips towards the heavier side; it stays level while a side
    // cannot be weighed.
    double tilt = 0;
    if (e1 && e2)
        tilt = *e1 < *e2 ? -5.0 : (*e1 > *e2 ? 5.0 : 0.0);

    const auto armEnd = [](double degrees) {
        const double x = 350 + 150 * cosDegrees(degrees);
        const double y = 47 - 150 * sinDegrees(degrees);
        return std::pair<int16_t, int16_t>(static_cast<int16_t>(roundHalfEven(x)),
                                           static_cast<int16_t>(roundHalfEven(y)));
    };
    // A side that cannot be weighed shows "?" on its weight; its result
    // line says why.
    const auto weightText = [](const WorkedResult& e) { return e ? numberText(*e) : QStringLiteral("?"); };
    DrawLineAtAngle(16, 350, 47, 150, tilt, DarkCyan, 0);
    const auto [xr, yr] = armEnd(tilt);
    HangingWeight(xr, static_cast<int16_t>(yr + 40), weightText(e2));
    DrawLineAtAngle(16, 350, 47, 150, tilt + 180, DarkCyan, 0);
    const auto [xl, yl] = armEnd(static_cast<double>(tilt) + 180);
    HangingWeight(xl, static_cast<int16_t>(yl + 40), weightText(e1));
    DrawCircle(-2, 350, 47, 5, Red);

    fraction(80, 295, QString(), Blue, false, QStringLiteral("N1 \u00D7 (N2 + N3)"), QStringLiteral("N4"));
    fraction(430, 295, QString(), Red, false, QStringLiteral("N5 \u00D7 (N6 + N7)"), QStringLiteral("N8"));

    // One expression with its result line, or the cancelled form when the
    // factor above equals the denominator.
    struct Expression {
        int16_t x;
        const char* name;
        int32_t colour;
        double n1, n2, n3, n4;
        const WorkedResult& value;
        int16_t resultY;
        int16_t cancelledX;
        const char* cancelNote;
        double end; // where the fraction must end: before the "=" or the picture's edge
    };
    const Expression expressions[] = {
        {50, "Expression 1.", Blue, N1, N2, N3, N4, e1, 250, 135, "N1 and N4 cancel above and below the line.", 315},
        {400, "Expression 2.", Red, N5, N6, N7, N8, e2, 240, 485, "N5 and N8 cancel above and below the line.",
         pictureRightEdge()},
    };
    const auto plain = [](const WorkedResult& e) { return e ? ShortText(*e) : e.failure; };
    for (const Expression& e : expressions) {
        const QString name = QString::fromUtf8(e.name);
        const QString numerator = numberText(e.n1) + QStringLiteral(" \u00D7 (") + numberText(e.n2)
                                  + QStringLiteral(" + ") + numberText(e.n3) + QStringLiteral(")");
        const QString denominator = numberText(e.n4);
        fraction(e.x, 200, name, e.colour, false, numerator, denominator, true,
                 namedFractionSize(e.x, e.end, name, numerator, denominator));
        if (e.n1 != e.n4) {
            big(e.x, e.resultY, QStringLiteral("Result = ") + plain(e.value), e.colour);
        } else {
            big(e.cancelledX, 250,
                numberText(e.n2) + QStringLiteral(" + ") + numberText(e.n3) + QStringLiteral(" = ") + plain(e.value),
                e.colour);
            label(e.x, 230, QString::fromUtf8(e.cancelNote), DarkGreen);
            label(e.x, 268, QStringLiteral("Brackets no longer necessary."), DarkGreen);
        }
        if (e.x == 50)
            label(320, 200, QStringLiteral("="), Black, true, 20);
    }

    label(585, 65, QStringLiteral("Algebra Editor."), DarkGrey, false, 8, 1);
    label(585, 85, QStringLiteral("(a * (b + c)) / d"), DarkGrey);
    label(585, 105, QStringLiteral("(p * (q + s)) / t"), DarkGrey);
    CalculationsPage page(*this, 167);
}

// ---- Algebra rules ------------------------------------------------------------

void Algebra0::AlgebraRules()
{
    DrawAlgebraRules(VariableA, VariableB, ExampleIndex, m_answers);
}

// ---- Order of operations ------------------------------------------------------

void Algebra0::OrderOfOperations()
{
    const double a = VariableA;
    const double b = VariableB;
    const double c = VariableC;
    const double d = VariableD;
    const double m = Multiplier;
    const int n = Exponent;
    const double s = a + b;
    const double p = std::pow(d, n);
    const double q = p + 6;
    const double m1 = s * m;
    const double d1 = m1 / c;
    const double m2 = d1 * a;
    const double total = p + m2 + 6;
    const double answer = total - 7;

    const QString A = num(a), B = num(b), C = num(c), D = num(d), M = num(m), N = num(n);
    const QString S = num(s), P = num(p), Q = num(q), M1 = num(m1), M2 = num(m2), T = num(total);
    // The quotient carried into the next row's product with the figures
    // that product needs (1.4286 × 4 = 5.71, where 1.43 × 4 is 5.72).
    const QString D1 = std::isfinite(InSingleRange(d1)) && std::isfinite(InSingleRange(m2))
                           ? step({Operand(d1), Operand(a)}, [](const double* v) { return v[0] * v[1]; }, m2)
                                 .operands[0]
                           : num(d1);
    const QString T7 = QStringLiteral(" - 7");

    // A row: a black piece at x 50 (when it has one), the red piece worked
    // next, a black piece after it, and the remark 20 units on, 5 lower.
    struct Row {
        int16_t y;
        QString before;
        int16_t gap1;
        QString worked;
        int16_t gap2;
        QString after;
        const char* remark;
    };
    const Row rows[] = {
        {35, M, 0, QStringLiteral("(") + A + QStringLiteral(" + ") + B + QStringLiteral(") "), 5,
         QStringLiteral(" / ") + C + Times + A + QStringLiteral(" + (") + D + QStringLiteral("^") + N
             + QStringLiteral(" + 6) - 7"),
         "Working Left to right calculate first parenthesis."},
        {60, M + Times + S + QStringLiteral(" / ") + C + Times + A + QStringLiteral(" + ("), 1,
         D + QStringLiteral("^") + N, 5, QStringLiteral("+ 6) - 7"), "Find exponent value within parenthesis."},
        {85, M + Times + S + QStringLiteral(" / ") + C + Times + A + QStringLiteral(" + "), 5,
         QStringLiteral("(") + P + QStringLiteral(" + 6)"), 5, T7, "Add values and remove parenthesis."},
        {110, {}, 0, M + Times + S, 5, QStringLiteral(" / ") + C + Times + A + QStringLiteral(" + ") + Q + T7,
         "Working left to right complete first multiplication."},
        {135, {}, 0, M1 + QStringLiteral(" / ") + C, 5, QStringLiteral("\u00D7 ") + A + QStringLiteral(" + ") + Q + T7,
         "Left to right carry out division."},
        {160, {}, 0, D1 + Times + A, 5, QStringLiteral(" + ") + Q + T7, "Complete multiplication."},
        {185, {}, 0, M2 + QStringLiteral(" + ") + Q, 5, T7, "Complete addition."},
        {210, {}, 0, T + T7, 0, {}, "Complete subtraction."},
        {235, num(answer), 0, {}, 0, {}, "Answer."},
    };
    for (const Row& row : rows) {
        int16_t x = 50;
        if (!row.before.isEmpty())
            x = add(big(x, row.y, row.before, Black), row.gap1);
        if (!row.worked.isEmpty())
            x = add(big(x, row.y, row.worked, Red), row.gap2);
        if (!row.after.isEmpty())
            x = big(x, row.y, row.after, Black);
        label(add(x, 20), static_cast<int16_t>(row.y + 5), QString::fromUtf8(row.remark), Blue);
    }

    label(430, 230, QStringLiteral("Parenthesis ( ) or Brackets [ ]."), DarkYellow);
    label(430, 250, QStringLiteral("Exponents  n^2 same as n\u00B2"), DarkYellow);
    label(430, 270, QStringLiteral("Multiplication and Division from left to right."), DarkYellow);
    label(430, 290, QStringLiteral("Addition and Subtraction from left to right."), DarkYellow);
    CalculationsPage page(*this, 148);
}

// ---- Addition, subtraction, multiplication and division equations ---------------

void Algebra0::AddSubtractEquations()
{
    // The numbers as typed, every figure shown.
    const QString n1 = typedtext::number(N1);
    const QString n2 = typedtext::number(N2);
    // A sum or difference of typed numbers is exact to the finer place; one
    // past the number range says so.
    const auto exact = [](double value) { return singleResult(value) ? typedtext::number(value) : num(value); };
    const QString difference = exact(TypedDecimal(N1) - TypedDecimal(N2));
    const QString sum = exact(TypedDecimal(N2) + TypedDecimal(N1));

    numberLabels(500, n1, n2);

    const Side addition{195, DarkMagenta, Blue, 3};
    DrawRule(10, DarkMagenta);
    big(500, 15, QStringLiteral("Addition"), DarkMagenta, 1);
    equationRow(addition, 25, n1 + QStringLiteral(" = "), n2 + QStringLiteral(" + a"),
                QStringLiteral("Subtract ") + n2 + QStringLiteral(" from each side."));
    equationRow(addition, 50, n1 + QStringLiteral(" - ") + n2 + QStringLiteral(" = "),
                n2 + QStringLiteral(" + a - ") + n2, QStringLiteral("Rearrange R.H. side."));
    equationRow(addition, 75, n1 + QStringLiteral(" - ") + n2 + QStringLiteral(" = "),
                QStringLiteral(" a + ") + n2 + QStringLiteral(" - ") + n2, QStringLiteral("Calculate each side."));
    equationRow(addition, 100, difference + QStringLiteral(" = "), QStringLiteral(" a"),
                QStringLiteral("Swap variable 'a' to L.H.S."));
    equationRow(addition, 125, QStringLiteral("a = "), difference);

    label(350, 150, QStringLiteral("Insert each line into the Algebra Editor and"), Blue);
    label(350, 165, QStringLiteral("modify the value for a. Check for TRUE or FALSE."), Blue);

    const Side subtraction{195, DarkGreen, Blue, 3};
    DrawRule(185, DarkGreen);
    big(500, 190, QStringLiteral("Subtraction"), DarkGreen, 1);
    equationRow(subtraction, 200, QStringLiteral("a - ") + n1 + QStringLiteral(" = "), n2,
                QStringLiteral("Add ") + n1 + QStringLiteral(" to each side."));
    equationRow(subtraction, 225, QStringLiteral("a - ") + n1 + QStringLiteral(" + ") + n1 + QStringLiteral(" = "),
                n2 + QStringLiteral(" + ") + n1, QStringLiteral("Calculate each side."));
    equationRow(subtraction, 250, QStringLiteral("a = "), n2 + QStringLiteral(" + ") + n1,
                QStringLiteral("Add R.H.S."));
    equationRow(subtraction, 275, QStringLiteral("a = "), sum);
    CalculationsPage page(*this, 148);
}

void Algebra0::MultiplyDivideEquations()
{
    // The numbers as typed, every figure shown.
    const QString n1 = typedtext::number(N1);
    const QString n2 = typedtext::number(N2);

    numberLabels(550, n1, n2);

    // Multiplication: N1a = N2.
    const Side multiplication{200, DarkGreen, DarkRed, 5};
    DrawRule(10, DarkGreen);
    big(500, 15, QStringLiteral("Multiplication"), DarkGreen, 1);
    equationRow(multiplication, 25, n1 + QStringLiteral("a"), QStringLiteral(" = ") + n2,
                QStringLiteral("Divide each side by ") + n1);
    fractionEndingAt(200, 60, n1 + QStringLiteral("a"), n1, DarkGreen);
    const int16_t end = fraction(205, 60, QString(), DarkGreen, true, n2, n1, true, 10);
    hint(end, 65, QStringLiteral("Cancel ") + n1 + QStringLiteral(" L.H.S and divide R.H.S. by ") + n1, DarkRed);
    // A coefficient of 0 leaves a without a value: the answer says so.
    const int16_t quotientEnd = equationRow(multiplication, 90, QStringLiteral("a"),
                                            QStringLiteral(" = ") + resultNumber(quotientResult(N2, N1)));
    hint(quotientEnd, 90, QStringLiteral("Answer."), DarkRed);

    // Division: a / N1 = N2.
    const Side division{200, Blue, DarkRed, 5};
    DrawRule(165, Blue);
    big(500, 170, QStringLiteral("Division"), Blue, 1);
    fractionEndingAt(200, 190, QStringLiteral("a"), n1, Blue);
    hint(big(205, 190, QStringLiteral(" = ") + n2, Blue), 195, QStringLiteral("Multiply each side by ") + n1,
         DarkRed);
    // "a / N1 x N1 = N2 x N1" and its hint: a size or more smaller where long
    // numbers would start the fraction before the picture's left edge or
    // carry the hint, at its smallest, past the right edge.
    const QString times = QStringLiteral("\u00D7 ") + n1;
    const QString product = QStringLiteral(" = ") + n2 + Times + n1;
    const QString cancel = QStringLiteral("Cancel ") + n1 + QStringLiteral(" L.H.S and multiply R.H.S. by ") + n1;
    const auto rowFits = [&](int16_t size) {
        const int left = MarkupWidth(times, size, true).value_or(0) + 5
                         + FractionWidth(size, true, QStringLiteral("a"), n1).value_or(0);
        const int right = MarkupWidth(product, size, true).value_or(0) + 20 + MarkupWidth(cancel, 6, false).value_or(0);
        return 200 - left >= pictureLeftEdge() && 205 + right <= pictureRightEdge();
    };
    int16_t rowSize = 10;
    while (rowSize > 6 && !rowFits(rowSize))
        --rowSize;
    int16_t t = -1;
    PrintTextRightAligned(200, 225, times, Blue, rowSize, t);
    fractionEndingAt(add(200, -(std::max<int16_t>(t, 0) + 5)), 225, QStringLiteral("a"), n1, Blue, rowSize);
    hint(label(205, 225, product, Blue, true, rowSize), 230, cancel, DarkRed);
    const int16_t productEnd =
        equationRow(division, 250, QStringLiteral("a"), QStringLiteral(" = ") + num(static_cast<double>(N2) * N1));
    hint(productEnd, 250, QStringLiteral("Answer."), DarkRed);

    label(20, 295, QStringLiteral("Number rounding has been applied in all topics when comparing in the Algebra Editor."),
          Black);
    CalculationsPage page(*this, 148);
}

// ---- Combining like terms -------------------------------------------------------

void Algebra0::CombineLikeTerms()
{
    const auto r = [this](int i) { return static_cast<double>(LikeTerms[static_cast<std::size_t>(i - 1)]); };
    const auto row = [](int16_t y, const QString& text, int32_t colour, const char* hintText) {
        hint(big(100, y, text, colour), static_cast<int16_t>(y + 3), QString::fromUtf8(hintText), Blue);
    };

    DrawRule(10, Red);
    big(400, 15, QStringLiteral("Add and Subtract Coefficients"), Red, 1);
    row(50, num(r(1)) + QStringLiteral("a + ") + num(r(2)) + QStringLiteral("a - a"), Red, "Group the coefficients.");
    row(85, QStringLiteral("(") + num(r(1)) + QStringLiteral(" + ") + num(r(2)) + QStringLiteral(" - 1)a"), Red,
        "Calculate the coefficients inside the brackets.");
    row(120, num(r(1) + r(2) - 1) + QStringLiteral("a"), Red, "Simplified expression.");

    DrawRule(165, DarkYellow);
    big(400, 170, QStringLiteral("Add and Subtract Like Terms"), DarkYellow, 1);
    row(195,
        num(r(3)) + QStringLiteral("a + ") + num(r(4)) + QStringLiteral("b + ") + num(r(5)) + QStringLiteral(" - ")
            + num(r(6)) + QStringLiteral("a + b - ") + num(r(7)),
        DarkYellow, "Group the terms with the same variables.");
    row(220,
        QStringLiteral("(") + num(r(3)) + QStringLiteral("a  - ") + num(r(6)) + QStringLiteral("a) + (") + num(r(4))
            + QStringLiteral("b + 1b)") + QStringLiteral(" + (") + num(r(5)) + QStringLiteral(" - ") + num(r(7))
            + QStringLiteral(")"),
        DarkYellow, "Calculate inside the brackets.");
    row(245,
        num(r(3) - r(6)) + QStringLiteral("a + ") + num(r(4) + 1) + QStringLiteral("b + ") + num(r(5) - r(7)),
        DarkYellow, "Simplified expression.");

    label(20, 295, QStringLiteral("Note a = 1 \u00D7 a. : 0a = 0 : negative values are enclosed in brackets."), Black);
    CalculationsPage page(*this, 148);
}

// ---- A more complex equation ----------------------------------------------------

void Algebra0::ComplexEquation()
{
    const double n1 = N1, n2 = N2, n3 = N3, n4 = N4, n5 = N5, n6 = N6;
    // N1 a + N2 (N3 a + N4) = N5 + N6 a, worked in single precision.
    const WorkedResult p = singleResult(n2 * n3);
    const WorkedResult q = singleResult(n2 * n4);
    const WorkedResult l = p ? singleResult(*p + n1) : failedWith(p);
    const WorkedResult r = q ? singleResult(n5 - *q) : failedWith(q);
    const WorkedResult c = l ? singleResult(*l - n6) : failedWith(l);
    const WorkedResult answer = (r && c) ? quotientResult(*r, *c) : failedWith(r ? c : r);

    const QString N1t = numberText(N1), N2t = numberText(N2), N3t = numberText(N3), N4t = numberText(N4),
                  N5t = numberText(N5), N6t = numberText(N6);
    const QString P = resultNumber(p), Q = resultNumber(q), L = resultNumber(l), R = resultNumber(r),
                  C = resultNumber(c);
    const QString ax = QStringLiteral(" \u00D7 a");

    const QString names[] = {N1t, N2t, N3t, N4t, N5t, N6t};
    int16_t namesEnd = 0;
    for (int i = 0; i < 6; ++i)
        namesEnd = std::max(namesEnd, big(20, static_cast<int16_t>(30 + 20 * i),
                                          QStringLiteral("N") + QString::number(i + 1) + QStringLiteral(" = ") + names[i],
                                          Red));

    // The rows beside the list of values, their "=" in one column: at 300,
    // or further right where a long left side would run into the list.
    struct Row {
        int16_t y;
        QString left, right, hint;
    };
    const QString rightSide = N5t + QStringLiteral(" + ") + N6t + ax;
    const Row rows[] = {
        {15,
         N1t + ax + QStringLiteral(" + ") + N2t + QStringLiteral(" \u00D7 (") + N3t + ax + QStringLiteral(" + ") + N4t
             + QStringLiteral(") = "),
         rightSide, QString()},
        {40, N1t + ax + QStringLiteral(" + ") + P + ax + QStringLiteral(" + ") + Q + QStringLiteral(" = "), rightSide,
         QStringLiteral("Multiply out the brackets.")},
        {65, L + ax + QStringLiteral(" + ") + Q + QStringLiteral(" = "), rightSide,
         QStringLiteral("Add L.H.S coefficients for a.")},
        {90, L + ax + QStringLiteral(" + ") + Q + QStringLiteral(" - ") + Q + QStringLiteral(" = "),
         rightSide + QStringLiteral(" - ") + Q, QStringLiteral("Subtract ") + Q + QStringLiteral(" from each side.")},
        {115, L + ax + QStringLiteral(" = "), R + QStringLiteral(" + ") + N6t + ax,
         QStringLiteral("Cancel ") + Q + QStringLiteral(" from each side.")},
        {140, L + ax + QStringLiteral(" - ") + N6t + ax + QStringLiteral(" = "),
         R + QStringLiteral(" + ") + N6t + ax + QStringLiteral(" - ") + N6t + ax,
         QStringLiteral("Subtract ") + N6t + ax + QStringLiteral(" from each side.")}};
    // The answer in the plain number text: .44, -.52, 1, .3333333.
    const QString answerText = answer ? TrimBlanks(StandardText(*answer)) : answer.failure;
    const Row lastRows[] = {
        {165, C + ax + QStringLiteral(" = "), R, QStringLiteral("Cancel ") + N6t + ax + QStringLiteral(" from each side.")},
        {235, QStringLiteral(" a = "), answerText, QStringLiteral("Best answer that will satisfy [a].")}};

    // The rows keep clear of the list, a size or two smaller where the
    // widest would otherwise run past the picture; a hint follows its row
    // where it fits.
    const double pictureRight = pictureRightEdge();
    int16_t size = 10;
    int column = 300;
    for (;; --size) {
        column = 300;
        int widestRight = 0;
        for (const Row& row : rows)
            column = std::max(column, namesEnd + 12 + MarkupWidth(row.left, size, true).value_or(0));
        for (const Row& row : rows)
            widestRight = std::max<int>(widestRight, MarkupWidth(row.right, size, true).value_or(0));
        for (const Row& row : lastRows)
            widestRight = std::max<int>(widestRight, MarkupWidth(row.right, size, true).value_or(0));
        if (size == 8 || column + 5 + widestRight <= pictureRight)
            break;
    }
    const auto hintFits = [&](const Row& row) {
        const int hintWidth = row.hint.isEmpty() ? 0 : 20 + MarkupWidth(row.hint, 6, false).value_or(0);
        return column + 5 + MarkupWidth(row.right, size, true).value_or(0) + hintWidth <= pictureRight;
    };
    const Side side{static_cast<int16_t>(column), DarkYellow, Blue, 3, size};
    const Side lower{static_cast<int16_t>(column), DarkYellow, Blue, 2, size};
    const auto drawRow = [&](const Row& row) {
        equationRow(row.y == 90 ? lower : side, row.y, row.left, row.right, hintFits(row) ? row.hint : QString());
    };
    for (const Row& row : rows)
        drawRow(row);
    drawRow(lastRows[0]);

    fractionEndingAt(280, 200, C + ax, C, DarkYellow);
    const int16_t end = fraction(290, 200, QString(), DarkYellow, true, R, C, true, 10);
    hint(end, 203, QStringLiteral("Divide each side by ") + C + QStringLiteral(" and cancel L.H.S."), Blue);
    drawRow(lastRows[1]);

    label(10, 250, QStringLiteral("Note ") + N1t + QStringLiteral("a is the same as ") + N1t + ax + QStringLiteral("."),
          Black);
    label(10, 265, QStringLiteral("Using the Algebra Editor insert the complete equation and test"), Black);
    label(10, 280, QStringLiteral("for TRUE or FALSE as only one value for [a] will satisfy both sides."), Black);
    label(10, 295, QStringLiteral("Number rounding may still not completely balance the equation."), Black);
    CalculationsPage page(*this, 148);
}
