/*
 * Solves the thermal chain from junction to ambient for one of three unknowns: the heat sink's
 * resistance, the junction and heatsink temperatures, or the largest power. Drawing an option's
 * formula is also its set-up: it clears the inputs, sets the result headings and the toolbar flags
 * and decides whether the second result row shows. Values then arrive one at a time through
 * takeValue, and the computation gives a figure only once those it needs are in. Resistances and
 * power count as missing while they are 0, but the two temperatures have flags of their own,
 * because 0 °C is a real temperature. Some fields serve several options, in one case for a
 * different quantity, so inputs must not be carried from one option to the next.
 */
#include "toolbox/TB_Heatsink.h"

#include "library/DrawingState.h"
#include "library/Formulas.h"
#include "library/SingleSteps.h"
#include "library/UnitFormat.h"
#include "platform/Form.h"
#include "shell/LateBinding.h"
#include "shell/ShellState.h"
#include "shell/WindowServices.h"
#include "toolbox/FigureText.h"

namespace {

enum Option { ThermalResistance = 0, Temperatures = 1, MaximumPower = 2 };

void formatCelsius(double degrees, QString& out)
{
    FormatTemperature(degrees, out, -1);
}

void formatPerWatt(double degreesPerWatt, QString& out)
{
    FormatTemperature(degreesPerWatt, out, -1);
    out += QStringLiteral("/W");
}

// Every value is typed as a temperature but the power; pairs 1, 3 and 5 are
// taken as magnitudes, pairs 0, 2 and 4 as typed.
constexpr ValueKind CelsiusAsTyped{"Temperature C.", formatCelsius};
constexpr ValueKind CelsiusMagnitude{"Temperature C.", formatCelsius, true};
constexpr ValueKind PerWattAsTyped{"Temperature C.", formatPerWatt};
constexpr ValueKind PerWattMagnitude{"Temperature C.", formatPerWatt, true};
constexpr ValueKind PowerAsTyped{"Power.", FormatPower};

using Button = ValueButton<TB_Heatsink, double>;
// Whether a value keeps its sign goes by its position and not by its quantity: ØJc is a magnitude
// here, as pair 3, but is taken as typed in the other two tables, where it is pair 0 or 2.
const Button ResistanceButtons[] = {
    {"Tj", &TB_Heatsink::JunctionTemperatureTj, &CelsiusAsTyped},
    {"Ta", &TB_Heatsink::AmbientTemperatureTa, &CelsiusMagnitude},
    {"P", &TB_Heatsink::PowerDissipationP, &PowerAsTyped},
    {"\u00D8jc", &TB_Heatsink::ThermalResistanceJc, &PerWattMagnitude},
    {"\u00D8ch", &TB_Heatsink::ThermalResistanceCh, &PerWattAsTyped},
    {"\u00D8mw", &TB_Heatsink::ThermalResistanceMw, &PerWattMagnitude},
};
// ThermalResistanceCh holds the case to ambient resistance in this option, and the case to
// heatsink resistance in the other two.
const Button TemperatureButtons[] = {
    {"\u00D8jc", &TB_Heatsink::ThermalResistanceJc, &PerWattAsTyped},
    {"\u00D8ca", &TB_Heatsink::ThermalResistanceCh, &PerWattMagnitude},
    {"P", &TB_Heatsink::PowerDissipationP, &PowerAsTyped},
    {"Ta", &TB_Heatsink::AmbientTemperatureTa, &CelsiusMagnitude},
};
const Button PowerButtons[] = {
    {"Tj", &TB_Heatsink::JunctionTemperatureTj, &CelsiusAsTyped},
    {"Ta", &TB_Heatsink::AmbientTemperatureTa, &CelsiusMagnitude},
    {"\u00D8jc", &TB_Heatsink::ThermalResistanceJc, &PerWattAsTyped},
    {"\u00D8ch", &TB_Heatsink::ThermalResistanceCh, &PerWattMagnitude},
    {"\u00D8mw", &TB_Heatsink::ThermalResistanceMw, &PerWattAsTyped},
    {"\u00D8ha", &TB_Heatsink::ThermalResistanceHa, &PerWattMagnitude},
};

void drawThermalResistance()
{
    int16_t bold = -1;
    PrintFraction(47, 20, 8, QStringLiteral("\u00D8ha"), 0, -1, QStringLiteral("Tj - Ta   "), QStringLiteral("P"), bold);
    // Placed to the right of the fraction to finish the same formula, so the two must be moved
    // together.
    figure::bold(167, 20, QStringLiteral("- (\u00D8jc + \u00D8ch + \u00D8mw)"));
    figure::plainLines({{193, 42, "\u00D8 = thermal resistance \u00B0C/W"},
                        {3, 53, "\u00D8ha = heatsink to ambient"},
                        {3, 67, "Tj = junction temperature\u00B0C"},
                        {3, 80, "Ta = ambient temperature\u00B0C"},
                        {193, 53, "\u00D8jc = junction to case"},
                        {193, 67, "\u00D8ch = case to heatsink"},
                        {193, 80, "\u00D8mw = mica washer (if fitted)"},
                        {3, 95, "Select a heat sink with a thermal resistance less than \u00D8T"}},
                       7);
}

void drawTemperatures()
{
    figure::boldLines({{51, 20, "\u00D8T = \u00D8jc + \u00D8ca"},
                       {51, 40, "dT = P \u00D7 \u00D8T"},
                       {51, 60, "Tj = dT + Ta"},
                       {51, 80, "Tha = Tj - (\u00D8jc \u00D7 P)"}});
    figure::plainLines({{213, 3, "\u00D8 = thermal resistance \u00B0C/W"},
                        {213, 17, "\u00D8jc = junction to case"},
                        {213, 30, "\u00D8ca = case to ambient"},
                        {213, 43, "heatsink \u00B0C = case \u00B0C"},
                        {213, 57, "dT temperature change"},
                        {213, 70, "Tj = junction temperature"},
                        {213, 83, "Ta = ambient temperature"},
                        {213, 97, "P = Power dissipation"}},
                       7);
}

void drawMaximumPower()
{
    int16_t bold = -1;
    PrintFraction(16, 20, 8, QStringLiteral("Maximum Power P"), 0, -1, QStringLiteral("Tj - Ta"),
                  QStringLiteral("\u00D8jc + \u00D8ch + \u00D8mw + \u00D8ha"), bold);
    figure::plainLines({{3, 60, "P = Power dissipation"},
                        {3, 73, "Tj = junction temperature\u00B0C"},
                        {3, 87, "Ta = ambient temperature\u00B0C"},
                        {3, 100, "\u00D8 = thermal resistance\u00B0C/W"},
                        {193, 60, "\u00D8jc = junction to case"},
                        {193, 73, "\u00D8ch = case to heatsink"},
                        {193, 87, "\u00D8mw = mica washer (if fitted)"},
                        {193, 100, "\u00D8ha = heatsink to ambient"}},
                       7);
}

// The rows stand in the order of Option, as do the ResultNames below; the set-up and the
// computation pick their case by the same numbers.
const OptionRow<TB_Heatsink> Options[] = {
    {"Thermal Resistance.",
     "Tj = 150\u00B0C : Ta = 40\u00B0C : P = 15W : \u00D8jc = 2\u00B0C/W \u00D8ch = 0.5\u00B0C/W : \u00D8mw = 1\u00B0C/W",
     ResistanceButtons, drawThermalResistance},
    {"Junction and heatsink temperatures.", "\u00D8jc = 2\u00B0C/W : \u00D8ca = 25\u00B0C/W : P = 5W : Ta = 30\u00B0C",
     TemperatureButtons, drawTemperatures},
    {"Maximum Safe Operating Power.",
     "Tj = 145\u00B0C : Ta = 25\u00B0C : \u00D8jc = 3\u00B0C/W \u00D8 : ch = 2\u00B0C/W : \u00D8mw = 1\u00B0C/W : "
     "\u00D8ha = 14.2\u00B0C/W",
     PowerButtons, drawMaximumPower},
};

// The second name is empty where the option has a single result; its row is hidden there.
const QString ResultNames[3][2] = {
    {QStringLiteral("Heatsink to ambient thermal resistance"), QString()},
    {QStringLiteral("Junction temperature Tj  \u00B0C"), QStringLiteral("Heatsink temperature Tha \u00B0C")},
    {QStringLiteral("Maximum Power dissipation P"), QString()},
};

} // namespace

TB_Heatsink::TB_Heatsink()
    : OptionTableForm(QStringLiteral("TB_Heatsink"), QStringLiteral("Heatsink Calculations."), 3)
{
    useAcFrame(1);
    using calculator::place;
    place(Frame3D1, {120, 0, 5655, 2055});
    calculator::placePicture(Picture1, {120, 240, 5415, 1695});
    place(Frame3D2, {5880, 0, 2055, 2055});
    Frame3D2->setCaption(QStringLiteral("Calculate"));
    const char* captions[] = {"Thermal Resistance", "Temperatures", "Maximum Power"};
    for (int index = ThermalResistance; index <= MaximumPower; ++index) {
        place(SelectOption(index), {60, 360 + 480 * index, 1980, 375});
        SelectOption(index)->setCaption(QString::fromLatin1(captions[index]));
    }
    // The value pairs stand in their own frame below the options.
    delete Frame3D3;
    // Qt takes a deleted widget off its parent but leaves other pointers to it alone, so each
    // member is nulled right after its delete.
    Frame3D3 = nullptr;
    delete Panel3D3;
    Panel3D3 = nullptr;
    // Created with the form as its parent, which owns it from then on. It must exist before the
    // loop below puts the value rows into it.
    InputValues = new Frame(QStringLiteral("Input Values"), this);
    InputValues->setObjectName(QStringLiteral("InputValues"));
    place(InputValues, {5880, 2160, 2055, 3375});
    // Six rows for the longest option, with tops from 360 to 2760 in steps of 480; the
    // temperatures use only four of them.
    for (int index = 0; index < 6; ++index)
        calculator::addValueRow(*this, InputValues, index, {120, 360 + 480 * index, 615, 375},
                                {840, 360 + 480 * index, 1095, 375});
    place(Panel3D2, {120, 2160, 5655, 855});
    place(TestInputBox, {120, 120, 4215, 615});
    TestInputBox->setWordWrap(true);
    place(TestInput, {4440, 120, 1095, 375});
    place(Panel3D1, {120, 3120, 5655, 2415});
    place(formatting, {5160, 120, 255, 135});
    place(Resultsbox(0), {120, 120, 4575, 255});
    place(Resultvalue(0), {120, 480, 5415, 375});
    // Adds the row for the heatsink temperature, the only second result among the options.
    // drawFormula sets its heading and computeResultRows reads that back.
    calculator::addResultRow(*this, 1, {120, 960, 5175, 255}, {120, 1320, 5415, 375});
}

std::span<const OptionRow<TB_Heatsink>> TB_Heatsink::optionRows() const
{
    return Options;
}

void TB_Heatsink::clearInputs()
{
    // The flags go with the values: left set, they would let a cleared temperature count as an
    // entered 0 °C.
    OptionTableForm::clearInputs();
    m_junctionEntered = false;
    m_ambientEntered = false;
}

void TB_Heatsink::optionChosen(int index)
{
    // Set before the base form handles the choice, so it already holds while that runs.
    InputSuppressed = -1;
    OptionTableForm::optionChosen(index);
}

// One set-up serves every option: the figure on the whole (wider) picture,
// the result headings, the rows the option uses, and the notes button the
// toolbar would offer.
void TB_Heatsink::drawFormula(int option)
{
    // Comes first because the options share fields: a ØCh left from one would be read as ØCa by
    // the temperatures.
    clearInputs();
    // Clears the whole picture before the base form draws, as this form makes it wider than the
    // standard one.
    Picture1->cls();
    ToolbarFlag1 = ToolbarFlag2 = ToolbarFlag4 = ToolbarFlag5 = 0;
    // The one flag of the five that is on. All are set before SaveToolbarState is called further
    // down, so that the state saved is this form's.
    ToolbarFlag3 = -1;
    ActiveInputLabel = TestInputBox;
    OptionTableForm::drawFormula(option);
    // An option outside the three takes the first pair of headings, which keeps the index within
    // ResultNames.
    const int names = option < ThermalResistance || option > MaximumPower ? 0 : option;
    Resultsbox(0)->setCaption(ResultNames[names][0]);
    Resultsbox(1)->setCaption(ResultNames[names][1]);
    calculator::showResultRows(*this, 1, 1, names == Temperatures);
    // The labels are emptied together with the values cleared above, so that no label shows a
    // figure the computation no longer has.
    calculator::clearCaptions(InputLabel, 0, 5);
    // Saved before it is applied: the next line reads its state from the same slot, 0.
    SaveToolbarState(0);
    ApplyToolbarState(static_cast<int16_t>(ToolbarStateByForm[0]));
}

QString TB_Heatsink::takeValue(int index, double value)
{
    const QString label = OptionTableForm::takeValue(index, value);
    // Finds the field that the button feeds and compares addresses, because the position varies:
    // Ta is button 1 in two options and button 3 in the temperatures. The flag is set for any
    // value taken, 0 included.
    const double* place = buttons().valueOf(*this, index);
    if (place == &JunctionTemperatureTj)
        m_junctionEntered = true;
    else if (place == &AmbientTemperatureTa)
        m_ambientEntered = true;
    return label;
}

QList<ToolboxResult> TB_Heatsink::computeResultRows()
{
    // An option other than the two named falls to the first heading, just as it falls to the
    // default case of the switch below.
    const QString first = ResultNames[SelectedOption == Temperatures ? 1 : SelectedOption == MaximumPower ? 2 : 0][0];
    // Read back from the heading that drawFormula has set, so the formula must have been drawn
    // before a result is computed.
    const QString second = Resultsbox(1)->caption();
    // A result shows only while every value it needs is in; it never stays
    // behind from earlier values.
    const QList<ToolboxResult> empty = {{first, QString()}, {second, QString()}};
    switch (SelectedOption) {
    case Temperatures: {
        // The ambient temperature is tested by its flag and the others by their value, so 0 °C is
        // accepted but a power of 0 is not.
        if (!m_ambientEntered || calculator::anyZero({ThermalResistanceJc, ThermalResistanceCh, PowerDissipationP}))
            return empty;
        // With 2 and 25 °C/W, 5 W and 30 °C the junction reaches 27 × 5 + 30 = 165 °C.
        const double junction = (ThermalResistanceJc + ThermalResistanceCh) * PowerDissipationP + AmbientTemperatureTa;
        // The drop across ØJc is taken off again, 165 - 2 × 5 = 155 °C, which is the case
        // temperature; the drawing equates it with the heatsink's.
        const double heatsink = junction - ThermalResistanceJc * PowerDissipationP;
        return {{first, calculator::resultText(junction, formatCelsius)},
                {second, calculator::resultText(heatsink, formatCelsius)}};
    }
    case MaximumPower: {
        // ThermalResistanceMw is not asked for: the washer is optional, and 0 stands for none
        // fitted.
        if (!m_junctionEntered || !m_ambientEntered
            || calculator::anyZero({ThermalResistanceJc, ThermalResistanceCh, ThermalResistanceHa}))
            return empty;
        const double chain = ThermalResistanceJc + ThermalResistanceCh + ThermalResistanceMw + ThermalResistanceHa;
        // ØJc and ØMw keep their sign in this option, so the sum can be 0 although the three
        // values tested are not: -3 + 2 + 0 + 1.
        if (chain == 0)
            return {{first, undefinedText()}, {second, QString()}};
        // Below nothing the junction passes Tj whatever little it dissipates
        // (the power text shows magnitudes only).
        const double power = (JunctionTemperatureTj - AmbientTemperatureTa) / chain;
        // A power of exactly 0, where Tj equals Ta, is not refused. With 145 and 25 °C over 3 + 2
        // + 1 + 14.2 = 20.2 °C/W the power is 120 / 20.2, about 5.94 W.
        if (power < 0)
            return {{first, QStringLiteral("No safe power at these values.")}, {second, QString()}};
        return {{first, calculator::resultText(power, FormatPower)}, {second, QString()}};
    }
    default: {
        // As for the maximum power, ØMw may stay 0. The power is the divisor below, so it has to
        // be nonzero.
        if (!m_junctionEntered || !m_ambientEntered
            || calculator::anyZero({PowerDissipationP, ThermalResistanceJc, ThermalResistanceCh}))
            return empty;
        // 150 and 40 °C at 15 W allow 110 / 15 = 7.33 °C/W in all; less 2 + 0.5 + 1 for the inner
        // parts, 3.83 is left for the heat sink. The result goes into the field that the maximum
        // power option uses as an input, which is one more reason for the set-up to clear the
        // inputs.
        ThermalResistanceHa = (JunctionTemperatureTj - AmbientTemperatureTa) / PowerDissipationP
                              - (ThermalResistanceJc + ThermalResistanceCh + ThermalResistanceMw);
        // A thermal resistance below nothing is one no heat sink has.
        if (ThermalResistanceHa < 0)
            return {{first, QStringLiteral("No heat sink meets these values.")}, {second, QString()}};
        return {{first, calculator::resultText(ThermalResistanceHa, formatPerWatt)}, {second, QString()}};
    }
    }
}

void TB_Heatsink::TheoryButton()
{
    // Set before the notes window is asked for, so it already names this form while that call
    // runs.
    ActiveTopicForm = this;
    if (Form* notes = shell::referWindow(QStringLiteral("Theory")))
        notes->setCaption(caption());
    // The four texts are set whether or not a window came back; without one only its caption is
    // left out.
    TheoryText1 = QStringLiteral(
        "A power transistor can run hot enough to destroy itself. A heat sink enlarges the surface of its case, so "
        "that the energy wasted in the device is carried away into the air. It does not take the place of a circuit "
        "designed to waste as little energy as it can in the first place.");
    TheoryText2 = QStringLiteral(
        "Heat sinks suit most transistor, thyristor and rectifier work: wherever a device produces heat. Fins and "
        "twisted vanes that let the air flow freely over them are one way to carry the most heat away.");
    TheoryText3 = QStringLiteral(
        "Working out the size of heat sink keeps a device within the stresses it was designed for. Designing to that "
        "precision is usually the task of the professional engineer.");
    TheoryText4 = QStringLiteral(
        "Heat sinks can be very large. A computer processor's heat sink is helped by a fan, and some processors shut "
        "themselves down when the fan fails, to save the costly part. Audio power amplifiers usually have large heat "
        "sinks too.");
}

// Opens on its first calculation, shown as chosen, ready for the second value.
void TB_Heatsink::onLoad()
{
    // The base form loads first; the option is then marked and the focus given last, so that
    // nothing done here takes it away again. Button 1 is Ta in this option.
    OptionTableForm::onLoad();
    SelectOption(ThermalResistance)->setValue(true);
    SelectButton(1)->setFocus();
}

void TB_Heatsink::onQueryUnload(bool& cancel)
{
    // The base form handles the unload first, and the toolbar is dealt with after it.
    OptionTableForm::onQueryUnload(cancel);
    HideToolbarWhenNoTopics();
}
