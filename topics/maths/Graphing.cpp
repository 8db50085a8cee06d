/*
 * Sets up the graph window and does the arithmetic behind it that needs no drawing. One static
 * table ties each sub-topic to its title, toolbar and value buttons, which write straight into the
 * public fields of the form. A sub-topic's number is its place in that table, and the switches for
 * defaults, offsets and notes use the same numbers, so rows and cases have to move together. Typed
 * values come in through valueEntered and arrow presses through turnGradientLine; both change the
 * fields first and then call results(). The static calculations work from their arguments alone
 * and read no field.
 */
#include "topics/maths/Graphing.h"

#include "contents/FormNumbers.h"
#include "library/Primitives.h"
#include "library/QuarterTurns.h"
#include "platform/ChildPlacement.h"
#include "platform/Chart.h"
#include "platform/Services.h"
#include "shell/RotateControls.h"
#include "shell/SubTopicRow.h"

#include <QEvent>
#include <cmath>

namespace {

constexpr int16_t Number = formNumberOf("Graphing");

using namespace valueKinds;
using Button = ValueButton<Graphing>;

// Every chart sub-topic ends with the x range, a whole number up to 100.
const Button XRangeButton{"\u00B1   x range", &Graphing::XRange, &PositiveInteger, {atMost(100)}, Entry::Magnitude};

// A button's place in its array is the index that valueEntered receives, so the order matters: in
// Journey below, 0 and 1 have to stay the two times.
const Button HorizontalLine[] = {{"Value n", &Graphing::Coefficient, &DecimalRounded, {atMost(120)}}};
const Button VerticalLine[] = {{"Value n", &Graphing::Coefficient, &DecimalRounded, {atMost(400)}}};
// XRangeButton is copied into this array and the ones after it, so it has to be defined above
// them: objects in one source file are initialised from top to bottom.
const Button Diagonals[] = {{"Value N", &Graphing::Coefficient, &DecimalRounded}, XRangeButton};
// Sub-topics 3 and 6 share this array, so a change to a button or a limit here shows in both.
const Button StraightLine[] = {
    {"Value m", &Graphing::SlopeM, &DecimalRounded}, {"Value c", &Graphing::ConstantC, &DecimalRounded}, XRangeButton};
const Button Quadratic[] = {{"Value a", &Graphing::Coefficient, &DecimalRounded}, XRangeButton};
const Button QuadraticFull[] = {{"Value a", &Graphing::Coefficient, &DecimalRounded},
                                {"Value b", &Graphing::CoefficientB, &DecimalRounded},
                                {"Value c", &Graphing::ConstantC, &DecimalRounded},
                                XRangeButton};
const Button OnePoint[] = {{"Horizontal x", &Graphing::PointX1, &DecimalRounded, {atMost(12)}},
                           {"Vertical y", &Graphing::PointY1, &DecimalRounded, {atMost(12)}}};
// Four buttons is the longest row, matched by QuadraticFull and Journey; a fifth would need a
// larger count in the constructor's createValuePairs call.
const Button TwoPoints[] = {{"Horizontal x1", &Graphing::PointX1, &DecimalRounded, {atMost(12)}},
                            {"Vertical y1", &Graphing::PointY1, &DecimalRounded, {atMost(12)}},
                            {"Horizontal x2", &Graphing::PointX2, &DecimalRounded, {atMost(12)}},
                            {"Vertical y2", &Graphing::PointY2, &DecimalRounded, {atMost(12)}}};
// Times of the working day and mileages; neither is ever negative.
const Button Journey[] = {
    {"Start time", &Graphing::PointX1, &PositiveDecimalRounded, {atMost(1700), atLeast(900)}, Entry::Magnitude},
    {"End time", &Graphing::PointX2, &PositiveDecimalRounded, {atMost(1700), atLeast(900)}, Entry::Magnitude},
    {"Start miles", &Graphing::PointY1, &PositiveDecimalRounded, {atMost(240)}, Entry::Magnitude},
    {"End miles", &Graphing::PointY2, &PositiveDecimalRounded, {atMost(240)}, Entry::Magnitude},
};

// The chart sub-topics show the chart in place of a drawing: no print or
// copy button (the toolbar's copy and print take the chart there).
constexpr int16_t ChartToolbar = toolbar::Notes | toolbar::Calculations;

// The order is the numbering, from 0 for y = n to 9 for the journey. A row inserted in the middle
// would shift the numbers that isChartSubTopic, the two constants below it and the switches rely
// on.
const SubTopicRow<Graphing> Rows[] = {
    {.title = "Horizontal Graph: y = n.", .buttons = HorizontalLine},
    {.title = "Vertical Graph: x = n.", .buttons = VerticalLine},
    {.title = "Diagonals Graph: y = x  and  y = Nx", .buttons = Diagonals, .toolbarMask = ChartToolbar},
    {.title = "Straight Line Graph: y = mx + c", .buttons = StraightLine, .toolbarMask = ChartToolbar},
    {.title = "Quadratic Equation Graph: y = ax\u00B2", .buttons = Quadratic, .toolbarMask = ChartToolbar},
    {.title = "Quadratic Equation Graph: y = ax\u00B2 + bx + c", .buttons = QuadraticFull,
     .toolbarMask = ChartToolbar},
    {.title = "Simultaneous Linear Equations: y = -x, y = mx + c", .buttons = StraightLine,
     .toolbarMask = ChartToolbar},
    {.title = "Gradient of a Point on a Curve.", .buttons = OnePoint},
    {.title = "Gradient of a Curve.", .buttons = TwoPoints},
    {.title = "Distance / Time Graph.", .buttons = Journey},
};

// The range has to cover the same rows that carry ChartToolbar and the cases that chartTable
// fills; otherwise a chart would appear with no data, or a drawing would be covered by one.
bool isChartSubTopic(int subTopic)
{
    return subTopic >= 2 && subTopic <= 6;
}

constexpr int RotateSubTopic = 7;
constexpr int JourneySubTopic = 9;

// Without a message box service the notice is skipped and the caller carries on, so a changed
// value is still stored.
void showInputChanged(const QString& text)
{
    if (platform::MessageBoxes* boxes = platform::services().messageBoxes)
        boxes->show(text, QStringLiteral("Input changed."), platform::MessageButtons::Ok);
}

} // namespace

Graphing::Graphing()
    : ValueButtonForm(QStringLiteral("Graphing"), Number, QStringLiteral("GRAPHING"))
{
    // The base constructor has already run here, so Picture1 and Panel3D1 can be used for the
    // children made below.
    createValuePairs(4);
    MSChart1 = new Chart(Picture1);
    MSChart1->setObjectName(QStringLiteral("MSChart1"));
    // Three columns is the most chartTable asks for: the labels and two lines, in sub-topics 2 and
    // 6.
    MSChart1->setColumnCount(3);
    // Hidden until Proc_1 finds a chart sub-topic; the first two rows are drawings.
    MSChart1->hide();
    // A click on the chart does what a click on the drawing area does.
    MSChart1->installEventFilter(this);
    createRotateControls();
}

// The span points at the static table, so it stays valid however long the caller keeps it.
std::span<const SubTopicRow<Graphing>> Graphing::subTopicRows() const
{
    return Rows;
}

bool Graphing::eventFilter(QObject* watched, QEvent* event)
{
    // The chart covers the drawing area and takes the mouse presses there, so the area itself
    // would not see them.
    if (watched == MSChart1 && event->type() == QEvent::MouseButtonPress)
        runAsHandler([this] { pictureClicked(); });
    // The press is not swallowed here: the base class decides whether it goes on to the chart.
    return ValueButtonForm::eventFilter(watched, event);
}

// The rotate controls stand at the right of the value panel.
void Graphing::createRotateControls()
{
    // The leading :: is needed because this method has the same name as the free function and
    // would hide it. The lambda holds this form, so each arrow press comes back to
    // turnGradientLine.
    const RotateControls controls = ::createRotateControls(*this, *Panel3D1, {8760, 9120, 9960, 480},
                                                           [this](double degrees) { turnGradientLine(degrees); });
    UpDown1 = controls.upDowns;
    Label1 = controls.caption;
    Label2 = controls.angle;
}

// Sets which extra controls are visible before handing over to the base set-up, so both follow the
// sub-topic now selected.
void Graphing::Proc_1()
{
    const int sub = subTopic();
    // The three stored pointers are put back into a temporary RotateControls, in the order its
    // fields are declared, just to show or hide them together.
    RotateControls{UpDown1, Label1, Label2}.setVisible(sub == RotateSubTopic);
    MSChart1->setVisible(isChartSubTopic(sub));
    ValueButtonForm::Proc_1();
}

// Every field gets a general value first and the switch then overrides a few, so nothing typed in
// one sub-topic leaks into the next. Sub-topics 2, 3 and 6 use the general values as they are.
void Graphing::setDefaults(int subTopic)
{
    Coefficient = -4.5;
    SlopeM = 0.45;
    ConstantC = -4;
    CoefficientB = 6;
    XRange = 100;
    PointX1 = 6.5;
    PointY1 = -3;
    PointX2 = 8.2;
    PointY2 = -1;
    LineAngle = 56;
    switch (subTopic) {
    case 0: Coefficient = -85; break;
    case 1: Coefficient = 35; break;
    case 4: Coefficient = 5.6; break;
    case 5: Coefficient = 3.2; break;
    // Both points lie on or near the curve of curveY: 0.12 x 5² - 8 is exactly -5, and 0.12 x 7.7²
    // - 8 is about -0.89, close to the -1 used.
    case 8:
        PointX1 = 5;
        PointY1 = -5;
        PointX2 = 7.7;
        PointY2 = -1;
        break;
    // One hour and 163 - 125 = 38 miles, so the opening answer is a plain 38 miles per hour.
    case JourneySubTopic:
        PointX1 = 1300;
        PointY1 = 125;
        PointX2 = 1400;
        PointY2 = 163;
        break;
    // The point on the curve: 0.12 x 6.5² - 8.
    case 7: PointY1 = -2.93; break;
    default: break;
    }
}

void Graphing::turnGradientLine(double degrees)
{
    LineAngle += degrees;
    // The excess is dropped, not carried round: 356 + 10 gives 0, not 6. Exactly 360 is kept, and
    // one degree down from 0 gives 360, not 359.
    if (LineAngle > 360)
        LineAngle = 0;
    if (LineAngle < 0)
        LineAngle = 360;
    results();
}

// A clock time whose minutes reach 60 is no time of day: the whole hours in
// its minutes are carried into the hours (1275 becomes 1315), and the user
// is told, before the times are limited to the working day.
void Graphing::valueEntered(int index, double value)
{
    bool carried = false;
    // Infinity and NaN are left out because they have no hours and minutes to split; they go to
    // storeEntry as they came.
    if (subTopic() == JourneySubTopic && (index == 0 || index == 1) && std::isfinite(value)) {
        // The time buttons take magnitudes, so -1275 is split like 1275. Without a carry, value
        // keeps its sign and storeEntry receives it as typed.
        const double time = std::fabs(value);
        const double hours = std::floor(time / 100);
        const double minutes = time - hours * 100;
        if (minutes >= 60) {
            // Minutes are below 100 here, so at most one hour is carried: 1275 splits into 12 and
            // 75 and becomes (12 + 1) x 100 + 15 = 1315. A late time can pass the limit this way:
            // 1799 becomes 1839.
            value = (hours + std::floor(minutes / 60)) * 100 + std::fmod(minutes, 60);
            showInputChanged(QStringLiteral("Minutes run from 0 to 59: the time has been taken as ") +
                             decimalText(static_cast<double>(value)) + QStringLiteral("."));
            carried = true;
        }
    }
    // The carry has to come first, so that the limits of the button apply to the corrected time. A
    // null result means there is no stored value to show.
    const double* stored = storeEntry(index, value);
    // The label shows the time in use, not the one typed.
    if (carried && stored)
        showValueInUse(index, *stored);
    // Runs whether or not a value was stored, so the drawing matches the fields in either case.
    results();
}

int16_t Graphing::drawingOffset(int subTopic) const
{
    switch (subTopic) {
    case 0:
    case 1: return 60;
    case JourneySubTopic: return 50;
    default: return 0;
    }
}

// ---- Numbers ---------------------------------------------------------------------

WorkedResult Graphing::crossingOf(double m, double c)
{
    // Setting -x = mx + c gives x = -c / (m + 1). With the default m = 0.45 and c = -4 the
    // quotient is about -2.76, so x is about 2.76. For m = -1 the divisor is 0 and the failed
    // result is returned with its text, which ChartSimultaneous prints.
    const WorkedResult q = quotientResult(c, static_cast<double>(m) + 1);
    return q ? singleResult(-static_cast<double>(*q)) : q;
}

Graphing::PointGradient Graphing::pointGradientOf(double degrees)
{
    // The construction is 102 units long, 12 units to a grid square.
    constexpr double Length = 102.0 / 12.0;
    PointGradient result;
    // At 56 degrees the 8.5 grid units split into a run of about 4.75 and a rise of about 7.05,
    // with a gradient of about 1.48.
    const double c = cosDegrees(degrees);
    const double s = sinDegrees(degrees);
    result.run = static_cast<double>(std::fabs(Length * c));
    result.rise = static_cast<double>(std::fabs(Length * s));
    // Worked from s and c, because run and rise have lost their signs: at 135 degrees the two are
    // opposite and the gradient is -1, though run and rise are both positive.
    result.gradient = quotientResult(s, c);
    return result;
}

WorkedResult Graphing::lineAngleOf(double x1, double y1, double x2, double y2)
{
    // Tested before the division, whose divisor would be zero. An upright line gives 90 whichever
    // point is higher.
    if (x1 == x2)
        return y1 == y2 ? WorkedResult{std::nullopt, undefinedText()} : limitResult(90);
    // Swapping the points changes the sign of both differences, so the angle stays the same. For
    // (5, -5) and (7.7, -1) it is atan(4 / 2.7), about 55.98 degrees.
    const double angle = std::atan((static_cast<double>(y2) - y1) / (static_cast<double>(x2) - x1));
    return singleResult(angle / static_cast<double>(RadiansPerDegree));
}

double Graphing::clockMinutes(double time)
{
    // 1315 gives 13 x 60 + 15 = 795. The minutes are not checked, and 1275 gives 795 too, so the
    // carry in valueEntered changes how a time is written, not the moment it means.
    const double hours = std::floor(time / 100);
    return hours * 60 + (time - hours * 100);
}

WorkedResult Graphing::averageSpeedOf(double startTime, double endTime, double startMiles, double endMiles)
{
    // Clock times cannot be subtracted directly: 1330 to 1400 is 30 minutes, but the plain
    // difference is 70. The absolute values here and below let the two points be entered in either
    // order.
    const double hours = std::fabs(clockMinutes(endTime) - clockMinutes(startTime)) / 60;
    return quotientResult(std::fabs(static_cast<double>(endMiles) - startMiles), hours);
}

// Each string is one note. Several quote formulae and limits that are coded elsewhere in the
// class, so the wording has to follow when those change.
QStringList Graphing::notes(int subTopic) const
{
    switch (subTopic) {
    case 0:
        return {
            QStringLiteral("The graph of y = n is a horizontal line: y equals n for every value of x."),
            QStringLiteral("Changing n moves every y value up or down by the same amount, n."),
            QStringLiteral("For example, y = x\u00B2 + n with n = 0 plots x\u00B2 across the \u00B1x scale; n = -5 "
                           "moves every value down by 5; and 2x + n with n = 3 lifts the whole graph by 3."),
            QStringLiteral("A value added to an equation usually shifts its graph by that amount."),
        };
    case 1:
        return {
            QStringLiteral("This is the same as the horizontal graph, but turned on its side."),
            QStringLiteral("x = n for every value of y: a negative n moves the line to the left, a positive n to "
                           "the right."),
            QStringLiteral("x and y stand for the horizontal and vertical directions."),
            QStringLiteral("Open the Graph Editor to explore this topic further."),
        };
    case 2:
        return {
            QStringLiteral("Two lines are drawn. The red line is y = x: y equals x everywhere along it."),
            QStringLiteral("The values of the two lines can be compared at any point along the x scale."),
            QStringLiteral("On the blue line y is N times x: N = 2 gives y twice x."),
            QStringLiteral("A negative N slopes the line the other way."),
        };
    case 3:
        return {
            QStringLiteral("Line graphs show formulae as pictures."),
            QStringLiteral("x and y are the horizontal and vertical variables."),
            QStringLiteral("m gives the gradient of the line, and c is where the line crosses the vertical axis, "
                           "at x = 0."),
            QStringLiteral("Changing c moves the line up or down without changing its slope."),
        };
    case 4:
        return {
            QStringLiteral("A quadratic graph is a symmetrical curve; a is a constant."),
            QStringLiteral("y = ax\u00B2 squares each value of x and multiplies it by a. The calculations button "
                           "shows the working."),
            QStringLiteral("A negative a curves the graph the other way."),
            QStringLiteral("The Graph Editor plots any equation from a textbook."),
        };
    case 5:
        return {
            QStringLiteral("a, b and c are constants. The turning point of the curve is its vertex, and y is a "
                           "function of x."),
            QStringLiteral("b moves the curve sideways, c moves it up and down, and a sets its shape. Try an x "
                           "range below 10 to see the vertex closely."),
            QStringLiteral("The sign and size of a decide which way and how sharply the curve bends, while b "
                           "shifts it."),
            QStringLiteral("The calculations show how y is worked out for positive values of x; the Graph Editor "
                           "explores more."),
        };
    // The suggested values are easy to check with crossingOf: m = c = 1 crosses at x = -0.5, and m
    // = c = 2 at about -0.67.
    case 6:
        return {
            QStringLiteral("Simultaneous equations need a solution that satisfies both equations at once."),
            QStringLiteral("The point where the two lines intersect is that solution."),
            QStringLiteral("It can be calculated with the formula shown; the value of y = -x is read off the "
                           "vertical scale."),
            QStringLiteral("Try m and c both equal to 1 over an x range of \u00B1 10, then raise each by 1."),
        };
    // The formula in this text is the one in curveY, and the default point for this sub-topic is
    // worked from it as well; all three have to agree.
    case 7:
        return {
            QStringLiteral("The curve shown is y = 0.12x\u00B2 - 8, plotted against \u00B1x."),
            QStringLiteral("The -8 centres the curve on the grid. The rate of change grows where the curve is "
                           "steep: this is the subject of differential calculus."),
            QStringLiteral("Place the centre of the line on the curve with the x and y inputs, then turn it like a "
                           "ruler to the best fit and read off the gradient."),
            QStringLiteral("The method applies to any shape, such as a sine wave changing through 360\u00B0."),
        };
    case 8:
        return {
            QStringLiteral("The gradient between two points of a curve depends on where the points are."),
            QStringLiteral("Move the points from far apart towards each other until they coincide."),
            QStringLiteral("The smaller the interval between them, the closer the line comes to the curve."),
            QStringLiteral("The gradient is then stated at a single point x, y."),
        };
    // The example uses the limits of the Journey buttons: 900 to 1700 is 540 to 1020 minutes, or 8
    // hours, and 240 / 8 = 30.
    case JourneySubTopic:
        return {
            QStringLiteral("Distance can only grow or stay the same while time runs on."),
            QStringLiteral("The graph shows a day's travel. The speed between two points is found from the "
                           "distance and time between them; flat parts of the graph mean standing still."),
            QStringLiteral("Starting at 900 and ending at 1700, from 0 to 240 miles, gives an average speed of "
                           "30 m.p.h."),
            QStringLiteral("The calculation is the gradient of the line."),
        };
    default:
        return {};
    }
}
