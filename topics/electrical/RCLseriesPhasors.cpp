#include "topics/electrical/RCLseries.h"
#include "topics/electrical/DimensionLabels.h"

#include "library/WorkedStep.h"

#include "library/BaseTextSize.h"
#include "library/DirectedLines.h"
#include "library/DrawingState.h"
#include "library/Formulas.h"
#include "library/NumberFormat.h"
#include "library/NumberText.h"
#include "library/PassiveSymbols.h"
#include "library/PenCommands.h"
#include "library/TextFitting.h"
#include "library/PhasorDiagrams.h"
#include <algorithm>
#include "library/Primitives.h"
#include "library/QuarterTurns.h"
#include "library/Rounding.h"
#include "library/SingleSteps.h"
#include "library/UnitText.h"
#include "library/Waveforms.h"
#include "library/WorkedText.h"
#include "library/WorkedRows.h"
#include "platform/PictureBox.h"
#include "shell/ActiveFormScope.h"
#include "shell/ChartFilling.h"
#include "shell/LateBinding.h"
#include "shell/ShellState.h"
#include "shell/SharedWindows.h"

#include <QVariant>
#include <QVector>
#include <cmath>

using namespace worked;

namespace {

// A voltage arrow beside a component: from (x, y) up by 2 * half + 15 with
// its label in the gap and an arrowhead at the top.
struct VoltageArrow {
    int16_t x, y, half;
};

// Where sub-topics 0 to 2 put their pieces; the three share one design.
struct SeriesLayout {
    int16_t wireY, wireRise, returnY;          // the leads on the left
    int16_t capacitorY, inductorY;             // 0: no such component
    int16_t pathY;                             // the current path, from x 235
    const char* pathCommands;
    int16_t extentsX, extentsY;                // the strokes bracketing each voltage arrow
    const char* extentCommands;
    int16_t currentLabelX, currentLabelY;
    VoltageArrow arrows[3];                    // one per component voltage, VR first
    bool arrowValues;                          // the arrows show the voltages, else their names
    int16_t supplyY;                           // the supply's sine, from x 215
    int16_t valueX;                            // the column of value texts from y 60
    const char* currentName;
    int16_t resultantX, resultantY;
    const char* resultantName;
    int32_t resultColour, phaseColour;
    int16_t phasorY;                           // the phasor diagram's origin, x 50
    double phasorSize;
    const char* phasorResultLabel;
    int16_t stripSecondX, stripThirdX;         // the strip's second and third voltage
};

const SeriesLayout Layouts[3] = {
    {.wireY = 60, .wireRise = -30, .returnY = 133, .capacitorY = 77, .inductorY = 0,
     .pathY = 55, .pathCommands = "C1 U20 R80 D93 L80 U20",
     .extentsX = 238, .extentsY = 85, .extentCommands = "C2 BR97 BU55 R35 BD50 L35 C5 BD7 R35 BD45 L35",
     .currentLabelX = 302, .currentLabelY = 60,
     .arrows = {{368, 79, 17}, {368, 132, 15}, {0, 0, 0}}, .arrowValues = false,
     .supplyY = 82, .valueX = 430, .currentName = "I = ",
     .resultantX = 400, .resultantY = 260, .resultantName = "Resultant Voltage = ",
     .resultColour = Blue, .phaseColour = DarkYellow,
     .phasorY = 70, .phasorSize = 150, .phasorResultLabel = "Resultant",
     .stripSecondX = 180, .stripThirdX = 0},
    {.wireY = 60, .wireRise = -30, .returnY = 133, .capacitorY = 0, .inductorY = 77,
     .pathY = 55, .pathCommands = "C1 U20 R80 D93 L80 U20",
     .extentsX = 238, .extentsY = 85, .extentCommands = "C2 BR97 BU55 R35 BD50 L35 C12 BD7 R35 BD45 L35",
     .currentLabelX = 302, .currentLabelY = 60,
     .arrows = {{368, 79, 17}, {368, 132, 15}, {0, 0, 0}}, .arrowValues = false,
     .supplyY = 82, .valueX = 430, .currentName = "I = ",
     .resultantX = 400, .resultantY = 260, .resultantName = "Resultant Voltage = ",
     .resultColour = DarkYellow, .phaseColour = DarkRed,
     .phasorY = 180, .phasorSize = 150, .phasorResultLabel = "Resultant.",
     .stripSecondX = 180, .stripThirdX = 0},
    {.wireY = 80, .wireRise = -50, .returnY = 181, .capacitorY = 78, .inductorY = 125,
     .pathY = 70, .pathCommands = "C1 U35 R80 D140 L80 U35",
     .extentsX = 340, .extentsY = 33, .extentCommands = "C2 R35 BD49 L35 C5 BD7 R35 BD35 L35 C12 BD7 R35 BD45 L35",
     .currentLabelX = 300, .currentLabelY = 80,
     .arrows = {{373, 81, 16}, {373, 124, 10}, {373, 176, 15}}, .arrowValues = true,
     .supplyY = 110, .valueX = 440, .currentName = "Current I = ",
     .resultantX = 200, .resultantY = 200, .resultantName = "Resultant or Applied Voltage = ",
     .resultColour = Blue, .phaseColour = DarkRed,
     .phasorY = 160, .phasorSize = 230, .phasorResultLabel = "Resultant",
     .stripSecondX = 180, .stripThirdX = 360},
};

const QString Squared = QStringLiteral("\u00B2");
const QString PhaseName = QStringLiteral("Phase Angle \u00F8 = tansup(-1) ");
// A lagging circuit's angle is the negative of the arctangent of the
// voltages' magnitudes: its formula says so, on the picture and the page.
const QString LaggingPhaseName = QStringLiteral("Phase Angle \u00F8 = -(tansup(-1) ");

QString phaseNameOf(bool lagging)
{
    return lagging ? LaggingPhaseName : PhaseName;
}

// The chart's rows: one per degree of a cycle.
constexpr int ChartRows = 360;
constexpr int ChartColumns = 5;

// The value axis unit of the waveforms, chosen by the resultant alone.
struct ChartUnit {
    QString text;
    double factor;
};

ChartUnit chartUnit(const WorkedResult& resultant)
{
    const double volts = resultant ? *resultant : 1.0;
    if (volts >= 1)
        return {QStringLiteral("V"), 1};
    if (volts >= 0.001)
        return {QStringLiteral("mV"), 1e3};
    return {QStringLiteral("\u00B5V"), 1e6};
}

// A chart cell: the value in single precision, scaled; empty when it cannot
// be held.
QVariant chartCell(double value, double factor)
{
    const SingleStep single = singleStep(value);
    const SingleStep scaled = single ? productStep(*single, factor) : SingleStep();
    return scaled ? QVariant(*scaled) : QVariant();
}

// The numbers of one series circuit, worked out before anything is drawn.
struct SeriesSum {
    bool hasC = false;
    bool hasL = false;
    double vr = 0, vc = 0, vl = 0; // a component the circuit lacks holds 0
    double typedR = 0, typedC = 0, typedL = 0; // the same as the student typed them
    double current = 0;            // the demonstration current
    WorkedResult resultant;
    WorkedResult phase;           // degrees; negative when capacitive
    StepTexts root;               // the resultant's worked row
    StepTexts angle;              // the phase's worked row
};

// A component voltage with the name and colour it keeps everywhere, and its
// text: the voltage as typed, every figure typed.
struct Voltage {
    QString name;
    double value;
    int32_t colour;
    QString text;
};

// The component voltages the circuit has, VR first.
QVector<Voltage> voltagesOf(const SeriesSum& sum)
{
    const auto voltage = [](const char* name, double value, int32_t colour) {
        return Voltage{QString::fromLatin1(name), value, colour, typedText(value, voltageText)};
    };
    QVector<Voltage> voltages{voltage("VR", sum.vr, DarkGreen)};
    if (sum.hasC)
        voltages.append(voltage("VC", sum.vc, DarkMagenta));
    if (sum.hasL)
        voltages.append(voltage("VL", sum.vl, Red));
    return voltages;
}

// The formulas' reactive part: the larger reactance first where there are
// two, by name.
struct ReactiveTexts {
    QString name;     // "VC", "(VL - VC)"
    QString ratio;    // the fraction's numerator: "VC", "VL - VC"
    bool inductiveFirst = false;
};

ReactiveTexts reactiveTexts(const SeriesSum& sum)
{
    ReactiveTexts texts;
    if (!(sum.hasC && sum.hasL)) {
        texts.name = texts.ratio = sum.hasC ? QStringLiteral("VC") : QStringLiteral("VL");
        texts.inductiveFirst = sum.hasL;
        return texts;
    }
    texts.inductiveFirst = sum.vl > sum.vc;
    texts.ratio = texts.inductiveFirst ? QStringLiteral("VL - VC") : QStringLiteral("VC - VL");
    texts.name = QLatin1Char('(') + texts.ratio + QLatin1Char(')');
    return texts;
}

QString angleText(double degrees)
{
    return unitText<FormatAngle>(degrees);
}

// The resultant's and the phase's worked rows, from the voltages as typed:
// the reactive voltage is the one of the circuit, or the larger less the
// smaller.  The arctangent's row prints the angle it works out, to the
// hundredth, and the picture shows the same angle.  An angle
// that is a limit or a word prints beside the voltages as typed.
void workRows(SeriesSum& sum, const ReactiveTexts& reactive)
{
    const bool both = sum.hasC && sum.hasL;
    const double first = both ? (reactive.inductiveFirst ? sum.typedL : sum.typedC)
                              : (sum.hasC ? sum.typedC : sum.typedL);
    const double second = reactive.inductiveFirst ? sum.typedC : sum.typedL;
    const StepOptions rootFormat{voltageText, ResultForm::Restated};
    const bool lagging = sum.phase && *sum.phase < 0;
    const double sign = lagging ? -1.0 : 1.0;
    const Format phaseFormat = angleText;
    const bool ordinaryAngle = sum.phase && sum.typedR != 0;
    if (both) {
        const Work root = [](const double* o) { return std::hypot(o[0] - o[1], o[2]); };
        sum.root = step({typed(first), typed(second), typed(sum.typedR)}, root, sum.resultant, rootFormat);
        const Work phase = [sign](const double* o) { return sign * std::atan((o[0] - o[1]) / o[2]) / RadiansPerDegree; };
        if (ordinaryAngle)
            sum.angle = step({typed(first), typed(second), typed(sum.typedR)}, phase, sum.phase, angleText);
    } else {
        const Work root = [](const double* o) { return std::hypot(o[0], o[1]); };
        sum.root = step({typed(first), typed(sum.typedR)}, root, sum.resultant, rootFormat);
        const Work phase = [sign](const double* o) { return sign * std::atan(o[0] / o[1]) / RadiansPerDegree; };
        if (ordinaryAngle)
            sum.angle = step({typed(first), typed(sum.typedR)}, phase, sum.phase, angleText);
    }
    if (!ordinaryAngle) {
        QVector<QString> operands{numberText(static_cast<double>(first))};
        if (both)
            operands << numberText(static_cast<double>(second));
        operands << numberText(static_cast<double>(sum.typedR));
        sum.angle = StepTexts::failed(operands, resultText(sum.phase, phaseFormat));
    }
}

// The resultant's display text, from its true value.
QString resultantText(const SeriesSum& sum)
{
    return sum.resultant ? sum.root.shown : sum.resultant.failure;
}

QString phaseText(const SeriesSum& sum)
{
    return QStringLiteral("Resultant Phase = ") + sum.angle.result;
}

// The supply, the components with their voltage arrows and the current loop.
void drawCircuit(const SeriesLayout& at, const SeriesSum& sum)
{
    DrawLine(0, 230, at.wireY, 0, 0, at.wireRise, Black);
    DrawLine(-2, 0, 0, 0, 100, 0, Black);
    DrawResistorVertical(330, 30, QString(), DarkGreen, 0.0);
    if (sum.hasC)
        DrawCapacitorVertical(330, at.capacitorY, QString(), DarkMagenta, 0);
    if (sum.hasL)
        DrawInductorVertical(330, at.inductorY, -1, QString(), 3, Red, 0);
    DrawLine(0, 330, at.returnY, 0, -100, 0, Black);
    DrawLine(-2, 0, 0, 0, 0, at.wireRise, Black);
    DrawCommands(235, at.pathY, QString::fromLatin1(at.pathCommands));
    DrawCommands(at.extentsX, at.extentsY, QString::fromLatin1(at.extentCommands));
    label(at.currentLabelX, at.currentLabelY, QStringLiteral("I"), DarkBlue);

    const QVector<Voltage> voltages = voltagesOf(sum);
    for (qsizetype k = 0; k < voltages.size(); ++k) {
        const VoltageArrow& arrow = at.arrows[k];
        const Voltage& v = voltages[k];
        // A voltage of many figures ends before the value column, smaller
        // where it must.
        if (at.arrowValues)
            dimensions::verticalBetween(arrow.x, arrow.y, arrow.half, v.colour, v.text, arrow.x - 2, at.valueX);
        else
            DrawVerticalDimension(arrow.x, arrow.y, arrow.half, v.colour, -1, v.name, 0, -1);
    }
    int16_t supplyX = 215;
    int16_t supplyY = at.supplyY;
    DrawSineWave(supplyX, supplyY, 12, at.resultColour, 0);
}

// The value column, the resultant, the phasor diagram and the two formulas.
void drawResultant(const SeriesLayout& at, const SeriesSum& sum, const ReactiveTexts& reactive)
{
    int16_t y = 60;
    for (const Voltage& v : voltagesOf(sum)) {
        label(at.valueX, y, v.name + QStringLiteral(" = ") + v.text, v.colour, true);
        y = static_cast<int16_t>(y + 20);
    }
    label(at.valueX, y, QString::fromLatin1(at.currentName) + currentText(sum.current), DarkBlue, true);

    label(at.resultantX, at.resultantY, QString::fromLatin1(at.resultantName) + resultantText(sum),
          at.resultColour, true);
    label(at.resultantX, at.resultantY + 20, phaseText(sum), at.phaseColour, true);

    // The resultant's arrowhead and name end short of the supply and the
    // circuit: a long VR draws the diagram smaller.
    constexpr double CircuitLeft = 210;
    int16_t phasorX = 50;
    int16_t phasorY = at.phasorY;
    const QString resultLabel = QString::fromLatin1(at.phasorResultLabel);
    const double rightRoom = CircuitLeft - phasorX - 5 - WidestText({resultLabel}, 8, false);
    const double perSize = PhasorDiagramScale(1, sum.vl, sum.vc, sum.vr);
    double phasorSize = at.phasorSize;
    if (sum.vr > 0 && perSize > 0 && rightRoom > 0)
        phasorSize = std::min(phasorSize, rightRoom / (perSize * sum.vr));
    DrawPhasorDiagram(phasorX, phasorY, phasorSize, sum.vl, sum.vc, sum.vr, sum.hasL ? Red : White,
                      sum.hasC ? DarkMagenta : White, DarkGreen, at.resultColour,
                      sum.hasL ? QStringLiteral("VL") : QString(), sum.hasC ? QStringLiteral("VC") : QString(),
                      QStringLiteral("VR"), resultLabel);

    // With both reactances the formulas stand further right when VL leads.
    const bool both = sum.hasC && sum.hasL;
    const int16_t x = both ? (reactive.inductiveFirst ? 420 : 320) : 20;
    const int16_t rootY = sum.hasC && !sum.hasL ? 250 : 260;
    PrintSquareRoot(x, rootY, 8, QStringLiteral("Resultant"), at.resultColour, -1,
                    reactive.name + Squared + QStringLiteral(" + VR") + Squared, -1);
    const bool lagging = sum.phase && *sum.phase < 0;
    const int16_t phaseY = both ? 290 : 280;
    const int16_t end = fraction(x, phaseY, phaseNameOf(lagging), at.phaseColour, false, reactive.ratio,
                                 QStringLiteral("VR"), true);
    if (lagging)
        label(end + 5, phaseY, QStringLiteral(")"), at.phaseColour, true);
}

// The graph window's caption strip, at zoom step 0 whatever the zoom;
// afterwards the strip is CurrentPicture.
void writeStrip(Form& graph, const SeriesLayout& at, const SeriesSum& sum)
{
    PictureBox* strip = pictureNamed(&graph, QStringLiteral("Picture1"));
    if (!strip)
        return;
    // A hidden strip has not yet taken its size: give its image the size of
    // its place, so that its lines are not cut off.
    strip->setPixelSize(strip->width(), strip->height());
    CurrentPicture = strip;
    TextScaleY = 1;
    TextOffsetX = 0;
    const BaseTextSizeScope baseSize;
    const int16_t columns[3] = {30, at.stripSecondX, at.stripThirdX};
    const QVector<Voltage> voltages = voltagesOf(sum);
    for (qsizetype k = 0; k < voltages.size(); ++k)
        label(columns[k], 2, voltages[k].name + QStringLiteral(" = ") + voltages[k].text, voltages[k].colour);
    if (sum.hasC && !sum.hasL)
        label(330, 2, QStringLiteral("I = ") + currentText(sum.current), DarkBlue);
    label(30, 20, QStringLiteral("Resultant Voltage = ") + resultantText(sum), at.resultColour);
    label(300, 20, phaseText(sum), at.phaseColour);
}

// One cycle of each voltage and of their resultant, 0 to 360 degrees; with
// one reactance also the current, in phase with VR at a quarter of its
// height.
void fillWaveformChart(Form& graph, const SeriesLayout& at, const SeriesSum& sum)
{
    const ChartUnit unit = chartUnit(sum.resultant);
    const bool both = sum.hasC && sum.hasL;
    QVector<int16_t> colours(ChartColumns + 1, 0);
    colours[1] = DarkGreen;
    if (both) {
        colours[2] = DarkMagenta;
        colours[3] = Red;
        colours[4] = static_cast<int16_t>(at.resultColour);
    } else {
        colours[2] = static_cast<int16_t>(sum.hasC ? DarkMagenta : Red);
        colours[3] = static_cast<int16_t>(at.resultColour);
        colours[4] = DarkBlue;
    }
    QVector<QVector<QVariant>> grid(ChartRows + 1, QVector<QVariant>(ChartColumns + 1));
    for (int row = 0; row <= ChartRows; ++row) {
        const double theta = static_cast<double>(row) * RadiansPerDegree;
        const double sine = quarterTurnSine(row).value_or(std::sin(static_cast<double>(theta)));
        const double cosine = quarterTurnCosine(row).value_or(std::cos(static_cast<double>(theta)));
        const double r = sum.vr * sine;
        const double c = -sum.vc * cosine; // VC lags the current by 90 degrees
        const double l = sum.vl * cosine;  // VL leads it by 90 degrees
        QVector<QVariant>& cells = grid[row];
        cells[1] = FormatNumber(static_cast<double>(row), 0) + QStringLiteral("\u00B0");
        cells[2] = chartCell(r, unit.factor);
        if (both) {
            cells[3] = chartCell(c, unit.factor);
            cells[4] = chartCell(l, unit.factor);
            cells[5] = chartCell(r + c + l, unit.factor);
        } else {
            cells[3] = chartCell(sum.hasC ? c : l, unit.factor);
            cells[4] = chartCell(r + c + l, unit.factor);
            cells[5] = chartCell(0.25 * r, unit.factor);
        }
    }
    const ActiveFormScope graphActive(&graph);
    FillChart(grid, colours, ChartRows, ChartColumns, QStringLiteral("Degrees"), unit.text);
}

} // namespace

void RCLseries::DrawRcSeriesCircuit()
{
    drawSeriesCircuit(0);
}

void RCLseries::DrawRlSeriesCircuit()
{
    drawSeriesCircuit(1);
}

void RCLseries::DrawRclSeriesCircuit()
{
    drawSeriesCircuit(2);
}

void RCLseries::drawSeriesCircuit(int subTopic)
{
    const SeriesLayout& at = Layouts[subTopic];
    SeriesSum sum;
    sum.hasC = at.capacitorY != 0;
    sum.hasL = at.inductorY != 0;
    sum.vr = VoltageVR;
    sum.vc = sum.hasC ? VoltageVC : 0.0;
    sum.vl = sum.hasL ? VoltageVL : 0.0;
    // The demonstration current: not worked out from the circuit, only
    // halved for small voltages so that the chart's current stays in scale.
    sum.current = InSingleRange(static_cast<double>(sum.vr) + sum.vc + sum.vl) < 100 ? 0.0005 : 0.001;
    sum.typedR = typedValue(sum.vr);
    sum.typedC = sum.hasC ? typedValue(sum.vc) : 0.0;
    sum.typedL = sum.hasL ? typedValue(sum.vl) : 0.0;
    const double reactive = sum.typedC - sum.typedL; // > 0: capacitive
    sum.resultant = singleResult(std::hypot(sum.typedR, reactive));
    sum.phase = phaseAngle(std::abs(reactive), sum.typedR);
    if (sum.phase && reactive > 0)
        sum.phase = limitResult(-*sum.phase);
    const ReactiveTexts texts = reactiveTexts(sum);
    workRows(sum, texts);

    setCaption(subTopicCaption());
    Form* graph = shell::referWindow(QStringLiteral("Plotform"));
    if (graph)
        graph->setCaption(caption());

    drawCircuit(at, sum);
    drawResultant(at, sum, texts);
    {
        CalculationsPage page(*this, 148);
        const QVector<QString>& root = sum.root.operands;
        const QString reactiveNumbers = sum.hasC && sum.hasL
                                            ? QLatin1Char('(') + root[0] + QStringLiteral(" - ") + root[1] + QLatin1Char(')')
                                            : root[0];
        // Long voltages make a long root: its row prints whole at one size,
        // smaller where it would run past the page.
        calcSquareRoot(10, 25, QStringLiteral("Resultant"),
                       reactiveNumbers + Squared + QStringLiteral(" + ") + root.back() + Squared, sum.root.tail());
        // A capacitive circuit's angle is the negative of the arctangent of
        // the voltages' magnitudes.
        const bool lagging = sum.phase && *sum.phase < 0;
        const QVector<QString>& angle = sum.angle.operands;
        const QString ratio = sum.hasC && sum.hasL ? angle[0] + QStringLiteral(" - ") + angle[1] : angle[0];
        const int16_t end =
            calcFraction(10, 50, phaseNameOf(lagging), false, ratio, angle.back());
        calcText(end + 10, 50, (lagging ? QStringLiteral(") = ") : QStringLiteral(" = ")) + sum.angle.result);
    }
    if (graph) {
        writeStrip(*graph, at, sum);
        fillWaveformChart(*graph, at, sum);
    }
}
