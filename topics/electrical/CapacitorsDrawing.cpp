/*
 * Draws a single capacitor's reactance with its graph, and three capacitors in series or in
 * parallel, each with a circuit, value labels, formulae and a page of worked rows. Each procedure
 * copies the window's values into locals, works out its results, then hands the same results to
 * the labels and to the calculations, so both describe one set of figures. Reactances in all three
 * come from one helper using the same 2π. Results stay WorkedResults between steps, since a step
 * may fail to give a number, and from passes one step's value into the next. The procedures assign
 * none of the window's values.
 */
#include "topics/electrical/Capacitors.h"

#include "library/DirectedLines.h"
#include "library/DrawingState.h"
#include "library/Formulas.h"
#include "library/PassiveSymbols.h"
#include "library/PenCommands.h"
#include "library/Primitives.h"
#include "library/TextFitting.h"
#include "library/UnitText.h"
#include "library/Waveforms.h"
#include "library/WorkedText.h"

#include <array>

using namespace worked;

namespace {

const QString Times = QStringLiteral(" \u00D7 ");

// A reactance at a frequency: 1 / (twoPi × f × c).
WorkedResult capacitiveReactance(double twoPi, double f, double c)
{
    // With 1 µF at 1000 Hz the divisor is about 0.00628, giving about 159 ohms. A zero frequency
    // or capacitance makes the divisor 0, so the division goes through quotientResult instead of
    // being written as a plain quotient.
    return quotientResult(1.0, twoPi * f * c);
}

} // namespace

// ---- Sub-topic 0: the reactance and its graph -----------------------------------

void Capacitors::DrawCapacitorReactance()
{
    // The picture, the label column and the calculation row below all take their figures from c, f
    // and the one result xc, so a new label should be built from these too rather than worked out
    // again.
    setCaption(subTopicCaption());
    const double c = CapacitorC;
    const double f = SupplyFrequency;

    DrawCommands(130, 68, QStringLiteral("C0 U10 R50 BD56 L50 U10"));
    DrawSineWave(117, 88, 12, DarkGreen, 0);
    DrawCapacitorVertical(180, 58, QString(), Red, typedText(c, capacitanceText), c);

    // A capacitor at 0 Hz (or of 0 F) has no reactance that can be worked out.
    const WorkedResult xc = capacitiveReactance(TwoPi, f, c);
    // Made once from the checked result, so the Xc label prints either the resistance or the word
    // for the failure, without a test here.
    const QString reactance = resultText(xc, resistanceText);
    label(300, 40, QStringLiteral("C = ") + typedText(c, capacitanceText), Red, true, 10);
    label(300, 60, QStringLiteral("Frequency = ") + typedText(f, frequencyText), DarkGreen, true, 10);
    // Many-figure values print the row smaller rather than past the edge.
    const QString reactanceOf
        = QStringLiteral("Reactance of ") + typedText(c, capacitanceText) + QStringLiteral(" at ") + typedText(f, frequencyText);
    label(300, 80, reactanceOf, DarkBlue, true, FitSizeBefore(300, {reactanceOf}, PictureRightEdge(), 10, true, 6));
    label(300, 100, QStringLiteral("Xc = ") + reactance, Blue, true, 10);
    fraction(0, 250, QStringLiteral("Xc"), Blue, true, QStringLiteral("1"),
             QStringLiteral("2 \u00D7 pi \u00D7 freq \u00D7 C"), true, 10);

    {
        // Worked from the typed frequency and capacitance with the window's 2π.
        const StepTexts row = step(
            {typed(f), typed(c)}, [](const double* a) { return 1 / (TwoPi * a[0] * a[1]); }, xc, resistanceText);
        // The page object lives only until this block closes, so its lifetime has ended before the
        // graph is drawn. Moving the graph call inside the block would change that order.
        CalculationsPage page(*this, 148);
        // The operands are the texts step returned, in the order of its value list: frequency
        // first, then capacitance. That matches the order of the factors under the fraction line.
        calcFraction(10, 25, QStringLiteral("Xc"), true, QStringLiteral("1"),
                     QStringLiteral("2 \u00D7 pi") + Times + row.operands[0] + Times + row.operands[1],
                     QStringLiteral("= ") + row.result);
    }

    // The lambda fixes the capacitance by copy and leaves the frequency free, so the graph uses
    // the same formula as the printed Xc. At the supply frequency f the curve therefore has the
    // value shown above.
    drawReactanceGraph(f, {QStringLiteral("Capacitance = ") + typedText(c, capacitanceText), false, 140,
                           [c](double hertz) { return capacitiveReactance(TwoPi, hertz, c); }});
}

// ---- Sub-topics 1 and 2: three capacitors on an AC supply ----------------------------

void Capacitors::DrawCapacitorsInSeries()
{
    // Index n stands for capacitor n + 1 in all the arrays here: values, colours, texts,
    // reactances and drops. The arrays must keep one order, or a label would show another
    // capacitor's figure or colour.
    setCaption(subTopicCaption());
    const double v = SupplyVoltage;
    const double f = SupplyFrequency;
    const std::array<double, 3> c = {CapacitorC1, CapacitorC2, CapacitorC3};
    const std::array<int32_t, 3> colours = {DarkGreen, DarkMagenta, Red};

    DrawCommands(120, 77, QStringLiteral("C0 L30 D60 R80 BR50 R80 U60 L30"));
    DrawCommands(175, 132, QStringLiteral("C1 L75 U31 R190 D31 L85"));
    DrawSineWave(180, 140, 12, DarkYellow, 0);
    DrawCommands(115, 75, QStringLiteral("C0 U30 BR55 D30 BR52 U30 BR55 D30"));
    DrawHorizontalDimension(116, 44, 26, DarkGreen, QStringLiteral("V1"), -1, 0);
    DrawHorizontalDimension(171, 44, 25, DarkMagenta, QStringLiteral("V2"), -1, 0);
    DrawHorizontalDimension(223, 44, 26, Red, QStringLiteral("V3"), -1, 0);
    label(150, 120, QStringLiteral("I"), DarkBlue);
    label(188, 155, QStringLiteral("V"), DarkYellow);
    // The values spread apart between the circuit's side wires when long.
    const std::array<int16_t, 3> lefts = {120, 170, 220};
    const std::array<QString, 3> texts = {typedText(c[0], capacitanceText), typedText(c[1], capacitanceText),
                                          typedText(c[2], capacitanceText)};
    // All three texts are placed in one call before any capacitor is drawn, because each gets its
    // own shift but they share a single size code. Placing them one at a time inside the loop
    // could not settle a common size.
    const CapacitorValuePlaces places = CapacitorValueShifts(texts, lefts, 92, 298);
    for (std::size_t n = 0; n < lefts.size(); ++n)
        DrawCapacitor(lefts[n], 77, QString::number(n + 1), colours[n], texts[n], c[n], -1, places.shifts[n],
                      places.sizeCode);

    // One current through all three; each reactance drops its share of V.
    const WorkedResult total = reciprocalSum(limitResult(c[0]), limitResult(c[1]), limitResult(c[2]));
    // The defaults of 0.1, 0.047 and 0.1 µF combine to about 0.0242 µF, less than the smallest of
    // them, and at 1000 Hz that has a reactance of about 6569 ohms.
    const WorkedResult totalReactance = from(total, [f](double ct) { return capacitiveReactance(TwoPi, f, ct); });
    std::array<WorkedResult, 3> xc;
    for (int n = 0; n < 3; ++n)
        xc[n] = capacitiveReactance(TwoPi, f, c[n]);
    // The current divides the supply by the sum of the separate reactances, not by totalReactance,
    // though both describe the same circuit. With the defaults 1592 + 3386 + 1592 is about 6569
    // ohms, and 10 V over that is about 1.52 mA. The nested calls unwrap the three reactances so
    // that the division works on plain numbers.
    const WorkedResult current = from(xc[0], [&](double x1) {
        return from(xc[1], [&](double x2) {
            return from(xc[2], [&](double x3) { return quotientResult(v, static_cast<double>(x1) + x2 + x3); });
        });
    });
    // Needs both current and xc from above. With the defaults the drops are about 2.42, 5.15 and
    // 2.42 V: the smallest capacitor takes the largest share, and together they make up the 10 V
    // supply.
    std::array<WorkedResult, 3> drop;
    for (int n = 0; n < 3; ++n)
        drop[n] = from(current, [&](double i) { return from(xc[n], [i](double x) { return productResult(i, x); }); });

    const SupplyOverTexts supplyOver = supplyOverTexts(v, totalReactance, current);
    label(420, 10, QStringLiteral("V = ") + typedText(v, voltageText), DarkYellow, true);
    label(420, 25, QStringLiteral("freq = ") + typedText(f, frequencyText), Blue, true);
    for (int n = 0; n < 3; ++n)
        label(420, 40 + 15 * n, QStringLiteral("C%1 = ").arg(n + 1) + typedText(c[n], capacitanceText), DarkGrey, true);
    label(420, 85, QStringLiteral("Total C = ") + resultText(total, capacitanceText), DarkGrey, true);
    label(420, 100, QStringLiteral("Total Xc = ") + supplyOver.reactance, DarkRed, true);
    label(420, 115, QStringLiteral("I = ") + supplyOver.current, DarkBlue, true);
    for (int n = 0; n < 3; ++n)
        label(420, 130 + 15 * n, QStringLiteral("V%1 = ").arg(n + 1) + resultText(drop[n], voltageText), colours[n],
              true);

    int16_t bold = -1;
    PrintReciprocalSum(0, 220, 8, QStringLiteral("Total C"), DarkBlue, QStringLiteral("C1"), QStringLiteral("C2"),
                       QStringLiteral("C3"), bold);
    fraction(0, 255, QStringLiteral("I"), DarkGrey, true, QStringLiteral("V"), QStringLiteral("Total Xc"), true);
    // QString::arg replaces both places marked %1 with the one number, giving "V2 = Xc2" from a
    // single call.
    for (int n = 0; n < 3; ++n)
        label(150 + 130 * n, 285, QStringLiteral("V%1 = Xc%1").arg(n + 1) + Times + QStringLiteral("I"), colours[n],
              true);

    // Each row is worked from the values the column shows.
    const StepTexts sum = totalOfThree(c, true, total, capacitanceText);
    CalculationsPage page(*this, 200);
    // The sum and its total at one size, smaller where long values would
    // carry the total past the page.
    calcReciprocalSum(10, 35, QStringLiteral("Total C"), sum.operands[0], sum.operands[1], sum.operands[2],
                      QStringLiteral("= ") + sum.result);
    calcSupplyOver(10, 70, QStringLiteral("I"), v, totalReactance, current);
    const std::array<QString, 3> dropRows = productRows(xc, current, false, drop, voltageText);
    for (int n = 0; n < 3; ++n)
        calcText(10, 100 + 30 * n, QStringLiteral("V%1 = ").arg(n + 1) + dropRows[static_cast<std::size_t>(n)]);
}

// Mirrors the series procedure, but here the voltage is common and the currents differ: the
// capacitances add directly and the reactances combine by reciprocals, the reverse of the series
// case.
void Capacitors::DrawCapacitorsInParallel()
{
    setCaption(subTopicCaption());
    const double v = SupplyVoltage;
    const double f = SupplyFrequency;
    const std::array<double, 3> c = {CapacitorC1, CapacitorC2, CapacitorC3};
    const std::array<int32_t, 3> colours = {DarkGreen, DarkYellow, Red};

    DrawCommands(170, 40, QStringLiteral("C0 L50 D45 R50 BL50 D45 R50 BR48 R50 U45 L50 BR50 U45 L50"));
    DrawCommands(90, 85, QStringLiteral("C0 R30 BR149 R30"));
    DrawCommands(95, 88, QStringLiteral("C0 D80 nd5 c5 R70 BR60 R70 c0 nd5 U80"));
    DrawArrowRight(294, 168, DarkMagenta, 7);
    DrawSineWave(180, 170, 12, DarkMagenta, 0);
    DrawHorizontalDimension(125, 27, 20, colours[0], QStringLiteral("I1"), 0, -1);
    DrawHorizontalDimension(125, 74, 20, colours[1], QStringLiteral("I2"), 0, -1);
    DrawHorizontalDimension(125, 119, 20, colours[2], QStringLiteral("I3"), 0, -1);
    label(210, 155, QStringLiteral("V"), DarkMagenta);
    // The 45 between capacitors matches the two D45 moves of the circuit drawing, which starts at
    // the same height of 40. Changing one spacing means changing the other.
    for (int n = 0; n < 3; ++n)
        DrawCapacitor(170, 40 + 45 * n, QString::number(n + 1), colours[n], typedText(c[n], capacitanceText), c[n], 0);
    DrawSmallDot(120, 85, Black);
    DrawSmallDot(268, 85, Black);

    // The same voltage across each branch; the branch currents add up.
    const WorkedResult total = singleResult(static_cast<double>(c[0]) + c[1] + c[2]);
    const WorkedResult totalReactance = from(total, [f](double ct) { return capacitiveReactance(TwoPi, f, ct); });
    std::array<WorkedResult, 3> xc;
    std::array<WorkedResult, 3> branch;
    // The reactance must be filled in before the current of the same branch reads it. At 1000 Hz
    // and 10 V, 1592 ohms passes about 6.28 mA and 3386 ohms about 2.95 mA.
    for (int n = 0; n < 3; ++n) {
        xc[n] = capacitiveReactance(TwoPi, f, c[n]);
        branch[n] = from(xc[n], [v](double x) { return quotientResult(v, x); });
    }
    // Works from the three branch reactances combined, about 644 ohms with the defaults, giving
    // about 15.5 mA. That is also the sum of the branch currents.
    const WorkedResult current = from(reciprocalSum(xc[0], xc[1], xc[2]), [v](double x) { return quotientResult(v, x); });

    const SupplyOverTexts supplyOver = supplyOverTexts(v, totalReactance, current);
    label(420, 10, QStringLiteral("V = ") + typedText(v, voltageText), DarkMagenta, true);
    label(420, 25, QStringLiteral("freq = ") + typedText(f, frequencyText), Blue, true);
    for (int n = 0; n < 3; ++n)
        label(420, 40 + 15 * n, QStringLiteral("C%1 = ").arg(n + 1) + typedText(c[n], capacitanceText), colours[n], true);
    label(420, 85, QStringLiteral("Total C = ") + resultText(total, capacitanceText), DarkGrey, true);
    label(420, 100, QStringLiteral("Total Xc = ") + supplyOver.reactance, DarkRed, true);
    label(420, 115, QStringLiteral("I = ") + supplyOver.current, DarkBlue, true);
    for (int n = 0; n < 3; ++n)
        label(420, 130 + 15 * n, QStringLiteral("I%1 = ").arg(n + 1) + resultText(branch[n], currentText), colours[n],
              true);

    label(0, 220, QStringLiteral("C = C1 + C2 + C3"), DarkGrey, true);
    fraction(0, 255, QStringLiteral("I"), DarkBlue, true, QStringLiteral("V"), QStringLiteral("Total Xc"), true);
    for (int n = 0; n < 3; ++n)
        fraction(150 + 110 * n, 290, QStringLiteral("I%1").arg(n + 1), colours[n], true, QStringLiteral("V"),
                 QStringLiteral("Xc%1").arg(n + 1), true);

    // The false asks for a plain sum of the three values, where the series page passes true for
    // the sum of reciprocals.
    const StepTexts sum = totalOfThree(c, false, total, capacitanceText);
    CalculationsPage page(*this, 200);
    calcText(10, 25,
             QStringLiteral("C = ") + sum.operands[0] + QStringLiteral(" + ") + sum.operands[1] + QStringLiteral(" + ")
                 + sum.operands[2] + QStringLiteral(" = ") + sum.result);
    calcSupplyOver(10, 55, QStringLiteral("I"), v, totalReactance, current);
    calcBranchCurrents(85, 30, v, xc, branch);
}
