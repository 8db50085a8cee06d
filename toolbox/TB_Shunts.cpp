/*
 * Calculates three related circuits: a source with internal resistance, a shunt that extends a
 * current meter, and a series resistor that extends a voltage meter. The selected option decides
 * the captions, the formula drawn and which field takeValue fills from each of the three value
 * buttons. After a value is taken, Proc_1 runs the base calculation, where computeResult fills
 * m_rows, and then shows the rows beyond the first. A field at 0 counts as not entered, and the
 * calculations leave results that depend on it empty.
 */
#include "toolbox/TB_Shunts.h"

#include "library/DrawingState.h"
#include "library/Formulas.h"
#include "library/TextFitting.h"
#include "library/TextPrinting.h"
#include "library/UnitFormat.h"
#include "platform/Label.h"
#include "platform/PictureBox.h"
#include "shell/ShellState.h"
#include "toolbox/CalculatorLayout.h"

#include <QFont>
#include <cmath>
#include <initializer_list>

using calculator::formattedOrEmpty;

namespace {

// The explanations beside a formula: size code 7, not bold.
struct NoteLine {
    // The x also names the column: notes belong together only if their x is exactly equal.
    int x, y;
    const char* text;
};

// Each column of notes (the lines that share an x) moves left as a whole
// where our font runs it past the picture's edge.
void printNotes(std::initializer_list<NoteLine> notes)
{
    // Measures the widest line of the column at x, in the same size and weight that PrintText uses
    // below. Measuring in another style would misjudge the shift.
    auto columnWidth = [&](int x) {
        QStringList column;
        for (const NoteLine& note : notes) {
            if (note.x == x)
                column << QString::fromUtf8(note.text);
        }
        return WidestText(column, 7, false);
    };
    for (const NoteLine& note : notes) {
        // Fitting by the column's width, not the line's own, gives its lines the same shift and
        // keeps their left edges aligned.
        const int16_t x = FitRightEdge(static_cast<int16_t>(note.x), columnWidth(note.x));
        PrintText(x, note.y, QString::fromUtf8(note.text), Black, 7, 0);
    }
}

// A formula in the figure's style: name and " = ", bold, size code 8.
void printFormula(int x, int y, const QString& name, const QString& numerator, const QString& denominator,
                  int16_t& end)
{
    // Must be set again for each formula, since the previous call left an x position in the same
    // variable.
    end = -1; // bold in, the end of the fraction out
    PrintFraction(x, y, 8, name, Black, -1, numerator, denominator, end);
}

// The test is exact, so a tiny value still counts as entered; a negative zero counts as zero.
bool anyZero(std::initializer_list<double> values)
{
    for (double value : values) {
        if (value == 0)
            return true;
    }
    return false;
}

} // namespace

TB_Shunts::TB_Shunts()
    : ToolboxForm(QStringLiteral("TB_Shunts"),
                  QStringLiteral("Internal Resistance, Parallel Shunt and Series Multiplier."), 3)
{
    // Creates the third value row and the second and third result rows, which the other methods
    // then reach by index.
    placeControls();
}

void TB_Shunts::placeControls()
{
    using calculator::place;
    place(Frame3D1, {120, 0, 5295, 2055});
    calculator::placePicture(Picture1, {120, 240, 5055, 1695});
    place(Panel3D2, {120, 2160, 7815, 615});
    place(TestInputBox, {120, 120, 6375, 375});
    TestInputBox->setFont(QFont(QStringLiteral("Comic Sans MS"), 8, QFont::Bold));
    place(TestInput, {6480, 120, 1215, 375});

    place(Panel3D1, {120, 2880, 3495, 2295});
    calculator::addResultRow(*this, 1, {120, 840, 3135, 255}, {120, 1080, 3255, 375});
    calculator::addResultRow(*this, 2, {120, 1560, 3135, 255}, {120, 1800, 3255, 375});

    place(Frame3D3, {3720, 2880, 4215, 2295});
    for (int index = 0; index < 2; ++index) {
        place(SelectButton(index), {120, 360 + 480 * index, 1815, 375});
        place(InputLabel(index), {2160, 360 + 480 * index, 1935, 375});
    }
    // Carries on the spacing of the two rows above: 360 + 480 * 2 = 1320.
    calculator::addValueRow(*this, Frame3D3, 2, {120, 1320, 1815, 375}, {2160, 1320, 1935, 375});

    place(Frame3D2, {5520, 0, 2415, 2055});
    Frame3D2->setCaption(QStringLiteral("Select."));
    place(SelectOption(0), {240, 360, 2055, 375});
    SelectOption(0)->setCaption(QStringLiteral("   Internal Resistance"));
    // Options 1 and 2 get narrow buttons without a caption here; Label1 and Label2, placed beside
    // them, carry their texts.
    place(SelectOption(1), {240, 840, 255, 375});
    place(SelectOption(2), {240, 1320, 375, 375});
    Label1 = new Label(QStringLiteral("Meter Current Shunt Multiplier"), Frame3D2);
    Label1->setObjectName(QStringLiteral("Label1"));
    place(Label1, {600, 840, 1335, 495});
    Label2 = new Label(QStringLiteral("Meter Voltage Multiplier, Series R"), Frame3D2);
    Label2->setObjectName(QStringLiteral("Label2"));
    place(Label2, {600, 1320, 1695, 495});
    place(Panel3D3, {120, 5280, 7815, 255});
}

ToolboxOption TB_Shunts::option(int index) const
{
    // The order of the captions and value kinds is the button index that takeValue and
    // takesMagnitude decide by, so the three must change together.
    switch (index) {
    case 0:
        return {QStringLiteral("Effect of Internal Source Resistance."),
                QStringLiteral("Source EMF. = 20V : RL = 1kOhms : internal resistance = 50ohms."),
                {QStringLiteral("Source EMF"), QStringLiteral("Source Load RL"), QStringLiteral("Internal Resistance")},
                {QStringLiteral("Positive Voltage."), QStringLiteral("Resistance."), QStringLiteral("Resistance.")}};
    case 1:
        return {QStringLiteral("Meter Current Shunt Multiplier."), QStringLiteral(" I = 250mA : RA = 50ohms : If = 100mA."),
                {QStringLiteral("Measured current."), QStringLiteral("Meter resistance."),
                 QStringLiteral("Full scale deflection.")},
                {QStringLiteral("Current."), QStringLiteral("Resistance."), QStringLiteral("Current.")}};
    default:
        return {QStringLiteral("Meter Voltage Multiplier, Series Resistor."),
                QStringLiteral(" V = 1000 : RA = 20ohms : If = 5mA."),
                {QStringLiteral("Meter voltage range."), QStringLiteral("Meter resistance."),
                 QStringLiteral("Full scale deflection.")},
                {QStringLiteral("Positive Voltage."), QStringLiteral("Resistance."), QStringLiteral("Current.")}};
    }
}

void TB_Shunts::drawFormula(int option)
{
    Picture1->cls(); // as the set-up's filled box, and forgets the texts printed before
    switch (option) {
    case 0: SetupSourceResistance(); break;
    case 1: SetupShuntResistor(); break;
    default: SetupMultiplierResistor(); break;
    }
}

void TB_Shunts::SetupSourceResistance()
{
    int16_t end = 0;
    printFormula(15, 27, QStringLiteral("Current  I"), QStringLiteral("E"), QStringLiteral("RL + r"), end);
    PrintText(200, 27, QStringLiteral("E = I(RL + r)"), Black, 8, -1);
    PrintText(15, 52, QStringLiteral("PD across the load  V = E - Ir"), Black, 8, -1);
    printFormula(15, 77, QStringLiteral("Power in load PL"), QStringLiteral("E² × RL"), QStringLiteral(" (RL + r)²"), end);
    printNotes({{213, 60, "E = Source EMF"}, {213, 73, "RL = Source load"}, {213, 87, "r = Internal resistance"}});
}

void TB_Shunts::SetupShuntResistor()
{
    int16_t end = 0;
    printFormula(15, 40, QStringLiteral("Shunt Resistor RS"), QStringLiteral("if × RA"), QStringLiteral("I - if"), end);
    printNotes({{173, 67, "If = Full scale meter deflection."},
                {173, 80, "RA = Meter resistance."},
                {173, 93, "I = Measured current."}});
}

void TB_Shunts::SetupMultiplierResistor()
{
    int16_t end = 0;
    printFormula(15, 40, QStringLiteral("Resistance multiplier RM"), QStringLiteral("V"), QStringLiteral("If"), end);
    // The fraction's width depends on the font, so the rest of the formula starts 5 beyond the end
    // that printFormula reports.
    PrintText(end + 5, 40, QStringLiteral("- RA"), Black, 8, -1);
    printNotes({{10, 80, "RM = Required multiplier R."},
                {10, 93, "RA = Meter resistance."},
                {183, 80, "If = f.s.d."},
                {183, 93, "V = Meter voltage range."}});
}

void TB_Shunts::clearInputs()
{
    // LoadCurrent is a result, but is cleared too because sourceResistance keeps its old value
    // when it cannot divide.
    SourceEmf = LoadResistance = InternalResistance = LoadCurrent = 0;
    MeasuredCurrent = VoltageRange = MeterResistance = FullScaleCurrent = 0;
}

void TB_Shunts::optionChosen(int index)
{
    // Empties the rows added in placeControls (input 2, results 1 and 2), so that the previous
    // option's texts do not stay in them.
    calculator::clearCaptions(InputLabel, 2, 2);
    calculator::clearCaptions(Resultvalue, 1, 2);
    calculator::clearCaptions(Resultsbox, 1, 2);
    ToolboxForm::optionChosen(index);
}

void TB_Shunts::afterValueButton(int /*index*/)
{
    Proc_1();
}

bool TB_Shunts::takesMagnitude(int index) const
{
    // The measured current and the voltage range keep their sign.
    return index != 0 || SelectedOption == 0;
}

QString TB_Shunts::takeValue(int index, double value)
{
    const bool source = SelectedOption == 0;
    double* field = nullptr;
    // Holds for both resistances at index 1; the other branches replace it where the unit can
    // differ.
    calculator::UnitFormatter formatter = FormatResistance;
    if (index == 0) {
        // Options 1 and 2 have separate fields for this value but share MeterResistance and
        // FullScaleCurrent.
        field = source ? &SourceEmf : SelectedOption == 1 ? &MeasuredCurrent : &VoltageRange;
        formatter = SelectedOption == 1 ? FormatCurrent : FormatVoltage;
    } else if (index == 1) {
        field = source ? &LoadResistance : &MeterResistance;
    } else {
        field = source ? &InternalResistance : &FullScaleCurrent;
        formatter = source ? FormatResistance : FormatCurrent;
    }
    *field = value;
    return calculator::valueLabelText(*this, index, value, formatter);
}

QList<ToolboxResult> TB_Shunts::sourceResistance()
{
    // With 20V, 1k and 50 ohms the circuit is 1050 ohms, giving about 19mA, 19.05V across the load
    // and 0.363W.
    const double circuit = LoadResistance + InternalResistance;
    // A failed division leaves the load current as it was.
    if (circuit != 0)
        LoadCurrent = SourceEmf / circuit;
    const double loadVoltage = SourceEmf - LoadCurrent * InternalResistance;
    const double power = circuit != 0 ? std::pow(SourceEmf, 2) * LoadResistance / std::pow(circuit, 2) : 0;

    const bool blank = anyZero({SourceEmf, LoadResistance, InternalResistance});
    // Tests the current in place of RL, so a load of 0 ohms empties the current and power but
    // still lets the voltage be worked out. An internal resistance of 0 empties all three.
    const bool voltageBlank = anyZero({SourceEmf, LoadCurrent, InternalResistance});
    return {{QStringLiteral("Current"), blank ? QString() : formattedOrEmpty(LoadCurrent, FormatCurrent)},
            {QStringLiteral("PD across the load"), voltageBlank ? QString() : formattedOrEmpty(loadVoltage, FormatVoltage)},
            {QStringLiteral("Power in load PL"), blank ? QString() : formattedOrEmpty(power, FormatPower)}};
}

QList<ToolboxResult> TB_Shunts::shuntResistor() const
{
    // 250mA measured with a 100mA, 50 ohm meter leaves 150mA for the shunt: 0.1 * 50 / 0.15 is
    // about 33.3 ohms.
    const double excess = MeasuredCurrent - FullScaleCurrent;
    // A measured current equal to the full-scale current needs no shunt
    // that a finite resistor gives: the result stays empty.
    const bool blank = anyZero({FullScaleCurrent, MeterResistance, MeasuredCurrent}) || excess == 0;
    // The blank test also guards this division, as it includes a zero excess. A blank result is 0,
    // so it passes the negative test below and comes out as empty text.
    const double shunt = blank ? 0 : FullScaleCurrent * MeterResistance / excess;
    // Below nothing the formula names a resistor no shunt can be: the meter
    // alone already reaches (or passes) the current to be measured.
    if (shunt < 0)
        return {{QStringLiteral("Resistor shunt"), QStringLiteral("No shunt meets these values.")}};
    return {{QStringLiteral("Resistor shunt"), blank ? QString() : formattedOrEmpty(shunt, FormatResistance)}};
}

QList<ToolboxResult> TB_Shunts::multiplierResistor() const
{
    const bool blank = anyZero({VoltageRange, FullScaleCurrent, MeterResistance});
    // 1000V at 5mA needs 200k in total, so a 20 ohm meter leaves 199.98k. A range of 0.05V would
    // need only 10 ohms, less than the meter has, and gives the message below.
    const double multiplier = blank ? 0 : VoltageRange / FullScaleCurrent - MeterResistance;
    // Below nothing the meter's own resistance already drops more than the range.
    if (multiplier < 0)
        return {{QStringLiteral("Resistance multiplier"), QStringLiteral("No multiplier meets these values.")}};
    return {{QStringLiteral("Resistance multiplier"), blank ? QString() : formattedOrEmpty(multiplier, FormatResistance)}};
}

ToolboxResult TB_Shunts::computeResult()
{
    // Keeps the whole list in m_rows for Proc_1 and returns just the first row, the one the base
    // class asks for.
    switch (SelectedOption) {
    case 0: m_rows = sourceResistance(); break;
    case 1: m_rows = shuntResistor(); break;
    default: m_rows = multiplierResistor(); break;
    }
    return m_rows.value(0);
}

void TB_Shunts::Proc_1()
{
    // Has to come first: the rows shown next are those that computeResult stores during the base
    // calculation.
    ToolboxForm::Proc_1();
    calculator::showResults(*this, m_rows, 1);
    // Only the internal-resistance option has a second and third result.
    calculator::showResultRows(*this, 1, 2, SelectedOption == 0);
}
