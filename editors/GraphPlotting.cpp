#include "editors/GraphPlotting.h"

#include "editors/GraphEditor.h"
#include "editors/script/NumberText.h"
#include "editors/script/ScriptEngine.h"
#include "library/DrawingState.h"
#include "library/NumberText.h"
#include "library/Rounding.h"
#include "platform/Chart.h"
#include "platform/Colors.h"
#include "platform/PictureBox.h"
#include "platform/Services.h"
#include "shell/ShellState.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace graphplot {

namespace {

constexpr double Empty = std::numeric_limits<double>::quiet_NaN();

int rangeFactor(bool tenth)
{
    return tenth ? 10 : 1;
}

} // namespace

PlotRange plotRange(int32_t x1, int32_t x2, bool tenth)
{
    const int factor = rangeFactor(tenth);
    PlotRange range;
    range.first = static_cast<int>(factor * static_cast<int64_t>(x1) + 1);
    range.last = static_cast<int>(factor * static_cast<int64_t>(x2));
    range.divisor = tenth ? 100 : 1;
    return range;
}

int plotRowCount(int32_t x1, int32_t x2, bool tenth)
{
    const int64_t rows = rangeFactor(tenth) * (static_cast<int64_t>(x2) - x1);
    return static_cast<int>(std::clamp<int64_t>(rows, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int categorySpacing(int rowCount)
{
    if (rowCount <= 10)
        return 1;
    return static_cast<int>(roundHalfEven(rowCount / 10.0));
}

QString generalNumberText(double value)
{
    if (!std::isfinite(value))
        return StandardText(static_cast<double>(value));
    QString text = script::doubleToText(value);
    if (text.startsWith(QLatin1String("0.")))
        text.remove(0, 1);
    else if (text.startsWith(QLatin1String("-0.")))
        text.remove(1, 1);
    if (!text.startsWith(QLatin1Char('-')))
        text.prepend(QLatin1Char(' '));
    return text;
}

QString twoDecimalText(double value)
{
    if (!std::isfinite(value))
        return StandardText(static_cast<double>(value));
    // The decimal digits of the 15-digit text, rounded at the second decimal.
    const QString exponentForm = QString::number(std::fabs(value), 'e', 14); // d.dddddddddddddde±xx
    QString digits = exponentForm.left(1) + exponentForm.mid(2, 14);
    const int exponent = exponentForm.mid(17).toInt();
    // digits hold the value's digits with the point after position exponent + 1.
    int pointAt = exponent + 1;
    if (pointAt < 0) {
        digits.prepend(QString(-pointAt, QLatin1Char('0')));
        pointAt = 0;
    }
    while (digits.size() < pointAt + 3)
        digits.append(QLatin1Char('0'));
    const bool roundUp = digits.at(pointAt + 2) >= QLatin1Char('5');
    QString kept = digits.left(pointAt + 2);
    if (roundUp) {
        int i = static_cast<int>(kept.size()) - 1;
        while (i >= 0 && kept.at(i) == QLatin1Char('9')) {
            kept[i] = QLatin1Char('0');
            --i;
        }
        if (i >= 0)
            kept[i] = QChar(kept.at(i).unicode() + 1);
        else {
            kept.prepend(QLatin1Char('1'));
            ++pointAt;
        }
    }
    QString whole = kept.left(pointAt);
    while (whole.size() > 1 && whole.startsWith(QLatin1Char('0')))
        whole.remove(0, 1);
    if (whole.isEmpty())
        whole = QStringLiteral("0");
    QString text = whole + QLatin1Char('.') + kept.mid(pointAt, 2);
    if (value < 0 && text != QLatin1String("0.00"))
        text.prepend(QLatin1Char('-'));
    return text;
}

double labelNumber(const QString& label)
{
    const QStringView text = TrimBlanks(QStringView(label));
    if (text.startsWith(QLatin1Char('(')))
        return LeadingNumber(text.mid(1));
    return LeadingNumber(text);
}

double labelSum(const QStringList& labels)
{
    double sum = 0;
    for (const QString& label : labels)
        sum += labelNumber(label);
    return sum;
}

bool isEmptyExpression(const QString& expression)
{
    return expression.trimmed().isEmpty();
}

QString resultText(const script::ScriptValue& value, bool formatY)
{
    using Kind = script::ScriptValue::Kind;
    switch (value.kind()) {
    case Kind::Empty:
        return QString();
    case Kind::Byte:
    case Kind::Integer:
    case Kind::Long:
    case Kind::Single:
    case Kind::Double: {
        const double number = value.toNumber();
        return formatY ? twoDecimalText(number) : generalNumberText(number);
    }
    default:
        return value.toText();
    }
}

double cellValue(const script::ScriptValue& value)
{
    using Kind = script::ScriptValue::Kind;
    switch (value.kind()) {
    case Kind::Byte:
    case Kind::Integer:
    case Kind::Long:
        return value.intValue();
    case Kind::Double: {
        // What reading the value's text gives, without making the text: the
        // value rounded to the 15 significant digits that text holds.
        const double number = value.doubleValue();
        if (!std::isfinite(number))
            return Empty;
        char digits[40];
        std::snprintf(digits, sizeof digits, "%.14e", number);
        return std::strtod(digits, nullptr);
    }
    case Kind::Empty:
    case Kind::Array:
    case Kind::Object:
    case Kind::Null:
        return Empty;
    default:
        return script::textToNumber(value.toText()).value_or(Empty);
    }
}

namespace {

// The value x takes at counter i, typed as the statement "x = <number>"
// would type it: a whole number as Integer or Long, else Double.
script::ScriptValue xValue(const PlotRange& range, int i)
{
    if (range.divisor == 1 || (i - 1) % range.divisor == 0)
        return script::ScriptValue::fromWhole((i - 1) / range.divisor);
    return script::ScriptValue(range.x(i));
}

} // namespace

std::vector<std::optional<double>> evaluateSeries(script::ScriptEngine& engine, const QString& expression,
                                                  const PlotRange& range)
{
    if (range.rowCount() <= 0)
        return {};
    const script::ScriptVariable x = engine.variable(QStringLiteral("x"));
    if (isEmptyExpression(expression)) {
        x.set(xValue(range, range.last));
        return std::vector<std::optional<double>>(static_cast<size_t>(range.rowCount()), Empty);
    }
    // Compiled once; a text that does not compile fails at every point.
    const auto compiled = engine.compile(expression);
    std::vector<std::optional<double>> cells;
    cells.reserve(static_cast<size_t>(range.rowCount()));
    for (int i = range.first; i <= range.last; ++i) {
        x.set(xValue(range, i));
        const auto value = compiled ? engine.evaluate(*compiled) : std::nullopt;
        cells.push_back(value ? std::optional<double>(cellValue(*value)) : std::nullopt);
    }
    return cells;
}

bool breaksBetween(const std::function<std::optional<double>(double)>& f, double xa, double fa, double xb, double fb)
{
    // A continuous function's values at a bracket this much narrower than
    // a row have shrunk far below this share of the larger end's.
    constexpr double RootShare = 1e-3;
    constexpr int MostHalvings = 64;
    const double scale = std::max(std::fabs(fa), std::fabs(fb));
    double lo = xa;
    double hi = xb;
    double flo = fa;
    double fhi = fb;
    for (int step = 0; step < MostHalvings; ++step) {
        if (std::max(std::fabs(flo), std::fabs(fhi)) <= scale * RootShare)
            return false;
        const double mid = lo + (hi - lo) / 2;
        if (mid == lo || mid == hi)
            break;
        const std::optional<double> fmid = f(mid);
        if (!fmid || !std::isfinite(*fmid))
            return true;
        if (*fmid == 0)
            return false; // a root at a point
        if ((*fmid < 0) == (flo < 0)) {
            lo = mid;
            flo = *fmid;
        } else {
            hi = mid;
            fhi = *fmid;
        }
    }
    return std::max(std::fabs(flo), std::fabs(fhi)) > scale * RootShare;
}

bool poleBetween(const std::function<std::optional<double>(double)>& f, double xa, double fa, double xb, double fb)
{
    // The golden-section search for the largest size of the values between
    // the two points.  A finite peak's values settle as the search closes in
    // on it; at a pole they keep growing without bound.  How much they grew
    // over the later half of the steps tells the two apart: a pole of any
    // order grows them by far more than this share, a peak by next to nothing.
    constexpr int Steps = 40;
    constexpr double Growth = 1.01;
    constexpr double Ratio = 0.6180339887498949;
    double lo = xa;
    double hi = xb;
    double c = hi - Ratio * (hi - lo);
    double d = lo + Ratio * (hi - lo);
    const auto size = [&f](double at) -> std::optional<double> {
        const std::optional<double> value = f(at);
        if (!value || !std::isfinite(*value))
            return std::nullopt;
        return std::fabs(*value);
    };
    std::optional<double> fc = size(c);
    std::optional<double> fd = size(d);
    double halfway = 0;
    for (int step = 0; step < Steps; ++step) {
        // A point between that cannot be worked out breaks the curve.
        if (!fc || !fd)
            return true;
        if (step == Steps / 2)
            halfway = std::max(*fc, *fd);
        if (*fc >= *fd) {
            hi = d;
            d = c;
            fd = fc;
            c = hi - Ratio * (hi - lo);
            fc = size(c);
        } else {
            lo = c;
            c = d;
            fc = fd;
            d = lo + Ratio * (hi - lo);
            fd = size(d);
        }
        if (!(lo < c && c < d && d < hi))
            break;
    }
    if (!fc || !fd)
        return true;
    // Beyond both ends too: a curve that only rises steeply to a large value
    // at one end is continuous between them.
    const double last = std::max(*fc, *fd);
    return halfway > 0 && last > halfway * Growth && last > std::max(std::fabs(fa), std::fabs(fb));
}

std::vector<int> seriesBreaks(script::ScriptEngine& engine, const QString& expression, const PlotRange& range,
                              const std::vector<std::optional<double>>& cells)
{
    std::vector<int> breaks;
    if (isEmptyExpression(expression))
        return breaks;
    const auto compiled = engine.compile(expression);
    if (!compiled)
        return breaks;
    const script::ScriptVariable x = engine.variable(QStringLiteral("x"));
    const auto at = [&](double between) -> std::optional<double> {
        x.set(script::ScriptValue(between));
        const auto value = engine.evaluate(*compiled);
        return value ? std::optional<double>(cellValue(*value)) : std::nullopt;
    };
    const int count = std::min(range.rowCount(), static_cast<int>(cells.size()));
    for (int k = 1; k < count; ++k) {
        const auto& before = cells[static_cast<size_t>(k - 1)];
        const auto& after = cells[static_cast<size_t>(k)];
        if (!before || !after || !std::isfinite(*before) || !std::isfinite(*after))
            continue;
        if (*before == 0 || *after == 0)
            continue;
        const int i = range.first + k;
        if ((*before < 0) != (*after < 0)) {
            if (breaksBetween(at, range.x(i - 1), *before, range.x(i), *after))
                breaks.push_back(k);
            continue;
        }
        // Of the same sign, the values grow towards each other from either
        // side where a pole lies between them (1 / (x - 0.5) ^ 2 at 0 and 1):
        // only there is the curve between them searched.
        const auto size = [&cells, count](int row) -> std::optional<double> {
            if (row < 0 || row >= count || !cells[static_cast<size_t>(row)]
                || !std::isfinite(*cells[static_cast<size_t>(row)]))
                return std::nullopt;
            return std::fabs(*cells[static_cast<size_t>(row)]);
        };
        const auto outerBefore = size(k - 2);
        const auto outerAfter = size(k + 1);
        if ((!outerBefore || *outerBefore <= std::fabs(*before)) && (!outerAfter || *outerAfter <= std::fabs(*after))
            && poleBetween(at, range.x(i - 1), *before, range.x(i), *after))
            breaks.push_back(k);
    }
    if (range.rowCount() > 0)
        x.set(xValue(range, range.last));
    return breaks;
}

void plotChart(Chart& chart, script::ScriptEngine& engine, const PlotRequest& request)
{
    // Each series' statistic line (colour and pen style) and, so that a line
    // is seen to belong to its curve, the curve in a darker shade of that colour.
    struct SeriesStyle {
        int32_t statisticColour;
        Qt::PenStyle statisticPen;
        int32_t curveColour;
    };
    static const SeriesStyle SeriesStyles[3] = {
        {platform::rgb(255, 0, 0), Qt::DotLine, platform::rgb(190, 0, 0)},
        {platform::rgb(0, 255, 0), Qt::DashDotLine, platform::rgb(0, 150, 0)},
        {platform::rgb(0, 0, 255), Qt::DashLine, platform::rgb(0, 0, 190)},
    };
    chart.setCategoryTitle(QStringLiteral("Range x = x1 to x2"));
    chart.setRowCount(plotRowCount(request.x1, request.x2, request.tenth)); // refused when x2 <= x1
    chart.setCategorySpacing(categorySpacing(chart.rowCount()));
    const PlotRange range = plotRange(request.x1, request.x2, request.tenth);
    const int rows = qMin(range.rowCount(), chart.rowCount());
    for (int c = 1; c <= 3; ++c) {
        const std::vector<std::optional<double>> cells = evaluateSeries(engine, request.expressions[c - 1], range);
        for (int row = 1; row <= rows && row <= static_cast<int>(cells.size()); ++row) {
            // A point that cannot be worked out is left empty: a gap in the
            // curve that no statistic line counts, whatever the cell held.
            const auto& cell = cells[static_cast<size_t>(row - 1)];
            chart.setValue(row, c, cell ? *cell : Empty);
            if (c == 1)
                chart.setRowLabel(row, generalNumberText(range.x(range.first + row - 1)));
        }
        for (int k : seriesBreaks(engine, request.expressions[c - 1], range, cells)) {
            if (k < rows)
                chart.setBreakBefore(k + 1, c);
        }
        const SeriesStyle& style = SeriesStyles[c - 1];
        chart.setSeriesColour(c, style.curveColour);
        chart.setStatisticLines(c, request.statistics, style.statisticColour, style.statisticPen);
    }
    // Past ten rows the x axis is labelled at both ends and at round steps
    // of x between them, 0 among them, so that an intercept can be read off
    // (-10 to 100 was labelled -10, 1, 12, ... 89).  A row's x is (i - 1) /
    // divisor: round steps of i - 1 are round steps of x.
    if (rows > 10) {
        const int firstStep = range.first - 1;
        QList<int> labelled;
        for (const int step : roundAxisValues(firstStep, firstStep + rows - 1))
            labelled << step - firstStep + 1;
        chart.setLabelledRows(labelled);
    }
}

} // namespace graphplot

// ---- The graph editor's evaluation and chart ---------------------------------------

namespace {

// The numbers of the failing equations as a list: " No. 1", " No. 1 and No. 3",
// " No. 1, No. 2 and No. 3".
QString failingEquations(const QStringList& numbers)
{
    if (numbers.size() <= 1)
        return numbers.value(0);
    return numbers.mid(0, numbers.size() - 1).join(QLatin1Char(',')) + QStringLiteral(" and") + numbers.last();
}

QStringList labelTexts(const ControlArray<Label>& labels, int first, int last)
{
    QStringList texts;
    for (int index = first; index <= last; ++index)
        texts << (labels(index) ? labels(index)->caption() : QString());
    return texts;
}

} // namespace

void GraphEditor::RePlot()
{
    CurrentPicture = Picture1;
    InputSuppressed = 0;
    Form::setBusyPointer(true);
    TextOffsetX = 0;
    TextScaleY = 1;
    EvaluateAndPlot();
    TextOffsetX = 0;
    TextScaleY = 1;
    ActiveTopicForm = this;
    CurrentPicture = Picture1;
    Form::setBusyPointer(false);
    InputSuppressed = -1;
}

void GraphEditor::EvaluateAndPlot()
{
    using namespace graphplot;
    if (!ScriptControl1)
        return;
    script::ScriptEngine& engine = *ScriptControl1;
    TextOffsetX = 0;
    const bool tenth = Check1->value() != 0;
    const bool formatY = Check2->value() != 0;

    // First phase: the values at the label's x; an error ends the run.
    auto fail = [] {
        if (platform::MessageBoxes* boxes = platform::services().messageBoxes)
            boxes->show(QStringLiteral("Please re-check your entry for Expression"),
                        QStringLiteral("Expression evaluation error."), platform::MessageButtons::Ok);
    };
    const QString xText = InputLabel(6) ? InputLabel(6)->caption() : QString();
    const double g = labelSum(labelTexts(InputLabel, 9, 15));
    const double h = labelSum(labelTexts(InputLabel, 16, 18));
    if (!engine.executeStatement(QStringLiteral("x = ") + xText)
        || !engine.executeStatement(QStringLiteral("g = ") + generalNumberText(g))
        || !engine.executeStatement(QStringLiteral("h = ") + generalNumberText(h))) {
        fail();
        return;
    }
    // An equation that cannot be worked out at x has no value there: its
    // label is blanked (no value of the previous run stays beside it), the
    // others are worked out, every failing one is named as its box is
    // headed, and the chart is plotted with its gaps.
    QStringList failed;
    for (int c = 0; c < 3; ++c) {
        const QString expression = EquationTextBox(c) ? EquationTextBox(c)->text() : QString();
        std::optional<script::ScriptValue> value = script::ScriptValue();
        if (!isEmptyExpression(expression))
            value = engine.eval(expression);
        if (!value)
            failed << QStringLiteral(" No. %1").arg(c + 1);
        const QString caption = value ? QStringLiteral(" = ") + resultText(*value, formatY) : QString();
        Label4.ifPresent(c, [&](Label* label) { label->setCaption(caption); });
    }
    if (!failed.isEmpty()) {
        if (platform::MessageBoxes* boxes = platform::services().messageBoxes)
            boxes->show(QStringLiteral("Please re-check your entry for Equation") + failingEquations(failed),
                        QStringLiteral("Expression evaluation error."), platform::MessageButtons::Ok);
    }

    // Second phase: the chart; a failing step is skipped alone.
    PlotRequest request;
    request.x1 = RangeX1;
    request.x2 = RangeX2;
    request.tenth = tenth;
    for (int c = 0; c < 3; ++c)
        request.expressions[c] = EquationTextBox(c) ? EquationTextBox(c)->text() : QString();
    request.statistics = StatisticsFlag;
    if (MSChart1)
        plotChart(*MSChart1, engine, request);
}
