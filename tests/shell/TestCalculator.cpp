/*
 * A small Ohm's law calculator that gives the toolbox frame something to run. The selected option
 * decides which quantity is found, which two values are entered and which unit each gets;
 * option(), takeValue() and computeResult() each switch on it and must agree on the order of the
 * inputs.
 */
#include "TestCalculator.h"

#include "library/DrawingState.h"

namespace {

QString withUnit(double value, const char* unit)
{
    // Format mode -1 puts a space before the unit: 2 and "A" give "2 A" there and "2A" otherwise.
    return QString::number(value) + (NumberFormatMode == -1 ? QStringLiteral(" ") : QString())
           + QString::fromLatin1(unit);
}

} // namespace

TestCalculator::TestCalculator()
    : ToolboxForm(QStringLiteral("TB_TestCalc"), QStringLiteral("Test Calculator."))
{
    SelectOption(0)->setCaption(QStringLiteral("Current"));
    SelectOption(1)->setCaption(QStringLiteral("Voltage"));
    SelectOption(2)->setCaption(QStringLiteral("Resistance"));
}

ToolboxOption TestCalculator::option(int index) const
{
    switch (index) {
    case 0:
        return {QStringLiteral("To find Current."), QStringLiteral("I = 10V / 5R = 2A"),
                {QStringLiteral("Voltage"), QStringLiteral("Resistance")},
                {QStringLiteral("Voltage."), QStringLiteral("Resistance.")}};
    case 1:
        return {QStringLiteral("To find Voltage."), QStringLiteral("V = 2A x 5R = 10V"),
                {QStringLiteral("Current"), QStringLiteral("Resistance")},
                {QStringLiteral("Current."), QStringLiteral("Resistance.")}};
    default:
        return {QStringLiteral("To find Resistance."), QStringLiteral("R = 10V / 2A = 5R"),
                {QStringLiteral("Voltage"), QStringLiteral("Current")},
                {QStringLiteral("Voltage.")}};
    }
}

void TestCalculator::drawFormula(int option)
{
    // Noted before drawing, so a test can tell which zoom step the frame had set for the formula.
    formulaZoom << TextSizeIncrease;
    CurrentPicture->setCurrentPoint({10, 10});
    CurrentPicture->print(QStringLiteral("formula %1").arg(option));
}

bool TestCalculator::takesMagnitude(int index) const
{
    // The range is tested first, so an index outside 0 and 1 never reaches the array.
    return index >= 0 && index < 2 && magnitudes[index];
}

QString TestCalculator::takeValue(int index, double value)
{
    switch (SelectedOption) {
    // Index 0 and 1 follow the input names in option(): voltage then resistance here, current then
    // resistance for option 1.
    case 0:
        (index == 0 ? volts : ohms) = value;
        return index == 0 ? withUnit(value, "V") : withUnit(value, "R");
    case 1:
        (index == 0 ? amps : ohms) = value;
        return index == 0 ? withUnit(value, "A") : withUnit(value, "R");
    default:
        (index == 0 ? volts : amps) = value;
        return index == 0 ? withUnit(value, "V") : withUnit(value, "A");
    }
}

ToolboxResult TestCalculator::computeResult()
{
    switch (SelectedOption) {
    case 0:
        // Zero stands for a value not entered and gives an empty result, which also keeps the
        // division away from zero. With 10 and 5 the result is "2A".
        return {QStringLiteral("Current"), (volts == 0 || ohms == 0) ? QString() : withUnit(volts / ohms, "A")};
    case 1:
        return {QStringLiteral("Voltage"), (amps == 0 || ohms == 0) ? QString() : withUnit(amps * ohms, "V")};
    default:
        return {QStringLiteral("Resistance"), (volts == 0 || amps == 0) ? QString() : withUnit(volts / amps, "R")};
    }
}
