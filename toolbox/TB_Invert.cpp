/*
 * Works out the gain and output voltage of an inverting or a non-inverting op-amp stage from two
 * resistors and an input voltage. Both options share one table of input buttons and the members
 * behind it; the rows of Options differ in their texts and formula drawing. computeResultRows
 * reads SelectedOption and returns two rows, gain and then output, for either stage.
 */
#include "toolbox/TB_Invert.h"

#include "library/Formulas.h"
#include "library/UnitFormat.h"
#include "toolbox/FigureText.h"
#include "toolbox/OpAmp.h"

namespace {

enum Option { Inverting = 0, NonInverting = 1 };

using Button = ValueButton<TB_Invert, double>;
const Button AmplifierButtons[] = {
    {"Input Resistor Rin", &TB_Invert::ResistorRin, &valueKinds::Resistance},
    {"Feedback Resistor Rf", &TB_Invert::ResistorRf, &valueKinds::Resistance},
    {"Input Voltage Vin", &TB_Invert::VoltageVin, &valueKinds::PositiveVoltage},
};

void drawGain(const QString& name, int16_t withEquals, const QString& output)
{
    int16_t bold = -1;
    PrintFraction(100, 33, 8, name, 0, withEquals, QStringLiteral("Rf"), QStringLiteral("Rin"), bold);
    figure::bold(100, 67, output);
}

void drawInverting()
{
    drawGain(QStringLiteral("-Av"), -1, QStringLiteral("Vout = Vin \u00D7 -Av"));
    opamp::drawInvertedOutputNote();
}

void drawNonInverting()
{
    // The name brings its own equals sign, so withEquals is 0 here, where the inverting figure
    // passes -1.
    drawGain(QStringLiteral("Av = 1 + "), 0, QStringLiteral("Vout = Vin \u00D7 Av"));
}

const OptionRow<TB_Invert> Options[] = {
    {"Voltage Amplification for Inverting Op-Amp.", "Rin = 10kOhms : Rf = 100kOhms : Vin = 0.2v", AmplifierButtons,
     drawInverting},
    {"Voltage Amplification for Non-Inverting Op-Amp.", "Rin = 100kOhms : Rf = 2MOhms : Vin = 0.2v", AmplifierButtons,
     drawNonInverting},
};

} // namespace

TB_Invert::TB_Invert()
    : OptionTableForm(QStringLiteral("TB_Invert"), QStringLiteral("Inverting and Non-inverting Operational Amplifiers."),
                      2)
{
    useAcFrame(3);
    Frame3D2->setCaption(QStringLiteral("Op-amp."));
    SelectOption(Inverting)->setCaption(QStringLiteral("Inverting"));
    SelectOption(NonInverting)->setCaption(QStringLiteral("Non-inverting"));
    for (int index = Inverting; index <= NonInverting; ++index)
        calculator::place(SelectOption(index), {240, 600 + 600 * index, 1575, 375});
    calculator::addSecondResult(*this, 1815);
    for (int index = 0; index < 3; ++index) {
        calculator::place(SelectButton(index), {120, 360 + 480 * index, 2175, 375});
        calculator::place(InputLabel(index), {2400, 360 + 480 * index, 1695, 375});
    }
}

std::span<const OptionRow<TB_Invert>> TB_Invert::optionRows() const
{
    return Options;
}

void TB_Invert::optionChosen(int index)
{
    // Clears the result captions before the base method runs, so that anything it writes to them
    // stays.
    calculator::clearCaptions(Resultsbox, 0, 1);
    OptionTableForm::optionChosen(index);
}

QList<ToolboxResult> TB_Invert::computeResultRows()
{
    const bool inverting = SelectedOption == Inverting;
    const QString gainName = inverting ? QStringLiteral("Voltage gain -Av") : QStringLiteral("Voltage gain Av");
    const QString outputName = QStringLiteral("Voltage output ");
    // The inverting stage needs both resistors and the input; a
    // non-inverting one without Rf is a follower of gain 1.
    const bool ready = inverting ? !calculator::anyZero({ResistorRin, ResistorRf, VoltageVin})
                                 : !calculator::anyZero({ResistorRin, VoltageVin});
    // Both rows come back with empty texts but keep their names; this also keeps a zero Rin out of
    // the division below.
    if (!ready)
        return {{gainName, QString()}, {outputName, QString()}};
    const double ratio = ResistorRf / ResistorRin;
    // Rin 10 kOhms, Rf 100 kOhms and 0.2 V give a ratio of 10, so a gain of -10.
    // invertedOutputText gets 10 × 0.2 = 2, without the minus sign.
    if (inverting)
        return {{gainName, calculator::resultText(-ratio, valueKinds::FormatDecimalRounded)},
                {outputName, opamp::invertedOutputText(ratio * VoltageVin)}};
    // Rin 100 kOhms and Rf 2 MOhms give 20 + 1 = 21, and 0.2 V becomes 4.2 V. With Rf at 0 the
    // ratio is 0 and the output equals the input.
    const double gain = ratio + 1;
    return {{gainName, calculator::resultText(gain, valueKinds::FormatDecimalRounded)},
            {outputName, calculator::resultText(gain * VoltageVin, FormatVoltage)}};
}
