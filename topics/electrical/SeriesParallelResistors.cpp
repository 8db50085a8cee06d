#include "topics/electrical/SeriesParallelResistors.h"

#include "library/WorkedStep.h"
#include "library/WorkedRows.h"

#include "contents/FormNumbers.h"
#include "library/DirectedLines.h"
#include "library/DrawingState.h"
#include "library/Formulas.h"
#include "library/NumberFormat.h"
#include "library/NumberText.h"
#include "library/PassiveSymbols.h"
#include "library/SingleSteps.h"
#include "library/PenCommands.h"
#include "library/Primitives.h"
#include "library/SourceSymbols.h"
#include "library/TextFitting.h"
#include "library/TextPrinting.h"
#include "library/UnitFormat.h"
#include "library/UnitText.h"
#include "library/WorkedText.h"
#include "platform/ChildPlacement.h"
#include "shell/DraggedControls.h"
#include "shell/ShellState.h"

#include <QImage>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

using namespace worked;

namespace {

// Whether a printed decimal of seven figures or more is one unit of its last
// figure off its rounding to four figures: how a speck of noise reads.
bool readsAsSpeck(const QString& number)
{
    if (printedFigures(number) < 7)
        return false;
    QString digits = number;
    digits.remove(u'(').remove(u')');
    const double value = digits.toDouble();
    const qsizetype point = digits.indexOf(u'.');
    const int decimals = point < 0 ? 0 : static_cast<int>(digits.size() - point - 1);
    const double unit = std::pow(10.0, -decimals);
    const double rounded = figuresText(value, 4).remove(u'(').remove(u')').toDouble();
    return std::abs(std::abs(value - rounded) - unit) < unit / 100;
}

} // namespace

namespace {

constexpr int16_t Number = formNumberOf("SeriesParallelResistors");
constexpr int TriangleSubTopic = 5;
constexpr int PairCount = 5;

const QString Times = QStringLiteral(" \u00D7 ");

// ---- Arithmetic ------------------------------------------------------------
// Each result is a single-precision value.  A shorted resistor gives its true
// limit; any other result that cannot be formed shows "undefined" (a division
// by zero) or "out of range" in its place, never a value from an earlier
// drawing.

double result(double value)
{
    const double single = InSingleRange(value);
    return std::isfinite(single) ? single : 0.0;
}

// Two resistances in parallel, a x b / (a + b); a zero branch shorts the
// pair.
WorkedResult parallelPair(double a, double b)
{
    if (a == 0 || b == 0)
        return limitResult(0);
    return quotientResult(static_cast<double>(a) * b, static_cast<double>(a) + b);
}

// Three resistances in parallel, 1 / (1/a + 1/b + 1/c); a zero branch
// shorts them all.
WorkedResult parallelThree(double a, double b, double c)
{
    if (a == 0 || b == 0 || c == 0)
        return limitResult(0);
    return quotientResult(1.0, 1.0 / a + 1.0 / b + 1.0 / c);
}

// A result formed from another that may have failed: the failure carries on.
template <class Next>
WorkedResult from(const WorkedResult& given, Next next)
{
    return given ? next(*given) : failedWith(given);
}

// ---- Texts -----------------------------------------------------------------

// The calculations page is 449 units wide.
constexpr int CalcPageRightEdge = 445;

// A fraction's numerator and denominator.
struct FractionTexts {
    QString numerator;
    QString denominator;
};

// The page's row "Equivalent R = first + middle second tail" of two
// fractions in series with a resistor, from y 25: the figures at one size,
// a size or more smaller where long values would carry them past the page,
// and the tail after them where it fits, else on the line below.
void calcPairsInSeries(const FractionTexts& first, const QString& middle, const FractionTexts& second,
                       const QString& tail)
{
    const QString name = QStringLiteral("Equivalent R ");
    const QString equals = QStringLiteral(" = ");
    const auto figuresEnd = [&](int16_t size) {
        return 10 + WidestText({name}, size, false) + 10 + WidestText({equals}, size, false)
               + FractionWidth(size, false, first.numerator, first.denominator).value_or(0) + 10
               + WidestText({middle}, size, false)
               + FractionWidth(size, false, second.numerator, second.denominator).value_or(0);
    };
    int16_t size = TextSize;
    while (size > 5 && figuresEnd(size) > CalcPageRightEdge)
        --size;
    const int16_t firstX = label(10, 25, name, CalcColour, false, size) + 10;
    int16_t firstEnd = 0; // plain in, the bar's end out
    if (!PrintFraction(firstX, 25, size, QString(), CalcColour, -1, first.numerator, first.denominator, firstEnd))
        firstEnd = firstX;
    const int16_t secondX = label(firstEnd + 10, 25, middle, CalcColour, false, size);
    int16_t end = 0;
    if (!PrintFraction(secondX, 25, size, QString(), CalcColour, 0, second.numerator, second.denominator, end))
        end = secondX;
    // Long values carry the tail to the next line, inside the page.
    const std::optional<int16_t> tailWidth = MarkupWidth(tail, size, false);
    if (tailWidth && end + 10 + *tailWidth > CalcPageRightEdge)
        calcText(10, 60, tail);
    else
        label(end + 10, 25, tail, CalcColour, false, size);
}

// ---- Triangle method ---------------------------------------------------
// Three scales from one origin, one unit per ohm: R1 to the right, Requ at
// 60 degrees and R2 at 120 degrees.

constexpr double OriginX = 260;
constexpr double OriginY = 275;
constexpr int16_t ScaleLength = 250;
constexpr double Sin60 = 0.86602540378443865;
constexpr double Cos60 = 0.5;
constexpr double Degree = 0.0174533;

// The rows the R1 pointer's top stands on.
constexpr double R1PointerRow = 276;
// The pointer pictures: 33 x 33 pixels.
constexpr int PointerSize = 33;

// The R2 scale at the height y: its distance from the origin, and the x
// where it is.  The scale has no upper end for the reading.
double r2ScaleDistance(double y)
{
    return (OriginY - y) / Sin60;
}

double r2ScaleX(double y)
{
    return static_cast<double>(OriginX - r2ScaleDistance(y) * Cos60);
}

// One scale at an angle: ticks every 10 units, long ones every 50 with a
// label.  The pen reaches each tick's point by a white line from the origin.
struct ScaleTicks {
    double angle;
    int32_t longColour;
    int32_t shortColour;
    double longDx, longDy, shortDx, shortDy;
    double labelDx, labelDy; // the label's corner from the long tick's end
    bool labelAtZero;
};

void drawAngledScale(const ScaleTicks& s, int32_t lineColour)
{
    for (int i = 0; i <= ScaleLength; i += 10) {
        DrawLineAtAngle(0, OriginX, OriginY, i, s.angle, White, 0);
        const bool major = i % 50 == 0 && (i != 0 || s.labelAtZero);
        if (major) {
            DrawLine(-2, 0, 0, 0, s.longDx, s.longDy, s.longColour);
            if (CurrentPicture) {
                label(roundHalfEven(CurrentPicture->currentX() + s.labelDx),
                      roundHalfEven(CurrentPicture->currentY() + s.labelDy), FormatNumber(i, 0), s.longColour);
            }
        } else {
            DrawLine(-2, 0, 0, 0, s.shortDx, s.shortDy, s.shortColour);
        }
    }
    DrawLineAtAngle(0, OriginX, OriginY, ScaleLength, s.angle, lineColour, 0);
}

// A black arrow on white filling a pointer picture: pointing up with its tip
// at (15, 0), or pointing right with its tip at (30, 15), so that the
// pointer's tip is exactly where it is placed from.
QImage arrowImage(bool pointingRight)
{
    QImage image(PointerSize, PointerSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    const QPolygonF up({{15, 0}, {29, 16}, {19, 16}, {19, 32}, {11, 32}, {11, 16}, {1, 16}});
    const QPolygonF right({{30, 15}, {14, 1}, {14, 11}, {0, 11}, {0, 19}, {14, 19}, {14, 29}});
    painter.drawPolygon(pointingRight ? right : up);
    return image;
}

PictureBox* makePointer(QWidget* parent, const QString& name, bool pointingRight)
{
    auto* pointer = new PictureBox(parent);
    pointer->setObjectName(name);
    pointer->setPixelSize(PointerSize, PointerSize);
    pointer->setBackColour(Qt::white);
    pointer->paintImage(arrowImage(pointingRight), QPointF(0, 0));
    pointer->setCursor(Qt::OpenHandCursor);
    pointer->hide();
    return pointer;
}

} // namespace

SeriesParallelResistors::SeriesParallelResistors()
    : ValueButtonForm(QStringLiteral("SeriesParallelResistors"), Number,
                      QStringLiteral("SERIES AND PARALLEL RESISTORS"))
{
    createValuePairs(PairCount);
    Picture3 = makePointer(Picture1, QStringLiteral("Picture3"), false);
    Picture4 = makePointer(Picture1, QStringLiteral("Picture4"), true);
    m_drag = std::make_unique<DraggedControls>(*Picture1, [this](QWidget* pointer, QPointF at) {
        dropOnPicture(pointer, at);
    });
    m_drag->add(Picture3);
    m_drag->add(Picture4);
}

SeriesParallelResistors::~SeriesParallelResistors() = default;

void SeriesParallelResistors::setDefaults(int subTopic)
{
    SupplyVoltage = 25;
    Resistance1 = 4700;
    Resistance2 = 2500;
    Resistance3 = 100;
    Resistance4 = 33;
    Resistance5 = 66;
    R1PointerX = 300;
    R1PointerY = 275;
    R2PointerX = 160;
    R2PointerY = 110;
    // The pointers belong to the triangle method alone.
    const bool triangle = subTopic == TriangleSubTopic;
    Picture3->setVisible(triangle);
    Picture4->setVisible(triangle);
}

// The rows reach the window's private values.  A number beyond the single
// range cannot be stored: the value stays.  Print, copy, notes and
// calculations in every sub-topic; never the graph.  The triangle method has
// no values.
std::span<const SubTopicRow<SeriesParallelResistors>> SeriesParallelResistors::subTopicRows() const
{
    using namespace valueKinds;
    using Button = ValueButton<SeriesParallelResistors>;
    using Self = SeriesParallelResistors;
    static const Button Supplied[] = {{"V", &Self::SupplyVoltage, &PositiveVoltage},
                                      {"R1", &Self::Resistance1, &Resistance},
                                      {"R2", &Self::Resistance2, &Resistance},
                                      {"R3", &Self::Resistance3, &Resistance}};
    static const Button Resistors[] = {{"R1", &Self::Resistance1, &Resistance},
                                       {"R2", &Self::Resistance2, &Resistance},
                                       {"R3", &Self::Resistance3, &Resistance},
                                       {"R4", &Self::Resistance4, &Resistance},
                                       {"R5", &Self::Resistance5, &Resistance}};
    const std::span<const Button> resistors(Resistors);
    static const Row Rows[] = {
        {.title = "Series Resistors.", .buttons = Supplied},
        {.title = "Two Resistors in Parallel.", .buttons = resistors.first(2)},
        {.title = "Three or more Resistors in Parallel.", .buttons = resistors.first(3)},
        {.title = "Series Parallel Resistors.", .buttons = Supplied},
        {.title = "Further Series Parallel Resistors.", .buttons = resistors},
        {.title = "Triangle Method."},
    };
    return Rows;
}

void SeriesParallelResistors::setValueLabels(int subTopic)
{
    InputSuppressed = -1;
    ValueButtonForm::setValueLabels(subTopic);
}

int16_t SeriesParallelResistors::drawingOffset(int subTopic) const
{
    return subTopic == TriangleSubTopic ? 0 : 60;
}

void SeriesParallelResistors::drawSubTopic(int subTopic)
{
    switch (subTopic) {
    case 0:
        DrawSeriesResistors();
        break;
    case 1:
        DrawTwoParallelResistors();
        break;
    case 2:
        DrawThreeParallelResistors();
        break;
    case 3:
        DrawSeriesParallelResistors();
        break;
    case 4:
        DrawFurtherSeriesParallel();
        break;
    case 5:
        TextOffsetX = 0;
        TextScaleY = 1;
        DrawTriangleMethod();
        break;
    default:
        break;
    }
    TextScaleY = 1.28;
}

// ---- Series resistors ----------------------------------------------------

void SeriesParallelResistors::DrawSeriesResistors()
{
    setCaption(subTopicCaption());
    const double v = SupplyVoltage;
    const double r1 = Resistance1;
    const double r2 = Resistance2;
    const double r3 = Resistance3;

    DrawCommands(110, 77, QStringLiteral("C0 L20 D60 R100 nu10 nd10 BR5 nu5 nd5 R100 U60 L10"));
    DrawCommands(175, 132, QStringLiteral("C1 L75 U34 R190 D34 L85"));
    DrawCommands(105, 75, QStringLiteral("C8 U30 BR62 D30 BR60 U30 BR62 D30"));
    DrawHorizontalDimension(106, 44, 29, DarkGreen, QStringLiteral("V1"), -1, 0);
    DrawHorizontalDimension(169, 44, 28, DarkMagenta, QStringLiteral("V2"), -1, 0);
    DrawHorizontalDimension(229, 44, 29, Red, QStringLiteral("V3"), -1, 0);
    label(150, 120, QStringLiteral("I"), DarkBlue);
    label(188, 155, QStringLiteral("V"), DarkYellow);
    label(178, 120, QStringLiteral("+"), Black);
    label(200, 120, QStringLiteral("-"), Black);
    // The values of resistors 60 units apart each keep to 56 of them.
    constexpr int16_t ValueRoom = 56;
    DrawResistor(101, 77, QStringLiteral("1"), DarkGreen, typedText(r1, resistanceText), ValueRoom);
    DrawResistor(161, 77, QStringLiteral("2"), DarkMagenta, typedText(r2, resistanceText), ValueRoom);
    DrawResistor(221, 77, QStringLiteral("3"), Red, typedText(r3, resistanceText), ValueRoom);

    const double sum = static_cast<double>(r1) + r2 + r3;
    const WorkedResult total = singleResult(sum);
    assignResult(EquivalentResistance, total);
    // Three shorts across the supply draw a current without bound.
    const WorkedResult i = total ? quotientResult(v, *total) : quotientResult(v, sum);
    assignResult(CircuitCurrent, i);
    const auto drop = [&](double r) { return from(i, [r](double current) { return productResult(current, r); }); };
    const WorkedResult v1 = drop(r1);
    const WorkedResult v2 = drop(r2);
    const WorkedResult v3 = drop(r3);

    label(400, 25, QStringLiteral("V = ") + typedText(v, voltageText), DarkYellow, true);
    label(400, 45, QStringLiteral("R1 = ") + typedText(r1, resistanceText), DarkGreen, true);
    label(400, 65, QStringLiteral("R2 = ") + typedText(r2, resistanceText), DarkMagenta, true);
    label(400, 85, QStringLiteral("R3 = ") + typedText(r3, resistanceText), Red, true);
    label(400, 105, QStringLiteral("Total R = ") + resultText(total, resistanceText), DarkRed, true);
    label(400, 125, QStringLiteral("I = ") + resultText(i, currentText), DarkBlue, true);
    label(400, 145, QStringLiteral("V1 = ") + resultText(v1, voltageText), DarkGreen, true);
    label(400, 165, QStringLiteral("V2 = ") + resultText(v2, voltageText), DarkMagenta, true);
    label(400, 185, QStringLiteral("V3 = ") + resultText(v3, voltageText), Red, true);

    label(0, 210, QStringLiteral("Total R = R1 + R2 + R3...Rn"), DarkRed, true);
    label(0, 235, QStringLiteral("V = I") + Times + QStringLiteral("Total R"), DarkYellow, true);
    fraction(0, 255, QStringLiteral("I"), DarkBlue, true, QStringLiteral("V"), QStringLiteral("Total R"), true);
    fraction(0, 280, QStringLiteral("Total R"), DarkRed, true, QStringLiteral("V"), QStringLiteral("I"), true);
    int x = label(0, 300, QStringLiteral("V1 = R1") + Times + QStringLiteral("I"), DarkGreen, true);
    x = label(x + 20, 300, QStringLiteral("V2 = R2") + Times + QStringLiteral("I"), DarkMagenta, true);
    label(x + 20, 300, QStringLiteral("V3 = R3") + Times + QStringLiteral("I"), Red, true);

    // Each row prints its true result, the values carried on with the
    // figures the row needs.
    const auto product = [](const double* x) { return x[0] * x[1]; };
    const auto quotient = [](const double* x) { return x[0] / x[1]; };
    const StepTexts totalStep = step({typed(r1), typed(r2), typed(r3)}, [](const double* x) { return x[0] + x[1] + x[2]; },
                                     total, {resistanceText, ResultForm::Restated});
    // The supply worked back from the current is the typed supply: restated
    // with every figure typed.
    StepOptions supplyOptions{voltageText, ResultForm::Restated};
    supplyOptions.typedResult = true;
    const StepTexts vStep = step({i, total}, product, limitResult(v), supplyOptions);
    const StepTexts iStep = step({typed(v), total}, quotient, i, {currentText, ResultForm::Restated});
    const StepTexts totalFromI = step({typed(v), i}, quotient, total, {resistanceText, ResultForm::Restated});

    CalculationsPage page(*this, 267);
    // Long typed values make long rows: each prints whole, smaller where it
    // would run past the page.
    calcTextInside(10, 25, QStringLiteral("Total R = ") + totalStep.operands[0] + QStringLiteral(" + ")
                               + totalStep.operands[1] + QStringLiteral(" + ") + totalStep.operands[2] + totalStep.tail());
    calcTextInside(10, 50, QStringLiteral("V = ") + vStep.operands[0] + Times + vStep.operands[1] + vStep.tail());
    calcText(calcFraction(10, 75, QStringLiteral("I"), true, iStep.operands[0], iStep.operands[1]) + 10, 75,
             iStep.tail());
    // The second fraction a fraction's full height below the first, so that
    // a long denominator above stands clear of the numerator below it.
    calcText(calcFraction(10, 108, QStringLiteral("Total R"), true, totalFromI.operands[0], totalFromI.operands[1]) + 10,
             108, totalFromI.tail());
    const auto dropRow = [&](Int16 y, const QString& name, double r, const WorkedResult& drop) {
        const StepTexts dropStep = step({typed(r), i}, product, drop, {voltageText, ResultForm::Restated});
        calcTextInside(10, y, name + QStringLiteral(" = ") + dropStep.operands[0] + Times + dropStep.operands[1]
                                  + dropStep.tail());
    };
    dropRow(133, QStringLiteral("V1"), r1, v1);
    dropRow(158, QStringLiteral("V2"), r2, v2);
    dropRow(183, QStringLiteral("V3"), r3, v3);
}

// ---- Two resistors in parallel -------------------------------------------

void SeriesParallelResistors::DrawTwoParallelResistors()
{
    setCaption(subTopicCaption());
    const double r1 = Resistance1;
    const double r2 = Resistance2;

    DrawCommands(120, 105, QStringLiteral("C0 BU27 R50 BL50 D54 R50 BR48 R50 U27 U27 L50"));
    DrawCommands(90, 105, QStringLiteral("C0 R30 BR149 R30"));
    DrawCommands(95, 108, QStringLiteral("C2 D50 R70 BR60 R70 U50"));
    DrawArrowUp(95, 108, DarkGreen, 7);
    DrawArrowUp(295, 108, DarkGreen, 7);
    label(170, 154, QStringLiteral("Equiv R"), DarkGreen);
    DrawSmallDot(120, 105, Black);
    DrawSmallDot(268, 105, Black);
    DrawResistor(162, 78, QStringLiteral("1"), DarkMagenta, typedText(r1, resistanceText));
    DrawResistor(162, 132, QStringLiteral("2"), DarkRed, typedText(r2, resistanceText));

    fraction(0, 260, QStringLiteral("Equiv R"), DarkGreen, true, QStringLiteral("R1") + Times + QStringLiteral("R2"),
             QStringLiteral("R1 + R2"), true);

    const WorkedResult equivalent = parallelPair(r1, r2);
    assignResult(EquivalentResistance, equivalent);

    label(400, 60, QStringLiteral("R1 = ") + typedText(r1, resistanceText), DarkMagenta, true);
    label(400, 80, QStringLiteral("R2 = ") + typedText(r2, resistanceText), DarkRed, true);
    label(400, 100, QStringLiteral("Equiv R = ") + resultText(equivalent, resistanceText), DarkGreen, true);

    // Worked from the typed values in full precision, restated from the
    // number as printed.
    const double trueR1 = typedValue(r1);
    const double trueR2 = typedValue(r2);
    const StepTexts row = step(
        {typed(r1), typed(r2), typed(r1), typed(r2)}, [](const double* a) { return a[0] * a[1] / (a[2] + a[3]); },
        {equivalent, trueR1 * trueR2 / (trueR1 + trueR2)}, {resistanceText, ResultForm::Restated});

    CalculationsPage page(*this, 148);
    const int end = calcFraction(10, 30, QStringLiteral("Equiv R"), true, row.operands[0] + Times + row.operands[1],
                                 row.operands[2] + QStringLiteral(" + ") + row.operands[3]);
    calcTextInside(end + 10, 30, equivalent ? row.tail() : QStringLiteral(" = ") + equivalent.failure);
}

// ---- Three resistors in parallel -----------------------------------------

void SeriesParallelResistors::DrawThreeParallelResistors()
{
    setCaption(subTopicCaption());
    const double r1 = Resistance1;
    const double r2 = Resistance2;
    const double r3 = Resistance3;

    DrawResistor(162, 38, QStringLiteral("1"), DarkBlue, typedText(r1, resistanceText));
    DrawResistor(162, 75, QStringLiteral("2"), DarkGreen, typedText(r2, resistanceText));
    DrawResistor(162, 112, QStringLiteral("3"), DarkRed, typedText(r3, resistanceText));
    DrawCommands(170, 38, QStringLiteral("C0 L50 D37 R50 BL50 D37 R50 BR48 R50 U37 L50 BR50 U37 L50"));
    DrawCommands(90, 75, QStringLiteral("C0 R30 BR149 R30"));
    DrawCommands(95, 80, QStringLiteral("C12 D70 R70 BR60 R70 U70"));
    DrawArrowUp(95, 80, Red, 7);
    DrawArrowUp(295, 80, Red, 7);
    label(170, 145, QStringLiteral("Equiv R"), Red);
    DrawSmallDot(120, 75, Black);
    DrawSmallDot(268, 75, Black);

    int16_t bold = -1;
    PrintReciprocalSum(0, 270, 8, QStringLiteral("Equiv R"), Red, QStringLiteral("R1"), QStringLiteral("R2"),
                       QStringLiteral("R3"), bold);

    const WorkedResult equivalent = parallelThree(r1, r2, r3);
    assignResult(EquivalentResistance, equivalent);

    label(400, 40, QStringLiteral("R1 = ") + typedText(r1, resistanceText), DarkBlue, true);
    label(400, 60, QStringLiteral("R2 = ") + typedText(r2, resistanceText), DarkGreen, true);
    label(400, 80, QStringLiteral("R3 = ") + typedText(r3, resistanceText), DarkRed, true);
    label(400, 100, QStringLiteral("Equiv R = ") + resultText(equivalent, resistanceText), Red, true);

    // Worked from the typed values in full precision, restated from the
    // number as printed.
    const StepTexts row
        = step({typed(r1), typed(r2), typed(r3)}, [](const double* a) { return 1 / (1 / a[0] + 1 / a[1] + 1 / a[2]); },
               {equivalent, 1 / (1 / typedValue(r1) + 1 / typedValue(r2) + 1 / typedValue(r3))},
               {resistanceText, ResultForm::Restated});

    CalculationsPage page(*this, 148);
    int16_t end = 0;
    if (PrintReciprocalSum(10, 40, 8, QStringLiteral("Equiv R"), CalcColour, row.operands[0], row.operands[1],
                           row.operands[2], end))
        calcTextInside(end + 10, 40,
                       equivalent ? row.tail() : QStringLiteral(" = ") + equivalent.failure);
}

// ---- R1 in series with R2 parallel R3 ------------------------------------

void SeriesParallelResistors::DrawSeriesParallelResistors()
{
    setCaption(subTopicCaption());
    const double v = SupplyVoltage;
    const double r1 = Resistance1;
    const double r2 = Resistance2;
    const double r3 = Resistance3;

    int16_t batteryY = 90;
    DrawBattery(100, batteryY, 4, -1);
    DrawCommands(100, 90, QStringLiteral("c0 U50 R180 D20 BD47 BL40 R80 bd58 L80 BR40 D20 L180 U53"));
    // The equivalent resistance's bracket stands at least 90 units right of
    // the network, further where R3's value (printed at size 7 from 11
    // units right of it) needs the room.
    const int16_t bracketX = static_cast<int16_t>(
        std::max(373, 320 + 11 + WidestText({typedText(r3, resistanceText)}, 7, false) + 4));
    const QString reach = QString::number(bracketX - 283);
    DrawCommands(283, 45, QStringLiteral("C2 R%1 D50 BD20 D65 L%1").arg(reach));
    DrawArrowLeft(283, 45, DarkGreen, 6);
    DrawArrowLeft(283, 180, DarkGreen, 6);
    label(static_cast<int16_t>(bracketX - 18), 100, QStringLiteral("Equiv R"), DarkGreen);
    DrawCommands(105, 80,
                 QStringLiteral("C1 U35 R160 D60 BL20 BD13 U5 R70 D5 BD38 D5 L70 U5 BR32 BD10 bl2 D15 L170 U35"));
    label(70, 80, QStringLiteral("V"), DarkRed);
    label(245, 93, QStringLiteral("I1"), Red);
    label(300, 93, QStringLiteral("I2"), DarkGrey);
    DrawSmallDot(280, 107, Black);
    DrawSmallDot(280, 165, Black);
    DrawResistorVertical(280, 50, QStringLiteral("1"), Blue, typedText(r1, resistanceText));
    // R2's value ends before R3's body at x 312.
    DrawResistorVertical(240, 108, QStringLiteral("2"), DarkMagenta, typedText(r2, resistanceText), 310);
    DrawResistorVertical(320, 108, QStringLiteral("3"), DarkYellow, typedText(r3, resistanceText));

    const WorkedResult equivalent =
        from(parallelPair(r2, r3), [r1](double branches) { return singleResult(static_cast<double>(branches) + r1); });
    assignResult(EquivalentResistance, equivalent);
    // R1 and the branches all shorted put a short across the supply.
    const WorkedResult i = from(equivalent, [v](double r) { return quotientResult(v, r); });
    assignResult(CircuitCurrent, i);
    // The voltage across R2 and R3; a shorted branch takes all of I.
    const WorkedResult across = from(i, [&](double current) { return singleResult(v - result(static_cast<double>(r1) * current)); });
    const auto branch = [&](double r, double other) {
        return from(across, [&](double volts) { return branchCurrentResult(volts, r, other, *i); });
    };
    const WorkedResult i1 = branch(r2, r3);
    const WorkedResult i2 = branch(r3, r2);

    label(450, 25, QStringLiteral("V = ") + typedText(v, voltageText), DarkRed, true);
    label(450, 45, QStringLiteral("R1 = ") + typedText(r1, resistanceText), Blue, true);
    label(450, 65, QStringLiteral("R2 = ") + typedText(r2, resistanceText), DarkMagenta, true);
    label(450, 85, QStringLiteral("R3 = ") + typedText(r3, resistanceText), DarkYellow, true);
    label(450, 105, QStringLiteral("Equiv R = ") + resultText(equivalent, resistanceText), DarkGreen, true);
    label(450, 125, QStringLiteral("I = ") + resultText(i, currentText), DarkBlue, true);
    label(450, 145, QStringLiteral("I1 = ") + resultText(i1, currentText), Red, true);
    label(450, 165, QStringLiteral("I2 = ") + resultText(i2, currentText), DarkGrey, true);
    // The current, its name first, ends before the wire down to R1 (x 263),
    // a size smaller where it runs long.
    const QString currentLabel = QStringLiteral("I = ") + resultText(i, currentText);
    label(115, 50, currentLabel, DarkBlue, false, FitSizeBefore(115, {currentLabel}, 262, TextSize, false, 5));

    const QString dropR1 = QStringLiteral("V - (R1") + Times + QStringLiteral("I)");
    int x = label(0, 210, QStringLiteral("Equiv R = "), DarkGreen, true);
    fraction(x + 10, 210, QStringLiteral("R1 + "), DarkGreen, false, QStringLiteral("R2") + Times + QStringLiteral("R3"),
             QStringLiteral("R2 + R3"), true);
    fraction(0, 235, QStringLiteral("I"), DarkBlue, true, QStringLiteral("V"), QStringLiteral("Equiv R"), true);
    x = label(0, 265, QStringLiteral("I1 = "), Red, true);
    fraction(x + 10, 265, QString(), Red, false, dropR1, QStringLiteral("R2"), true);
    x = label(0, 295, QStringLiteral("I2 = "), DarkGrey, true);
    fraction(x + 10, 295, QString(), DarkGrey, false, dropR1, QStringLiteral("R3"), true);

    // Each row worked from the typed values in full precision, its operands
    // with the figures that give its true result; a row whose result could
    // not be worked out prints the display texts and the result's word.
    const double trueV = typedValue(v);
    const double trueR1 = typedValue(r1);
    const double trueR2 = typedValue(r2);
    const double trueR3 = typedValue(r3);
    // Two shorted branches leave R1 alone; a value that could not be worked
    // out stands as the word in its place.
    const double parallelTrue = trueR2 * trueR3 / (trueR2 + trueR3);
    const double trueEquivalent =
        std::isfinite(parallelTrue) ? trueR1 + parallelTrue : (equivalent ? *equivalent : 0.0);
    const double trueI = i ? trueV / trueEquivalent : 0.0;
    const StepTexts equivalentRow = step({typed(r1), typed(r2), typed(r3), typed(r2), typed(r3)},
                                         [](const double* a) { return a[0] + a[1] * a[2] / (a[3] + a[4]); },
                                         {equivalent, trueEquivalent}, {resistanceText, ResultForm::Restated});
    // An equivalent that could not be worked out prints its word.
    const Operand equivalentOperand = equivalent ? Operand(trueEquivalent) : Operand(equivalent);
    // A shorted branch takes all of I, which no division by its 0 ohms
    // gives: that row prints the display texts.
    // The voltage across the branches, V less R1's drop, worked without
    // taking the two from each other.  Where R1 takes all of V but a part
    // in 1E+12, no figures of I printed give that difference: the row's
    // result is beyond the figures it is worked from, and prints the word.
    const double trueAcross = trueV * parallelTrue / trueEquivalent;
    const bool acrossBeyondFigures = i && std::isfinite(trueAcross) && trueAcross != 0
                                     && std::abs(trueAcross) < 1e-12 * std::abs(trueV);
    const auto branchRow = [&](double r, double trueR, const WorkedResult& current) {
        const Work work = [](const double* a) { return (a[0] - a[1] * a[2]) / a[3]; };
        // A current I that could not be worked out prints its word.
        const Operand currentOperand = i ? Operand(trueI) : Operand(i);
        const StepOptions options{currentText, ResultForm::Restated};
        if (acrossBeyondFigures)
            return step({typed(v), typed(r1), currentOperand, typed(r)}, work,
                        WorkedResult{std::nullopt, outOfRangeText()}, options);
        if (r == 0 || r2 == 0 || r3 == 0)
            return step({typed(v), typed(r1), currentOperand, typed(r)}, work, current, options);
        return step({typed(v), typed(r1), currentOperand, typed(r)}, work,
                    {current, (trueV - trueR1 * trueI) / trueR}, options);
    };
    const StepTexts i1Row = branchRow(r2, trueR2, i1);
    const StepTexts i2Row = branchRow(r3, trueR3, i2);
    // A branch row that carries I to seven figures one unit of its last
    // off a shorter number (0.02102001 beside 0.02102) would read as noise:
    // I is then restated in that form, so that the page works it out.
    StepOptions currentOptions{currentText, ResultForm::Restated};
    if (i && i1Row.holds && i2Row.holds) {
        const QString& first = i1Row.operands[2];
        const QString& second = i2Row.operands[2];
        const QString& longest = printedFigures(second) > printedFigures(first) ? second : first;
        if (readsAsSpeck(longest))
            currentOptions.carriedNumber = longest;
    }
    const StepTexts currentRow = step({typed(v), equivalentOperand}, [](const double* a) { return a[0] / a[1]; },
                                      {i, trueI}, currentOptions);

    CalculationsPage page(*this, 167);
    // Each row prints whole at one size, smaller where its value would run
    // past the page.
    calcFraction(10, 25, QStringLiteral("Equiv R = ") + equivalentRow.operands[0] + QStringLiteral(" + "), false,
                 equivalentRow.operands[1] + Times + equivalentRow.operands[2],
                 equivalentRow.operands[3] + QStringLiteral(" + ") + equivalentRow.operands[4],
                 equivalentRow.tail());
    calcFraction(10, 60, QStringLiteral("I"), true, currentRow.operands[0], currentRow.operands[1],
                 currentRow.tail());
    const auto branchLine = [&](Int16 y, const QString& name, const StepTexts& texts) {
        const QString numerator = texts.operands[0] + QStringLiteral(" - (") + texts.operands[1] + Times
                                  + texts.operands[2] + QStringLiteral(")");
        calcFraction(10, y, name, true, numerator, texts.operands[3], texts.tail());
    };
    branchLine(90, QStringLiteral("I1"), i1Row);
    branchLine(120, QStringLiteral("I2"), i2Row);
}

// ---- (R1 parallel R2) + R3 + (R4 parallel R5) -----------------------------

void SeriesParallelResistors::DrawFurtherSeriesParallel()
{
    setCaption(subTopicCaption());
    const double r1 = Resistance1;
    const double r2 = Resistance2;
    const double r3 = Resistance3;
    const double r4 = Resistance4;
    const double r5 = Resistance5;

    const WorkedResult right = parallelPair(r4, r5);
    const WorkedResult equivalent = from(parallelPair(r1, r2), [&](double left) {
        return from(right, [&](double pair) { return singleResult(static_cast<double>(left) + r3 + static_cast<double>(pair)); });
    });
    assignResult(EquivalentResistance, equivalent);

    DrawCommands(100, 90, QStringLiteral("c0 R20 D20 U40 BR71 D40 U20 BR70 U20 D40 BR71 U40 D20 R20"));
    DrawCommands(100, 92, QStringLiteral("C4 D50 br253 U50"));
    for (int16_t x : {120, 191, 261, 332})
        DrawSmallDot(x, 90, Black);
    // Each value, centred 33 units left of the junction right of its
    // resistor, within that, smaller where long.
    constexpr int16_t ValueRoom = 62;
    DrawResistor(121, 70, QStringLiteral("1"), DarkBlue, typedText(r1, resistanceText), ValueRoom);
    DrawResistor(121, 110, QStringLiteral("2"), DarkGreen, typedText(r2, resistanceText), ValueRoom);
    DrawResistor(191, 90, QStringLiteral("3"), Blue, typedText(r3, resistanceText), ValueRoom);
    DrawResistor(261, 70, QStringLiteral("4"), Red, typedText(r4, resistanceText), ValueRoom);
    DrawResistor(261, 110, QStringLiteral("5"), DarkMagenta, typedText(r5, resistanceText), ValueRoom);
    DrawHorizontalDimension(100, 142, 125, DarkRed, resultText(equivalent, resistanceText), -1, -1);

    label(450, 45, QStringLiteral("R1 = ") + typedText(r1, resistanceText), DarkBlue, true);
    label(450, 65, QStringLiteral("R2 = ") + typedText(r2, resistanceText), DarkGreen, true);
    label(450, 85, QStringLiteral("R3 = ") + typedText(r3, resistanceText), Blue, true);
    label(450, 105, QStringLiteral("R4 = ") + typedText(r4, resistanceText), Red, true);
    label(450, 125, QStringLiteral("R5 = ") + typedText(r5, resistanceText), DarkMagenta, true);
    label(450, 145, QStringLiteral("Equiv R = ") + resultText(equivalent, resistanceText), DarkRed, true);

    int x = fraction(0, 240, QStringLiteral("Equiv R "), DarkRed, true, QStringLiteral("R1") + Times + QStringLiteral("R2"),
                     QStringLiteral("R1 + R2"), true);
    x = label(x + 10, 240, QStringLiteral("+ R3 +"), DarkRed, true);
    fraction(x, 240, QString(), DarkRed, false, QStringLiteral("R4") + Times + QStringLiteral("R5"),
             QStringLiteral("R4 + R5"), true);

    // Worked from the typed values in full precision, restated from the
    // number as printed.
    const double t1 = typedValue(r1);
    const double t2 = typedValue(r2);
    const double t4 = typedValue(r4);
    const double t5 = typedValue(r5);
    const StepTexts row
        = step({typed(r1), typed(r2), typed(r1), typed(r2), typed(r3), typed(r4), typed(r5), typed(r4), typed(r5)},
               [](const double* a) { return a[0] * a[1] / (a[2] + a[3]) + a[4] + a[5] * a[6] / (a[7] + a[8]); },
               {equivalent, t1 * t2 / (t1 + t2) + typedValue(r3) + t4 * t5 / (t4 + t5)},
               {resistanceText, ResultForm::Restated});
    const auto operand = [&row](int k) { return row.operands[k]; };

    CalculationsPage page(*this, 148);
    calcPairsInSeries({operand(0) + Times + operand(1), operand(2) + QStringLiteral(" + ") + operand(3)},
                      QStringLiteral(" + ") + operand(4) + QStringLiteral(" + "),
                      {operand(5) + Times + operand(6), operand(7) + QStringLiteral(" + ") + operand(8)},
                      equivalent ? row.tail() : QStringLiteral(" = ") + equivalent.failure);
}

// ---- Triangle method -----------------------------------------------------

void SeriesParallelResistors::DrawTriangleMethod()
{
    setCaption(subTopicCaption());
    Picture1->setToolTip(QStringLiteral("Drag the large pointers along the scales."));

    drawTriangleScales();
    placePointers();

    // The construction line from the R1 pointer to the R2 pointer.
    DrawLine(0, R1PointerX, R1PointerRow, -1, R2PointerX, R2PointerY, DarkMagenta);

    // Readings: R1 along its scale, R2 along its scale at the pointer's
    // height.  Both pointers stand on their scales, so the line crosses the
    // Requ scale at R1 x R2 / (R1 + R2).
    ReadingR1 = toInt32(R1PointerX - OriginX).value_or(0);
    ReadingR2 = toInt32(r2ScaleDistance(R2PointerY)).value_or(0);
    const int64_t product = static_cast<int64_t>(ReadingR1) * ReadingR2;
    const int64_t sum = static_cast<int64_t>(ReadingR1) + ReadingR2;
    // Both readings 0: two short circuits in parallel, 0 ohms.  The readings
    // are bounded by the scales, so the quotient always works out.
    const double quotient = sum == 0 ? 0.0 : result(static_cast<double>(product) / static_cast<double>(sum));
    const double half = 0.5 * quotient;
    // The readings are whole ohms, read off the scales; their equivalent is
    // worked from them and shown as worked (40 || 191 is 33.07R, not 33R).
    const double requ = quotient;

    label(530, 10, QStringLiteral("R1 = ") + resistanceText(static_cast<double>(ReadingR1)), Red, true);
    label(530, 30, QStringLiteral("R2 = ") + resistanceText(static_cast<double>(ReadingR2)), Blue, true);
    label(530, 50, QStringLiteral("Requ = ") + resistanceText(requ), DarkGreen, true);

    // Where the Requ scale reads the equivalent.
    DrawLine(2, OriginX + half, OriginY, 0, 0, -150, DarkMagenta);

    DrawResistor(450, 190, QStringLiteral("2"), Blue, static_cast<double>(ReadingR2));
    DrawResistor(450, 230, QStringLiteral("1"), Red, static_cast<double>(ReadingR1));
    DrawCommands(430, 210, QStringLiteral("C0 r20 u20 d40 br70 u40 d20 r20"));
    label(550, 200, QStringLiteral(" = "), DarkGrey, true, 10);
    DrawResistor(570, 210, QStringLiteral("equ"), DarkGreen, requ);

    label(500, 90, QStringLiteral("Task. To graphically find the"), DarkGrey);
    label(500, 105, QStringLiteral("equivalent resistance Requ for"), DarkGrey);
    label(500, 120, QStringLiteral("an R1,R2 parallel combination."), DarkGrey);

    drawTriangleProof();
    writeTriangleCalculations(requ);
}

void SeriesParallelResistors::drawTriangleScales()
{
    // R1 along the baseline.
    DrawLine(0, OriginX, OriginY, 0, ScaleLength, 0, Red);
    for (int i = 0; i <= ScaleLength; i += 10) {
        const bool major = i % 50 == 0;
        DrawLine(0, OriginX + i, OriginY, 0, 0, major ? 10 : 5, Red);
        if (major)
            label(i + 255, 290, FormatNumber(i, 0), Red);
    }

    // R2 at 120 degrees, with dotted guides down to the baseline and the
    // baseline's extension to the left, each broken where it would run
    // through the proof written at the left.
    drawAngledScale({120, Blue, Blue, -10, 5, -5, 3, -15, 0, true}, Blue);
    if (CurrentPicture) {
        const double endX = CurrentPicture->currentX();
        const double endY = CurrentPicture->currentY();
        DrawLine(2, endX, endY, -1, endX, 212, LightGrey);
    }
    DrawLine(2, 192, OriginY, -1, OriginX, OriginY, LightGrey);

    // Requ at 60 degrees: the short ticks (and 0) in black on the left; the
    // figures stand on the right of the scale, clear of the construction
    // and reading lines that cross its left side.
    drawAngledScale({60, DarkGreen, Black, -10, -5, -5, -3, 17, -2, false}, DarkGreen);

    // Angle marks and scale names.
    DrawCircle(0, OriginX, OriginY, 25, DarkMagenta, 1 * Degree, 180 * Degree);
    const QString sixty = QStringLiteral("60\u00B0");
    // Each angle's mark inside its angle, clear of the arc, the scales and,
    // at the default pointers, the construction line.
    label(210, 258, sixty, Black);
    label(245, 236, sixty, Black);
    label(300, 255, sixty, Black);
    label(120, 40, QStringLiteral("R2"), Blue);
    label(330, 30, QStringLiteral("Requ"), DarkGreen);
    label(520, 270, QStringLiteral("R1"), Red);
}

// The R1 pointer stands on the R1 scale, no further left than its zero;
// the R2 pointer's tip on the R2 scale at the height it was dropped, no lower
// than the scale's zero.
void SeriesParallelResistors::placePointers()
{
    R1PointerY = R1PointerRow;
    if (R1PointerX < OriginX)
        R1PointerX = OriginX;
    placeInPicture(*Picture1, *Picture3, QPointF(R1PointerX - 15, R1PointerRow));

    if (R2PointerY > OriginY)
        R2PointerY = OriginY;
    R2PointerX = r2ScaleX(R2PointerY);
    placeInPicture(*Picture1, *Picture4, QPointF(R2PointerX - 30, R2PointerY - 15));
}

// The proof that the construction gives 1/Requ = 1/R1 + 1/R2.
void SeriesParallelResistors::drawTriangleProof()
{
    const QString half = QStringLiteral("(.5") + Times;
    int x = fraction(3, 235, QString(), Black, false, QStringLiteral("R1"), QStringLiteral("Requ"), false);
    fraction(x + 5, 235, QString(), Black, true, half + QStringLiteral("R1) + R2"),
             QStringLiteral("R2 - ") + half + QStringLiteral("Requ)"), false);
    label(10, 265, QStringLiteral("(R1") + Times + QStringLiteral("R2) - .5") + Times + QStringLiteral("(R1") + Times
                       + QStringLiteral("Requ)"),
          Black);
    label(10, 285, QStringLiteral("= .5") + Times + QStringLiteral("(R1") + Times + QStringLiteral("Requ) + (Requ")
                       + Times + QStringLiteral("R2)"),
          Black);
    label(10, 315, QStringLiteral("(R1") + Times + QStringLiteral("R2) = (R1") + Times + QStringLiteral("Requ) + (Requ")
                       + Times + QStringLiteral("R2)"),
          Black);
    x = fraction(3, 350, QString(), Black, false, QStringLiteral("1"), QStringLiteral("Requ"), false);
    x = fraction(x + 5, 350, QString(), Black, true, QStringLiteral("1"), QStringLiteral("R1"), false);
    x = fraction(x + 5, 350, QStringLiteral("+"), Black, false, QStringLiteral("1"), QStringLiteral("R2"), false);
    // The formula it leads to, on the same row where the drawing area shows it.
    PrintReciprocalFormula(x + 40, 350, 8, QStringLiteral("Requ"), Black, QStringLiteral("R1"), QStringLiteral("R2"), 0);
}

void SeriesParallelResistors::writeTriangleCalculations(double requ)
{
    CalculationsPage page(*this, 200);
    const QString r1 = numberText(static_cast<double>(ReadingR1));
    const QString r2 = numberText(static_cast<double>(ReadingR2));
    const QString rq = numberText(requ);
    const QString half = QStringLiteral("(.5") + Times;

    int x = calcFraction(10, 25, QString(), false, r1, rq);
    calcFraction(x + 5, 25, QString(), true, half + r1 + QStringLiteral(") + ") + r2,
                 r2 + QStringLiteral(" - ") + half + rq + QStringLiteral(")"));
    x = calcText(10, 55, QStringLiteral("(") + r1 + Times + r2 + QStringLiteral(") - .5") + Times + QStringLiteral("(")
                             + r1 + Times + rq + QStringLiteral(")"));
    calcText(x + 10, 55, QStringLiteral("= .5") + Times + QStringLiteral("(") + r1 + Times + rq
                             + QStringLiteral(") + (") + rq + Times + r2 + QStringLiteral(")"));
    calcText(10, 75, QStringLiteral("(") + r1 + Times + r2 + QStringLiteral(" ) = (") + r1 + Times + rq
                         + QStringLiteral(") + (") + rq + Times + r2 + QStringLiteral(")"));
    x = calcFraction(10, 100, QString(), false, QStringLiteral("1"), rq);
    x = calcFraction(x + 5, 100, QString(), true, QStringLiteral("1"), r1);
    calcFraction(x + 5, 100, QStringLiteral("+"), false, QStringLiteral("1"), r2);
    if (const auto barEnd = PrintReciprocalFormula(10, 145, 8, QStringLiteral("Requ"), CalcColour, r1, r2, 0))
        calcText(roundHalfEven(*barEnd + 5), 132, QStringLiteral(" = ") + resistanceText(requ));
}

std::optional<double> SeriesParallelResistors::PrintReciprocalFormula(Int16 x, Int16 y, Int16 sizeCode,
                                                                     const QString& name, int32_t colour,
                                                                     const QString& first, const QString& second,
                                                                     int16_t bold)
{
    PictureBox* pic = CurrentPicture;
    if (!pic || !x.ok() || !y.ok() || !SetTextFont(8, TextSizeIncrease != 0))
        return std::nullopt;
    const auto measured = toInt16(pic->textHeight(name));
    if (!measured)
        return std::nullopt;
    const int h = *measured;

    int16_t width = bold;
    if (!PrintText(x, y - h, name + QStringLiteral(" = "), colour, sizeCode, width))
        return std::nullopt;
    const int start = x + width;
    const auto row = FractionRowBelowBar(y, y - h / 2.0, sizeCode);
    if (!row)
        return std::nullopt;

    int16_t end = bold;
    if (!PrintFraction(start, *row, sizeCode, QString(), colour, 0, QStringLiteral("1"), first, end))
        return std::nullopt;
    int16_t secondEnd = bold;
    if (!PrintFraction(end + 10, *row, sizeCode, QStringLiteral("+"), colour, 0, QStringLiteral("1"), second, secondEnd))
        return std::nullopt;
    const int w = secondEnd - start;

    int16_t oneFlag = bold;
    PrintText(roundHalfEven(start + w / 2.0), roundHalfEven(y - 1.5 * h), QStringLiteral("1"), colour, sizeCode,
              oneFlag);
    DrawLine(0, start + h / 2.0, y - h / 2.0, 0, static_cast<double>(w), 0, colour);
    return start + h / 2.0 + static_cast<double>(w);
}

// ---- Dragging the pointers -----------------------------------------------

void SeriesParallelResistors::dropOnPicture(QWidget* source, QPointF position)
{
    if (!std::isfinite(position.x()) || !std::isfinite(position.y()))
        return;
    if (subTopic() == TriangleSubTopic && source && (source == Picture3 || source == Picture4)) {
        const double x = static_cast<double>(position.x());
        const double y = static_cast<double>(position.y());
        if (source == Picture3) {
            R1PointerX = x;
            R1PointerY = y;
        } else {
            R2PointerX = x;
            R2PointerY = y;
        }
        placeInPicture(*Picture1, *source, position);
    }
    results();
}

// ---- Notes -----------------------------------------------------------------

QStringList SeriesParallelResistors::notes(int subTopic) const
{
    switch (subTopic) {
    case 0:
        return {QStringLiteral("The total circuit resistance of n resistors connected in series can be found by "
                               "adding the values together."),
                QStringLiteral("Current (electron flow) is common for all values of R1, R2 and R3."),
                QStringLiteral("As the current makes its way through the circuit each resistor develops a voltage "
                               "across it, which can be calculated with Ohm's Law as V = I \u00D7 R. The individual "
                               "resistor voltage drops V1, V2 and V3 added together equal the applied (battery) "
                               "voltage V.")};
    case 1:
        return {QStringLiteral("When resistors are connected in parallel their combined resistance will always be "
                               "lower than the smallest value. The equivalent for two equal value resistors will be "
                               "half either value."),
                QStringLiteral("The simple formula shown can be applied in this instance.")};
    case 2:
        return {QStringLiteral("Connecting three or more resistors in parallel involves a slightly more complex "
                               "approach. As for two resistors their combined total will always be lower than the "
                               "smallest value."),
                QStringLiteral("The reciprocal of resistance is called Conductance this is the ease by which current "
                               "can flow. To calculate, first find the conductance of each value and add them "
                               "together, the reciprocal of the total is the equivalent resistance.")};
    case 3:
        return {QStringLiteral("When resistors are connected in series/parallel or any other combination the total "
                               "circuit current will be dependent upon their combined resistance."),
                QStringLiteral("Here the equivalent value of R2 and R3 is found first and then added to the value of "
                               "R1."),
                QStringLiteral("Circuit current flows through R1 before dividing into I1 and I2 branches, when added "
                               "together these branch currents will equal the circuit current. R1 \u00D7 I is "
                               "another way of stating 'voltage across R1' using Ohm's Law.")};
    case 4:
        return {QStringLiteral("To calculate the total resistance of a combination network first find the "
                               "equivalent value of each parallel section, then add the equivalent and actual values "
                               "together as for series resistors, where R = R1 || R2 + R3 + R4 || R5. '||' being "
                               "shorthand for in parallel."),
                QStringLiteral("Combining resistors in this way can be useful to obtain a non-preferred value.")};
    case 5:
        return {QStringLiteral("The triangle method is a practical electronics application of trigonometry: a "
                               "graphical way of finding the equivalent resistance Requ of a parallel circuit. It "
                               "also finds R1 or R2 when only one of them and the equivalent resistance are known. "
                               "Position the pointers on the R1 and R2 scales and read the equivalent value where "
                               "the line crosses the middle scale; or place R1 or R2 and fit the line through the "
                               "known Requ, after which the second resistor value can be read off its scale."),
                QStringLiteral("Scales must represent equal value ranges, i.e. Ohms, kOhms or Mohms."),
                QStringLiteral("This method employs the right angle triangle with a 60, 30\u00B0 relationship "
                               "between the sides and where the opposite is found to be half or (0.5) of the length "
                               "of the hypotenuse."),
                QStringLiteral("Within the calculations the formula is shown as proof by a simultaneous equation.")};
    default:
        return {};
    }
}
