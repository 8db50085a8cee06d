#include "topics/electrical/Inductors.h"

#include "library/DirectedLines.h"
#include "library/DrawingState.h"
#include "library/Formulas.h"
#include "library/PassiveSymbols.h"
#include "library/PenCommands.h"
#include "library/Primitives.h"
#include "library/TextPrinting.h"
#include "library/UnitText.h"
#include "library/Waveforms.h"
#include "library/WorkedText.h"
#include "library/WorkedStep.h"

#include <array>

using namespace worked;

namespace {

const QString Times = QStringLiteral(" \u00D7 ");

// A reactance at a frequency: twoPi × f × l.
WorkedResult inductiveReactance(double twoPi, double f, double l)
{
    return singleResult(twoPi * f * l);
}

const std::array<int32_t, 3> Colours = {DarkGreen, DarkMagenta, Red};

// The three inductors' values, the supply and the coil colours, shared by
// the value columns of both combinations.
void drawValueColumn(double v, int32_t voltageColour, const QString& frequency, const std::array<double, 3>& l)
{
    label(500, 110, QStringLiteral("V = ") + worked::typedText(v, voltageText), voltageColour, true);
    label(500, 125, QStringLiteral("freq = ") + frequency, Blue, true);
    for (int n = 0; n < 3; ++n)
        label(500, 140 + 15 * n, QStringLiteral("L%1 = ").arg(n + 1) + worked::typedText(l[n], inductanceText), Colours[n], true);
}

} // namespace

// ---- Sub-topic 0: the reactance and its graph -----------------------------------

void Inductors::DrawInductiveReactance()
{
    setCaption(subTopicCaption());
    const double l = InductorL;
    const double f = SupplyFrequency;

    DrawCommands(150, 68, QStringLiteral("C0 U10 R50 BD56 L50 U10"));
    DrawSineWave(137, 87, 12, DarkGreen, 0);
    // The labels go to the right of the coil, clear of the source: the
    // library's coil has its turns on the other side from its labels.
    // L and the frequency as typed, with every figure the reactance is
    // worked from.
    const QString inductance = worked::typedText(l, inductanceText);
    const QString frequency = worked::typedText(f, frequencyText);
    DrawInductorVertical(200, 58, 0, QString(), 3, Red, inductance);

    const WorkedResult xl = inductiveReactance(TwoPi, f, l);
    const QString reactance = resultText(xl, resistanceText);
    label(400, 40, QStringLiteral("L = ") + inductance, Red, true);
    label(400, 60, QStringLiteral("Frequency = ") + frequency, DarkGreen, true);
    label(400, 80, QStringLiteral("Reactance of ") + inductance + QStringLiteral(" @ ") + frequency,
          DarkBlue, true);
    label(400, 100, QStringLiteral("XL = ") + reactance, Blue, true);
    label(50, 260, QStringLiteral("pi = 3.14159"), DarkRed, true, 10);
    label(50, 290, QStringLiteral("XL = 2 \u00D7 pi \u00D7 freq \u00D7 L"), Blue, true, 10);

    {
        // Worked from the typed frequency and inductance with the window's 2π.
        const StepTexts row = step(
            {typed(f), typed(l)}, [](const double* a) { return TwoPi * a[0] * a[1]; }, xl, resistanceText);
        CalculationsPage page(*this, 148);
        calcText(10, 25,
                 QStringLiteral("XL = 2 \u00D7 pi") + Times + row.operands[0] + Times + row.operands[1] + row.tail());
    }

    drawReactanceGraph(f, {QStringLiteral("Inductance = ") + inductance, true, 150,
                           [l](double hertz) { return inductiveReactance(TwoPi, hertz, l); }});
}

// ---- Sub-topics 1 and 2: three inductors on an AC supply ----------------------------

void Inductors::DrawInductorsInSeries()
{
    setCaption(subTopicCaption());
    const double v = SupplyVoltage;
    const double f = SupplyFrequency;
    const std::array<double, 3> l = {InductorL1, InductorL2, InductorL3};

    DrawCommands(110, 77, QStringLiteral("C0 L20 D60 R80 BR65 R80 U60 L10"));
    DrawCommands(170, 132, QStringLiteral("C1 L75 U34 R215 D34 L75"));
    DrawSineWave(190, 140, 12, DarkGrey, 0);
    DrawCommands(95, 75, QStringLiteral("C8 U30 BR75 D30 BR68 U30 BR72 D30"));
    DrawHorizontalDimension(95, 45, 35, Colours[0], QStringLiteral("V1"), -1, 0);
    DrawHorizontalDimension(171, 45, 32, Colours[1], QStringLiteral("V2"), -1, 0);
    DrawHorizontalDimension(241, 45, 33, Colours[2], QStringLiteral("V3"), -1, 0);
    label(150, 120, QStringLiteral("I"), DarkBlue);
    label(198, 155, QStringLiteral("V"), DarkGrey);
    // The values spread apart between the circuit's side wires (x 90 and
    // 315) when long, a size or more smaller where they need it, placed as
    // the capacitors in series place theirs: a coil's value is centred 40
    // from its left end where a capacitor's is centred 27, hence the left
    // ends given 13 further on.
    const std::array<int16_t, 3> coils = {100, 165, 230};
    const std::array<QString, 3> texts = {worked::typedText(l[0], inductanceText),
                                          worked::typedText(l[1], inductanceText),
                                          worked::typedText(l[2], inductanceText)};
    const CapacitorValuePlaces places = CapacitorValueShifts(
        texts, {static_cast<int16_t>(coils[0] + 13), static_cast<int16_t>(coils[1] + 13), static_cast<int16_t>(coils[2] + 13)},
        92, 313);
    for (std::size_t n = 0; n < coils.size(); ++n) {
        DrawInductorCoil(coils[n], 77, QString::number(n + 1), Colours[n], QString());
        PrintTextCentred(coils[n] + 40 + places.shifts[n], 77, texts[n], Colours[n], places.sizeCode, 0);
    }

    // One current through all three; each reactance drops its share of V.
    const WorkedResult total = singleResult(static_cast<double>(l[0]) + l[1] + l[2]);
    const WorkedResult totalReactance = from(total, [f](double lt) { return inductiveReactance(TwoPi, f, lt); });
    std::array<WorkedResult, 3> xl;
    for (int n = 0; n < 3; ++n)
        xl[n] = inductiveReactance(TwoPi, f, l[n]);
    const WorkedResult current = from(xl[0], [&](double x1) {
        return from(xl[1], [&](double x2) {
            return from(xl[2], [&](double x3) { return quotientResult(v, static_cast<double>(x1) + x2 + x3); });
        });
    });
    std::array<WorkedResult, 3> drop;
    for (int n = 0; n < 3; ++n)
        drop[n] = from(current, [&](double i) { return from(xl[n], [i](double x) { return productResult(i, x); }); });

    const SupplyOverTexts supplyOver = supplyOverTexts(v, totalReactance, current);
    drawValueColumn(v, DarkGrey, worked::typedText(f, frequencyText), l);
    label(500, 185, QStringLiteral("Total L = ") + resultText(total, inductanceText), DarkYellow, true);
    label(500, 200, QStringLiteral("Total XL = ") + supplyOver.reactance, DarkRed, true);
    label(500, 215, QStringLiteral("I = ") + supplyOver.current, DarkBlue, true);
    for (int n = 0; n < 3; ++n)
        label(500, 230 + 15 * n, QStringLiteral("V%1 = ").arg(n + 1) + resultText(drop[n], voltageText), Colours[n],
              true);

    label(50, 195, QStringLiteral("L = L1 + L2 + L3"), DarkYellow, true);
    fraction(50, 225, QStringLiteral("I"), DarkBlue, true, QStringLiteral("V"), QStringLiteral("Total XL"), true);
    for (int n = 0; n < 3; ++n)
        label(50, 255 + 20 * n, QStringLiteral("V%1 = I").arg(n + 1) + Times + QStringLiteral("XL%1").arg(n + 1),
              Colours[n], true);

    // Each row is worked from the values the column shows.
    const StepTexts sum = totalOfThree(l, false, total, {inductanceText, worked::ResultForm::Restated});
    CalculationsPage page(*this, 200);
    calcText(10, 25,
             QStringLiteral("L = ") + sum.operands[0] + QStringLiteral(" + ") + sum.operands[1] + QStringLiteral(" + ")
                 + sum.operands[2] + sum.tail());
    calcSupplyOver(10, 50, QStringLiteral("I"), v, totalReactance, current);
    const std::array<QString, 3> dropRows = productRows(xl, current, true, drop, voltageText);
    for (int n = 0; n < 3; ++n)
        calcText(10, 75 + 25 * n, QStringLiteral("V%1 = ").arg(n + 1) + dropRows[static_cast<std::size_t>(n)]);
}

void Inductors::DrawInductorsInParallel()
{
    setCaption(subTopicCaption());
    const double v = SupplyVoltage;
    const double f = SupplyFrequency;
    const std::array<double, 3> l = {InductorL1, InductorL2, InductorL3};

    DrawCommands(170, 38, QStringLiteral("C0 L50 D37 R50 BL50 D37 R50 BR70 R50 U37 L50 BR50 U37 L50"));
    DrawCommands(90, 75, QStringLiteral("C0 R30 BR167 R30"));
    DrawCommands(95, 78, QStringLiteral("C0 D70 nd5 c6 R79 BR60 R79 c0 nd5 U70"));
    DrawArrowRight(313, 148, DarkYellow, 7);
    label(95, 60, QStringLiteral("I"), DarkBlue, true);
    DrawSineWave(190, 150, 12, DarkYellow, 0);
    const std::array<int16_t, 3> branchLabelY = {25, 62, 100};
    for (int n = 0; n < 3; ++n)
        label(130, branchLabelY[n], QStringLiteral("I%1").arg(n + 1), Colours[n]);
    label(210, 130, QStringLiteral("V"), DarkYellow);
    for (int n = 0; n < 3; ++n)
        DrawInductorCoil(170, 38 + 37 * n, QString::number(n + 1), Colours[n], worked::typedText(l[n], inductanceText));
    DrawSmallDot(120, 75, Black);
    DrawSmallDot(290, 75, Black);

    // The same voltage across each branch; the branch currents add up.
    const WorkedResult total = reciprocalSum(limitResult(l[0]), limitResult(l[1]), limitResult(l[2]));
    const WorkedResult totalReactance = from(total, [f](double lt) { return inductiveReactance(TwoPi, f, lt); });
    // Each branch's current is worked from its true reactance, so that a
    // reactance past the range (a branch that passes next to nothing) gives
    // its true, tiny current rather than no current at all; the supply's
    // current is the supply over the total reactance the page states.
    std::array<WorkedResult, 3> xl;
    std::array<WorkedResult, 3> branch;
    for (int n = 0; n < 3; ++n) {
        xl[n] = inductiveReactance(TwoPi, f, l[n]);
        branch[n] = quotientResult(v, TwoPi * f * l[n]);
    }
    const WorkedResult current = from(totalReactance, [v](double x) { return quotientResult(v, x); });

    const SupplyOverTexts supplyOver = supplyOverTexts(v, totalReactance, current);
    drawValueColumn(v, DarkYellow, worked::typedText(f, frequencyText), l);
    label(500, 185, QStringLiteral("Total L = ") + resultText(total, inductanceText), DarkGrey, true);
    label(500, 200, QStringLiteral("Total XL = ") + supplyOver.reactance, DarkRed, true);
    label(500, 215, QStringLiteral("I = ") + supplyOver.current, DarkBlue, true);
    for (int n = 0; n < 3; ++n)
        label(500, 230 + 15 * n, QStringLiteral("I%1 = ").arg(n + 1) + resultText(branch[n], currentText), Colours[n],
              true);

    int16_t bold = -1;
    PrintReciprocalSum(50, 220, 8, QStringLiteral("Total L "), DarkGrey, QStringLiteral("L1"), QStringLiteral("L2"),
                       QStringLiteral("L3"), bold);
    fraction(50, 255, QStringLiteral("I"), DarkBlue, true, QStringLiteral("V"), QStringLiteral("Total XL"), true);
    // From right to left: I1 at 280, I2 at 150, I3 at 50.
    const std::array<int16_t, 3> formulaX = {280, 150, 50};
    for (int n = 0; n < 3; ++n)
        fraction(formulaX[n], 290, QStringLiteral("I%1").arg(n + 1), Colours[n], true, QStringLiteral("V"),
                 QStringLiteral("XL%1").arg(n + 1), true);

    const StepTexts sum
        = totalOfThree(l, true, total, {inductanceText, worked::ResultForm::Restated, QStringLiteral("= ")});
    CalculationsPage page(*this, 200);
    calcReciprocalSum(10, 40, QStringLiteral("Total L"), sum.operands[0], sum.operands[1], sum.operands[2],
                      sum.tail());
    calcSupplyOver(10, 70, QStringLiteral("I"), v, totalReactance, current);
    calcBranchCurrents(100, 30, v, xl, branch);
}
