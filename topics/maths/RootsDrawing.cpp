#include "topics/maths/Roots.h"
#include "topics/maths/TypedTexts.h"

#include "library/DirectedLines.h"
#include "library/DrawingState.h"
#include "library/Formulas.h"
#include "library/TextFitting.h"
#include "library/Mensuration.h"
#include "library/NumberText.h"
#include "library/Primitives.h"
#include "library/SingleSteps.h"
#include "library/WorkedStep.h"
#include "library/TextPrinting.h"
#include "library/UnitText.h"
#include "library/WorkedText.h"
#include "platform/PictureBox.h"

#include <algorithm>
#include <cmath>

namespace {

using worked::label;
using worked::printEnd;
using mensuration::printExample;

const QString Times = QStringLiteral(" \u00D7 ");

// The square root of text, after the name (and " = " when withEquals), bold
// or plain, in a size code; returns the x where the root's bar ends.
int16_t root(int16_t x, int16_t y, int16_t sizeCode, const QString& name, int32_t colour, bool withEquals,
             const QString& text, bool bold = true)
{
    PrintSquareRoot(x, y, sizeCode, name, colour, withEquals ? -1 : 0, text, bold ? -1 : 0);
    return printEnd();
}

// A square or cube root in single precision; none for a negative number,
// which has no real square root and, as a volume, no side.
SingleStep rootOf(double value, double power)
{
    if (value < 0)
        return std::nullopt;
    return singleStep(std::pow(value, power));
}

QString rootText(const SingleStep& value, QString (*format)(double))
{
    return value ? format(*value) : undefinedText();
}

} // namespace

void Roots::DrawSquareRoot()
{
    const QString d = typedtext::decimal(N);
    const SingleStep r = rootOf(N, 0.5);
    DrawRule(50, DarkYellow);
    DrawRule(220, DarkYellow);
    label(120, 70, QStringLiteral("Number ...  ") + d, DarkGreen, true, 10);
    root(120, 110, 10, QString(), DarkMagenta, true, d);
    label(120, 160, QStringLiteral("Square root = ") + rootText(r, ShortText), Red, true, 10);
    const int16_t end = root(20, 275, 10, QStringLiteral("N"), Blue, true, QStringLiteral("n"));
    label(end + 10, 275, QStringLiteral("when N\u00B2 = n"), Blue, true, 10);
    printExample({{425, 240, "Example.", true}, {425, 285, "Equation Editor.", true}, {425, 305, "Sqr(27)"}});
    root(425, 260, 8, QStringLiteral("5.196"), DarkGrey, true, QStringLiteral("27"), false);

    // The check squares the root with the fewest figures, never fewer than
    // its short text's, that give the number as typed (0.16949324 squared
    // is 0.02872796, where the seven figures of 0.1694932 give 0.02872794).
    CalculationsPage page(*this, 148);
    worked::calcText(10, 25, QStringLiteral("Check."));
    if (r) {
        const double trueRoot = std::sqrt(N);
        QString printed = ShortText(trueRoot);
        for (int figures = worked::printedFigures(printed); figures <= 15; ++figures) {
            printed = worked::figuresText(trueRoot, figures);
            const double shown = printed.toDouble();
            if (worked::workedGives(shown * shown, d))
                break;
        }
        worked::calcText(10, 50, QStringLiteral("= ") + printed + Times + printed + QStringLiteral(" = ") + d);
    } else {
        worked::calcText(10, 50, QStringLiteral("= ") + rootText(r, ShortText));
    }
}

void Roots::DrawRootOfProduct()
{
    // The values as typed, every figure shown (5.179, not 5.18), and the
    // product worked from them.
    const QString fa = typedtext::number(ValueA);
    const QString fb = typedtext::number(ValueB);
    const QString fc = typedtext::number(ValueC);
    const QString product = fa + Times + fb + Times + fc;
    const double whole = ValueA * ValueB * ValueC;
    const SingleStep value = rootOf(whole, 0.5);
    // The root is worked from the true product; the product under it is
    // printed with the figures the printed root needs.
    const worked::Format under = [](double n) { return std::isfinite(n) ? numberText(n) : outOfRangeText(); };
    const worked::StepTexts rooted
        = value ? worked::step({{whole, under}}, [](const double* n) { return std::sqrt(n[0]); }, std::sqrt(whole))
                : worked::StepTexts::failed({under(static_cast<double>(whole))},
                                     whole < 0 ? undefinedText() : outOfRangeText());
    const QString v = rooted.result;

    DrawRule(50, DarkCyan);
    DrawRule(220, DarkCyan);
    int16_t x = label(100, 30, QStringLiteral("a = ") + typedtext::decimal(ValueA), Blue, true, 10);
    x = label(x + 100, 30, QStringLiteral("b = ") + typedtext::decimal(ValueB), DarkGreen, true, 10);
    label(x + 100, 30, QStringLiteral("c = ") + typedtext::decimal(ValueC), Red, true, 10);

    // The four roots in one row, at the largest size down to 6 at which
    // values of many figures still end inside the picture.
    const auto rowWidth = [&](int16_t size) {
        const auto width = [size](const QString& name, bool withEquals, const QString& text) {
            return SquareRootWidth(size, true, name, withEquals ? -1 : 0, text).value_or(0) + 10;
        };
        return width(QString(), false, product) + width(QString(), true, fa) + width(Times, false, fb)
               + width(Times, false, fc);
    };
    int16_t rowSize = 10;
    while (rowSize > 6 && FitRightEdge(120, static_cast<int16_t>(std::min(rowWidth(rowSize), 30000)), 4) != 120)
        --rowSize;
    x = root(120, 115, rowSize, QString(), DarkMagenta, false, product);
    x = root(x + 10, 115, rowSize, QString(), DarkRed, true, fa);
    x = root(x + 10, 115, rowSize, Times, DarkGreen, false, fb);
    root(x + 10, 115, rowSize, Times, Red, false, fc);
    label(150, 145, QStringLiteral(" = ") + v, DarkBlue, true, 10);

    x = root(20, 275, 10, QString(), DarkYellow, false, QStringLiteral(" a \u00D7 b \u00D7 c"));
    x = root(x + 10, 275, 10, QString(), DarkYellow, true, QStringLiteral("a"));
    x = root(x + 10, 275, 10, Times, DarkYellow, false, QStringLiteral("b"));
    root(x + 10, 275, 10, Times, DarkYellow, false, QStringLiteral("c"));
    printExample({{425, 240, "Example.", true},
                  {425, 260, "a = 25 : b = 12 : c = 56"},
                  {425, 285, "Equation Editor.", true},
                  {425, 305, "Sqr(a) \u00D7 Sqr(b) \u00D7 Sqr(c)"}});

    // The row prints whole at one size, smaller where a long root would
    // carry it past the page.
    CalculationsPage page(*this, 148);
    const QString rootValue = QStringLiteral(" = ") + v;
    const int16_t pageSize = worked::calcRowSize(10, rootValue, [&](int16_t size) {
        return static_cast<int>(SquareRootWidth(size, false, QString(), 0, product).value_or(0) + 5
                                + SquareRootWidth(size, false, QString(), -1, rooted.operands[0]).value_or(0));
    });
    x = root(10, 25, pageSize, QString(), worked::CalcColour, false, product, false);
    x = root(x + 5, 25, pageSize, QString(), worked::CalcColour, true, rooted.operands[0], false);
    worked::calcRowValue(x, 25, rootValue, pageSize);
}

void Roots::DrawCubeRoot()
{
    const SingleStep side = rootOf(N, 1.0 / 3.0);
    // The cube number with every figure typed, in its volume unit.
    const QString volume = worked::typedText(N, [](double v) { return unitText<FormatVolume>(v); });
    const QString sideText = rootText(side, lengthText);
    const QString fs = rootText(side, numberText);

    label(280, 15, QStringLiteral("Cube number = ") + volume, Blue, true, 10);
    label(280, 35, QStringLiteral("Side = ") + sideText, Red, true, 10);
    root(300, 110, 10, QString(), DarkGreen, true, typedtext::number(N));
    label(311, 102, QStringLiteral("3"), DarkGreen, true);
    root(300, 160, 10, QString(), DarkYellow, true, fs + Times + fs + Times + fs);
    label(311, 152, QStringLiteral("3"), DarkYellow, true);

    drawCube(sideText);

    printExample({{120, 210, "Example.", true},
                  {120, 295, " = 4"},
                  {535, 265, "Equation Editor.", true},
                  {535, 285, "64 ^(1 / 3)"}});
    root(120, 240, 8, QString(), DarkGrey, true, QStringLiteral("64"), false);
    label(129, 232, QStringLiteral("3"), DarkGrey);
    root(120, 270, 8, QString(), DarkGrey, true, QStringLiteral("4 \u00D7 4 \u00D7 4"), false);
    label(130, 262, QStringLiteral("3"), DarkGrey, false, 7);
}

void Roots::drawCube(const QString& side)
{
    constexpr double Edge = 100;
    const double down = Edge / TextScaleY; // a vertical edge as long as a horizontal one on the screen
    const double depthX = Edge / 3;
    const double depthY = -Edge / 3 / TextScaleY;
    DrawLine(0, 100, 70, 0, Edge, down, Black, QStringLiteral("B"));
    DrawLine(0, 100, 70, 0, depthX, depthY, Black);
    DrawLine(0, 200, 70, 0, depthX, depthY, Black);
    DrawLine(0, 200, 70 + down, 0, depthX, depthY, Black);
    DrawLine(0, 100 + depthX, 70 + depthY, 0, Edge, 0, Black);
    DrawLine(0, 200 + depthX, 70 + depthY, 0, 0, down, Black);

    // The depth label stands between the depth arrows, clear of the top
    // receding edge; the height's dimension stands clear of the front face.
    int16_t plain = 0;
    PrintTextRightAligned(112, 36, side, Red, 8, plain);
    // The height's label is centred on its dimension: a long side moves the
    // dimension left, so that the label ends before the front face.
    const double heightX = std::min(72.0, 96.0 - static_cast<double>(MarkupWidth(side, 8, false).value_or(0)) / 2);
    DrawVerticalDimension(heightX, 154, 40 / TextScaleY, Red, -1, side, -1, -1);
    DrawHorizontalDimension(138, 30, 45, Red, side, -1, -1);
    DrawLineAtAngle(0, 92, 68, 20, 45, Red, 0);
    DrawWedge(92, 68, 15, Red, 7);
    DrawLineAtAngle(0, 116, 43, 15, 44, Red, 0);
    if (CurrentPicture)
        DrawWedge(CurrentPicture->currentX(), CurrentPicture->currentY(), 205, Red, 7);
}
