/*
 * Finds the highest voltage, current or resistance at which a resistor stays within its power
 * rating. The selected option picks a row of a table that ties the two value buttons to fields of
 * the window, so an entered figure goes through takeValue into Resistance, Power or Voltage.
 * computeResult then reads those fields and gives a result only when both figures it needs are
 * non-zero. The captions in option, the table rows, the drawn formulas and the calculations are
 * all chosen by the same option number and have to change together.
 */
#include "toolbox/TB_WorkingVIR.h"

#include "library/Formulas.h"
#include "library/TextPrinting.h"
#include "library/UnitFormat.h"
#include "toolbox/CalculatorLayout.h"

#include <QFont>
#include <cmath>

namespace {

// The working limit each option finds.
enum Option { MaxVoltage = 0, MaxCurrent = 1, MaxResistance = 2 };

// Flags for the bold arguments of the print calls.
constexpr int16_t Bold = -1;
constexpr int16_t NotBold = 0;

// The note is built on the first call and kept until the program ends, so returning it by
// reference is sound.
const QString& noteText()
{
    static const QString note = QStringLiteral("Note. There are also additional physical constraints.");
    return note;
}

// A legend or note line: black, not bold.
void printLegend(int x, int y, const QString& text, int sizeCode)
{
    PrintText(x, y, text, 0, sizeCode, NotBold, 0);
}

// A fresh font for each caller, so the constructor's layout can turn one copy bold without
// touching the others.
QFont arial9()
{
    return QFont(QStringLiteral("Arial"), 9);
}

// The field each value button of each option feeds, with its kind (which
// also says whether the value is taken as its magnitude).
using Button = ValueButton<TB_WorkingVIR, double>;
// Rows follow the Option values and columns the button index. Each row has to keep the order of
// the captions that option gives for the same number: for MaxCurrent button 0 is the power and
// button 1 the resistance, the reverse of MaxVoltage. A swapped pair would still compile, as the
// fields are all doubles.
const Button Rows[3][2] = {
    {{nullptr, &TB_WorkingVIR::Resistance, &valueKinds::Resistance}, {nullptr, &TB_WorkingVIR::Power, &valueKinds::Power}},
    {{nullptr, &TB_WorkingVIR::Power, &valueKinds::Power}, {nullptr, &TB_WorkingVIR::Resistance, &valueKinds::Resistance}},
    {{nullptr, &TB_WorkingVIR::Voltage, &valueKinds::PositiveVoltage}, {nullptr, &TB_WorkingVIR::Power, &valueKinds::Power}},
};

// A number outside 0 to 2 falls back to row 0, which keeps the read inside the table.
ValueButtons<TB_WorkingVIR, double> buttonsOf(int option)
{
    return Rows[option < 0 || option > 2 ? 0 : option];
}

} // namespace

TB_WorkingVIR::TB_WorkingVIR()
    : ToolboxForm(QStringLiteral("TB_WorkingVIR"), QStringLiteral("Working Voltage, Current and Resistance. "))
{
    applyLayout();
    Frame3D2->setCaption(QStringLiteral("Working."));
    // The captions go by the Option values, as the switches below test the same numbers.
    SelectOption(MaxVoltage)->setCaption(QStringLiteral("Voltage"));
    SelectOption(MaxCurrent)->setCaption(QStringLiteral("Current"));
    SelectOption(MaxResistance)->setCaption(QStringLiteral("Resistance"));
}

// This window's departures from the standard layout (twips).
void TB_WorkingVIR::applyLayout()
{
    using calculator::place;
    QFont bold = arial9();
    bold.setBold(true);
    setFont(bold);

    place(Frame3D1, {120, 0, 5295, 2055});
    calculator::placePicture(Picture1, {120, 240, 5055, 1695}); // 337 x 113 pixels
    place(Panel3D2, {120, 2160, 7815, 615});
    place(TestInputBox, {120, 120, 6375, 375});
    QFont comic(QStringLiteral("Comic Sans MS"));
    // The size is set apart from the constructor, which takes whole points only.
    comic.setPointSizeF(8.25);
    comic.setBold(true);
    TestInputBox->setFont(comic);
    TestInput->setFont(arial9());
    place(Panel3D1, {120, 2880, 3495, 1455});
    Resultsbox(0)->setFont(arial9());
    place(Frame3D3, {3720, 2880, 4215, 1455});
    // Rows are 480 twips apart and 375 high: button 0 starts at 360 and button 1 at 840, leaving
    // 105 between them. Each label shares its button's top.
    for (int index = 0; index < 2; ++index) {
        place(SelectButton(index), {120, 360 + 480 * index, 1815, 375});
        place(InputLabel(index), {2160, 360 + 480 * index, 1935, 375});
    }
    place(Frame3D2, {5520, 0, 2415, 2055});
    for (int index = 0; index < 3; ++index)
        place(SelectOption(index), {240, 480 + 480 * index, 1575, 375});
    place(Panel3D3, {120, 4440, 7815, 1095});
}

ToolboxOption TB_WorkingVIR::option(int index) const
{
    const QString voltage = QStringLiteral("Positive Voltage.");
    const QString resistance = QStringLiteral("Resistance.");
    const QString power = QStringLiteral("Power.");
    switch (index) {
    case MaxVoltage:
        // These figures give sqrt(750 * 0.5), about 19.4 V.
        return {QStringLiteral("Maximum Resistor Working Voltage."), QStringLiteral("R = 750ohms : P = 0.5Watt."),
                {QStringLiteral("Resistance"), QStringLiteral("Power Rating")}, {resistance, power}};
    case MaxCurrent:
        // Here sqrt(2.5 / 50) gives about 0.224 A.
        return {QStringLiteral("Maximum Resistor Working Current."), QStringLiteral("P = 2.5W  : R = 50ohms."),
                {QStringLiteral("Power Rating"), QStringLiteral("Resistance")}, {power, resistance}};
    default:
        // Here 400 * 400 / 0.5 gives 320,000 ohms.
        return {QStringLiteral("Maximum Working DC Resistance."), QStringLiteral("V = 400  : P = 0.5W"),
                {QStringLiteral("Applied Voltage"), QStringLiteral("Power Rating")}, {voltage, power}};
    }
}

void TB_WorkingVIR::drawFormula(int option)
{
    const QString resistanceLegend = QStringLiteral("R = Resistance value.");
    const QString powerLegend = QStringLiteral("P = Power rating.");
    switch (option) {
    case MaxVoltage:
        PrintSquareRoot(40, 33, 8, QStringLiteral("DC voltage Max."), 0, -1, QStringLiteral("R \u00D7 P"), Bold);
        printLegend(67, 63, resistanceLegend, 8);
        printLegend(67, 77, powerLegend, 8);
        printLegend(7, 97, noteText(), 8);
        break;
    case MaxCurrent:
        PrintSquareRootFraction(40, 33, 8, QStringLiteral("DC current Max."), 0, -1, QStringLiteral("P"),
                                QStringLiteral("R"), Bold);
        printLegend(67, 63, powerLegend, 8);
        printLegend(67, 77, resistanceLegend, 8);
        printLegend(7, 97, noteText(), 7);
        break;
    default:
        PrintText(40, 33, QStringLiteral("Resistance = "), 0, 8, Bold, 0);
        // The fraction gets an empty name because the text before it has already printed the left
        // side.
        PrintFraction(133, 33, 8, QString(), 0, 0, QStringLiteral("V\u00B2"), QStringLiteral("P"), Bold);
        printLegend(200, 63, QStringLiteral("V = Applied voltage."), 7);
        printLegend(200, 77, powerLegend, 7);
        printLegend(7, 97, noteText(), 7);
        break;
    }
}

// Zero means not yet entered, so computeResult gives an empty value again until both figures are
// back.
void TB_WorkingVIR::clearInputs()
{
    Resistance = Power = Voltage = 0;
}

// The answer depends on the option as well as the index, since button 0 stands for a resistance, a
// power or a voltage in turn.
bool TB_WorkingVIR::takesMagnitude(int index) const
{
    return buttonsOf(SelectedOption).takesMagnitude(index);
}

QString TB_WorkingVIR::takeValue(int index, double value)
{
    return calculator::takeBoundValue(*this, buttonsOf(SelectedOption), index, value);
}

ToolboxResult TB_WorkingVIR::computeResult()
{
    // The roots see only products and quotients of magnitudes.
    switch (SelectedOption) {
    case MaxVoltage: {
        const bool ready = Resistance != 0 && Power != 0;
        return {QStringLiteral("Voltage"),
                ready ? calculator::formattedOrEmpty(std::sqrt(Resistance * Power), FormatVoltage) : QString()};
    }
    case MaxCurrent: {
        // The test for zero also keeps the division below from a zero divisor.
        const bool ready = Resistance != 0 && Power != 0;
        return {QStringLiteral("Current"),
                ready ? calculator::formattedOrEmpty(std::sqrt(Power / Resistance), FormatCurrent) : QString()};
    }
    default: {
        const bool ready = Voltage != 0 && Power != 0;
        return {QStringLiteral("Resistance"),
                ready ? calculator::formattedOrEmpty(Voltage * Voltage / Power, FormatResistance) : QString()};
    }
    }
}
