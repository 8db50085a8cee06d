/*
 * Works out V × I, V² / R or I² × R for the chosen option and hands it back as a name with a
 * formatted text. One table maps each option's two buttons to the fields they fill, so that taking
 * a value and deciding whether it is a magnitude read the same row. The fields outlive a single
 * computation, and a text is given only when both values of the option's own pair are nonzero. The
 * option texts, the drawn formula and the computation each switch on the same option numbers, so a
 * new option has to be added to all three and to the table.
 */
#include "toolbox/TB_DCpower.h"

#include "library/Formulas.h"
#include "library/TextFitting.h"
#include "library/TextPrinting.h"
#include "library/UnitFormat.h"
#include "toolbox/CalculatorLayout.h"

#include <cmath>
#include <optional>

namespace {

// The known pair of each option.
enum Option { FromVoltageCurrent = 0, FromVoltageResistance = 1, FromCurrentResistance = 2 };

constexpr int16_t Bold = -1;

void printPlain(int x, int y, const QString& text, int16_t bold)
{
    PrintText(x, y, text, 0, 8, bold, 0);
}

// The two notes beside the formula, moved left together where our font runs
// them past the picture's edge.
void printNotes(const QString& first, const QString& second)
{
    // One x serves both notes, measured from the wider of the two in bold, so their left edges
    // stay in line when they move.
    const int16_t x = FitRightEdge(200, WidestText({first, second}, 8, true));
    printPlain(x, 73, first, Bold);
    printPlain(x, 87, second, Bold);
}

// The field each value button of each option feeds, with its kind (which
// also says whether the value is taken as its magnitude).
using Button = ValueButton<TB_DCpower, double>;
// Rows follow the order of Option and columns the button index: button 0 is the voltage in the
// first two rows but the current in the last.
const Button Rows[3][2] = {
    {{nullptr, &TB_DCpower::Voltage, &valueKinds::PositiveVoltage}, {nullptr, &TB_DCpower::Current, &valueKinds::Current}},
    {{nullptr, &TB_DCpower::Voltage, &valueKinds::PositiveVoltage}, {nullptr, &TB_DCpower::Resistance, &valueKinds::Resistance}},
    {{nullptr, &TB_DCpower::Current, &valueKinds::Current}, {nullptr, &TB_DCpower::Resistance, &valueKinds::Resistance}},
};

ValueButtons<TB_DCpower, double> buttonsOf(int option)
{
    // An option outside 0 to 2 falls back to the first row, so the table is not indexed out of its
    // bounds.
    return Rows[option < 0 || option > 2 ? 0 : option];
}

} // namespace

TB_DCpower::TB_DCpower()
    : ToolboxForm(QStringLiteral("TB_DCpower"), QStringLiteral("DC Power."))
{
    Frame3D2->setCaption(QStringLiteral("Known values. "));
    const QStringList captions{QStringLiteral("Voltage & Current"), QStringLiteral("Voltage & Resistance"),
                               QStringLiteral("Current & Resistance")};
    const int widths[] = {1935, 2175, 2055};
    for (int index = 0; index < 3; ++index) {
        SelectOption(index)->setCaption(captions[index]);
        calculator::place(SelectOption(index), {120, 360 + 480 * index, widths[index], 375});
    }
}

ToolboxOption TB_DCpower::option(int index) const
{
    const QString title = QStringLiteral("To find Dissipated Power.");
    const QString voltage = QStringLiteral("Positive Voltage.");
    const QString resistance = QStringLiteral("Resistance.");
    const QString current = QStringLiteral("Current.");
    switch (index) {
    case FromVoltageCurrent:
        return {title, QStringLiteral("V = 250V : I = 125mA."), {QStringLiteral("Voltage"), QStringLiteral("Current")},
                {voltage, current}};
    case FromVoltageResistance:
        return {title, QStringLiteral("V = 500V : R =  250ohms."),
                {QStringLiteral("Applied Voltage"), QStringLiteral("Resistance")}, {voltage, resistance}};
    default:
        return {title, QStringLiteral("I = 12.5mA. : R = 5.6kOhms."),
                {QStringLiteral("Current"), QStringLiteral("Resistance")}, {current, resistance}};
    }
}

void TB_DCpower::drawFormula(int option)
{
    switch (option) {
    case FromVoltageCurrent:
        printPlain(67, 27, QStringLiteral("Power = V \u00D7 I"), Bold);
        printNotes(QStringLiteral("V = Applied Voltage."), QStringLiteral("I = Circuit Current."));
        break;
    case FromVoltageResistance:
        PrintFraction(67, 27, 8, QStringLiteral("Power"), 0, -1, QStringLiteral("V\u00B2"), QStringLiteral("R"), Bold);
        printNotes(QStringLiteral("V = Applied Voltage."), QStringLiteral("R = Resistance Value."));
        break;
    default:
        printPlain(67, 27, QStringLiteral("Power = I\u00B2 \u00D7 R"), Bold);
        printNotes(QStringLiteral("I = Circuit current."), QStringLiteral("R = Resistance Value."));
        break;
    }
}

void TB_DCpower::clearInputs()
{
    // Two options share each input, so a value left behind could complete another option's pair
    // with a figure entered earlier.
    Voltage = Current = Resistance = Power = 0;
}

bool TB_DCpower::takesMagnitude(int index) const
{
    return buttonsOf(SelectedOption).takesMagnitude(index);
}

QString TB_DCpower::takeValue(int index, double value)
{
    return calculator::takeBoundValue(*this, buttonsOf(SelectedOption), index, value);
}

ToolboxResult TB_DCpower::computeResult()
{
    bool ready = false;
    // Stays empty when no quotient can be formed, which keeps that case apart from a power that
    // comes to 0.
    std::optional<double> power;
    switch (SelectedOption) {
    case FromVoltageCurrent:
        ready = Voltage != 0 && Current != 0;
        // 250 V and 125 mA give 31.25 W. With one value missing the product is 0, which goes into
        // Power while ready holds the text back.
        power = Voltage * Current;
        break;
    case FromVoltageResistance:
        ready = Voltage != 0 && Resistance != 0;
        if (Resistance != 0) // a zero divisor leaves the stored power as it was
            power = Voltage * Voltage / Resistance;
        break;
    default:
        ready = Current != 0 && Resistance != 0;
        // 12.5 mA through 5.6 kOhms gives 0.00015625 × 5600 = 0.875 W; squaring drops the sign of
        // the current.
        power = Current * Current * Resistance;
        break;
    }
    // A step that overflows leaves the stored power as it was.
    if (power && std::isfinite(*power))
        Power = *power;
    // Formats the power of this call and not the stored Power, which may still hold an earlier
    // result.
    const QString text = ready && power ? calculator::formattedOrEmpty(*power, FormatPower) : QString();
    return {QStringLiteral("Power Rating"), text};
}
