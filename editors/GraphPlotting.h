#pragma once

#include "editors/script/ScriptValue.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class Chart;

namespace script {
class ScriptEngine;
}

// The graph editor's computation: the plotted points of a range, the number
// texts handed to the script engine, and the evaluation of an expression
// over every point.
namespace graphplot {

// The points of a range x1..x2: the counter i runs from F * x1 + 1 to
// F * x2 and plots x = (i - 1) / D; F = 10 and D = 100 with "Range x/10",
// else both 1.
struct PlotRange {
    int first = 0;   // first i
    int last = -1;   // last i
    int divisor = 1; // D
    int rowCount() const { return last >= first ? last - first + 1 : 0; }
    double x(int i) const { return static_cast<double>(i - 1) / divisor; }
};
PlotRange plotRange(int32_t x1, int32_t x2, bool tenth);

// The chart's row count for a range, F * (x2 - x1) (not positive when x2
// is not greater than x1).
int plotRowCount(int32_t x1, int32_t x2, bool tenth);

// A label and a tick every N rows: 1 up to 10 rows, else the count / 10
// rounded half to even.
int categorySpacing(int rowCount);

// The general number form: a leading blank for a value that is not
// negative, no zero before the point of a value between -1 and 1, up to 15
// significant digits: " 12.5", " .5", "-.25", " 1E-07".
QString generalNumberText(double value);

// The two-decimal pattern "0.00" on a double, rounded half away from zero
// on its 15-digit decimal text: 12.50, 123456.79, -0.50.
QString twoDecimalText(double value);

// The number a value label stands for: its leading number, where the
// parenthesised negative form "(-4)" that the value-entry window writes
// reads -4.
double labelNumber(const QString& label);

// The sum of the numbers of value labels (g and h).
double labelSum(const QStringList& labels);

// Whether an expression text is empty: such an expression has the empty
// value and raises no error.
bool isEmptyExpression(const QString& expression);

// The text of a result label after " = ": a number in the general number
// form, or with "Format y" in the pattern "0.00"; any other value as its
// text; the empty value as nothing.
QString resultText(const script::ScriptValue& value, bool formatY);

// The number a chart cell takes for a value: the number its text reads as,
// or NaN (an empty cell).
double cellValue(const script::ScriptValue& value);

// Evaluates an expression at every point of the range, setting the engine's
// x to the point first, and leaves x at the last point.  Per row the cell
// value, or nothing where the evaluation failed.  The expression is
// compiled once for the whole range.
std::vector<std::optional<double>> evaluateSeries(script::ScriptEngine& engine, const QString& expression,
                                                  const PlotRange& range);

// Whether the curve through (xa, fa) and (xb, fb), both finite and of
// opposite signs, is broken between them: the interval is halved, keeping
// the sign change, until it cannot be halved further.  A continuous
// function closes in on a root, where its values shrink to nothing beside
// the larger end's; a pole (or a jump) keeps them large.  A point between
// that cannot be worked out breaks the curve too.
bool breaksBetween(const std::function<std::optional<double>(double)>& f, double xa, double fa, double xb, double fb);

// Whether the curve has a pole between (xa, fa) and (xb, fb), whose values
// have the same sign: the largest size of the values between them is
// searched for, and keeps growing past both ends' as the search closes in on
// a pole, where at a finite peak it settles.  A point between that cannot be
// worked out is a break too.
bool poleBetween(const std::function<std::optional<double>(double)>& f, double xa, double fa, double xb, double fb);

// The cells of a series (as evaluateSeries gave them) before which the
// curve breaks although both neighbours have values: the expression is
// worked out between them wherever they change sign, and where they have the
// same sign but grow towards each other from the cells either side.  The engine's x is
// left at the last point.
std::vector<int> seriesBreaks(script::ScriptEngine& engine, const QString& expression, const PlotRange& range,
                              const std::vector<std::optional<double>>& cells);

// What a plot's chart is filled from: the range, the three expressions and
// the statistic lines every series gets.
struct PlotRequest {
    int32_t x1 = -100;
    int32_t x2 = 100;
    bool tenth = false;
    QString expressions[3];
    int statistics = 0;
};

// Fills the chart with the three series over the range (row labels, values,
// colours, statistic lines); a point that cannot be worked out is left
// empty, and the curve breaks at it and at a pole between two points.  The engine's x is left at the last point.  The
// clipboard is left alone: the copy command copies the chart.
void plotChart(Chart& chart, script::ScriptEngine& engine, const PlotRequest& request);

} // namespace graphplot
