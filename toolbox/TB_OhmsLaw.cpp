/*
 * Works out the current, voltage or resistance of one resistor from the other two. The selected
 * option picks a row of a table that ties the two value buttons to member fields, and takeValue
 * and takesMagnitude both go through that row. computeResult reads the same fields directly, so
 * its formula for an option has to use the two quantities which that option's row binds. The
 * captions and example come from option, the printed formula from drawFormula.
 */
#include "toolbox/TB_OhmsLaw.h"

#include "library/Formulas.h"
#include "library/TextPrinting.h"
#include "library/UnitFormat.h"
#include "toolbox/CalculatorLayout.h"

namespace {

// The values double as row numbers of Rows and as indexes of the option buttons, so the order
// here, the table and the captions set in the constructor must change together.
enum Option { FindCurrent = 0, FindVoltage = 1, FindResistance = 2 };

constexpr int16_t Bold = -1;

// The field each value button of each option feeds, with its kind (which
// also says whether the value is taken as its magnitude).
using Button = ValueButton<TB_OhmsLaw, double>;
// The captions are null because option supplies them. The column order must match the captions
// there: under FindVoltage button 0 is the resistance and button 1 the current.
const Button Rows[3][2] = {
    {{nullptr, &TB_OhmsLaw::Voltage, &valueKinds::PositiveVoltage}, {nullptr, &TB_OhmsLaw::Resistance, &valueKinds::Resistance}},
    {{nullptr, &TB_OhmsLaw::Resistance, &valueKinds::Resistance}, {nullptr, &TB_OhmsLaw::Current, &valueKinds::Current}},
    {{nullptr, &TB_OhmsLaw::Voltage, &valueKinds::PositiveVoltage}, {nullptr, &TB_OhmsLaw::Current, &valueKinds::Current}},
};

// An option outside 0 to 2, such as -1, gets row 0, which keeps the index inside the table.
ValueButtons<TB_OhmsLaw, double> buttonsOf(int option)
{
    return Rows[option < 0 || option > 2 ? 0 : option];
}

} // namespace

TB_OhmsLaw::TB_OhmsLaw()
    : ToolboxForm(QStringLiteral("TB_OhmsLaw"), QStringLiteral("Ohm's Law."))
{
    Frame3D2->setCaption(QStringLiteral("To find."));
    SelectOption(FindCurrent)->setCaption(QStringLiteral("Current"));
    SelectOption(FindVoltage)->setCaption(QStringLiteral("Voltage"));
    SelectOption(FindResistance)->setCaption(QStringLiteral("Resistance"));
}

ToolboxOption TB_OhmsLaw::option(int index) const
{
    const QString voltage = QStringLiteral("Positive Voltage.");
    const QString resistance = QStringLiteral("Resistance.");
    const QString current = QStringLiteral("Current.");
    switch (index) {
    case FindCurrent:
        return {QStringLiteral("Current Through a Resistor."), QStringLiteral("V = 25V : R =  1.5kOhms"),
                {QStringLiteral("Voltage V"), QStringLiteral("Resistance R")}, {voltage, resistance}};
    case FindVoltage:
        return {QStringLiteral("Voltage Across a Resistor."), QStringLiteral("R = 27kOhms : I =  20mA"),
                {QStringLiteral("Resistance R"), QStringLiteral("Current I")}, {resistance, current}};
    default:
        return {QStringLiteral("Circuit Resistance."), QStringLiteral("V =  30V : I = 250\u00B5A"),
                {QStringLiteral("Voltage V"), QStringLiteral("Current I")}, {voltage, current}};
    }
}

void TB_OhmsLaw::drawFormula(int option)
{
    switch (option) {
    case FindCurrent:
        PrintFraction(73, 50, 8, QStringLiteral("Current"), 0, -1, QStringLiteral("Voltage"),
                      QStringLiteral("Resistance"), Bold);
        break;
    case FindVoltage:
        PrintText(53, 50, QStringLiteral("Voltage = Resistance \u00D7 Current"), 0, 8, Bold, 0);
        break;
    default:
        PrintFraction(73, 50, 8, QStringLiteral("Resistance"), 0, -1, QStringLiteral("Voltage"),
                      QStringLiteral("Current"), Bold);
        break;
    }
}

// Zero stands for "not entered", so after this computeResult returns an empty value until both
// inputs it needs are set again.
void TB_OhmsLaw::clearInputs()
{
    Voltage = Current = Resistance = 0;
}

// The answer depends on the option as well as the button: button 1 is the resistance when finding
// current, but the current in the other two options.
bool TB_OhmsLaw::takesMagnitude(int index) const
{
    return buttonsOf(SelectedOption).takesMagnitude(index);
}

QString TB_OhmsLaw::takeValue(int index, double value)
{
    return calculator::takeBoundValue(*this, buttonsOf(SelectedOption), index, value);
}

ToolboxResult TB_OhmsLaw::computeResult()
{
    // A result shows only once both values the formula uses are non-zero.
    switch (SelectedOption) {
    case FindCurrent: {
        // The conditional below divides only when ready holds, so a zero resistance is never a
        // divisor. 25V across 1.5kOhms gives about 16.7mA.
        const bool ready = Resistance != 0 && Voltage != 0;
        return {QStringLiteral("Current"),
                ready ? calculator::formattedOrEmpty(Voltage / Resistance, FormatCurrent) : QString()};
    }
    case FindVoltage: {
        // Nothing is divided here; the test keeps a product with a missing factor from showing as
        // 0V. 27kOhms at 20mA gives 540V.
        const bool ready = Resistance != 0 && Current != 0;
        return {QStringLiteral("Voltage"),
                ready ? calculator::formattedOrEmpty(Resistance * Current, FormatVoltage) : QString()};
    }
    default: {
        // Current is the divisor here. 30V at 250µA gives 120kOhms.
        const bool ready = Current != 0 && Voltage != 0;
        return {QStringLiteral("Resistance"),
                ready ? calculator::formattedOrEmpty(Voltage / Current, FormatResistance) : QString()};
    }
    }
}
