#include "topics/maths/Graphing.h"
#include "topics/maths/TypedTexts.h"

#include "library/NumberText.h"
#include "library/TextPrinting.h"
#include "library/UnitText.h"
#include "library/WorkedStep.h"
#include "library/WorkedText.h"
#include "platform/ChildPlacement.h"
#include "platform/Chart.h"
#include "shell/ChartFilling.h"

#include <QRectF>
#include <cmath>

namespace {

const QString Squared = QStringLiteral("\u00B2");

// The values typed, with every figure typed.
QString fd(double value) { return typedtext::decimal(value); }

// A row's label: the whole number x, a blank before zero and positives.
QString xLabel(int x)
{
    return x < 0 ? QString::number(x) : QStringLiteral(" ") + QString::number(x);
}

// A chart value; a value beyond single precision leaves its cell empty.
QVariant cell(double value)
{
    const SingleStep step = singleStep(value);
    return step ? QVariant(static_cast<double>(*step)) : QVariant();
}

} // namespace

Graphing::ChartTable Graphing::chartTable(int subTopic) const
{
    ChartTable table;
    const int range = std::abs(XRange);
    const bool negativeM = SlopeM < 0;
    const bool negativeA = Coefficient < 0;
    switch (subTopic) {
    case 2:
        table.columns = 3;
        table.colours = {0, 12, 9, 0};
        table.title = QStringLiteral("Equation 3.    y = x  and  y = Nx");
        break;
    case 3:
        table.columns = 2;
        table.colours = {0, 6, 0};
        table.title = negativeM ? QStringLiteral("Equation 4.   y = -mx + c") : QStringLiteral("Equation 4.   y = mx + c");
        break;
    case 4:
        table.columns = 2;
        table.colours = {0, 4, 0};
        table.title = (negativeA ? QStringLiteral("Equation 5.    y = -ax") : QStringLiteral("Equation 5.    y = ax")) +
                      Squared;
        break;
    case 5:
        table.columns = 2;
        table.colours = {0, 9, 0};
        table.title = (negativeA ? QStringLiteral("Equation 6.    y = -ax") : QStringLiteral("Equation 6.    y = ax")) +
                      Squared + QStringLiteral(" + bx + c");
        break;
    case 6:
        table.columns = 3;
        table.colours = {0, 12, 9, 0};
        table.title = negativeM ? QStringLiteral("Equation 7.    y = -x   :   y = -mx + c")
                                : QStringLiteral("Equation 7.    y = -x   :   y = mx + c");
        break;
    default: return table;
    }
    table.data.reserve(2 * range + 1);
    for (int i = 0; i <= 2 * range; ++i) {
        const int x = i - range;
        const double dx = x;
        QVector<QVariant> row(table.columns + 1);
        row[1] = xLabel(x);
        switch (subTopic) {
        case 2:
            row[2] = x;
            row[3] = cell(static_cast<double>(InSingleRange(Coefficient * dx)));
            break;
        case 3: row[2] = cell(InSingleRange(SlopeM * dx + ConstantC)); break;
        case 4: row[2] = cell(Coefficient * dx * dx); break;
        case 5: row[2] = cell(Coefficient * dx * dx + CoefficientB * dx + ConstantC); break;
        case 6:
            row[2] = cell(InSingleRange(SlopeM * dx + ConstantC));
            row[3] = -x;
            break;
        default: break;
        }
        table.data << row;
    }
    return table;
}

// The chart stands in the drawing area from 50 units in, 0.85 of its width
// and its whole height.
void Graphing::placeChart()
{
    if (!Picture1 || !MSChart1)
        return;
    const double width = Picture1->scaleWidth();
    placeInPicture(*Picture1, *MSChart1, QRectF(50, 0, 0.85 * width, Picture1->scaleHeight()));
}

void Graphing::fillChart(int subTopic)
{
    placeChart();
    const ChartTable table = chartTable(subTopic);
    // An x range of 0 is the single row x = 0; the chart counts at least one.
    const auto rows = static_cast<int16_t>(std::max(1, 2 * std::abs(static_cast<int>(XRange))));
    FillChart(table.data, table.colours, rows, table.columns, table.title, QString());
    // Past twenty rows the x axis is labelled at both ends of the range and
    // at round steps between them, 0 among them, so that the intercept can
    // be read off.
    const int range = std::abs(static_cast<int>(XRange));
    if (MSChart1 && 2 * range + 1 > 21) {
        QList<int> labelled;
        for (const int x : roundAxisValues(-range, range))
            labelled << x + range + 1;
        MSChart1->setLabelledRows(labelled);
    }
}

void Graphing::ChartDiagonals()
{
    fillChart(2);
    CalculationsPage page(*this, 148);
    const QString t = fd(Coefficient);
    worked::calcText(10, 25, QStringLiteral("y = x"));
    worked::calcText(10, 50, QStringLiteral("N = ") + t);
    worked::calcText(10, 75, QStringLiteral("y = ") + t + QStringLiteral(" \u00D7 x"));
}

void Graphing::ChartStraightLine()
{
    fillChart(3);
    CalculationsPage page(*this, 148);
    const QString tc = fd(ConstantC);
    worked::calcText(10, 25, QStringLiteral("m = ") + fd(SlopeM));
    worked::calcText(10, 50, QStringLiteral("c = ") + tc);
    worked::calcText(10, 75, QStringLiteral("y = (") + typedtext::number(SlopeM) + QStringLiteral(" \u00D7 x) + ") + tc);
}

// Thirteen positive x and their terms, each column a little lower than the
// one before so that long numbers do not run into their neighbours.  A
// column that would run off the page is left out.
void Graphing::printQuadraticTable(bool full)
{
    const int range = std::abs(XRange);
    const double step = range > 20 ? static_cast<double>(range) / 10 : 1.0;
    const double pageWidth = Calcbox ? Calcbox->scaleWidth() : 449;
    // Each x and each term as the display rule prints it, never cut down to
    // a whole number: an x range of 25 steps x by 2.50, whose square is
    // 6.25, and a typed a of 2.655 makes a x squared 16.59 there, not 16.
    // A term beyond the program's range is out of range.  A term is the
    // result of its step from the typed coefficients, printed as one (a at
    // x = 1 is a term of a's size, not a printed short).
    const auto term = [](std::initializer_list<worked::Operand> operands, const worked::Work& work) {
        std::vector<double> values;
        for (const worked::Operand& operand : operands)
            values.push_back(operand.value);
        return worked::step(operands, work, singleResult(work(values.data()))).result;
    };
    const auto plain = [](double value) {
        const SingleStep worked = singleStep(value);
        return worked ? numberText(*worked) : outOfRangeText();
    };
    if (full) {
        worked::label(10, 20, QStringLiteral("x values"), 12);
        worked::label(10, 60, QStringLiteral("ax") + Squared, 4);
        worked::label(10, 100, QStringLiteral("bx"), 1);
        worked::label(10, 140, QStringLiteral("ax") + Squared + QStringLiteral(" + bx + c"), 9);
    } else {
        worked::label(10, 20, QStringLiteral("x values"), 12);
        worked::label(10, 60, QStringLiteral("x") + Squared + QStringLiteral(" values"), 9);
        worked::label(10, 100, QStringLiteral("ax") + Squared, 4);
    }
    for (int k = 0; k <= 12; ++k) {
        const int p = 30 + 40 * k;
        const int d = 12 * k;
        // The k-th step itself, not a running sum that gathers noise.
        const double dx = step * (k + 1);
        QStringList texts;
        QList<int32_t> colours;
        texts << plain(dx);
        colours << 12;
        const worked::Operand a = worked::typed(Coefficient);
        const auto squared = [dx](const double* v) { return v[0] * dx * dx; };
        if (full) {
            texts << term({a}, squared) << term({worked::typed(CoefficientB)}, [dx](const double* v) { return v[0] * dx; })
                  << term({a, worked::typed(CoefficientB), worked::typed(ConstantC)},
                          [dx](const double* v) { return v[0] * dx * dx + v[1] * dx + v[2]; });
            colours << 4 << 1 << 9;
        } else {
            texts << plain(dx * dx) << term({a}, squared);
            colours << 9 << 4;
        }
        int widest = 0;
        for (const QString& text : texts)
            widest = std::max(widest, static_cast<int>(MarkupWidth(text, 8, false).value_or(0)));
        if (p + widest > pageWidth)
            break;
        for (int row = 0; row < texts.size(); ++row)
            worked::label(p, 35 + 40 * row + d, texts[row], colours[row]);
    }
    const int16_t noteY = full ? 275 : 250;
    worked::label(10, noteY, QStringLiteral("Note results have been rounded to avoid overwriting."), 0);
    worked::label(10, noteY + 20, QStringLiteral("Only +x values are calculated."), 0);
}

void Graphing::ChartQuadratic()
{
    fillChart(4);
    CalculationsPage page(*this, 334);
    printQuadraticTable(false);
}

void Graphing::ChartQuadraticFull()
{
    fillChart(5);
    CalculationsPage page(*this, 334);
    printQuadraticTable(true);
}

void Graphing::ChartSimultaneous()
{
    fillChart(6);
    CalculationsPage page(*this, 234);
    worked::calcText(10, 25, QStringLiteral("The x and y position, where lines intersect, will satisfy both equations."));
    worked::calcText(10, 50, QStringLiteral("y = -x"));
    worked::calcText(10, 75, QStringLiteral("y = mx + c"));
    worked::calcText(10, 100, QStringLiteral("Point of Intersect (x , y)"));
    // The lines y = -x and y = mx + c cross at x = -c / (m + 1), y = -x;
    // parallel lines (m = -1) never cross.
    // The point is worked from the typed values, printed with the figures
    // the step needs; one past the plain range prints in exponent form.
    const WorkedResult crossing = crossingOf(SlopeM, ConstantC);
    const worked::Format point = [](double value) {
        return std::fabs(value) < 1e15 ? TwoDecimalText(value) : numberText(value);
    };
    const double trueX = -static_cast<double>(ConstantC) / (static_cast<double>(SlopeM) + 1);
    const auto coordinate = [&](double sign) {
        if (!crossing)
            return worked::StepTexts::failed({fd(ConstantC), fd(SlopeM)}, crossing.failure);
        return worked::step({worked::typed(ConstantC, fd), worked::typed(SlopeM, fd)},
                            [sign](const double* v) { return sign * -v[0] / (v[1] + 1); }, sign * trueX, point);
    };
    const worked::StepTexts xs = coordinate(1);
    const QString xt = xs.result;
    const QString yt = coordinate(-1).result;
    int16_t x = worked::calcFraction(10, 125, QStringLiteral("x = -"), false, QStringLiteral("c"),
                                     QStringLiteral("m + 1"));
    x = worked::calcText(x + 5, 125, QStringLiteral(" = "));
    x = worked::fraction(x + 5, 125, QStringLiteral("-"), worked::CalcColour, false, xs.operands[0],
                         xs.operands[1] + QStringLiteral(" + 1"), false, 9);
    worked::calcText(x + 10, 125, QStringLiteral(" = ") + xt);
    worked::calcText(10, 150, QStringLiteral("y = -x"));
    worked::calcText(10, 175, crossing ? QStringLiteral("= (") + xt + QStringLiteral(",") + yt + QStringLiteral(")")
                                       : QStringLiteral("= ") + crossing.failure);
}
