/*
 * Draws five battery-and-resistor sub-topics and works out their currents and voltages from the
 * values the window holds. drawSubTopic picks a Show method by number, and that method copies the
 * members it needs, derives its results in dependency order, draws the circuit and then writes
 * formulas and results beside it. The first four then open a calculations page and print worked
 * rows from the same results, so picture and rows agree. CircuitCurrent is overwritten by
 * whichever of those four ran last. SwitchClosed matters only to the fifth, where triggerPressed
 * flips it before the window shows its results again.
 */
#include "topics/electrical/SimpleDC.h"


#include "contents/FormNumbers.h"
#include "library/DirectedLines.h"
#include "library/DrawingState.h"
#include "library/Formulas.h"
#include "library/NumberFormat.h"
#include "library/NumberText.h"
#include "library/PassiveSymbols.h"
#include "library/PenCommands.h"
#include "library/Primitives.h"
#include "library/SourceSymbols.h"
#include "library/TextPrinting.h"
#include "library/TransistorSymbols.h"
#include "library/SingleSteps.h"
#include "library/TextFitting.h"
#include "library/UnitFormat.h"
#include "library/UnitText.h"
#include "library/WorkedStep.h"
#include "library/WorkedText.h"
#include "shell/ShellState.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>

using namespace worked;

namespace {

// Looked up at compile time under the same string the constructor passes as the form's name, so a
// rename has to change both.
constexpr int16_t Number = formNumberOf("SimpleDC");

// Carries its own space on each side, so operands are joined to it without further spacing.
const QString Times = QStringLiteral(" \u00D7 ");

// A divider's two rows, "I = Vin / (Ra + lower)" and "Vout = I x lower",
// each from the values the window holds: the typed ones as typed.
struct Divider {
    // lower is the resistance the output is taken across: Rb itself in the plain divider, the
    // combined Rx in the loaded one. As an Operand it takes either a typed value or a plain
    // calculated number.
    Operand v, ra, lower;
    // The caller has already worked these out. The rows below receive them as finished results to
    // print.
    double i, vout;
};
// Prints the division row, then the product row, for both divider sub-topics. With 6.3 V, 47000
// and 2200 the first gives 6.3 / 49200 = 128.05 µA and the second 128.05 µA x 2200 = 0.2817 V.
void dividerRows(Int16 currentY, Int16 outputY, const Divider& d)
{
    // The formula reads its inputs by position, so x[0], x[1] and x[2] are v, ra and lower in the
    // order of the braces. Reordering one without the other changes the sum.
    const StepTexts iStep = step({d.v, d.ra, d.lower}, [](const double* x) { return x[0] / (x[1] + x[2]); }, d.i,
                                 {currentText, ResultForm::Restated});
    calcFraction(10, currentY, QStringLiteral("I"), true, iStep.operands[0],
                 iStep.operands[1] + QStringLiteral(" + ") + iStep.operands[2], iStep.tail());
    // The current is an operand here, with its text chosen again for this product, so it may carry
    // other figures than the result printed in the row above.
    const StepTexts voutStep = step({d.i, d.lower}, [](const double* x) { return x[0] * x[1]; }, d.vout,
                                    {voltageText, ResultForm::Restated});
    calcText(10, outputY,
             QStringLiteral("Vout = ") + voutStep.operands[0] + Times + voutStep.operands[1] + voutStep.tail());
}

// The texts of a divider's typed values, every figure typed.
struct DividerTexts {
    // Kept together so that a caller can measure a text before it is drawn: the loaded divider
    // uses the width of rb to decide where RL goes.
    QString v, ra, rb;
};
DividerTexts dividerTexts(double v, double ra, double rb)
{
    return {typedText(v, voltageText), typedText(ra, resistanceText), typedText(rb, resistanceText)};
}

// Where a divider's typed values stand: their value rows from (450,
// rowY), rowStep apart; the supply's dimension; Ra and Rb at resistorX.
struct DividerPlaces {
    // Both callers fill this structure by position with bare numbers. Inserting or swapping fields
    // of like type would still compile and would move parts of the picture.
    int16_t rowY, rowStep;
    double supplyX, supplyY, supplyHalf;
    int16_t resistorX, raY, rbY;
    // The colour is shared by a resistor's symbol and its value row, which is how the reader
    // matches the two.
    int32_t raColour, rbColour;
    std::optional<int16_t> rbEnd = std::nullopt; // what Rb's value ends before
};
// Writes three value rows and labels the same three parts in the circuit. The plain divider's rows
// fall at y 200, 220 and 240, the loaded one's at 190, 205 and 220; each caller continues its own
// column below with the same spacing.
void drawDividerValues(const DividerTexts& texts, const DividerPlaces& at)
{
    label(450, at.rowY, QStringLiteral("Vin = ") + texts.v, DarkMagenta, true);
    DrawVerticalDimension(at.supplyX, at.supplyY, at.supplyHalf, DarkMagenta, -1, texts.v, 0, -1);
    label(450, at.rowY + at.rowStep, QStringLiteral("Ra = ") + texts.ra, at.raColour, true);
    DrawResistorVertical(at.resistorX, at.raY, QStringLiteral("a"), at.raColour, texts.ra);
    label(450, at.rowY + 2 * at.rowStep, QStringLiteral("Rb = ") + texts.rb, at.rbColour, true);
    // Only Rb's text gets a right-hand limit, because the output side of the circuit lies to its
    // right.
    DrawResistorVertical(at.resistorX, at.rbY, QStringLiteral("b"), at.rbColour, texts.rb, at.rbEnd);
}

// ---- Figures -------------------------------------------------------------

// A vertical battery of four cells, positive terminal up.
void drawBattery(Int16 x, int16_t y)
{
    DrawBattery(x, y, 4, -1);
}

// A voltmeter connected across one resistor: two leads from arrowheads at
// (x, y + 13) and (x, y + 58) to a meter centred at (x + 68, y + 36).
void DrawVoltmeter(int16_t x, int16_t y, int32_t colour, const QString& name)
{
    // The two leads are 45 units apart, which spans one resistor of the series circuit. With y =
    // 29 they meet the wire at 42 and 87, on either side of the resistor drawn from 40, with the
    // next one placed at 90.
    DrawArrowLeft(x, y + 13, colour, 6);
    DrawLine(0, x, y + 13, 0, 68, 0, colour);
    // Takes its start from the end of the horizontal lead just drawn, at x + 68, so it must
    // directly follow that line. It drops 9 units to reach into the meter's circle, whose top is
    // at y + 18.
    DrawLine(-2, 0, 0, 0, 0, 9, colour);
    DrawArrowLeft(x, y + 58, colour, 6);
    DrawLine(0, x, y + 58, 0, 68, 0, colour);
    // Continues from the lower lead in the same way, but upwards, to enter the circle from below.
    DrawLine(-2, 0, 0, 0, 0, -8, colour);
    DrawCircle(0, x + 68, y + 36, 18, colour);
    PrintTextCentred(x + 68, y + 30, name, colour, 8, 0);
    // The upper lead is the positive one: the battery's positive terminal is up, so the
    // conventional current runs down through the resistors.
    label(x + 52, y + 12, QStringLiteral("+"), colour, false);
    label(x + 52, y + 47, QStringLiteral("-"), colour, false);
}

// A small terminal: a circle outline of radius 4.
void drawTerminal(double x, double y)
{
    DrawCircle(0, x, y, 4, Black);
}

// A box w x h from (x, y) filled in the colour and outlined in black.
void drawFilledBox(double x, double y, double w, double h, int32_t colour)
{
    // The fill has to come before the outline, since the black edge would otherwise be painted
    // over by the colour.
    DrawLine(0, x, y, 0, w, h, colour, QStringLiteral("BF"));
    DrawLine(0, x, y, 0, w, h, Black, QStringLiteral("B"));
}

} // namespace

SimpleDC::SimpleDC()
    : ValueButtonForm(QStringLiteral("SimpleDC"), Number, QStringLiteral("SIMPLE DC CIRCUITS"))
{
    // Four pairs are needed by the longest button tables, those of the series circuit and the
    // loaded divider. A table with a fifth value would need this number raised.
    createValuePairs(4);
    createTriggers(3);
}

// Extends the base set-up for one sub-topic only. The caption depends on SwitchClosed because
// setDefaults does not reset the switch, so the sub-topic can open with it already closed.
// ShowPullUpPullDown applies the same wording at each drawing.
SubTopicSetup SimpleDC::subTopicSetup(int subTopic) const
{
    SubTopicSetup setup = ValueButtonForm::subTopicSetup(subTopic);
    // The pull-up button names what a press will do to the switch.
    if (subTopic == 4)
        setup.triggerCaptions = {SwitchClosed != 0 ? QStringLiteral("Release Switch") : QStringLiteral("Press Switch")};
    return setup;
}

// Sets all seven component values whichever sub-topic is asked for, since the members are shared
// between sub-topics. The switch position and the last CircuitCurrent are left as they are.
void SimpleDC::setDefaults(int /*subTopic*/)
{
    BatteryVoltage = 6.3;
    ResistorR1 = 100;
    ResistorR2 = 470;
    ResistorR3 = 220;
    ResistorRa = 47000;
    ResistorRb = 2200;
    // About 45 times Rb, so the load changes little at first: the output falls from about 281.7 mV
    // unloaded to about 275.9 mV loaded.
    LoadResistorRL = 100000;
}

// The rows reach the window's private values.  A number beyond the single
// range cannot be stored: the value stays.  Print, copy, notes and
// calculations; the pull-up resistors have no calculations and no values.
std::span<const SubTopicRow<SimpleDC>> SimpleDC::subTopicRows() const
{
    using namespace valueKinds;
    using Button = ValueButton<SimpleDC>;
    using T = SimpleDC;
    // Each entry ties a caption to the member its button sets and to the kind of value accepted.
    // BatteryVoltage appears in four tables but is one member, so a supply typed in one sub-topic
    // is the value the others read too.
    static const Button Series[] = {{"Battery V", &T::BatteryVoltage, &PositiveVoltage},
                                    {"Resistor R1", &T::ResistorR1, &Resistance},
                                    {"Resistor R2", &T::ResistorR2, &Resistance},
                                    {"Resistor R3", &T::ResistorR3, &Resistance}};
    static const Button Parallel[] = {{"Battery V", &T::BatteryVoltage, &PositiveVoltage},
                                      {"Resistor R1", &T::ResistorR1, &Resistance},
                                      {"Resistor R2", &T::ResistorR2, &Resistance}};
    static const Button Divider[] = {{"Battery V", &T::BatteryVoltage, &PositiveVoltage},
                                     {"Resistor Ra", &T::ResistorRa, &Resistance},
                                     {"Resistor Rb", &T::ResistorRb, &Resistance}};
    static const Button LoadedDivider[] = {{"Battery V", &T::BatteryVoltage, &PositiveVoltage},
                                           {"Resistor Ra", &T::ResistorRa, &Resistance},
                                           {"Resistor Rb", &T::ResistorRb, &Resistance},
                                           {"Load RL", &T::LoadResistorRL, &Resistance}};
    // The order of the rows is the sub-topic number used by drawSubTopic, notes and subTopicSetup,
    // so a row inserted in the middle means renumbering their cases. The table is static because
    // the returned span only refers to it and would otherwise outlive it.
    static const Row Rows[] = {
        {.title = "Three Resistors in Series.", .buttons = Series},
        {.title = "Two Parallel Resistors.", .buttons = Parallel},
        {.title = "Potential Divider.", .buttons = Divider},
        {.title = "Loading a Potential Divider.", .buttons = LoadedDivider},
        {.title = "Pull Up, Down Resistors.", .toolbarMask = toolbar::WithoutCalculations},
    };
    return Rows;
}

// The index is ignored: whichever trigger is pressed flips the same switch.
void SimpleDC::triggerPressed(int /*index*/)
{
    // The state is 0 for open and -1 for closed, and the drawing code tests it against 0. It must
    // change before results() is called, so that the new position is the one used.
    SwitchClosed = SwitchClosed == 0 ? int16_t(-1) : int16_t(0);
    results();
}

void SimpleDC::drawSubTopic(int subTopic)
{
    // The numbers follow the order of the table in subTopicRows. A number outside 0 to 4 draws
    // nothing.
    switch (subTopic) {
    case 0:
        ShowSeriesResistors();
        break;
    case 1:
        ShowParallelResistors();
        break;
    case 2:
        ShowPotentialDivider();
        break;
    case 3:
        ShowLoadedDivider();
        break;
    case 4:
        ShowPullUpPullDown();
        break;
    default:
        break;
    }
}

// ---- Three resistors in series ----------------------------------------------

void SimpleDC::ShowSeriesResistors()
{
    // Works from the total to the current and from there to the three drops. With 6.3 V and 100,
    // 470 and 220 ohms the total is 790, the current 7.975 mA and the drops 0.797 V, 3.748 V and
    // 1.754 V, which add up to the supply again.
    setCaption(subTopicCaption());
    const double v = BatteryVoltage;
    const double r1 = ResistorR1;
    const double r2 = ResistorR2;
    const double r3 = ResistorR3;
    // The locals start at 0 so that they hold a defined value before the steps below are assigned.
    double rt = 0;
    double vr1 = 0;
    double vr2 = 0;
    double vr3 = 0;
    assignStep(rt, singleStep(static_cast<double>(r1) + r2 + r3));
    assignStep(CircuitCurrent, quotientStep(v, rt));
    // Read back from the member after the step, so the three drops use the current as it was
    // stored.
    const double i = CircuitCurrent;
    assignStep(vr1, singleStep(static_cast<double>(r1) * i));
    assignStep(vr2, singleStep(static_cast<double>(r2) * i));
    assignStep(vr3, singleStep(static_cast<double>(r3) * i));

    drawBattery(90, 100);
    // The loop starts at the battery and leaves blank moves for the parts. The top wire is 73 + 36
    // + 71 = 180 long, matching the L180 that leads back, and its 36-unit gap from x 163 to 199
    // holds the ammeter's circle. The 155-unit gap on the right holds the three resistors.
    DrawCommands(90, 100, QStringLiteral("c0 U70 R73 Br36 R71 D10 bd155 d10 L180 U62"));
    DrawCircle(0, 180, 30, 18, DarkBlue);
    label(176, 23, QStringLiteral("A"), DarkBlue, true, 10);
    // This path runs just inside the wire and breaks from x 158 to 202, which keeps it clear of
    // the ammeter's circle between 162 and 198.
    DrawCommands(100, 90, QStringLiteral("c1 u52 r58 br44 r50 d160 l154 u52"));
    label(125, 180, QStringLiteral("Current path I"), DarkBlue, false);
    // Each meter shares its colour with the resistor it measures and with that resistor's row in
    // the value column.
    DrawVoltmeter(290, 29, Blue, QStringLiteral("VR1"));
    DrawVoltmeter(290, 82, DarkGreen, QStringLiteral("VR2"));
    DrawVoltmeter(290, 134, Red, QStringLiteral("VR3"));
    const QString vText = typedText(v, voltageText);
    label(115, 115, QStringLiteral("V = ") + vText, DarkRed, true);
    // The values end before the voltmeters' circles (from x 340).
    DrawResistorVertical(270, 40, QStringLiteral("1"), Blue, typedText(r1, resistanceText), 338);
    DrawResistorVertical(270, 90, QStringLiteral("2"), DarkGreen, typedText(r2, resistanceText), 338);
    DrawResistorVertical(270, 140, QStringLiteral("3"), Red, typedText(r3, resistanceText), 338);
    label(220, 15, QStringLiteral("I = ") + currentText(i), DarkBlue, false);

    // The value column moves left as a whole where its widest row would end
    // past the picture's right edge.
    const QStringList column = {QStringLiteral("Battery Voltage = ") + vText,
                                QStringLiteral("Total R = ") + resistanceText(rt),
                                QStringLiteral("VR1 = ") + voltageText(vr1),
                                QStringLiteral("VR2 = ") + voltageText(vr2),
                                QStringLiteral("VR3 = ") + voltageText(vr3),
                                QStringLiteral("I = ") + currentText(i)};
    // Matched to column by index. The loop counts the rows of column, so a row added there needs a
    // colour here or the loop reads past the end of this array.
    const int32_t columnColours[] = {DarkRed, DarkGrey, Blue, DarkGreen, Red, DarkBlue};
    // One x is found for the whole column from its widest text, measured at the size and in the
    // bold that the rows are printed in. Measuring each row by itself would leave the left edge
    // ragged.
    const int16_t columnX = FitRightEdge(450, WidestText(column, TextSize, true));
    for (int row = 0; row < column.size(); ++row)
        label(columnX, 60 + 20 * row, column[row], columnColours[row], true);

    label(-20, 265, QStringLiteral("Total Resistance = R1 + R2 + R3"), DarkGrey, true);
    fraction(-20, 290, QStringLiteral("I"), DarkBlue, true, QStringLiteral("Battery Voltage."), QStringLiteral("Total Resistance."), true);
    label(300, 290, QStringLiteral("Individual resistor voltage drops = I") + Times + QStringLiteral("Rn."),
          DarkMagenta, true);

    // Each row prints its true result, the values carried on with the
    // figures the row needs.
    const StepTexts rtStep = step({typed(r1), typed(r2), typed(r3)}, [](const double* x) { return x[0] + x[1] + x[2]; },
                                  rt, {resistanceText, ResultForm::Restated});
    // The total goes in as a plain number because it was calculated, while the supply is marked as
    // typed and keeps the figures the user entered.
    const StepTexts iStep
        = step({typed(v), rt}, [](const double* x) { return x[0] / x[1]; }, i, {currentText, ResultForm::Restated});

    // The picture is finished before this point. The page object lives until the method returns
    // and so covers the rows that follow; a picture call added to this method belongs above it.
    CalculationsPage page(*this, 167);
    // Long typed values make long rows: each prints whole, smaller where it
    // would run past the page.
    calcTextInside(10, 25,
                   QStringLiteral("Total Resistance = ") + rtStep.operands[0] + QStringLiteral(" + ")
                       + rtStep.operands[1] + QStringLiteral(" + ") + rtStep.operands[2] + rtStep.tail());
    calcFraction(10, 50, QStringLiteral("I"), true, iStep.operands[0], iStep.operands[1], iStep.tail());
    // The drop is handed in rather than worked out anew, so the row ends with the same value that
    // the column beside the picture shows.
    const auto dropRow = [&](Int16 y, const QString& name, double r, double drop) {
        const StepTexts dropStep
            = step({i, typed(r)}, [](const double* x) { return x[0] * x[1]; }, drop, {voltageText, ResultForm::Restated});
        calcTextInside(10, y,
                       name + QStringLiteral(" = ") + dropStep.operands[0] + Times + dropStep.operands[1]
                           + dropStep.tail());
    };
    dropRow(75, QStringLiteral("VR1"), r1, vr1);
    dropRow(100, QStringLiteral("VR2"), r2, vr2);
    dropRow(125, QStringLiteral("VR3"), r3, vr3);
}

// ---- Two parallel resistors ------------------------------------------------

void SimpleDC::ShowParallelResistors()
{
    // The total current comes from the equivalent resistance and the branch currents straight from
    // the supply, so their agreement is a real check. With 6.3 V, 100 and 470 ohms: 47000 / 570 =
    // 82.46 ohms and 76.40 mA in total, against 63.00 mA + 13.40 mA.
    setCaption(subTopicCaption());
    const double v = BatteryVoltage;
    const double r1 = ResistorR1;
    const double r2 = ResistorR2;
    double req = 0;
    double i1 = 0;
    double i2 = 0;
    assignStep(req, parallelStep(r1, r2));
    assignStep(CircuitCurrent, quotientStep(v, req));
    const double i = CircuitCurrent;
    assignStep(i1, quotientStep(v, r1));
    assignStep(i2, quotientStep(v, r2));

    drawBattery(190, 75);
    // A command with the prefix n returns the pen to where it started. nd70 therefore draws R1's
    // upper lead and the next r90 goes on from the junction at x 280 to R2; nu20 does the same on
    // the way back.
    DrawCommands(190, 80, QStringLiteral("c0 U50 R90 nd70 r90 D70 bd45 d20 L90 nu20 l90 U42"));
    label(220, 40, QStringLiteral("I"), DarkBlue, false);
    label(253, 60, QStringLiteral("I1"), Blue, false);
    label(342, 60, QStringLiteral("I2"), Red, false);
    DrawCommands(200, 70, QStringLiteral("c1 u32 r67 c9 d120 c1 l67 u28"));
    DrawArrowRight(250, 38, DarkBlue, 6);
    DrawArrowDown(267, 88, Blue, 7);
    DrawCommands(268, 38, QStringLiteral("c12 r89 d120 l89"));
    DrawArrowDown(357, 88, Red, 7);
    // These two dots mark the points where the branches part and rejoin, at the corners from which
    // nd70 and nu20 start in the wire path.
    DrawSmallDot(280, 30, Black);
    DrawSmallDot(280, 165, Black);
    // Between the battery's cells (to 203) and the current path at 267 where
    // it fits there, else ending left of the cells (from 177).
    const QString voltageLabel = QStringLiteral("V = ") + typedText(v, voltageText);
    // Measured without bold, as the label is printed. A bold measurement would be too wide and
    // could send the label to the left side without need.
    const int16_t voltageWidth = WidestText({voltageLabel}, TextSize, false);
    // The space on the right takes a text up to 62 units wide: 60 ends at 264 and stays there,
    // while 70 would end at 274 and cross the current path, so it goes left and ends at 174.
    label(204 + voltageWidth <= 266 ? int16_t(204) : FitBefore(204, voltageWidth, 174), 95, voltageLabel, DarkRed, false);
    // R1's value ends before the current path down to R2 at x 357.
    DrawResistorVertical(280, 90, QStringLiteral("1"), DarkGrey, typedText(r1, resistanceText), 355);
    DrawResistorVertical(370, 90, QStringLiteral("2"), DarkGrey, typedText(r2, resistanceText));

    label(450, 265, QStringLiteral("Requiv (R1 || R2) = ") + resistanceText(req), DarkMagenta, true);
    label(450, 290, QStringLiteral("|| is shorthand for parallel."), DarkMagenta, false);
    label(450, 200, QStringLiteral("I1 = ") + currentText(i1), Blue, true);
    label(450, 220, QStringLiteral("I2 = ") + currentText(i2), Red, true);
    label(450, 240, QStringLiteral("I = ") + currentText(i), DarkBlue, true);

    fraction(-20, 230, QStringLiteral("Equiv Resistance R"), DarkMagenta, true, QStringLiteral("R1") + Times + QStringLiteral("R2"), QStringLiteral("R1 + R2"), true);
    fraction(-20, 260, QStringLiteral("I"), DarkBlue, true, QStringLiteral("Battery Voltage."), QStringLiteral("Equivalent Resistance R"), true);
    fraction(-20, 290, QStringLiteral("I1 or I2"), DarkGrey, true, QStringLiteral("Battery Voltage."), QStringLiteral("R1 or R2"), true);

    CalculationsPage page(*this, 167);
    // Each row prints its true result, the values carried on with the
    // figures the row needs.
    const StepTexts reqStep = step({typed(r1), typed(r2)}, [](const double* x) { return x[0] * x[1] / (x[0] + x[1]); },
                                   req, {resistanceText, ResultForm::Restated});
    // Each operand text is used above and below the line, so a resistor reads the same in both
    // places.
    calcFraction(10, 30, QStringLiteral("Equiv R"), true, reqStep.operands[0] + Times + reqStep.operands[1],
                 reqStep.operands[0] + QStringLiteral(" + ") + reqStep.operands[1], reqStep.tail());
    // r is taken as an Operand so that one helper serves both kinds of row: the total current
    // divides by the calculated req, the branch currents by a typed resistor.
    const auto currentRow = [&](Int16 y, const QString& name, const Operand& r, double current) {
        const StepTexts currentStep = step({typed(v), r}, [](const double* x) { return x[0] / x[1]; }, current,
                                           {currentText, ResultForm::Restated});
        calcFraction(10, y, name, true, currentStep.operands[0], currentStep.operands[1], currentStep.tail());
    };
    currentRow(60, QStringLiteral("I"), req, i);
    currentRow(90, QStringLiteral("I1"), typed(r1), i1);
    currentRow(120, QStringLiteral("I2"), typed(r2), i2);
}

// ---- Potential divider --------------------------------------------------------

void SimpleDC::ShowPotentialDivider()
{
    // The series current through Ra and Rb comes first and the output is that current times Rb.
    // With 6.3 V, 47000 and 2200 this gives 128.05 µA and 0.2817 V.
    setCaption(subTopicCaption());
    const double v = BatteryVoltage;
    const double ra = ResistorRa;
    const double rb = ResistorRb;
    double vout = 0;
    // The division is attempted only when the sum gave a result. Otherwise CircuitCurrent keeps
    // the value it had before, and the lines below carry on with that.
    if (const SingleStep sum = singleStep(static_cast<double>(ra) + rb))
        assignStep(CircuitCurrent, quotientStep(v, *sum));
    const double i = CircuitCurrent;
    assignStep(vout, singleStep(static_cast<double>(i) * rb));

    drawBattery(150, 90);
    // The two nr70 stubs leave the divider at y 116 and 171 and stop at x 400, where the output
    // terminals' circles begin: they are centred at 405 with radius 4.
    DrawCommands(150, 90, QStringLiteral("c0 U30 R180 bd56 nr70 bd55 nr70 L180 U39"));
    drawTerminal(405, 116);
    drawTerminal(405, 171);
    label(416, 110, QStringLiteral("+"), DarkGrey, false);
    label(416, 165, QStringLiteral("-"), DarkGrey, false);
    label(345, 103, QStringLiteral("Io"), DarkRed, false);
    DrawSmallDot(330, 116, Black);
    DrawSmallDot(330, 170, Black);
    // Rb's value ends before Vout's dimension at x 405.
    drawDividerValues(dividerTexts(v, ra, rb), {200, 20, 230, 169, 47, 330, 60, 116, Red, Blue, 402});
    // I with the figures that give the printed Vout beside the picture's
    // Vout = I x Rb, Rb as typed (79.64µA x 680R gave 54.16mV beside
    // 54.15mV).
    const QString current
        = step({Operand(i, currentText), typed(rb, resistanceText)}, [](const double* x) { return x[0] * x[1]; },
               vout, voltageText)
              .operands[0];
    // The same string goes into the picture and into the value row below, so the reader sees one
    // set of figures for I.
    DrawHorizontalDimension(150, 50, 80, DarkBlue, current, 0, -1);
    label(450, 260, QStringLiteral("I = ") + current, DarkBlue, true);
    label(450, 280, QStringLiteral("Vout = ") + voltageText(vout), DarkYellow, true);
    DrawVerticalDimension(405, 166, 15, DarkYellow, 0, voltageText(vout), 0, -1);

    fraction(-20, 250, QStringLiteral("I"), DarkBlue, true, QStringLiteral("Vin"), QStringLiteral("Ra + Rb"), true);
    label(-20, 290, QStringLiteral("Vout = I") + Times + QStringLiteral("Rb"), DarkYellow, true);

    CalculationsPage page(*this, 148);
    // The lower resistance is Rb as typed. ShowLoadedDivider passes its calculated Rx in the same
    // place.
    dividerRows(25, 50, {typed(v), typed(ra), typed(rb), i, vout});
}

// ---- Loaded potential divider ---------------------------------------------

void SimpleDC::ShowLoadedDivider()
{
    // The order of the steps is fixed: Rb and RL are first merged into Rx, which then acts as the
    // lower resistor, and Iout needs the finished Vout. By default Rx is 2152.6 ohms, the current
    // 128.17 µA, Vout 0.2759 V and Iout 2.76 µA.
    setCaption(subTopicCaption());
    const double v = BatteryVoltage;
    const double ra = ResistorRa;
    const double rb = ResistorRb;
    const double rl = LoadResistorRL;
    double rx = 0;
    double vout = 0;
    double iout = 0;
    assignStep(rx, parallelStep(rb, rl));
    // As in the plain divider, a sum without a result leaves CircuitCurrent at its earlier value.
    if (const SingleStep sum = singleStep(static_cast<double>(rx) + ra))
        assignStep(CircuitCurrent, quotientStep(v, *sum));
    const double i = CircuitCurrent;
    assignStep(vout, singleStep(static_cast<double>(rx) * i));
    assignStep(iout, quotientStep(vout, rl));

    // RL stands right of Rb's labels (printed at size 7 from 11 units right
    // of Rb), the output current's path between them 15 units left of RL.
    const DividerTexts texts = dividerTexts(v, ra, rb);
    const QString rlText = typedText(rl, resistanceText);
    // 311 is Rb's position, 300, plus the 11 units to its labels. The wider of the name and the
    // value decides where they end.
    const int rbEnd = 311 + WidestText({QStringLiteral("Rb"), texts.rb}, 7, false);
    // RL stays at 370 while Rb's text is at most 41 units wide. At 50 the text ends at 361, so RL
    // moves to 379 and the current path to 364, which keeps the 3-unit gap.
    const int rlX = std::max(370, rbEnd + 3 + 15);
    const int pathX = rlX - 15;
    // A single arg call fills both %1 markers, since QString::arg replaces every occurrence of the
    // lowest number. Both output wires thus reach from the divider at x 300 to RL wherever it was
    // placed.
    DrawCommands(120, 60, QStringLiteral("c0 R180 bD55 nr%1 bd56 nr%1 L180").arg(rlX - 300));
    drawTerminal(116, 60);
    drawTerminal(116, 171);
    DrawSmallDot(300, 115, Black);
    DrawSmallDot(300, 171, Black);
    // No limit is passed for Rb's value here, because RL has already been moved far enough right
    // to clear it.
    drawDividerValues(texts, {190, 15, 115, 166, 43, 300, 60, 115, Blue, Red});
    // The output's dimension stands clear of RL's value (printed at size 7
    // from 11 units right of RL), its extension lines reaching it; a value
    // too long for that room prints smaller, ending before the dimension.
    const int rlEnd = rlX + 11 + WidestText({rlText}, 7, false);
    const int halfVout = WidestText({voltageText(vout)}, 8, false) / 2;
    // With RL at 370 and a half width of 20, a value 60 units wide ends at 441 and puts the
    // dimension at 467. One of 30 units would give 437 and is held at 450; one of 100 would give
    // 507 and is held at 480.
    const auto dimensionX = static_cast<int16_t>(std::clamp(rlEnd + 6 + halfVout, 450, 480));
    label(450, 235, QStringLiteral("RL = ") + rlText, DarkGreen, true);
    // The last argument is the x that RL's value must end before. Unless the dimension was held at
    // 480, this lies at least 3 units beyond the text's full width, so the text fits as it is.
    DrawResistorVertical(rlX, 115, QStringLiteral("L"), DarkGreen, rlText,
                         static_cast<int16_t>(dimensionX - halfVout - 3));
    label(450, 250, QStringLiteral("I = ") + currentText(i), DarkBlue, true);
    DrawHorizontalDimension(125, 50, 80, DarkBlue, currentText(i), 0, -1);
    label(450, 265, QStringLiteral("Vout = ") + voltageText(vout), DarkYellow, true);
    // Both extension lines end 5 units past the dimension, as they start at rlX + 5 and are
    // dimensionX - rlX long.
    DrawLine(0, rlX + 5, 115, 0, static_cast<int16_t>(dimensionX - rlX), 0, DarkYellow);
    DrawLine(0, rlX + 5, 170, 0, static_cast<int16_t>(dimensionX - rlX), 0, DarkYellow);
    DrawVerticalDimension(dimensionX, 169, 19, DarkYellow, -1, voltageText(vout), 0, -1);
    label(320, 101, QStringLiteral("Iout = ") + currentText(iout), DarkRed, false);
    // The path goes right to pathX, down 45 and back left. Its second length is measured from 325,
    // so it ends just behind the arrowhead at 320 wherever RL stands.
    DrawCommands(305, 120, QStringLiteral("c4 r%1 d45 l%2").arg(pathX - 305).arg(pathX - 325));
    DrawArrowLeft(320, 165, DarkRed, 7);
    label(450, 280, QStringLiteral("Iout = ") + currentText(iout), DarkRed, true);

    label(-20, 210, QStringLiteral("Rx = Rb || RL"), DarkGrey, true);
    fraction(-20, 235, QStringLiteral("I"), DarkBlue, true, QStringLiteral("Vin"), QStringLiteral("Ra + Rx"), true);
    label(-20, 260, QStringLiteral("Vout = I") + Times + QStringLiteral("Rx"), DarkYellow, true);
    fraction(-20, 285, QStringLiteral("Iout"), DarkMagenta, true, QStringLiteral("Vout"), QStringLiteral("RL"), true);

    CalculationsPage page(*this, 167);
    const StepTexts rxStep = step({typed(rb), typed(rl)}, [](const double* x) { return x[0] * x[1] / (x[0] + x[1]); },
                                  rx, {resistanceText, ResultForm::Restated});
    calcFraction(10, 30, QStringLiteral("Rx"), true, rxStep.operands[0] + Times + rxStep.operands[1],
                 rxStep.operands[0] + QStringLiteral(" + ") + rxStep.operands[1], rxStep.tail());
    dividerRows(60, 90, {typed(v), typed(ra), rx, i, vout});
    const StepTexts ioutStep = step({vout, typed(rl)}, [](const double* x) { return x[0] / x[1]; }, iout,
                                    {currentText, ResultForm::Restated});
    calcFraction(10, 120, QStringLiteral("Iout"), true, ioutStep.operands[0], ioutStep.operands[1], ioutStep.tail());
}

// ---- Pull-up and pull-down resistors -----------------------------------------

void SimpleDC::ShowPullUpPullDown()
{
    // Draws two mirrored circuits that share one switch state, one supply and one resistor value.
    // It opens no calculations page, and its table row has no value buttons, so it shows the
    // supply and Ra as the other sub-topics or the defaults left them.
    setCaption(subTopicCaption());
    const double v = BatteryVoltage;
    const bool closed = SwitchClosed != 0;

    // Pull-down circuit with S1 on the left, pull-up circuit with S2 on the right.
    DrawCommands(130, 40, QStringLiteral("c0 r40 l20 d20 bd40 d15 nr50 d15 bd20 d20 l20 r70"));
    DrawDot(204, 115, DarkGreen);
    DrawDot(204, 170, DarkGreen);
    // The gap from y 60 to 80 is for the switch and the one from 115 to 155 for the resistor. The
    // left circuit has them the other way round, resistor above and switch below, and both outputs
    // leave at y 115.
    DrawCommands(330, 40, QStringLiteral("c0 r40 l20 d20 bd20 d35 nr70 bd40 d15 l20 r90"));
    DrawDot(424, 115, Red);
    DrawDot(424, 170, Red);
    label(220, 105, QStringLiteral("Vout."), DarkGreen, true);
    label(440, 105, QStringLiteral("Vout."), Red, true);
    label(120, 25, voltageText(v), DarkRed, false);
    label(320, 25, voltageText(v), DarkRed, false);
    // Both resistors show the one value Ra: the notes compare equal resistors.
    DrawResistorVertical(150, 50, QStringLiteral("a"), Blue, ResistorRa);
    DrawResistorVertical(350, 110, QStringLiteral("b"), DarkMagenta, ResistorRa);
    int16_t s1 = 150;
    DrawPushSwitchSideways(s1, 130, SwitchClosed, QStringLiteral("S1"));
    int16_t s2 = 350;
    DrawPushSwitchSideways(s2, 60, SwitchClosed, QStringLiteral("S2"));
    // The caption is set at each drawing so that it follows the switch after a press. It names the
    // next action, not the present state.
    Trigger.ifPresent(0, [&](CommandButton* button) {
        button->setCaption(closed ? QStringLiteral("Release Switch") : QStringLiteral("Press Switch"));
    });
    // The outputs are opposites. With the switches open, Ra holds the left one at the supply and
    // Rb the right one at zero; closing them shorts the left output to the zero line and the right
    // one to the supply.
    DrawVerticalDimension(204, 165, 16, DarkGreen, -1, closed ? voltageText(0) : voltageText(v), 0, -1);
    DrawVerticalDimension(424, 165, 16, Red, -1, closed ? voltageText(v) : voltageText(0), 0, -1);

    // T1 could take the place of S1: Ra becomes its collector load.
    DrawCommands(73, 183, QStringLiteral("c0 r20 nr20 d15 bd38 r25"));
    DrawEarth(93, 285);
    DrawSmallTransistor(40, 250);
    label(110, 245, QStringLiteral("T1"), Black, false);
    // Fills the place below the lead that ends at y 198, in the blue used for Ra above, to show
    // that it is the same resistor in its new role.
    drawFilledBox(88, 198, 10, 20, Blue);

    // T2 could take the place of S2: Rb becomes its emitter resistor.
    DrawCommands(473, 183, QStringLiteral("c0 r20 nr20 d15 bd50 nr25 d13 bd20 d10"));
    DrawEarth(493, 285);
    DrawSmallTransistor(440, 220);
    label(510, 215, QStringLiteral("T2"), Black, false);
    // Covers the 20-unit gap left between T2's emitter and the earth, in the colour used for Rb
    // above.
    drawFilledBox(488, 260, 10, 20, DarkMagenta);

    // Junctions of all four circuits in this picture. They follow the wire coordinates given in
    // the command strings above, so moving a wire means changing its dot here as well.
    const int16_t dots[][2] = {{150, 115}, {350, 115}, {93, 236},  {493, 248}, {150, 40},
                               {350, 40},  {150, 170}, {350, 170}, {93, 183},  {493, 183}};
    for (const auto& dot : dots)
        DrawSmallDot(dot[0], dot[1], Black);
}

// ---- Notes -----------------------------------------------------------------

QStringList SimpleDC::notes(int subTopic) const
{
    // The texts are fixed and do not follow the typed values. Each of the five cases returns four
    // entries; the series circuit has three paragraphs and an empty string as its fourth.
    switch (subTopic) {
    case 0:
        return {QStringLiteral("This is a practical circuit of three resistors connected in series across a battery. "
                               "With a simple multi-meter four quantities can be measured: the current I, by "
                               "inserting an ammeter in series with the circuit, and the three voltage drops across "
                               "the resistors R1, R2 and R3."),
                QStringLiteral("The current is a result of the applied voltage divided by the total series circuit "
                               "resistance. Apply the formula for series resistance to determine the total "
                               "resistance R."),
                QStringLiteral("Each voltage drop follows from Ohm's Law: the series current multiplied by R1, R2 "
                               "or R3. Added together, the three voltage drops always equal the applied battery "
                               "voltage."),
                QString()};
    case 1:
        return {QStringLiteral("Three components, a battery as the voltage source and two resistors, form this "
                               "circuit. Several quantities can be found from it: some are known and the others "
                               "have to be calculated."),
                QStringLiteral("Taking the current as conventional current, it flows out of the positive terminal "
                               "of the battery and divides into two branches. Each branch current is inversely "
                               "proportional to its resistor, so the larger resistor carries the smaller current."),
                QStringLiteral("First the total current I is found from the equivalent resistance and the battery "
                               "voltage. Each branch current could just as well be found by Ohm's Law and the two "
                               "added together to give I, because by Kirchhoff's Law the branch currents always "
                               "add up to the total current."),
                QStringLiteral("As you can see there are several ways of solving this problem. If you were given "
                               "the total current and the resistor values, could you have found the battery "
                               "voltage?")};
    case 2:
        // For the quarter-value question the divider gives 1 / (4 + 1) of the input, so 6.3 V
        // would become 1.26 V.
        return {QStringLiteral("A simple potential divider is two resistors connected in series across a battery. "
                               "As long as the current taken from the junction of the two resistors does not vary "
                               "much, the voltage at the junction stays fixed."),
                QStringLiteral("The output voltage is the voltage across the lower resistor. It is set by the "
                               "relation between Ra and Rb, as the calculations show. What would the output voltage "
                               "be if the lower resistor were a quarter of the value of the upper one?"),
                QStringLiteral("The simple voltage divider circuit is commonly used to make a transistor base "
                               "biasing network where the base current requirements are small."),
                QStringLiteral("However, there are further considerations when the current requirements increase "
                               "or are subject to large variations.")};
    case 3:
        return {QStringLiteral("Loading the divider connects the load resistance RL in parallel with the lower "
                               "resistor Rb. This combination is called Rx, written Rx = Rb || RL, where || is "
                               "shorthand for parallel. Once Rx is known, the total current is the supply voltage "
                               "divided by Ra + Rx."),
                QStringLiteral("Load current Iout is simply the resistor junction voltage over the load resistance "
                               "RL."),
                QStringLiteral("In practice the value of Rb is chosen to be about one tenth of the value of the "
                               "load. This ensures that any fluctuations in load current have a limited effect on "
                               "the divided output voltage."),
                QStringLiteral("Experiment with the values of Rb relative to RL and note the changes on the Ra, Rb "
                               "junction voltage.")};
    case 4:
        // The words left and right refer to the positions chosen in ShowPullUpPullDown and must
        // change with them. The question about equal resistors fits the picture, which draws both
        // with the value of Ra.
        return {QStringLiteral("Pull-up and pull-down resistors are common in electronics. In the left diagram, "
                               "closing S1 pulls the lower end of Ra down by shorting it to the zero line. The "
                               "current in Ra then depends only on the value of the resistor and the supply "
                               "voltage."),
                QStringLiteral("In the right diagram, closing S2 pulls the top of Rb up to the supply voltage. If "
                               "the two resistors are equal, does the same current flow in both circuits when the "
                               "switches are closed?"),
                QStringLiteral("S1 and S2 could be transistors acting as switches. A transistor made to conduct "
                               "heavily becomes a short circuit between its collector and emitter. Ra is then a "
                               "collector load and Rb an emitter resistor."),
                QStringLiteral("A transistor biased off, with no base voltage, is an open circuit: T1's collector "
                               "voltage is high with no collector current, and T2's emitter voltage is zero with no "
                               "emitter current. Biased on, T1 pulls its collector output down and T2 pulls its "
                               "emitter output up.")};
    // An unknown number yields an empty list, in step with drawSubTopic, which draws nothing for
    // it.
    default:
        return {};
    }
}
