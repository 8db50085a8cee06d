#include "topics/electrical/RCLparallel.h"

#include "library/WorkedStep.h"

#include "library/ClearPlace.h"
#include "library/DirectedLines.h"
#include "library/DrawingState.h"
#include "library/Formulas.h"
#include "library/PassiveSymbols.h"
#include "library/PenCommands.h"
#include "library/PhasorDiagrams.h"
#include "library/Primitives.h"
#include "library/SingleSteps.h"
#include "library/TextFitting.h"
#include "library/TextPrinting.h"
#include "library/UnitText.h"
#include "library/Waveforms.h"
#include "library/WorkedText.h"
#include "library/WorkedRows.h"
#include "platform/PictureBox.h"
#include "shell/ActiveFormScope.h"
#include "shell/ChartFilling.h"
#include "shell/LateBinding.h"
#include "shell/Plotform.h"
#include "shell/ShellState.h"

#include <QVariant>
#include <QVector>
#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <vector>

using namespace worked;

namespace {

constexpr int CalcPageHeight = 148;

const QString Degree = QStringLiteral("\u00B0");
const QString Squared = QStringLiteral("\u00B2");
const QString Phi = QStringLiteral("\u00F8");
const QString InverseTan = QStringLiteral("tansup(-1)");

const auto Hypotenuse = [](const double* o) { return std::hypot(o[0], o[1]); };
const auto Quotient = [](const double* o) { return o[0] / o[1]; };

// The arctangent of opposite over adjacent in degrees, negated for a
// lagging current.
Work inverseTangent(bool negated)
{
    const double sign = negated ? -1.0 : 1.0;
    return [sign](const double* o) { return sign * std::atan(o[0] / o[1]) / RadiansPerDegree; };
}

QString angleText(double degrees)
{
    QString text;
    FormatAngle(degrees, text);
    return text;
}

// A pen-command colour prefix, such as "C12 ".
QString pen(int32_t colour)
{
    return QStringLiteral("C") + NumberText(colour) + QStringLiteral(" ");
}

// ---- The graph window ----------------------------------------------------------

struct StripText {
    int16_t x;
    int16_t y;
    QString text;
    int32_t colour;
};

// Writes the graph window's caption and its strip: plain texts at size code
// 8, at text zoom step 0 whatever the zoom.  The drawing state is put back
// afterwards.
void writeGraphStrip(const QString& caption, std::initializer_list<StripText> texts)
{
    auto* graph = dynamic_cast<Plotform*>(shell::referWindow(QStringLiteral("Plotform")));
    if (!graph || !graph->Picture1)
        return;
    graph->setCaption(caption);
    PictureBox* const picture = CurrentPicture;
    const int16_t offsetX = TextOffsetX;
    const double scaleY = TextScaleY;
    const double zoom = TextSizeIncrease;
    CurrentPicture = graph->Picture1;
    TextScaleY = 1;
    TextOffsetX = 0;
    TextSizeIncrease = 0;
    // The texts of one row keep their order and a gap: a long value pushes
    // the ones after it along, and the row prints smaller where it would
    // not fit the strip's width otherwise.
    std::vector<StripText> placed(texts);
    std::vector<int16_t> sizes(placed.size(), TextSize);
    for (std::size_t first = 0; first < placed.size(); ++first) {
        std::vector<std::size_t> row;
        for (std::size_t k = 0; k < placed.size(); ++k) {
            if (placed[k].y == placed[first].y)
                row.push_back(k);
        }
        if (row.front() != first)
            continue; // the row was placed with its first text
        std::sort(row.begin(), row.end(), [&](std::size_t a, std::size_t b) { return placed[a].x < placed[b].x; });
        for (int16_t size = TextSize; size >= 6; --size) {
            QVector<int16_t> wanted;
            QVector<int16_t> widths;
            for (const std::size_t k : row) {
                wanted << placed[k].x;
                widths << WidestText({placed[k].text}, size, false);
            }
            const auto columns = FitColumns(wanted, widths, 10, 2, PictureRightEdge());
            if (columns || size == 6) {
                for (std::size_t k = 0; k < row.size(); ++k) {
                    sizes[row[k]] = size;
                    if (columns)
                        placed[row[k]].x = columns->at(static_cast<qsizetype>(k));
                }
                break;
            }
        }
    }
    for (std::size_t k = 0; k < placed.size(); ++k)
        label(placed[k].x, placed[k].y, placed[k].text, placed[k].colour, false, sizes[k]);
    TextSizeIncrease = zoom;
    CurrentPicture = picture;
    TextOffsetX = offsetX;
    TextScaleY = scaleY;
}

struct ChartUnit {
    double factor;
    QString text;
};

// The chart's unit from its largest current: A above 1 A, mA down to 1 mA,
// µA at 1 mA and below.  A current that could not be worked out charts in A.
ChartUnit chartUnit(std::optional<double> largest)
{
    ChartUnit unit{1, QStringLiteral("A")};
    if (!largest)
        return unit;
    if (!(*largest > 1))
        unit = {1000, QStringLiteral("mA")};
    if (!(*largest > 0.001))
        unit = {1000000, QStringLiteral("\u00B5A")};
    return unit;
}

constexpr int ChartRows = 360;

} // namespace

// ---- Shared working ------------------------------------------------------------

RCLparallel::Resultant RCLparallel::resultantOf(double inPhase, double quadrature)
{
    Resultant result;
    result.current = singleResult(std::hypot(inPhase, quadrature));
    // A resultant of 0 A has no phase; a purely reactive one is at ±90°, the
    // limit of the arc tangent as the in-phase current falls to 0.
    if (inPhase != 0 || quadrature != 0) {
        result.phase = singleStep(std::atan2(quadrature, inPhase) / RadiansPerDegree);
        if (result.phase && *result.phase == 0)
            result.phase = 0.0; // never "-0"
    }
    return result;
}

QString RCLparallel::phaseText(const Resultant& resultant)
{
    return resultant.phase ? angleText(*resultant.phase) : undefinedText();
}

namespace {

// The phase's worked rows: "tan⁻¹ opposite / adjacent" and the ratio, both
// from the currents as typed; a phase that is a limit or undefined prints
// beside the currents as typed.
struct PhaseRows {
    StepTexts phase;
    QString ratio;
};

PhaseRows phaseRowsOf(double opposite, double adjacent, std::optional<double> phase, bool lagging)
{
    PhaseRows rows;
    const QString shown = phase ? angleText(*phase) : undefinedText();
    if (!phase || adjacent == 0) {
        rows.phase = StepTexts::failed(
            {numberText(static_cast<double>(opposite)), numberText(static_cast<double>(adjacent))}, shown);
        const WorkedResult ratio = quotientResult(opposite, adjacent);
        rows.ratio = ratio ? numberText(*ratio) : ratio.failure;
        return rows;
    }
    const Work work = inverseTangent(lagging);
    const double truth = work(std::array<double, 2>{opposite, adjacent}.data());
    rows.phase = step({typed(opposite), typed(adjacent)}, work, truth, angleText);
    const double sign = lagging ? -1.0 : 1.0;
    rows.ratio = step({opposite / adjacent}, [sign](const double* o) { return sign * std::atan(o[0]) / RadiansPerDegree; },
                      truth, angleText)
                     .operands[0];
    return rows;
}

} // namespace

void RCLparallel::setAppliedVoltage(double currentSum)
{
    SupplyVoltage = 10;
    const SingleStep sum = singleStep(currentSum);
    if (sum && *sum < 100)
        SupplyVoltage /= 2;
}

void RCLparallel::plotWaves(const QList<ChartWave>& waves, std::optional<int16_t> sumColour,
                            std::optional<double> largest)
{
    Form* graph = shell::referWindow(QStringLiteral("Plotform"));
    if (!graph)
        return;
    const ChartUnit unit = chartUnit(largest);
    const int waveCount = static_cast<int>(waves.size());
    const int columns = waveCount + (sumColour ? 1 : 0);
    QVector<int16_t> colours(columns + 2, 0);
    for (int i = 0; i < waveCount; ++i)
        colours[i + 1] = waves[i].colour;
    if (sumColour)
        colours[columns] = *sumColour;

    // Column 0 stays empty, column 1 labels the degree, the series follow.
    QVector<QVector<QVariant>> table(ChartRows + 1, QVector<QVariant>(columns + 2));
    for (int degree = 0; degree <= ChartRows; ++degree) {
        QVector<QVariant>& row = table[degree];
        row[1] = numberText(static_cast<double>(degree)) + Degree;
        const double angle = static_cast<double>(degree) * RadiansPerDegree;
        const double sine = std::sin(angle);
        const double cosine = std::cos(angle);
        double sum = 0;
        bool sumKnown = true;
        for (int i = 0; i < waveCount; ++i) {
            const ChartWave& wave = waves[i];
            const SingleStep cell = singleStep(static_cast<double>(wave.peak) * (wave.cosine ? cosine : sine)
                                               * unit.factor);
            if (cell) {
                row[i + 2] = *cell;
                sum += *cell;
            } else {
                sumKnown = false;
            }
        }
        if (sumColour && sumKnown) {
            if (const SingleStep total = singleStep(sum))
                row[columns + 1] = *total;
        }
    }
    const ActiveFormScope graphActive(graph);
    FillChart(table, colours, ChartRows, static_cast<int16_t>(columns), QStringLiteral("Degrees"), unit.text);
}

// ---- Sub-topics 0 and 1: a resistor with a capacitor or an inductor -------------

// What the RC and RL drawings do differently.
struct RCLparallel::ReactiveBranch {
    bool inductive;
    QString name;            // "IC" or "IL"
    int32_t resistorColour;  // the resistor, its current path, texts and wave
    int32_t reactiveColour;  // the reactive branch's current path, texts, phasor and wave
    int32_t resultColour;    // the resultant's texts, phasor, formula and wave
    int16_t phasorY;         // origin of the phasor diagram
    int16_t rootY;           // the root formula on the drawing
    int16_t phaseRowY;       // the phase row of the calculations page
};

void RCLparallel::DrawRcParallelCircuit()
{
    drawTwoBranchCircuit({false, QStringLiteral("IC"), Red, DarkGreen, Blue, 250, 270, 60});
}

void RCLparallel::DrawRlParallelCircuit()
{
    drawTwoBranchCircuit({true, QStringLiteral("IL"), DarkYellow, Blue, DarkMagenta, 170, 260, 50});
}

void RCLparallel::drawTwoBranchCircuit(const ReactiveBranch& branch)
{
    const QString caption = subTopicCaption();
    setCaption(caption);
    const double ir = ResistorCurrent;
    const double ix = branch.inductive ? InductorCurrent : CapacitorCurrent;
    const QString& name = branch.name;

    // The circuit: R and the reactive branch between the rails, the supply
    // on the left, the voltage arrow on the right and the two current paths.
    DrawResistorVertical(200, 38, QString(), branch.resistorColour, 0.0);
    if (branch.inductive)
        DrawInductorVertical(250, 38, 0, QString(), 3, DarkGreen, 0);
    else
        DrawCapacitorVertical(250, 38, QString(), DarkGreen, 0);
    DrawCommands(100, 43, QStringLiteral("C0 U5 R150 BD56 L150 U5"));
    DrawSineWave(87, 65, 12, DarkRed, 0);
    label(167, 48, QStringLiteral("IR"), branch.resistorColour);
    label(220, 45, name, branch.reactiveColour);
    DrawCommands(255, 40, QStringLiteral("C4 R30 BD52 L30"));
    DrawVerticalDimension(285, 91, 18, DarkRed, -1, QStringLiteral("V"), 0, -1);
    DrawCommands(110, 43, pen(branch.reactiveColour) + QStringLiteral("R85 BR10 R30 D47 L30 BL10 L85"));
    DrawCommands(110, 45, pen(branch.resistorColour) + QStringLiteral("R77 D42 L77"));

    // The values, the resultant and its phase: capacitive currents lead,
    // inductive ones lag.
    label(350, 25, QStringLiteral("Current ") + name + QStringLiteral(" = ") + worked::typedText(ix, currentText),
          branch.reactiveColour, true);
    label(350, 45, QStringLiteral("Current IR = ") + worked::typedText(ir, currentText), branch.resistorColour, true);
    setAppliedVoltage(static_cast<double>(ir) + ix);
    label(350, 65, QStringLiteral("Applied V = ") + worked::typedText(SupplyVoltage, voltageText), DarkRed, true);
    // The resultant and its phase from the currents as typed.
    const double typedR = typedValue(ir);
    const double typedX = typedValue(ix);
    const Resultant result = resultantOf(typedR, branch.inductive ? -typedX : typedX);
    const StepTexts rootRow = step({typed(typedX), typed(typedR)}, Hypotenuse, result.current,
                                   {currentText, ResultForm::Restated});
    const PhaseRows phaseRows = phaseRowsOf(typedX, typedR, result.phase, branch.inductive);
    const QString current = result.current ? rootRow.shown : result.current.failure;
    const QString phase = phaseRows.phase.result;
    label(350, 85, QStringLiteral("Resultant I = ") + current, branch.resultColour, true);
    label(350, 105, QStringLiteral("Resultant ") + Phi + QStringLiteral(" = ") + phase, DarkBlue, true);

    DrawSmallDot(200, 38, Black);
    DrawSmallDot(200, 94, Black);
    const double up = branch.inductive ? 0.0 : ix;
    const double down = branch.inductive ? ix : 0.0;
    // A leading current's phasor ends below the value column above it.
    constexpr double ValuesBottom = 125;
    const double perSize = PhasorDiagramScale(1, up, down, ir);
    double phasorSize = 250;
    if (up > 0 && perSize > 0 && branch.phasorY > ValuesBottom)
        phasorSize = std::min(phasorSize, (branch.phasorY - ValuesBottom) * TextScaleY / (perSize * up));
    DrawPhasorDiagram(400, branch.phasorY, phasorSize, up, down, ir, branch.inductive ? White : branch.reactiveColour,
                      branch.inductive ? branch.reactiveColour : White, branch.resistorColour, branch.resultColour,
                      branch.inductive ? QString() : name, branch.inductive ? name : QString(), QStringLiteral("IR"),
                      QStringLiteral("Resultant"));

    PrintSquareRoot(40, branch.rootY, 8, QStringLiteral("Resultant I"), branch.resultColour, -1,
                    name + Squared + QStringLiteral(" + IR") + Squared, -1);
    fraction(40, 290, QStringLiteral("Resultant Phase = ") + InverseTan, DarkBlue, false, name,
             QStringLiteral("IR"), true);

    {
        CalculationsPage page(*this, CalcPageHeight);
        // Rows of long currents print smaller rather than run past the
        // page's edge.
        calcSquareRoot(10, 25, QStringLiteral("Resultant I"),
                       rootRow.operands[0] + Squared + QStringLiteral(" + ") + rootRow.operands[1] + Squared,
                       rootRow.tail());
        // A lagging current's phase is the negative of the arctangent of the
        // currents' magnitudes.
        const QString opening = branch.inductive ? QStringLiteral("-(") : QString();
        const QString closing = branch.inductive ? QStringLiteral(")") : QString();
        calcFractionMarkup(10, branch.phaseRowY, QStringLiteral("Resultant Phase = ") + opening + InverseTan, false,
                           phaseRows.phase.operands[0], phaseRows.phase.operands[1],
                           closing + QStringLiteral(" = ") + opening + InverseTan + QStringLiteral("(")
                               + phaseRows.ratio + QStringLiteral(")") + closing + QStringLiteral(" = ") + phase);
    }

    writeGraphStrip(caption, {{30, 2, QStringLiteral("IR = ") + worked::typedText(ir, currentText), branch.resistorColour},
                              {30, 20, name + QStringLiteral(" = ") + worked::typedText(ix, currentText), branch.reactiveColour},
                              {200, 2, QStringLiteral("Resultant Current = ") + current, branch.resultColour},
                              {200, 20, QStringLiteral("Resultant Phase = ") + phase, DarkBlue}});

    // The leading current is the sine, the other lags it by 90°.
    const auto resistor = static_cast<int16_t>(branch.resistorColour);
    const auto reactive = static_cast<int16_t>(branch.reactiveColour);
    const QList<ChartWave> waves = branch.inductive
                                       ? QList<ChartWave>{{ir, false, resistor}, {-ix, true, reactive}}
                                       : QList<ChartWave>{{ix, false, reactive}, {-ir, true, resistor}};
    plotWaves(waves, static_cast<int16_t>(branch.resultColour), result.current.value);
}

// ---- Sub-topic 2: resistor, capacitor and inductor ---------------------------------

namespace {

constexpr int16_t PhasorY = 150; // the RCL diagram's origin

// The size of the RCL phasor diagram: a resultant rising to the right ends,
// with its name beside its tip, a row below the circuit's lower wire
// wherever the diagram reaches under the circuit.
double rclPhasorSize(double ic, double il, double ir)
{
    constexpr double Size = 200;
    constexpr double OriginX = 75;
    constexpr double CircuitLeft = 200;   // the supply's wave
    constexpr double CircuitBottom = 101; // the lower wire and its dots
    const double perSize = PhasorDiagramScale(1, ic, il, ir);
    const double rise = ic - il;
    if (!(rise > 0) || !(perSize > 0) || !(TextScaleY > 0))
        return Size;
    // Left of the circuit: the tip and the name right of it end before it.
    const QSizeF name = clearplace::textSize(QStringLiteral("Resultant"));
    const double across = perSize * std::abs(ir);
    const double leftOfCircuit = across > 0 ? (CircuitLeft - OriginX - 5 - name.width()) / across : Size;
    // Below it: the name's row starts 4 units above the tip and may move a
    // row up; a couple of units keep it off the wire.
    const double room = ((PhasorY - CircuitBottom) - 2 * name.height()) * TextScaleY - 4 - 2;
    const double belowCircuit = room / (perSize * rise);
    return static_cast<double>(std::clamp<double>(std::max(leftOfCircuit, belowCircuit), 0.0, Size));
}

} // namespace

void RCLparallel::DrawRclParallelCircuit()
{
    const QString caption = subTopicCaption();
    setCaption(caption);
    const double ir = ResistorCurrent;
    const double ic = CapacitorCurrent;
    const double il = InductorCurrent;

    DrawResistorVertical(320, 43, QString(), Blue, 0.0);
    DrawCapacitorVertical(370, 43, QString(), Red, 0);
    DrawInductorVertical(420, 43, 0, QString(), 3, DarkMagenta, 0);
    DrawCommands(220, 48, QStringLiteral("C0 U5 R200 BD56 L200 U5"));
    DrawSineWave(207, 70, 12, DarkYellow, 0);
    label(290, 51, QStringLiteral("IR"), DarkRed);
    label(340, 49, QStringLiteral("IC"), Red);
    label(400, 47, QStringLiteral("IL"), DarkMagenta);
    DrawCommands(225, 46, QStringLiteral("C5 R90 BR9 R42 BR9 R40 D50 L40 BL9 L42 BL9 L90"));
    DrawCommands(225, 48, QStringLiteral("C12 R90 BR9 R38 d15 bD17 d14 L38 BL9 L90"));
    DrawCommands(225, 50, QStringLiteral("C9 R82 D42 L82"));
    DrawCommands(425, 45, QStringLiteral("C6 R30 BD52 L30"));
    DrawVerticalDimension(455, 96, 18, DarkYellow, -1, QStringLiteral("V"), 0, -1);

    label(485, 110, QStringLiteral("IR = ") + worked::typedText(ir, currentText), Blue, true);
    label(485, 130, QStringLiteral("IC = ") + worked::typedText(ic, currentText), Red, true);
    label(485, 150, QStringLiteral("IL = ") + worked::typedText(il, currentText), DarkMagenta, true);
    setAppliedVoltage(static_cast<double>(ir) + il + ic);
    label(485, 170, QStringLiteral("Applied V = ") + worked::typedText(SupplyVoltage, voltageText), DarkYellow, true);

    // The capacitor's current leads and the inductor's lags: what is left of
    // them after they cancel sets the sign of the phase.
    const double typedR = typedValue(ir);
    const double typedC = typedValue(ic);
    const double typedL = typedValue(il);
    const Resultant result = resultantOf(typedR, typedC - typedL);
    // The formulas name the larger reactive current first; an inductive
    // excess gives a negative angle.
    const bool inductive = il > ic;
    const double big = inductive ? typedL : typedC;
    const double small = inductive ? typedC : typedL;
    const StepTexts rootRow = step({typed(big), typed(small), typed(typedR)},
                                   [](const double* o) { return std::hypot(o[0] - o[1], o[2]); }, result.current,
                                   {currentText, ResultForm::Restated});
    StepTexts phaseRow;
    if (result.phase && typedR != 0) {
        const double sign = inductive ? -1.0 : 1.0;
        const Work work = [sign](const double* o) { return sign * std::atan((o[0] - o[1]) / o[2]) / RadiansPerDegree; };
        phaseRow = step({typed(big), typed(small), typed(typedR)}, work,
                        work(std::array<double, 3>{big, small, typedR}.data()), angleText);
    } else {
        phaseRow = StepTexts::failed({numberText(static_cast<double>(big)), numberText(static_cast<double>(small)),
                                      numberText(static_cast<double>(typedR))},
                                     phaseText(result));
    }
    const QString current = result.current ? rootRow.shown : result.current.failure;
    const QString phase = phaseRow.result;
    label(485, 190, QStringLiteral("Resultant I = ") + current, DarkGreen, true);
    label(485, 210, QStringLiteral("Resultant ") + Phi + QStringLiteral(" = ") + phase, DarkBlue, true);

    DrawSmallDot(320, 43, Black);
    DrawSmallDot(320, 99, Black);
    DrawSmallDot(370, 43, Black);
    DrawSmallDot(370, 99, Black);
    DrawPhasorDiagram(75, PhasorY, rclPhasorSize(ic, il, ir), ic, il, ir, Red, DarkMagenta, Blue, DarkGreen,
                      QStringLiteral("IC"), QStringLiteral("IL"), QStringLiteral("IR"), QStringLiteral("Resultant"));

    const QString larger = inductive ? QStringLiteral("IL") : QStringLiteral("IC");
    const QString smaller = inductive ? QStringLiteral("IC") : QStringLiteral("IL");
    const QString difference = larger + QStringLiteral(" - ") + smaller;
    PrintSquareRoot(200, 260, 8, QStringLiteral("Resultant I"), DarkGreen, -1,
                    QStringLiteral("(") + difference + QStringLiteral(")") + Squared + QStringLiteral(" + IR") + Squared,
                    -1);
    const QString sign = inductive ? QStringLiteral("-( ") : QString();
    const int16_t end = fraction(200, 285, QStringLiteral("Resultant ") + Phi + QStringLiteral(" = ") + sign + InverseTan,
                                 DarkBlue, false, difference, QStringLiteral("IR"), true);
    if (inductive)
        label(end + 5, 285, QStringLiteral(")"), DarkBlue, true);

    {
        CalculationsPage page(*this, CalcPageHeight);
        // The currents as typed; the arctangent takes their difference
        // worked out.
        // Rows of long currents print smaller rather than run past the
        // page's edge.
        calcSquareRoot(10, 25, QStringLiteral("Resultant I"),
                       QStringLiteral("(") + rootRow.operands[0] + QStringLiteral(" - ") + rootRow.operands[1]
                           + QStringLiteral(" )") + Squared + QStringLiteral(" + ") + rootRow.operands[2] + Squared,
                       rootRow.tail());
        const QString opening = inductive ? QStringLiteral("-(") : QString();
        calcFraction(10, 50, QStringLiteral("Resultant ") + Phi + QStringLiteral(" = ") + opening + InverseTan, false,
                     phaseRow.operands[0] + QStringLiteral(" - ") + phaseRow.operands[1], phaseRow.operands[2],
                     (inductive ? QStringLiteral(") = ") : QStringLiteral(" = ")) + phase);
    }

    writeGraphStrip(caption, {{30, 2, QStringLiteral("IC = ") + worked::typedText(ic, currentText), Red},
                              {30, 20, QStringLiteral("IL = ") + worked::typedText(il, currentText), DarkMagenta},
                              {160, 2, QStringLiteral("IR = ") + worked::typedText(ir, currentText), Blue},
                              {310, 2, QStringLiteral("Resultant Current = ") + current, DarkGreen},
                              {310, 20, QStringLiteral("Resultant Phase = ") + phase, DarkBlue}});

    plotWaves({{ir, false, 9}, {-il, true, 5}, {ic, true, 12}}, int16_t{2}, result.current.value);
}

// ---- Sub-topic 3: the three current waves ------------------------------------------

void RCLparallel::DrawRclWaveforms()
{
    const QString caption = subTopicCaption();
    setCaption(caption);

    DrawResistorVertical(300, 38, QString(), DarkYellow, 0.0);
    DrawCapacitorVertical(350, 38, QString(), Red, 0);
    DrawInductorVertical(400, 38, 0, QString(), 3, DarkMagenta, 0);
    DrawCommands(200, 43, QStringLiteral("C0 U5 R200 BD56 L200 U5"));
    DrawSineWave(187, 65, 10, DarkGreen, 0);
    label(267, 46, QStringLiteral("IR"), DarkYellow);
    label(320, 44, QStringLiteral("IC"), Red);
    label(375, 42, QStringLiteral("IL"), DarkMagenta);
    DrawCommands(405, 41, QStringLiteral("C2 R50 bd50 L50"));
    DrawVerticalDimension(455, 90, 17, DarkGreen, -1, QStringLiteral("V"), 0, -1);
    DrawCommands(210, 41, QStringLiteral("C5 R85 BR10 R40 BR10 R40 D50 L40 BL10 L40 BL10 L85"));
    DrawCommands(210, 43, QStringLiteral("C12 R85 BR10 R30 D45 L30 BL10 L85"));
    DrawCommands(210, 45, QStringLiteral("C6 R77 D40 L77"));

    const double v = SupplyVoltage;
    const double r = BranchResistance;
    const double xc = CapacitiveReactance;
    const double xl = InductiveReactance;
    label(530, 25, QStringLiteral("V = ") + voltageText(v), DarkGreen, true);
    label(530, 45, QStringLiteral("R = ") + resistanceText(r), DarkYellow, true);
    label(530, 65, QStringLiteral("Xc = ") + resistanceText(xc), Red, true);
    label(530, 85, QStringLiteral("XL = ") + resistanceText(xl), DarkMagenta, true);

    // Each branch takes V over its opposition; a current that cannot be
    // worked out keeps the stored value but is never shown as a result.
    const double typedV = typedValue(v);
    const WorkedResult ir = quotientResult(typedV, typedValue(r));
    const WorkedResult ic = quotientResult(typedV, typedValue(xc));
    const WorkedResult il = quotientResult(typedV, typedValue(xl));
    assignResult(ResistorCurrent, ir);
    assignResult(CapacitorCurrent, ic);
    assignResult(InductorCurrent, il);
    const auto branchRow = [&](double opposition, const WorkedResult& current) {
        return step({typed(typedV), typed(typedValue(opposition))}, Quotient, current,
                    {currentText, ResultForm::Restated});
    };
    const StepTexts irRow = branchRow(r, ir);
    const StepTexts icRow = branchRow(xc, ic);
    const StepTexts ilRow = branchRow(xl, il);
    const auto text = [](const StepTexts& row) { return row.shown; };
    label(530, 105, QStringLiteral("IR = ") + text(irRow), DarkYellow, true);
    label(530, 125, QStringLiteral("IC = ") + text(icRow), Red, true);
    label(530, 145, QStringLiteral("IL = ") + text(ilRow), DarkMagenta, true);

    DrawSmallDot(300, 38, Black);
    DrawSmallDot(300, 94, Black);
    DrawSmallDot(350, 38, Black);
    DrawSmallDot(350, 94, Black);

    label(450, 255, QStringLiteral("XL = Reactance L"), DarkMagenta);
    label(450, 270, QStringLiteral("Xc = Reactance C"), Red);
    label(450, 285, QStringLiteral("IR, IC and IL cannot be added"), Blue);
    label(450, 300, QStringLiteral("directly. See Topic Notes."), Blue);
    label(50, 305, QStringLiteral("Waveforms are re-scaled for each new value."), DarkGrey, false, 7);
    const QString volts = QStringLiteral("V");
    int16_t end = fraction(40, 285, QStringLiteral("IR"), DarkYellow, true, volts, QStringLiteral("R"), true);
    end = fraction(end + 20, 285, QStringLiteral("IC"), Red, true, volts, QStringLiteral("Xc"), true);
    fraction(end + 20, 285, QStringLiteral("IL"), DarkMagenta, true, volts, QStringLiteral("XL"), true);

    {
        CalculationsPage page(*this, CalcPageHeight);
        const auto row = [](int16_t y, const QString& name, const StepTexts& texts) {
            calcFraction(10, y, name, true, texts.operands[0], texts.operands[1], texts.tail());
        };
        row(30, QStringLiteral("IR"), irRow);
        row(60, QStringLiteral("IC"), icRow);
        row(90, QStringLiteral("IL"), ilRow);
    }

    // The waves share 75 units of amplitude in the currents' proportions,
    // each drawn against a small reference wave of the voltage.  They need
    // all three currents.
    if (ir && ic && il) {
        const double total = std::abs(static_cast<double>(*ir)) + std::abs(*ic) + std::abs(*il);
        const double scale = total > 0 ? 75 / total : 0;
        const auto amplitude = [scale](double current) { return static_cast<double>(scale * current); };
        const double ar = amplitude(*ir);
        const double ac = amplitude(*ic);
        const double al = amplitude(*il);
        // Each panel's axes and their marks once, with the reference wave;
        // the current's wave on the same axes.
        const auto currentWave = [](int16_t left, double height, int16_t kind, int32_t colour) {
            int16_t axis = 180;
            DrawPhasedSineWave(left, axis, height, 0, kind, colour);
        };
        DrawPhaseWave(35, 180, 4, 0, 1, DarkGreen);
        currentWave(35, ar, 1, DarkYellow);
        DrawPhaseWave(160, 180, 4, 0, 1, DarkGreen);
        currentWave(160, ac, 4, Red);
        DrawPhaseWave(280, 180, 4, 0, 1, DarkGreen);
        currentWave(280, al, 3, DarkMagenta);
        drawWaveLabel(70, 180 - ar, 30, -7, DarkYellow, QStringLiteral("IR"));
        drawWaveLabel(170, 180 - ac, 30, -7, Red, QStringLiteral("IC"));
        drawWaveLabel(340, 180 - al, 10, -7, DarkMagenta, QStringLiteral("IL"));
        turnMark(35, 180, ar, 1);
        turnMark(160, 180, ac, 4);
        turnMark(280, 180, al, 3);
    }
    label(180, 248, volts, DarkGreen);
    DrawLine(2, 170, 252, 0, -110, 0, DarkGreen);
    DrawLine(2, 60, 252, 0, 0, -65, DarkGreen);
    DrawLine(2, 197, 252, 0, 35, 0, DarkGreen);
    DrawLine(2, 232, 252, 0, 0, -65, DarkGreen);
    DrawLine(2, 232, 252, 0, 100, 0, DarkGreen);
    DrawLine(2, 332, 252, 0, 0, -65, DarkGreen);

    writeGraphStrip(caption, {{30, 2, QStringLiteral("IR = ") + text(irRow), DarkYellow},
                              {180, 2, QStringLiteral("IC = ") + text(icRow), Red},
                              {360, 2, QStringLiteral("IL = ") + text(ilRow), DarkMagenta}});

    // The chart's unit follows the largest current; a current that could not
    // be worked out has no wave there.
    QList<ChartWave> waves;
    std::optional<double> largest;
    const auto add = [&](const WorkedResult& value, bool cosine, double sign, int16_t colour) {
        if (!value)
            return;
        waves << ChartWave{sign * *value, cosine, colour};
        largest = largest ? std::max(*largest, *value) : *value;
    };
    add(ir, false, 1, 6);
    add(ic, true, 1, 12);
    add(il, true, -1, 5);
    plotWaves(waves, std::nullopt, largest);
}

void RCLparallel::DrawPhaseWave(Int16 x, Int16 y, double amplitude, double offset, Int16 kind, int32_t colour)
{
    DrawLine(0, x, y, 0, 90, 0, Black);
    DrawLine(0, x, y - 50, 0, 0, 100, Black);
    label(x - 15, y - 2, QStringLiteral("0") + Degree, Black);
    // The "360°" mark is printed with the currents' waves (turnMark).
    // The wave itself, its first stroke from the axis hidden for the lagging
    // and leading kinds, is the library's phased wave, whose own small axes
    // lie on the ones above.
    int16_t left = x;
    int16_t axis = y;
    double height = amplitude;
    DrawPhasedSineWave(left, axis, height, offset, kind, colour);
}

void RCLparallel::turnMark(int16_t x, int16_t y, double amplitude, int16_t kind)
{
    // Above the axis's end, or below it where the current's wave or a
    // text printed before stands in that place.
    PictureBox* pic = CurrentPicture;
    const QString mark = QStringLiteral("360") + Degree;
    if (!pic || !SetTextFont(TextSize, false)) {
        label(x + 87, y - 12, mark, Black);
        return;
    }
    clearplace::Figure figure{{}, {}, {}};
    const double left = x + TextOffsetX + 1;
    const double axis = y * TextScaleY;
    const double height = amplitude * TextScaleY;
    for (int t = 1; t <= 90; ++t)
        figure.lines.push_back({QPointF(left + t - 1, axis + phasedValue(kind, t - 1, height)),
                                QPointF(left + t, axis + phasedValue(kind, t, height))});
    for (const TextLogEntry& text : pic->textLog())
        if (text.visible && !text.covered && !text.ink.isEmpty())
            figure.taken.push_back(text.ink.adjusted(-1, -1, 1, 1));
    const QSizeF size(pic->textWidth(mark), pic->textHeight(mark));
    // Further up or down, off a wave that ends near its peak there.
    std::vector<int> candidates{y - 12, y + 2};
    for (int d = 1; d <= 40; ++d) {
        candidates.push_back(y - 12 - d);
        candidates.push_back(y + 2 + d);
    }
    const auto clear = std::find_if(candidates.begin(), candidates.end(), [&](int candidate) {
        return clearplace::isClear(figure, QRectF(QPointF(x + 87 + TextOffsetX, candidate * TextScaleY), size));
    });
    label(x + 87, static_cast<int16_t>(clear != candidates.end() ? *clear : y - 12), mark, Black);
}

void RCLparallel::drawWaveLabel(double x, double y, Int16 dx, Int16 dy, int32_t colour, const QString& text)
{
    DrawLine(2, x, y, 0, dx, dy, colour);
    // Never up into the circuit's lower wire: a tall wave's label stands
    // beside its leader's end instead of above it.
    constexpr double BelowCircuit = 96;
    label(roundHalfEven(x + dx + 10), roundHalfEven(std::max(y + dy - 10, BelowCircuit)), text, colour);
}
