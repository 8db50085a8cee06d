/*
 * Works out one of four inductor quantities from the values entered for it. SelectedOption picks
 * the quantity, and buttonsOf gives its table of input rows, which tie each button to a member and
 * a kind of value. takeValue and takesMagnitude go through that same table, so a row index means
 * the same member to both. computeResult reads the members and returns one named result, with an
 * empty text until the needed inputs are there.
 */
#include "toolbox/TB_Indcalc.h"

#include "library/Formulas.h"
#include "library/NumberFormat.h"
#include "library/TextPrinting.h"
#include "library/UnitFormat.h"
#include "platform/Frame.h"
#include "platform/OptionButton.h"
#include "toolbox/CalculatorLayout.h"

#include <cmath>
#include <numbers>

namespace {

// Indexes the select buttons, their captions and the switches below. InducedEmf is the default
// case in buttonsOf, option and computeResult, but in drawFormula the default is InductorValue, so
// a new quantity needs a case of its own in each.
enum Quantity { InducedEmf = 0, AirCoredCoil = 1, InductiveReactance = 2, InductorValue = 3 };

constexpr double Pi = std::numbers::pi;
constexpr double TwoPi = 2 * Pi;

void turnsText(double turns, QString& out)
{
    FormatDecimal(turns, out, -1);
    out += QStringLiteral("turns");
}

constexpr ValueKind TurnCount{"Positive Integer No.", turnsText, true};

using Button = ValueButton<TB_Indcalc, double>;
// Inductance and Frequency each appear in two of these tables, so a value entered for one quantity
// also serves the other until it is cleared.
const Button EmfRows[] = {{"Inductance L", &TB_Indcalc::Inductance, &valueKinds::Inductance},
                          {"Current I", &TB_Indcalc::Current, &valueKinds::Current},
                          {"Time t", &TB_Indcalc::Time, &valueKinds::Time}};
const Button CoilRows[] = {{"Number turns N", &TB_Indcalc::Turns, &TurnCount},
                           {"Core Diameter d", &TB_Indcalc::CoreDiameter, &valueKinds::Length},
                           {"Winding length l", &TB_Indcalc::WindingLength, &valueKinds::Length}};
const Button ReactanceRows[] = {{"Frequency F", &TB_Indcalc::Frequency, &valueKinds::Frequency},
                                {"Inductance L", &TB_Indcalc::Inductance, &valueKinds::Inductance}};
const Button ValueRows[] = {{"Frequency F", &TB_Indcalc::Frequency, &valueKinds::Frequency},
                            {"Reactance XL", &TB_Indcalc::Reactance, &valueKinds::Resistance}};

ValueButtons<TB_Indcalc, double> buttonsOf(int quantity)
{
    switch (quantity) {
    case AirCoredCoil:
        return CoilRows;
    case InductiveReactance:
        return ReactanceRows;
    case InductorValue:
        return ValueRows;
    default:
        return EmfRows;
    }
}

} // namespace

TB_Indcalc::TB_Indcalc()
    : ToolboxForm(QStringLiteral("TB_Indcalc"), QStringLiteral("Induced Emf, Inductance, Reactance and Value."), 4)
{
    useAcFrame(3);
    using calculator::place;
    Frame3D2->setCaption(QStringLiteral("Select."));
    const char* const captions[] = {"Induced emf", "Inductance", "Reactance", "Value"};
    for (int index = 0; index < 4; ++index) {
        place(SelectOption(index), {240, 480 + 360 * index, 1575, 255});
        SelectOption(index)->setCaption(QString::fromLatin1(captions[index]));
    }
    place(TestInputBox, {120, 120, 6255, 375});
    place(TestInput, {6480, 120, 1215, 375});
    place(Panel3D3, {120, 4800, 7815, 615});
}

ToolboxOption TB_Indcalc::option(int index) const
{
    const auto buttons = buttonsOf(index);
    const QStringList kinds = {buttons.kind(0), buttons.kind(1), buttons.kind(2)};
    switch (index) {
    case AirCoredCoil:
        return {QStringLiteral("Small Air-Cored Inductor."), QStringLiteral("N = 50 : Diameter = 1cm : Length = 3.5cm"),
                buttons.captions(), kinds};
    case InductiveReactance:
        return {QStringLiteral("Inductive Reactance at Applied Frequency."), QStringLiteral("Freq = 50Hz : L = 250mH"),
                buttons.captions(), kinds};
    case InductorValue:
        return {QStringLiteral("Determine Inductor Value."), QStringLiteral("F= 1kHz : XL = 1kOhms"), buttons.captions(),
                kinds};
    default:
        return {QStringLiteral("Induced Emf in an Inductor."), QStringLiteral("L = 250mH : I = 250mA : t = 15ms"),
                buttons.captions(), kinds};
    }
}

void TB_Indcalc::drawFormula(int option)
{
    switch (option) {
    case InducedEmf:
        PrintFraction(107, 47, 8, QStringLiteral("emf"), 0, -1, QStringLiteral("-L \u00D7 dI"), QStringLiteral("dt"), -1);
        calculator::printNotes({{133, 83, QStringLiteral("d = change")}}, 8);
        break;
    case AirCoredCoil:
        PrintFraction(100, 40, 8, QStringLiteral("L "), 0, -1, QStringLiteral("\u00B5o \u00D7 N\u00B2 \u00D7 A"),
                      QStringLiteral("l \u00D7 100"), -1);
        calculator::printNotes(
            {{13, 80, QStringLiteral("\u00B5o = absolute permeability of free space. = 4 \u00D7 pi \u00D7 10sup(-7)")},
             {13, 97, QStringLiteral("N = No. turns. A = cross sectional area. l = winding length cm.")}},
            7);
        break;
    case InductiveReactance:
        PrintText(67, 47, QStringLiteral("XL = 2 \u00D7 pi \u00D7 f \u00D7 L"), 0, 8, -1, 0);
        break;
    default:
        PrintFraction(100, 47, 8, QStringLiteral("L"), 0, -1, QStringLiteral("XL"),
                      QStringLiteral("2 \u00D7 pi \u00D7 f"), -1);
        calculator::printNotes({{53, 83, QStringLiteral("XL = Inductor reactance at applied frequency.")}}, 8);
        break;
    }
}

void TB_Indcalc::clearInputs()
{
    // Clears the members of all four quantities, not just those of the selected one, because the
    // tables share some of them. Zero means "not entered" to computeResult, so cleared inputs give
    // an empty result.
    Current = Inductance = Time = Frequency = Reactance = Turns = CoreDiameter = WindingLength = 0;
}

bool TB_Indcalc::takesMagnitude(int index) const
{
    // The index is a row of the selected quantity's table: row 0 is Inductance for the emf but
    // Turns for the coil.
    return buttonsOf(SelectedOption).takesMagnitude(index);
}

QString TB_Indcalc::takeValue(int index, double value)
{
    return calculator::takeBoundValue(*this, buttonsOf(SelectedOption), index, value);
}

ToolboxResult TB_Indcalc::computeResult()
{
    // A result shows once every input of its quantity is non-zero.
    using calculator::anyZero;
    using calculator::resultText;
    // The zero tests also guard the divisions by WindingLength, Frequency and Time. The name is
    // returned even when there is no value to go with it.
    switch (SelectedOption) {
    case AirCoredCoil: {
        if (anyZero({Turns, CoreDiameter, WindingLength}))
            return {QStringLiteral("Inductance"), QString()};
        // Permeability 4 pi / 10^7 over the length, times N squared and the
        // radius squared; the lengths are centimetres.
        const double perLength = 4 * Pi / (std::pow(10.0, 7) * WindingLength);
        // The 10^4 turns the radius squared from cm² into m², and the 100 turns the length in the
        // denominator from cm into m. For N = 50, d = 1 and l = 3.5, perLength is about 3.59E-7,
        // and 0.25 × 2500 × 3.59E-7 / 10^4 × pi × 100 gives about 7.05 µH.
        const double henries =
            std::pow(CoreDiameter / 2, 2) * (std::pow(Turns, 2) * perLength) / std::pow(10.0, 4) * Pi * 100;
        return {QStringLiteral("Inductance"), resultText(henries, FormatInductance)};
    }
    case InductiveReactance:
        if (anyZero({Frequency, Inductance}))
            return {QStringLiteral("Inductive Reactance"), QString()};
        // 50 Hz and 250 mH give 2 × pi × 50 × 0.25, about 78.5 ohms.
        return {QStringLiteral("Inductive Reactance"), resultText(TwoPi * Frequency * Inductance, FormatResistance)};
    case InductorValue:
        if (anyZero({Reactance, Frequency}))
            return {QStringLiteral("Inductance"), QString()};
        // The reactance formula solved for L: 1 kOhm at 1 kHz gives 1000 / 6283.2, about 159 mH.
        return {QStringLiteral("Inductance"), resultText(Reactance / (TwoPi * Frequency), FormatInductance)};
    default:
        // For 250 mH, 250 mA and 15 ms the result is -(0.25 × 0.25) / 0.015, about -4.17 V; a
        // falling current, entered as negative, turns it positive.
        if (anyZero({Inductance, Current, Time}))
            return {QStringLiteral("Induced EMF"), QString()};
        // The emf opposes the change of current, as the figure's minus says.
        return {QStringLiteral("Induced EMF"), resultText(-(Inductance * Current) / Time, FormatVoltage)};
    }
}
