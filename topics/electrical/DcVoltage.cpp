#include "topics/electrical/DcVoltage.h"

#include "contents/FormNumbers.h"
#include "library/DirectedLines.h"
#include "library/DrawingState.h"
#include "library/Formulas.h"
#include "library/NumberFormat.h"
#include "library/NumberText.h"
#include "library/PassiveSymbols.h"
#include "library/PenCommands.h"
#include "library/Primitives.h"
#include "library/SingleSteps.h"
#include "library/SourceSymbols.h"
#include "library/TextFitting.h"
#include "library/TextPrinting.h"
#include "library/UnitFormat.h"
#include "library/UnitText.h"
#include "library/WorkedStep.h"
#include "library/WorkedText.h"
#include "shell/ShellState.h"
#include "shell/LateBinding.h"
#include "topics/electrical/ClearLabels.h"

#include <cmath>
#include <optional>

using namespace worked;

namespace {

constexpr int16_t Number = formNumberOf("DcVoltage");

constexpr int16_t DrawingOffset = 60;

const QString Times = QStringLiteral("\u00D7");
const QString Parallel = QStringLiteral("||");

// The output voltage marked beside the output leads: a dimension line of
// half-length 24 rising from y 170 with its arrowhead at the top.
void outputDimension(double x, int32_t colour, double volts)
{
    DrawVerticalDimension(x, 170, 24, colour, 0, voltageText(volts), 0, -1);
}

// The typed supply beside the battery (its cells centred on x 100, the long
// plates reaching 13 to the left), with every figure typed: a long one moves
// left and prints smaller rather than run onto the plates.
void batteryVoltage(double volts, int32_t colour)
{
    constexpr int16_t ValueEnd = 100 - 13 - 2;
    const QString text = typedText(volts, voltageText);
    const int16_t size = FitSizeBefore(FitBefore(45, 30000, ValueEnd), {text}, ValueEnd, TextSize, false, 5);
    const int16_t x = FitBefore(45, WidestText({text}, size, false), ValueEnd);
    label(x, 100, text, colour, false, size);
}

} // namespace

DcVoltage::DcVoltage()
    : ValueButtonForm(QStringLiteral("DcVoltage"), Number, QStringLiteral("DC VOLTAGE"))
{
    createValuePairs(4);
    createTriggers(3);
}

void DcVoltage::setDefaults(int /*subTopic*/)
{
    SupplyVoltage = 30;
    ResistorR1 = 10000;
    ResistorR2 = 4700;
    LoadResistance = 10000;
    LoadConnected = 0;
}

// The rows reach the window's private values.  Stored as typed: a number
// beyond the single range cannot be stored and the value stays.  Print,
// copy, notes and calculations; no graph.
std::span<const SubTopicRow<DcVoltage>> DcVoltage::subTopicRows() const
{
    using namespace valueKinds;
    using Button = ValueButton<DcVoltage>;
    using T = DcVoltage;
    static const Button Divider[] = {{"Vin", &T::SupplyVoltage, &PositiveVoltage},
                                     {"R1", &T::ResistorR1, &Resistance},
                                     {"R2", &T::ResistorR2, &Resistance}};
    static const Button LoadedDivider[] = {{"Vin", &T::SupplyVoltage, &PositiveVoltage},
                                           {"R1", &T::ResistorR1, &Resistance},
                                           {"R2", &T::ResistorR2, &Resistance},
                                           {"Load", &T::LoadResistance, &Resistance}};
    static const Row Rows[] = {
        {.title = "Voltage Divider.", .buttons = Divider},
        {.title = "Loading a Voltage Divider.", .buttons = LoadedDivider, .triggers = {"Add Load"}},
    };
    return Rows;
}

void DcVoltage::triggerPressed(int /*index*/)
{
    TextOffsetX = DrawingOffset;
    shell::hideWindow(QStringLiteral("CalcForm"));
    LoadConnected = LoadConnected == -1 ? int16_t(0) : int16_t(-1);
    Trigger.ifPresent(0, [&](CommandButton* button) {
        button->setCaption(LoadConnected == -1 ? QStringLiteral("Remove Load") : QStringLiteral("Add Load"));
    });
    results();
}

void DcVoltage::drawSubTopic(int subTopic)
{
    if (subTopic == 0)
        DrawUnloadedDivider();
    else if (subTopic == 1)
        DrawLoadedDivider();
}

// R1's and R2's values end before the drawing x's given (the texts and the
// output's arrow right of them), smaller where long, their unit below where
// even that is too wide.
void DcVoltage::drawDividerCircuit(int16_t r1End, int16_t r2End)
{
    int16_t batteryY = 75;
    DrawBattery(100, batteryY, 4, -1);
    // The black loop through battery and resistors, the blue current path
    // inside it.
    DrawCommands(100, 80, QStringLiteral("c0 U50 R180 D20 bd100 D20 L180 U50"));
    DrawCommands(107, 70, QStringLiteral("C1 U35 R157 D130 L157 U35"));
    clearlabels::resistorVerticalBefore(280, 50, QStringLiteral("1"), DarkGreen, typedText(ResistorR1, resistanceText), r1End);
    clearlabels::resistorVerticalBefore(280, 100, QStringLiteral("2"), DarkGreen, typedText(ResistorR2, resistanceText), r2End);
}

// ---- Voltage divider -------------------------------------------------------

void DcVoltage::DrawUnloadedDivider()
{
    setCaption(subTopicCaption());

    drawDividerCircuit(447, 352);
    DrawCommands(285, 105, QStringLiteral("c4 r70 bd65 l70"));

    // Every step rounds to single precision; a statement with a failed step
    // leaves its variable as it was.
    const double vin = SupplyVoltage;
    const double r1 = ResistorR1;
    const double r2 = ResistorR2;
    double rt = 0;
    const SingleStep total = singleStep(static_cast<double>(r1) + r2);
    assignStep(rt, total);
    if (total)
        assignStep(DividerCurrent, quotientStep(vin, *total));
    assignStep(OutputVoltage, productStep(DividerCurrent, r2));
    const double i = DividerCurrent;
    const double vout = OutputVoltage;

    label(130, 40, QStringLiteral("I"), DarkBlue, false);
    label(130, 40, QStringLiteral("I = ") + currentText(i), DarkBlue, false);
    label(55, 86, QStringLiteral("Vin"), DarkRed, false);
    batteryVoltage(SupplyVoltage, DarkRed);
    label(450, 30, QStringLiteral("Vin = ") + typedText(SupplyVoltage, voltageText), DarkRed, true);
    label(450, 50, QStringLiteral("Total R = ") + resistanceText(rt), DarkGreen, true);
    label(450, 70, QStringLiteral("I = ") + currentText(i), DarkBlue, true);
    label(450, 90, QStringLiteral("Vout = ") + voltageText(vout), DarkRed, true);
    label(0, 210, QStringLiteral("Vin = I ") + Times + QStringLiteral(" (R1 + R2)"), DarkRed, true);
    fraction(0, 240, QStringLiteral("I"), DarkBlue, true, QStringLiteral("V"), QStringLiteral("R1 + R2"), true);
    fraction(0, 270, QStringLiteral("Rtotal = R1 + R2 or "), DarkGreen, true, QStringLiteral("V"), QStringLiteral("I"),
             true);
    label(0, 300, QStringLiteral("Vout = I ") + Times + QStringLiteral(" R2"), DarkRed, true);
    outputDimension(355, DarkRed, vout);

    // Each row is worked from the true current, the typed values as typed;
    // without a total resistance the current has no value.
    const WorkedResult current = quotientResult(vin, static_cast<double>(r1) + r2);
    const double trueI = current ? static_cast<double>(vin) / (static_cast<double>(r1) + r2) : 0;
    StepTexts rows[4];
    if (current) {
        // The supply worked back from the current is the typed supply: it
        // is restated and shown with every figure typed.
        StepOptions supplyOptions{voltageText, ResultForm::Restated};
        supplyOptions.typedResult = true;
        rows[0] = step({trueI, typed(r1), typed(r2)}, [](const double* a) { return a[0] * (a[1] + a[2]); }, vin,
                       supplyOptions);
        rows[1] = step({typed(vin), typed(r1), typed(r2)}, [](const double* a) { return a[0] / (a[1] + a[2]); }, trueI,
                       {currentText, ResultForm::Restated, QStringLiteral("= ")});
        rows[2] = step({typed(vin), trueI}, [](const double* a) { return a[0] / a[1]; }, static_cast<double>(r1) + r2,
                       {resistanceText, ResultForm::Restated, QStringLiteral("= ")});
        rows[3] = step({trueI, typed(r2)}, [](const double* a) { return a[0] * a[1]; }, trueI * r2,
                       {voltageText, ResultForm::Restated});
    } else {
        const auto asTyped = [](double value) { return typedText(value, plainNumber); };
        rows[0] = StepTexts::failed({current.failure, asTyped(r1), asTyped(r2)}, asTyped(vin));
        rows[1] = StepTexts::failed({asTyped(vin), asTyped(r1), asTyped(r2)}, current.failure);
        rows[2] = StepTexts::failed({asTyped(vin), current.failure}, resultNumber(limitResult(rt)));
        rows[3] = StepTexts::failed({current.failure, asTyped(r2)}, current.failure);
    }
    const auto tailOf = [](const StepTexts& row, const QString& lead) {
        return std::isfinite(row.trueResult) ? row.tail() : lead + row.result;
    };
    const auto sumOf = [](const StepTexts& row, int first) {
        return row.operands[first] + QStringLiteral(" + ") + row.operands[first + 1];
    };
    CalculationsPage page(*this, 167);
    // A long first row puts its working under its name; the rows after it
    // move down with it.
    const int16_t vinEnd = calcNamedRow(10, 30, QStringLiteral("Vin"),
                                        rows[0].operands[0] + QStringLiteral(" ") + Times + QStringLiteral(" (")
                                            + sumOf(rows[0], 1) + QStringLiteral(")")
                                            + tailOf(rows[0], QStringLiteral(" = ")));
    const auto below = [vinEnd](int gap) { return static_cast<int16_t>(vinEnd + gap); };
    calcFraction(10, below(30), QStringLiteral("I"), true, rows[1].operands[0], sumOf(rows[1], 1),
                 tailOf(rows[1], QStringLiteral("= ")));
    calcFraction(10, below(60), QStringLiteral("Rtotal = ") + sumOf(rows[1], 1) + QStringLiteral(" or "), true,
                 rows[2].operands[0], rows[2].operands[1], tailOf(rows[2], QStringLiteral("= ")));
    calcText(10, below(90),
             QStringLiteral("Vout = ") + rows[3].operands[0] + QStringLiteral(" ") + Times + QStringLiteral(" ")
                 + rows[3].operands[1] + tailOf(rows[3], QStringLiteral(" = ")));
}

// ---- Loading a voltage divider ---------------------------------------------

void DcVoltage::DrawLoadedDivider()
{
    setCaption(subTopicCaption());

    drawDividerCircuit(397, 342);
    DrawCommands(280, 105, QStringLiteral("c0 r70 bd65 l70"));
    DrawSmallDot(280, 105, Black);
    DrawSmallDot(280, 170, Black);
    const QString byVin = QStringLiteral("Vout = Vin ") + Times + QStringLiteral(" ");
    fraction(0, 205, byVin, Red, false, QStringLiteral("R2"), QStringLiteral("R1 + R2"), true);
    label(130, 40, QStringLiteral("I"), DarkBlue, false);
    label(55, 86, QStringLiteral("Vin"), Red, false);
    batteryVoltage(SupplyVoltage, Red);

    // Every step rounds to single precision; a statement with a failed step
    // leaves its variable as it was.
    const double vin = SupplyVoltage;
    const double r1 = ResistorR1;
    const double r2 = ResistorR2;
    const double load = LoadResistance;
    if (const SingleStep total = singleStep(static_cast<double>(r1) + r2)) {
        if (const SingleStep share = quotientStep(r2, *total))
            assignStep(OutputVoltage, productStep(*share, vin));
        assignStep(DividerCurrent, quotientStep(vin, *total));
    }
    QString heading = QStringLiteral("Vout = ");
    // Vout = Vin × R2 / (R1 + R2) worked from the typed values, restated;
    // the typed values print as typed, every figure the step works with.
    const double sum = static_cast<double>(r1) + r2;
    const StepTexts unloaded
        = sum == 0 ? StepTexts::failed({typedText(vin, plainNumber), typedText(r2, plainNumber),
                                        typedText(r1, plainNumber)},
                                       undefinedText())
                   : step({typed(vin), typed(r2), typed(r1)},
                          [](const double* a) { return a[0] * a[1] / (a[2] + a[1]); }, vin * r2 / sum,
                          {voltageText, ResultForm::Restated});
    const QString timesVin = QStringLiteral("Vout = ") + unloaded.operands[0] + QStringLiteral(" ") + Times
                             + QStringLiteral(" ");
    {
        CalculationsPage page(*this, 148);
        calcText(5, 15, QStringLiteral("Unloaded output."));
        calcFraction(80, 40, timesVin, false, unloaded.operands[1],
                     unloaded.operands[2] + QStringLiteral(" + ") + unloaded.operands[1], unloaded.tail());
    }

    if (LoadConnected == -1) {
        // R2 || Load as the product over the sum, each rounded on its own.
        const SingleStep product = productStep(r2, load);
        const SingleStep sum = singleStep(static_cast<double>(r2) + load);
        const SingleStep parallel = product && sum ? quotientStep(*product, *sum) : std::nullopt;
        assignStep(LoadParallelResistance, parallel);
        // The output from the kept parallel value, the current only from a
        // parallel value this drawing worked out.
        const double rp = LoadParallelResistance;
        if (const SingleStep loadedTotal = singleStep(static_cast<double>(r1) + rp)) {
            if (const SingleStep share = quotientStep(rp, *loadedTotal))
                assignStep(OutputVoltage, productStep(*share, vin));
        }
        heading = QStringLiteral("Loaded Vout = ");
        if (parallel) {
            if (const SingleStep loadedTotal = singleStep(static_cast<double>(*parallel) + r1))
                assignStep(DividerCurrent, quotientStep(vin, *loadedTotal));
        }

        const QString inParallel = QStringLiteral("R2 ") + Parallel + QStringLiteral(" Load");
        label(400, 80, inParallel + QStringLiteral(" = ") + resistanceText(LoadParallelResistance), Black, true);
        label(0, 230, QStringLiteral("Effect of connecting"), Black, true);
        label(0, 245, QStringLiteral("a load across R2."), Black, true);
        fraction(0, 270, byVin, Red, false, inParallel, QStringLiteral("R1 + (") + inParallel + QStringLiteral(")"),
                 true);
        label(20, 295, QStringLiteral("'") + Parallel + QStringLiteral("' means in parallel."), DarkYellow, false);
        label(400, 60, QStringLiteral("Load = ") + typedText(LoadResistance, resistanceText), DarkGreen, true);

        // The load leads leave a gap for the load resistor from y 110 to 165.
        DrawCommands(280, 105, QStringLiteral("c0 r150 d5 bd55 d5 l150"));
        DrawResistorVertical(430, 110, QStringLiteral("Load"), DarkGreen, typedText(LoadResistance, resistanceText));

        // The second block continues the page as it is.
        CalculationsPage page(*this);
        calcText(5, 65, QStringLiteral("Loaded output."));
        // The parallel value with the figures the output needs, the same
        // text above and below the line.
        const double trueParallel = static_cast<double>(r2) * load / (static_cast<double>(r2) + load);
        const StepTexts loaded
            = step({typed(vin), trueParallel, typed(r1)}, [](const double* a) { return a[0] * a[1] / (a[2] + a[1]); },
                   vin * trueParallel / (r1 + trueParallel), {voltageText, ResultForm::Restated, QStringLiteral("= ")});
        const bool worked = parallel && std::isfinite(trueParallel) && std::isfinite(loaded.trueResult)
                            && r1 + trueParallel != 0;
        const QString rpText = worked ? loaded.operands[1] : numberText(LoadParallelResistance);
        calcFraction(80, 90, timesVin, false, rpText, (worked ? loaded.operands[2] : typedText(ResistorR1, plainNumber)) + QStringLiteral(" + ") + rpText,
                     worked ? loaded.tail() : QStringLiteral("= ") + (parallel ? undefinedText() : outOfRangeText()));
    }

    label(130, 40, QStringLiteral("I = ") + currentText(DividerCurrent), DarkBlue, false);
    outputDimension(345, Red, OutputVoltage);
    label(400, 40, heading + voltageText(OutputVoltage), Red, true);
}

// ---- Notes -----------------------------------------------------------------

QStringList DcVoltage::notes(int subTopic) const
{
    switch (subTopic) {
    case 0:
        return {QStringLiteral("A simple voltage divider circuit can be constructed as shown, using just two "
                               "resistors connected across a voltage supply."),
                QStringLiteral("Current I will flow through R1 and R2 determined by their combined value. The lower "
                               "voltage (Vout) across R2 is found by Ohm's Law I ")
                    + Times + QStringLiteral(" R2."),
                QStringLiteral("Any circuit connected to the Vout junction is a load on the divider. The load "
                               "current flows through R1 in addition to the current through R2, so the voltage "
                               "drop across R1 becomes larger and the junction voltage is pulled down."),
                QString()};
    case 1:
        return {QStringLiteral("A voltage divider gives a fixed voltage reference. The effect of loading can be "
                               "ignored as long as the current drawn from the R1, R2 junction is small compared "
                               "with the current through R1. A larger load current pulls the junction voltage down "
                               "and the divider no longer holds the output steady."),
                QStringLiteral("With a steady load the divider is ideal and can be calculated as shown. Where the "
                               "load varies a lot, a series voltage regulator is the better choice."),
                QStringLiteral("Vout is set by the ratio R2 : (R1 + R2). A load connected across R2 raises the "
                               "current through R1, so the voltage drop across R1 grows and the output voltage "
                               "falls."),
                QStringLiteral("As a rule of thumb, choose R1 and R2 so that the current through the divider is "
                               "about 10 times the load current.")};
    default:
        return {};
    }
}
