/*
 * Draws a Wheatstone bridge with its typed values, works out the two junction voltages and the
 * current through R5 between them, and fills a calculations page. The value buttons are bound to
 * the window's members; each drawing reads those afresh and assigns Va, Vb and SenseCurrent.
 * Results travel as WorkedResult, so a failed division passes down the chain and prints its word.
 * The calculations page works the same chain again in double from the typed decimals, so that its
 * operands can show enough figures.
 */
#include "topics/electrical/Wheatstone.h"
#include "library/WorkedStep.h"
#include "library/WorkedRows.h"

#include "contents/FormNumbers.h"
#include "library/DirectedLines.h"
#include "library/DrawingState.h"
#include "library/PassiveSymbols.h"
#include "library/PenCommands.h"
#include "library/Primitives.h"
#include "library/TextFitting.h"
#include "library/UnitText.h"

#include <algorithm>
#include "library/WorkedText.h"

using namespace worked;

namespace {

constexpr int16_t Number = formNumberOf("Wheatstone");
constexpr int PageHeight = 167;

// Stored as entered; a number beyond the single range leaves the value.
// Print, copy, notes and calculations; never the graph.
using T = Wheatstone;
// One button serves R1 and R2, so their divider gives half of Vcc whatever non-zero resistance is
// typed: 10 V gives 5 V. Va therefore moves only with the supply, and Vb is what R3 and R4 change.
const ValueButton<Wheatstone> Bridge[] = {{"Vcc", &T::SupplyVoltage, &valueKinds::PositiveVoltage},
                                          {"R1 and R2", &T::R1andR2, &valueKinds::Resistance},
                                          {"R3", &T::R3, &valueKinds::Resistance},
                                          {"Variable R4", &T::R4, &valueKinds::Resistance},
                                          {"R5", &T::R5, &valueKinds::Resistance}};
const SubTopicRow<Wheatstone> Rows[] = {{.title = "Wheatstone Bridge.", .buttons = Bridge}};

const QString Times = QStringLiteral("\u00D7");

// One divider's junction voltage: r x (Vcc / (r + other)).
WorkedResult junctionVoltage(double supply, double r, double other)
{
    // Dividing first gives the divider's current, which then flows through r: 10 V across 2500 +
    // 1500 ohms is 0.0025 A, and 2500 x 0.0025 = 6.25 V. The sum is made in double.
    const WorkedResult perOhm = quotientResult(supply, static_cast<double>(r) + other);
    return perOhm ? productResult(r, *perOhm) : perOhm;
}

} // namespace

Wheatstone::Wheatstone() : ValueButtonForm(QStringLiteral("Wheatstone"), Number, QStringLiteral("MEASUREMENT"))
{
    createValuePairs(5);
}

std::span<const SubTopicRow<Wheatstone>> Wheatstone::subTopicRows() const
{
    return Rows;
}

// Repeats the initial values in the class declaration, so a change to one set needs the same
// change in the other. Va, Vb and SenseCurrent are left alone because drawBridge assigns them from
// these five.
void Wheatstone::setDefaults(int /*subTopic*/)
{
    SupplyVoltage = 10;
    R1andR2 = 1000;
    R3 = 1500;
    R4 = 2500;
    R5 = 5000;
}

void Wheatstone::drawSubTopic(int /*subTopic*/)
{
    drawBridge();
}

// Works in a fixed order: the circuit, the results, the texts and arrow that depend on them, and
// last the calculations page.
void Wheatstone::drawBridge()
{
    const double r1 = R1andR2;
    const double r2 = R1andR2;

    const QString r1Text = typedText(r1, resistanceText);
    const QString r2Text = typedText(r2, resistanceText);
    const QString r3Text = typedText(R3, resistanceText);
    // The left arms' values end before Va's name and R5's body, R5's before
    // the right arms' bodies.
    DrawResistorVertical(200, 50, QStringLiteral("1"), Blue, r1Text, int16_t{256});
    DrawResistorVertical(336, 50, QStringLiteral("2"), Blue, r2Text);
    DrawResistorVertical(200, 103, QStringLiteral("4"), DarkGreen, typedText(R4, resistanceText), int16_t{258});
    DrawResistorVertical(336, 103, QStringLiteral("3"), DarkMagenta, r3Text);
    DrawResistorVertical(268, 75, QStringLiteral("5"), DarkBlue, typedText(R5, resistanceText), int16_t{326});
    DrawLine(0, 200, 50, 0, 136, 0, Black);
    DrawLine(0, 200, 158, 0, 136, 0, Black);
    // The right-hand wire stands at least 44 units from R2 and R3, further
    // where their values (printed at size 7 from 11 units right of them)
    // need the room.
    const int16_t valuesEnd = static_cast<int16_t>(336 + 11 + WidestText({r2Text, r3Text}, 7, false));
    // With values 20 units wide valuesEnd is 367 and the minimum of 380 holds; at 40 units it is
    // 387 and the wire moves to 391. Its dot, the (+) label, the dimension and the balance
    // condition are placed from wireX too.
    const int16_t wireX = std::max<int16_t>(380, static_cast<int16_t>(valuesEnd + 4));
    // From x = 163 the pen goes right by 34 and, without drawing, by 141, which reaches 338;
    // drawing wireX - 338 more ends on the wire. Moving back by wireX - 268 returns to R5's column
    // for its two leads. At wireX = 380 the arguments are 42 and 112. A change to 34 or 141 has to
    // be matched in the 338.
    DrawCommands(163, 184,
                 QStringLiteral("c0 u80 r34 br141 r%1 d80 BL%2 bu27 u30 bu42 u32").arg(wireX - 338).arg(wireX - 268));
    DrawDot(163, 185, Red);
    DrawDot(wireX, 185, Red);
    DrawDot(200, 103, Red);
    DrawDot(336, 103, Red);
    label(258, 35, QStringLiteral("Va"), DarkRed);
    DrawDot(268, 51, DarkRed);
    label(258, 165, QStringLiteral("Vb"), DarkRed);
    DrawDot(268, 157, DarkRed);
    label(150, 195, QStringLiteral("(-)"), Red);
    label(static_cast<int16_t>(wireX - 2), 195, QStringLiteral("(+)"), Red);
    DrawLine(0, 180, 145, 0, 40, -40, DarkGreen);
    DrawWedge(220, 105, 215, DarkGreen, 8);
    label(105, 120, QStringLiteral("(variable)."), DarkGreen);
    label(388, 92, QStringLiteral("R5 current balance sensor."), DarkBlue);
    const QString supplyText = typedText(SupplyVoltage, voltageText);
    DrawHorizontalDimension(168, 185, static_cast<int16_t>((wireX - 174) / 2), Red, supplyText, 0, -1);

    // The junction voltages and the sense current; a sum of resistances of
    // zero (values entered with a sign) leaves them undefined.
    const WorkedResult va = junctionVoltage(SupplyVoltage, r1, r2);
    const WorkedResult vb = junctionVoltage(SupplyVoltage, R4, R3);
    // Where a voltage failed, its failure is passed on: Va's if Va failed, otherwise Vb's. The
    // defaults give 5 - 6.25 = -1.25 V, and over R5's 5000 ohms that is -0.25 mA.
    const WorkedResult difference = va && vb ? singleResult(static_cast<double>(*va) - *vb) : failedWith(va ? vb : va);
    const WorkedResult sense = difference ? quotientResult(*difference, R5) : difference;
    assignResult(Va, va);
    assignResult(Vb, vb);
    assignResult(SenseCurrent, sense);
    // Gives 1, 0 or -1 without a branch, and 0 where the difference could not be worked out. The
    // defaults give -1.
    const int sign = difference ? (*difference > 0) - (*difference < 0) : 0;

    label(400, 10, QStringLiteral("Vcc = ") + supplyText, Red, true);
    label(400, 30, QStringLiteral("Va = ") + resultText(va, voltageText), DarkRed, true);
    label(400, 50, QStringLiteral("Vb = ") + resultText(vb, voltageText), DarkYellow, true);
    label(40, 20, QStringLiteral("Sense Current = ") + resultText(sense, currentText), DarkBlue, true);

    // The direction arrow lies on R5's body, which is filled in R5's colour:
    // white stands out from it.
    DrawLine(0, 268, 93, 0, 0, 22, White);
    if (sign > 0)
        DrawArrowUp(268, 93, White, 7);
    else
        DrawArrowDown(268, 115, White, 7);

    // The balance condition in numbers stands right of the wire's dot.
    fraction(std::max<int16_t>(400, static_cast<int16_t>(wireX + 6)), 185, QStringLiteral("R3 = ") + typedText(R4, numberText) + QStringLiteral(" ") + Times + QStringLiteral(" "),
             DarkGrey, false, typedText(r2, numberText), typedText(r1, numberText), true);
    int16_t end = fraction(20, 220, QStringLiteral("Va."), DarkRed, true, QStringLiteral("Vcc"),
                           QStringLiteral("R1 + R2"), true);
    label(end + 5, 220, Times + QStringLiteral(" R1"), DarkRed, true);
    end = fraction(20, 250, QStringLiteral("Vb."), DarkYellow, true, QStringLiteral("Vcc"), QStringLiteral("R3 + R4"),
                   true);
    label(end + 5, 250, Times + QStringLiteral(" R4"), DarkYellow, true);
    fraction(20, 280, QStringLiteral("Sense Current."), DarkBlue, true, QStringLiteral("Va - Vb"), QStringLiteral("R5"),
             true);
    label(320, 220, QStringLiteral("Check. When bridge balanced."), DarkGrey, false, TextSize, 1);
    fraction(350, 243, QStringLiteral("R3 = R4 ") + Times + QStringLiteral(" "), DarkGrey, false, QStringLiteral("R2"),
             QStringLiteral("R1"), true);

    // Each row worked from the typed values in full precision, its operands
    // with the figures its true result needs.
    const double supply = typedValue(SupplyVoltage);
    const double trueR1 = typedValue(r1);
    const double trueR3 = typedValue(R3);
    const double trueR4 = typedValue(R4);
    // Unlike junctionVoltage, a sum of zero gives an infinity or a NaN here and no failure, so the
    // value is only used beside va, which tells whether it counts. The defaults give 10 x 1000 /
    // 2000 = 5.
    const double trueVa = supply * trueR1 / (trueR1 + trueR1);
    const double trueVb = supply * trueR4 / (trueR3 + trueR4);
    // Reads its operands by position: the supply, the two resistances of the divider, then the
    // resistance the voltage is taken across. The last repeats one of the two so that it can print
    // as the factor after the fraction.
    const Work junction = [](const double* v) { return v[0] / (v[1] + v[2]) * v[3]; };
    // A junction voltage that could not be worked out prints its word.
    const auto carried
        = [](const WorkedResult& shown, double trueValue) { return shown ? Operand(trueValue) : Operand(shown); };
    // Worked before the junction rows because they need its operand texts: operands[0] is Va and
    // operands[1] is Vb as this row prints them.
    const StepTexts senseRow
        = step({carried(va, trueVa), carried(vb, trueVb), typed(R5)},
               [](const double* v) { return (v[0] - v[1]) / v[2]; }, {sense, (trueVa - trueVb) / typedValue(R5)},
               {currentText, ResultForm::Restated, QStringLiteral("= ")});
    // Each junction voltage's row restates the number the sense current's
    // row carries it as, where that has more figures than its own: one
    // value in one form on the page (0.4998001 in both rows, not 0.4998
    // above it).
    const auto junctionRow = [&](std::initializer_list<Operand> operands, const WorkedResult& result, double trueValue,
                                 const QString& carriedOn) {
        StepOptions options(voltageText, ResultForm::Restated);
        // First worked without a carried number, to learn how many figures the row prints by
        // itself. A failed result, or one whose carried form has no more figures, keeps this
        // version.
        const StepTexts own = step(operands, junction, {result, trueValue}, options);
        if (!result || printedFigures(carriedOn) <= printedFigures(own.result))
            return own;
        options.carriedNumber = carriedOn;
        return step(operands, junction, {result, trueValue}, options);
    };
    const StepTexts vaRow = junctionRow({typed(SupplyVoltage), typed(r1), typed(r2), typed(r1)}, va, trueVa,
                                        senseRow.operands[0]);
    const StepTexts vbRow = junctionRow({typed(SupplyVoltage), typed(R3), typed(R4), typed(R4)}, vb, trueVb,
                                        senseRow.operands[1]);

    CalculationsPage page(*this, PageHeight);
    // Operands 1 and 2 form the divisor and operand 3 the factor, so the defaults set 10 over 1000
    // + 1000, then times 1000.
    end = calcFraction(10, 20, QStringLiteral("Va"), true, vaRow.operands[0],
                       vaRow.operands[1] + QStringLiteral(" + ") + vaRow.operands[2]);
    calcText(end + 5, 20, Times + QStringLiteral(" ") + vaRow.operands[3] + vaRow.tail());
    end = calcFraction(10, 50, QStringLiteral("Vb"), true, vbRow.operands[0],
                       vbRow.operands[1] + QStringLiteral(" + ") + vbRow.operands[2]);
    calcText(end + 5, 50, Times + QStringLiteral(" ") + vbRow.operands[3] + vbRow.tail());
    calcFraction(10, 80, QStringLiteral("Sense Current"), true,
                 senseRow.operands[0] + QStringLiteral(" - ") + senseRow.operands[1], senseRow.operands[2],
                 senseRow.tail());
    if (sign < 0)
        calcText(30, 110, QStringLiteral("Negative sense current indicates opposite imbalance."));
}

QStringList Wheatstone::notes(int /*subTopic*/) const
{
    return {
        QStringLiteral("The Wheatstone bridge is the basis of many test instruments. It is best seen as a pair of "
                       "voltage dividers connected in parallel across one DC supply, with their junctions joined by "
                       "the sense resistor R5."),
        QStringLiteral("When the resistors of each half have equal values, the two junction voltages Va and Vb are "
                       "equal: there is no potential difference across R5 and no sense current flows. The bridge is "
                       "then balanced. Any imbalance drives a current one way or the other through R5."),
        QStringLiteral("Take R3 as the resistor under test. Whether it is larger or smaller than R4 sets the "
                       "direction of the current through R5."),
        QStringLiteral("In use, R4 is adjusted until the sense current is zero, and R3 is read from R4's "
                       "calibrated scale. The calculation shown treats each leg as a simple voltage divider and "
                       "neglects the current in R5, which is small because R5 is high; applying a circuit theorem "
                       "would give a more accurate result."),
    };
}
