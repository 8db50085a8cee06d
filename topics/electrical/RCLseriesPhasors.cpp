#include "topics/electrical/RCLseries.h"

#include "library/BaseTextSize.h"
#include "library/DirectedLines.h"
#include "library/DrawingState.h"
#include "library/Formulas.h"
#include "library/NumberFormat.h"
#include "library/NumberText.h"
#include "library/PassiveSymbols.h"
#include "library/PenCommands.h"
#include "library/PhasorDiagrams.h"
#include "library/Primitives.h"
#include "library/Rounding.h"
#include "library/SingleSteps.h"
#include "library/UnitText.h"
#include "library/Waveforms.h"
#include "library/WorkedText.h"
#include "platform/PictureBox.h"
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
    VoltageArrow arrows[3];                    // VR, VC, VL; half 0: none
    bool arrowValues;                          // the arrows show the voltages, else their names
    int16_t supplyY;                           // the supply's sine, from x 215
    int16_t valueX;                            // the column of value texts from y 60
    const char* currentName;
    int16_t resultantX, resultantY;
    const char* resultantName;
    int32_t resultColour, phaseColour;
    int16_t phasorY;                           // the phasor diagram's origin, x 50
    float phasorSize;
    const char* phasorResultLabel;
    int16_t stripSecondX, stripThirdX;         // the strip's second and third voltage
};

const SeriesLayout Layouts[3] = {
    // RC
    {60, -30, 133, 77, 0, 55, "C1 U20 R80 D93 L80 U20", 238, 85,
     "C2 BR97 BU55 R35 BD50 L35 C5 BD7 R35 BD45 L35", 302, 60, {{368, 79, 17}, {368, 132, 15}, {0, 0, 0}}, false, 82,
     430, "I = ", 400, 260, "Resultant Voltage = ", Blue, DarkYellow, 70, 150, "Resultant", 180, 0},
    // RL
    {60, -30, 133, 0, 77, 55, "C1 U20 R80 D93 L80 U20", 238, 85,
     "C2 BR97 BU55 R35 BD50 L35 C12 BD7 R35 BD45 L35", 302, 60, {{368, 79, 17}, {0, 0, 0}, {368, 132, 15}}, false, 82,
     430, "I = ", 400, 260, "Resultant Voltage = ", DarkYellow, DarkRed, 180, 150, "Resultant.", 180, 0},
    // RCL
    {80, -50, 181, 78, 125, 70, "C1 U35 R80 D140 L80 U35", 340, 33,
     "C2 R35 BD49 L35 C5 BD7 R35 BD35 L35 C12 BD7 R35 BD45 L35", 300, 80,
     {{373, 81, 16}, {373, 124, 10}, {373, 176, 15}}, true, 110, 440, "Current I = ", 200, 200,
     "Resultant or Applied Voltage = ", Blue, DarkRed, 160, 230, "Resultant", 180, 360},
};

const QString Squared = QStringLiteral("\u00B2");
const QString PhaseName = QStringLiteral("Phase Angle \u00F8 = tansup(-1) ");

// The chart's rows: one per degree of a cycle.
constexpr int ChartRows = 360;
constexpr int ChartColumns = 5;

// The value axis unit of the waveforms, chosen by the resultant alone.
struct ChartUnit {
    QString text;
    float factor;
};

ChartUnit chartUnit(const WorkedResult& resultant)
{
    const float volts = resultant ? *resultant : 1.0f;
    if (volts >= 1)
        return {QStringLiteral("V"), 1};
    if (volts >= 0.001f)
        return {QStringLiteral("mV"), 1e3f};
    return {QStringLiteral("\u00B5V"), 1e6f};
}

// A chart cell: the value in single precision, scaled; empty when it cannot
// be held.
QVariant chartCell(double value, float factor)
{
    const SingleStep single = singleStep(value);
    const SingleStep scaled = single ? productStep(*single, factor) : SingleStep();
    return scaled ? QVariant(*scaled) : QVariant();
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
    const bool hasC = at.capacitorY != 0;
    const bool hasL = at.inductorY != 0;
    const float vr = VoltageVR;
    const float vc = hasC ? VoltageVC : 0.0f;
    const float vl = hasL ? VoltageVL : 0.0f;

    setCaption(subTopicCaption());
    Form* graph = shell::referWindow(QStringLiteral("Plotform"));
    if (graph)
        graph->setCaption(caption());

    // The circuit.
    DrawLine(0, 230, at.wireY, 0, 0, at.wireRise, Black);
    DrawLine(-2, 0, 0, 0, 100, 0, Black);
    DrawResistorVertical(330, 30, QString(), DarkGreen, 0.0f);
    if (hasC)
        DrawCapacitorVertical(330, at.capacitorY, QString(), DarkMagenta, 0);
    if (hasL)
        DrawInductorVertical(330, at.inductorY, -1, QString(), 3, Red, 0);
    DrawLine(0, 330, at.returnY, 0, -100, 0, Black);
    DrawLine(-2, 0, 0, 0, 0, at.wireRise, Black);
    DrawCommands(235, at.pathY, QString::fromLatin1(at.pathCommands));
    DrawCommands(at.extentsX, at.extentsY, QString::fromLatin1(at.extentCommands));
    label(at.currentLabelX, at.currentLabelY, QStringLiteral("I"), DarkBlue);

    struct Voltage {
        const char* name;
        float value;
        int32_t colour;
    };
    const Voltage voltages[3] = {{"VR", vr, DarkGreen}, {"VC", vc, DarkMagenta}, {"VL", vl, Red}};
    for (int k = 0; k < 3; ++k) {
        const VoltageArrow& arrow = at.arrows[k];
        if (arrow.half == 0)
            continue;
        const Voltage& v = voltages[k];
        DrawVerticalDimension(arrow.x, arrow.y, arrow.half, v.colour, at.arrowValues ? 0 : -1,
                              at.arrowValues ? voltageText(v.value) : QString::fromLatin1(v.name), 0, -1);
    }
    int16_t supplyX = 215;
    int16_t supplyY = at.supplyY;
    DrawSineWave(supplyX, supplyY, 12, at.resultColour, 0);

    // The demonstration current: not worked out from the circuit, only
    // halved for small voltages so that the chart's current stays in scale.
    const float sum = ToSingle(static_cast<double>(vr) + vc + vl);
    const float current = sum < 100 ? 0.0005f : 0.001f;

    // The value column.
    int16_t y = 60;
    for (int k = 0; k < 3; ++k) {
        if (at.arrows[k].half == 0)
            continue;
        const Voltage& v = voltages[k];
        label(at.valueX, y, QString::fromLatin1(v.name) + QStringLiteral(" = ") + voltageText(v.value), v.colour, true);
        y = static_cast<int16_t>(y + 20);
    }
    label(at.valueX, y, QString::fromLatin1(at.currentName) + currentText(current), DarkBlue, true);

    // The resultant and its phase angle.
    const double reactive = static_cast<double>(vc) - vl; // > 0: capacitive
    const WorkedResult resultant = singleResult(std::sqrt(static_cast<double>(vr) * vr + reactive * reactive));
    WorkedResult phase = phaseAngle(std::abs(reactive), vr);
    if (phase && reactive > 0)
        phase = limitResult(-*phase);
    if (phase && subTopic == 1)
        phase = limitResult(static_cast<float>(roundHalfEven(*phase)));
    const QString resultantText = QString::fromLatin1(at.resultantName) + resultText(resultant, voltageText);
    const QString phaseText = QStringLiteral("Resultant Phase = ") + resultText(phase, unitText<FormatAngle>);
    label(at.resultantX, at.resultantY, resultantText, at.resultColour, true);
    label(at.resultantX, at.resultantY + 20, phaseText, at.phaseColour, true);

    int16_t phasorX = 50;
    int16_t phasorY = at.phasorY;
    DrawPhasorDiagram(phasorX, phasorY, at.phasorSize, vl, vc, vr, hasL ? Red : White, hasC ? DarkMagenta : White,
                      DarkGreen, at.resultColour, hasL ? QStringLiteral("VL") : QString(),
                      hasC ? QStringLiteral("VC") : QString(), QStringLiteral("VR"),
                      QString::fromLatin1(at.phasorResultLabel));

    // The formulas: the resultant under a root, the angle as tan-1 of a
    // ratio; the larger reactance comes first.
    const bool inductiveFirst = hasL && (!hasC || vl > vc);
    QString reactiveName = hasC ? QStringLiteral("VC") : QStringLiteral("VL");
    QString reactiveNumber = numberText(hasC ? vc : vl);
    QString reactiveRatio = reactiveName;
    QString reactiveStandard = StandardText(hasC ? vc : vl);
    if (hasC && hasL) {
        const QString minus = QStringLiteral(" - ");
        reactiveName = inductiveFirst ? QStringLiteral("(VL - VC)") : QStringLiteral("(VC - VL)");
        reactiveRatio = inductiveFirst ? QStringLiteral("VL - VC") : QStringLiteral("VC - VL");
        reactiveNumber = QLatin1Char('(')
                         + (inductiveFirst ? numberText(vl) + minus + numberText(vc) : numberText(vc) + minus + numberText(vl))
                         + QLatin1Char(')');
        reactiveStandard = inductiveFirst ? StandardText(vl) + minus + StandardText(vc)
                                          : StandardText(vc) + minus + StandardText(vl);
    }
    const QString rootText = reactiveName + Squared + QStringLiteral(" + VR") + Squared;
    int16_t formulaX = 20;
    int16_t rootY = subTopic == 0 ? 250 : 260;
    int16_t ratioY = 280;
    if (hasC && hasL) {
        formulaX = inductiveFirst ? 420 : 320;
        ratioY = 290;
    }
    PrintSquareRoot(formulaX, rootY, 8, QStringLiteral("Resultant"), at.resultColour, -1, rootText, -1);
    fraction(formulaX, ratioY, PhaseName, at.phaseColour, false, reactiveRatio, QStringLiteral("VR"), true);

    {
        CalculationsPage page(*this, 148);
        PrintSquareRoot(10, 25, 8, QStringLiteral("Resultant"), CalcColour, -1,
                        reactiveNumber + Squared + QStringLiteral(" + ") + numberText(vr) + Squared, 0);
        calcText(printEnd() + 10, 25, resultTail(resultant, voltageText));
        const int16_t end = calcFraction(10, 50, PhaseName, false, reactiveStandard, StandardText(vr));
        calcText(end + 10, 50, QStringLiteral(" = ") + resultText(phase, unitText<FormatAngle>));
    }

    if (!graph)
        return;

    // The graph window's caption strip, at zoom step 0 whatever the zoom.
    if (PictureBox* strip = pictureNamed(graph, QStringLiteral("Picture1"))) {
        // A hidden strip has not yet taken its size: give its image the size
        // of its place, so that its lines are not cut off.
        strip->setPixelSize(strip->width(), strip->height());
        CurrentPicture = strip;
        TextScaleY = 1;
        TextOffsetX = 0;
        const BaseTextSizeScope baseSize;
        const int16_t stripX[3] = {30, at.stripSecondX, at.stripThirdX};
        int column = 0;
        for (int k = 0; k < 3; ++k) {
            if (at.arrows[k].half == 0)
                continue;
            const Voltage& v = voltages[k];
            label(stripX[column++], 2, QString::fromLatin1(v.name) + QStringLiteral(" = ") + voltageText(v.value),
                  v.colour);
        }
        if (subTopic == 0)
            label(330, 2, QStringLiteral("I = ") + currentText(current), DarkBlue);
        label(30, 20, QStringLiteral("Resultant Voltage = ") + resultText(resultant, voltageText), at.resultColour);
        label(300, 20, phaseText, at.phaseColour);
    }

    // The chart: one cycle of each voltage, and of the current where the
    // circuit has one reactance.
    const ChartUnit unit = chartUnit(resultant);
    QVector<QVector<QVariant>> grid(ChartRows + 1, QVector<QVariant>(ChartColumns + 1));
    QVector<int16_t> colours(ChartColumns + 1, 0);
    const int16_t reactiveColour = hasC ? DarkMagenta : Red;
    colours[1] = DarkGreen;
    colours[2] = static_cast<int16_t>(subTopic == 2 ? DarkMagenta : reactiveColour);
    colours[3] = static_cast<int16_t>(subTopic == 2 ? Red : at.resultColour);
    colours[4] = static_cast<int16_t>(subTopic == 2 ? at.resultColour : DarkBlue);
    for (int row = 0; row <= ChartRows; ++row) {
        const float theta = static_cast<float>(row) * RadiansPerDegree;
        const double sine = std::sin(static_cast<double>(theta));
        const double cosine = std::cos(static_cast<double>(theta));
        const double r = vr * sine;
        const double c = -vc * cosine;
        const double l = vl * cosine;
        QVector<QVariant>& cells = grid[row];
        cells[1] = FormatNumber(static_cast<float>(row), 0) + QStringLiteral("\u00B0");
        cells[2] = chartCell(r, unit.factor);
        if (subTopic == 2) {
            cells[3] = chartCell(c, unit.factor);
            cells[4] = chartCell(l, unit.factor);
            cells[5] = chartCell(r + c + l, unit.factor);
        } else {
            cells[3] = chartCell(hasC ? c : l, unit.factor);
            cells[4] = chartCell(r + c + l, unit.factor);
            cells[5] = chartCell(0.25 * r, unit.factor);
        }
    }
    ActiveTopicForm = graph;
    FillChart(grid, colours, ChartRows, ChartColumns, QStringLiteral("Degrees"), unit.text);
}
