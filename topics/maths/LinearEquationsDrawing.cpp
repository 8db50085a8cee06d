/*
 * Draws the seven worked solutions of linear equations, line by line with a note beside the steps.
 * Equations 1 to 4 use the typed NumberN1 and EquationResult: PrintGivenValues() prints the
 * problem and hands back both numbers as text, PrintSimpleFrame() adds the surroundings, and the
 * last line comes from answerText(). Equations 5 to 7 work from RandomValues, which they only
 * read, so a redraw keeps the same example. They rely on the conditions pickRandomValues() sets,
 * such as a divisor that is not zero. Text is laid out from left to right by feeding the end
 * position of one piece into the next.
 */
#include "topics/maths/LinearEquations.h"
#include "library/WorkedStep.h"

#include "library/DirectedLines.h"
#include "library/NumberText.h"
#include "library/UnitText.h"
#include "library/WorkedText.h"

#include <numeric>

using worked::fraction;
using worked::label;

namespace {

constexpr int16_t LineSize = 10;
constexpr int16_t NoteSize = 8;
// Space left between the end of one piece of text and the start of the next on the same line.
constexpr int16_t Gap = 10;
const QString Times = QStringLiteral(" \u00D7 ");

// A note beside a worked line: plain black at the small size.
int16_t note(Int16 x, Int16 y, const QString& text)
{
    return label(x, y, text, 0, false, NoteSize);
}

// A worked line: bold at the line size.
int16_t line(Int16 x, Int16 y, const QString& text, int32_t colour)
{
    return label(x, y, text, colour, true, LineSize);
}

// A fraction in the style of line(), so that both can stand in one worked line. An empty name
// prints the fraction alone.
int16_t lineFraction(Int16 x, Int16 y, const QString& name, int32_t colour, bool withEquals, const QString& top,
                     const QString& bottom)
{
    return fraction(x, y, name, colour, withEquals, top, bottom, true, LineSize);
}

QString number(double value) { return numberText(value); }
// Puts a negative number in brackets, so it can follow an operator: with n1 = -3 the line reads "x
// + (-3)".
QString whole(int value) { return decimalText(static_cast<double>(value)); }

} // namespace

// Fills both texts before printing, and the caller builds its worked lines from them, so this has
// to run first.
void LinearEquations::PrintGivenValues(QString& n1, QString& result)
{
    n1 = whole(NumberN1);
    result = whole(EquationResult);
    int16_t x = line(50, 15, QStringLiteral("If "), 8);
    x = line(x + Gap, 15, QStringLiteral("n1 = ") + n1, 1);
    x = line(x + Gap, 15, QStringLiteral("and the "), 8);
    x = line(x + Gap, 15, QStringLiteral("Result = ") + result, 1);
    line(x + Gap, 15, QStringLiteral("determine value of x"), 8);
}

// The worked lines go between the two rules at 40 and 220; the example and the equation's name go
// below the second.
void LinearEquations::PrintSimpleFrame(int32_t ruleColour, const QString& example, const QString& typed)
{
    DrawRule(40, ruleColour);
    DrawRule(220, ruleColour);
    label(490, 235, QStringLiteral("Example."), 8, false, NoteSize, 1);
    label(490, 255, example, 8, false, NoteSize);
    label(490, 275, QStringLiteral("Equation Editor."), 8, false, NoteSize, 1);
    label(490, 295, typed, 8, false, NoteSize);
}

// Divides both sides by n1. With 5 and 2, 5x = 2 becomes x = 2 ÷ 5 = 0.40.
void LinearEquations::DrawEquation1()
{
    QString n1, result;
    PrintGivenValues(n1, result);
    PrintSimpleFrame(5, QStringLiteral("n1 (a) = 55 : x = ?"), QStringLiteral("a \u00D7 x = result"));
    int16_t x = line(140, 55, n1 + QStringLiteral("x  = ") + result, 12);
    if (NumberN1 == 0) {
        // No side can be divided by 0: the answer follows from 0x itself.
        note(x + Gap, 55, QStringLiteral("no dividing by 0: 0 \u00D7 x is 0 for every x"));
        // 0x is 0 for every x, so a Result of 0 is met by any x and any other Result by none.
        line(140, 90,
             EquationResult == 0 ? QStringLiteral("so every x makes 0x = 0")
                                 : QStringLiteral("so no x makes 0x = ") + result,
             5);
    } else {
        note(x + Gap, 55, QStringLiteral("divide each side by ") + n1);
        // The left side is n1x over n1 and the right side the Result over n1; the second fraction
        // starts where the first ended.
        x = lineFraction(140, 90, QString(), 5, false, n1 + QStringLiteral("x"), n1);
        x = lineFraction(x + Gap, 90, QString(), 9, true, result, n1);
        note(x + Gap, 93, QStringLiteral("Cancel ") + n1 + QStringLiteral("s"));
        lineFraction(140, 125, QStringLiteral("x"), 2, true, result, n1);
    }
    // Shared by both branches: answerText() treats a zero n1 itself, so no division takes place
    // here.
    line(140, 155, QStringLiteral("x = ") + answerText(0, NumberN1, EquationResult), 4);
    label(20, 260, QStringLiteral("Equation 1. n1x = Result"), 12, true);
    label(20, 285, QStringLiteral("x is only unknown variable."), 4, true);
}

// Subtracts n1 from both sides. With 5 and 2 the lines read x + 5 = 2, x + 5 - 5 = 2 - 5 and x =
// (-3).
void LinearEquations::DrawEquation2()
{
    QString n1, result;
    PrintGivenValues(n1, result);
    PrintSimpleFrame(6, QStringLiteral("n1 (a) = 256 : x = ?"), QStringLiteral("x + a = result"));
    const int16_t x = line(140, 55, QStringLiteral("x + ") + n1 + QStringLiteral("  = ") + result, 9);
    note(x + Gap, 55, QStringLiteral("subtract ") + n1 + QStringLiteral(" from each side of equals sign."));
    // The arg() call with two texts fills every %1 and %2 in a single pass, so n1 is given once
    // and appears three times.
    line(140, 90, QStringLiteral("x + %1 - %1 = %2 - %1").arg(n1, result), 6);
    line(140, 130, QStringLiteral("x = ") + answerText(1, NumberN1, EquationResult), 2);
    label(20, 260, QStringLiteral("Equation 2. x + n1 = Result"), 9, true);
    label(20, 285, QStringLiteral("There is only one unknown variable"), 4, true);
}

// The mirror of equation 2: n1 is added to both sides, and 5 and 2 give x = 2 + 5 = 7.
void LinearEquations::DrawEquation3()
{
    QString n1, result;
    PrintGivenValues(n1, result);
    PrintSimpleFrame(3, QStringLiteral("n1 (a) = 7 : x = ?"), QStringLiteral("x - a = result"));
    const int16_t x = line(140, 55, QStringLiteral("x - ") + n1 + QStringLiteral("  = ") + result, 4);
    note(x + Gap, 55, QStringLiteral("add ") + n1 + QStringLiteral(" to each side."));
    line(140, 90, QStringLiteral("x - %1 + %1 = %2 + %1").arg(n1, result), 5);
    line(140, 130, QStringLiteral("x = ") + answerText(2, NumberN1, EquationResult), 6);
    label(20, 260, QStringLiteral("Equation 3. x  - n1 = Result"), 4, true);
}

// Multiplies both sides by n1, so x ÷ 5 = 2 gives x = 2 × 5 = 10.
void LinearEquations::DrawEquation4()
{
    QString n1, result;
    PrintGivenValues(n1, result);
    PrintSimpleFrame(4, QStringLiteral("n1 (a) = 23 : x = ?"), QStringLiteral("x / a = result"));
    int16_t x = lineFraction(140, 55, QString(), 6, false, QStringLiteral("x"), n1);
    x = line(x + Gap, 55, QStringLiteral(" = ") + result, 6);
    if (NumberN1 == 0) {
        // x ÷ 0 stands for no number: no step multiplies or cancels by 0.
        note(x + Gap, 55, QStringLiteral("no dividing by 0: x ÷ 0 has no value"));
        line(140, 90, QStringLiteral("so no x makes x ÷ 0 = ") + result, 12);
    } else {
        note(x + Gap, 55, QStringLiteral("multiply each side by ") + n1);
        x = lineFraction(140, 90, QString(), 12, false, QStringLiteral("x"), n1);
        x = line(x + Gap, 90, Times + n1 + QStringLiteral(" = ") + result + Times + n1, 12);
        note(x + Gap, 90, QStringLiteral("cancel ") + n1 + QStringLiteral("s"));
    }
    // The product can pass the 16-bit range of its factors; answerText() works it out in 64 bits.
    // For a zero n1 it gives the undefined text instead.
    line(150, 140, QStringLiteral("x = ") + answerText(3, NumberN1, EquationResult), 5);
    // The caption needs a fraction in its middle, so it is printed in two pieces joined through x.
    x = fraction(20, 260, QStringLiteral("Equation 4.   "), 6, false, QStringLiteral("x"), QStringLiteral("n1"), true);
    label(x + Gap, 260, QStringLiteral(" = Result"), 6, true);
    label(20, 285, QStringLiteral("Same as n \u00D7 Result."), 3, true);
}

// ---- Random examples ---------------------------------------------------------

void LinearEquations::PrintRandomValues(int count, int16_t y, int32_t colour)
{
    line(80, 10, QStringLiteral("Using random variable values. Find x"), 8);
    for (int i = 0; i < count; ++i)
        label(410, y + 15 * i, QStringLiteral("n%1 = %2").arg(i + 1).arg(RandomValues[static_cast<size_t>(i)]),
              colour, true);
}

// One sentence split over two lines, whose heights the caller chooses to fit its caption.
void LinearEquations::PrintSignRules(int16_t y1, int16_t y2)
{
    note(20, y1, QStringLiteral("Move number or variable to other side "));
    note(20, y2, QStringLiteral("of equals (=) and change sign."));
}

// n1x + n2 = n3x - n4, with n1 above n3.
void LinearEquations::DrawEquation5()
{
    const auto [n1, n2, n3, n4] = RandomValues;
    DrawRule(40, 11);
    DrawRule(220, 11);
    PrintRandomValues(4, 240, 12);
    // The column for the notes begins 20 units after this line, and the later notes use it too, so
    // they stand under one another.
    const int16_t c = line(140, 50, QStringLiteral("%1x + %2 = %3x - %4").arg(n1).arg(n2).arg(n3).arg(n4), 1) + 20;
    note(c, 45, QStringLiteral("move %1x to L.H.S, change sign.").arg(n3));
    note(c, 55, QStringLiteral("move %1 to R.H.S, change sign.").arg(n2));
    line(140, 90, QStringLiteral("%1x - %2x = (-%3) - %4").arg(n1).arg(n3).arg(n2).arg(n4), 4);
    note(c, 91, QStringLiteral("subtract for each side."));
    // Picked numbers have n1 above n3, so the divisor lies between 1 and 8. Without that condition
    // the last step could divide by 0.
    const int divisor = n1 - n3;
    const int sum = n2 + n4;
    line(140, 130, number(divisor) + QStringLiteral("x = ") + decimalText(-sum), 2);
    // The sum is kept positive and the minus sign is part of the text.
    note(c, 131, QStringLiteral("divide -%1 by %2").arg(sum).arg(number(divisor)));
    // The cast comes before the division; in whole numbers -7 / 5 would be cut to -1.
    line(140, 170, QStringLiteral("x = ") + decimalText(static_cast<double>(-sum) / divisor), 5);
    label(20, 245, QStringLiteral("Equation 5.   n1x + n2 = n3x - n4"), 1, true);
    PrintSignRules(265, 285);
}

// n1x - (x ÷ n2) = n3, built backwards from the answer x0.
void LinearEquations::DrawEquation6()
{
    const int n1 = RandomValues[0];
    const int n2 = RandomValues[1];
    // The fourth number is the answer; the third is not used, because n3 is calculated.
    const int x0 = RandomValues[3];
    DrawRule(30, 13);
    DrawRule(250, 13);
    const QString n3 = number(static_cast<double>(n1 * x0) - static_cast<double>(x0) / static_cast<double>(n2));
    // Read back from the printed text, so the working goes on with exactly the n3 the reader sees.
    // pickRandomValues() accepts only numbers whose n3 ends within two decimals.
    const double m = static_cast<double>(LeadingNumber(n3));
    line(80, 10, QStringLiteral("Using random variable values. Find x"), 8);
    label(410, 265, QStringLiteral("n1 = %1").arg(n1), 4, true);
    label(410, 280, QStringLiteral("n2 = %1").arg(n2), 4, true);
    label(410, 295, QStringLiteral("n3 = ") + n3, 4, true);

    const QString tn2 = number(n2);
    const QString product = number(n1 * n2);
    int16_t x = lineFraction(100, 45, QStringLiteral("%1x  - ").arg(n1), 9, false, QStringLiteral("x"), whole(n2));
    x = line(x + Gap, 45, QStringLiteral(" = ") + n3, 9);
    note(x + Gap, 50, QStringLiteral("Multiply each side by %1").arg(n2));

    // Both sides are multiplied by n2, with the left side still in brackets.
    x = lineFraction(100, 80, tn2 + Times + QStringLiteral("(") + number(n1) + QStringLiteral("x -"), 5, false,
                     QStringLiteral("x"), tn2);
    x = line(x + 5, 80, QStringLiteral(") = ") + number(m) + Times + tn2, 5);
    note(x + Gap, 82, QStringLiteral("Calculate each side."));

    // The bracket is multiplied out; the n2 above and below the line cancels and leaves a plain x.
    x = lineFraction(100, 120, product + QStringLiteral("x -"), 6, false, tn2 + QStringLiteral("x"), tn2);
    x = line(x + 5, 120, QStringLiteral(" = ") + number(m * n2), 6);
    note(x + 15, 120, QStringLiteral("Cancel above and below the line."));

    line(100, 155, product + QStringLiteral("x - x = ") + number(n1 * n2 - 1) + QStringLiteral("x = ") + number(m * n2),
         2);
    // The divisor n1 × n2 - 1 is 0 only when both are 1, which pickRandomValues() rules out.
    x = lineFraction(100, 190, QStringLiteral("x"), 12, true, number(m * n2), number(n1 * n2 - 1));
    // Prints the chosen answer itself instead of dividing again.
    line(x + 5, 190, QStringLiteral(" = %1").arg(x0), 12);
    label(20, 260, QStringLiteral("Equation 6.   n1x -  (x \u00F7 n2) = n3"), 9, true);
    PrintSignRules(280, 295);
}

// x ÷ n1 = n2 ÷ n3, solved by multiplying by the lowest common multiple.
void LinearEquations::DrawEquation7()
{
    const int n1 = RandomValues[0];
    const int n2 = RandomValues[1];
    const int n3 = RandomValues[2];
    DrawRule(30, 14);
    DrawRule(220, 14);
    PrintRandomValues(3, 240, 5);
    const QString t1 = whole(n1), t2 = whole(n2), t3 = whole(n3);
    int16_t x = lineFraction(140, 50, QString(), 12, false, QStringLiteral("x"), t1);
    lineFraction(x + Gap, 50, QString(), 12, true, t2, t3);

    // The product divided by the greatest common divisor is the lowest common multiple: 6 × 4 ÷ 2
    // = 12.
    const int h = std::gcd(n1, n3);
    const double lcm = static_cast<double>(n1 * n3 / h);
    // Both come out whole, since the multiple is divisible by n1 and by n3.
    const double left = lcm / n1;
    const double right = lcm * n2 / n3;
    x = lineFraction(140, 90, QString(), 9, false, number(lcm) + QStringLiteral("x"), t1);
    x = lineFraction(x + Gap, 90, QString(), 6, true, number(lcm) + Times + t2, t3);
    // Belongs to the first line but starts from the end of the second, which is the longer one.
    note(x + Gap, 52, QStringLiteral("Multiply by LCM of %1 and %2").arg(t1, t3));
    x = line(145, 130, number(left) + QStringLiteral("x = ") + number(right), 2);
    note(x + Gap, 132, QStringLiteral("Divide ") + number(right) + QStringLiteral(" by ") + number(left));
    const QString answer = decimalText(right / left);
    line(145, 170, QStringLiteral("x = ") + answer, 4);

    label(430, 125, QStringLiteral("Check."), 1, false, NoteSize, 1);
    x = fraction(425, 150, QString(), 1, false, QStringLiteral("x"), t1);
    fraction(x + Gap, 150, QString(), 1, true, t2, t3);
    // The check solves the equation in one step, x = n2 × n1 ÷ n3; for 6, 5 and 4 that is 30 ÷ 4 =
    // 7.5.
    fraction(430, 175, QStringLiteral("x"), 1, true, number(n2) + Times + number(n1), number(n3));
    label(430, 195, QStringLiteral(" = ") + answer, 1);
    label(20, 245, QStringLiteral("Equation 7.   x \u00F7 n1 = n2 \u00F7 n3"), 12, true);
    PrintSignRules(265, 285);
}
