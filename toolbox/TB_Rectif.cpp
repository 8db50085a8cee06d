/*
 * Works out the peak voltage across the load and the peak-to-peak ripple for a half-wave or
 * full-wave rectifier. Both options fill the same four fields, through tables that differ only in
 * one button's text. computeResultRows picks the diode drop, series resistance and ripple
 * frequency for the chosen option, finds the load current from them, and derives both results from
 * that current.
 */
#include "toolbox/TB_Rectif.h"

#include "library/Formulas.h"
#include "library/UnitFormat.h"
#include "toolbox/FigureText.h"

#include <algorithm>

namespace {

enum Option { HalfWave = 0, FullWave = 1 };

using Button = ValueButton<TB_Rectif, double>;
const Button HalfWaveButtons[] = {
    {"Input voltage Vin", &TB_Rectif::InputVoltageVin, &valueKinds::PositiveVoltage},
    {"Series resistor Rs", &TB_Rectif::SeriesResistorRs, &valueKinds::Resistance},
    {"Load resistance Rload", &TB_Rectif::LoadResistorRload, &valueKinds::Resistance},
    {"Smoothing Capacitor", &TB_Rectif::SmoothingCapacitorC, &valueKinds::Capacitance},
};
const Button FullWaveButtons[] = {
    {"Input voltage Vin", &TB_Rectif::InputVoltageVin, &valueKinds::PositiveVoltage},
    {"Current limit resistor Rs", &TB_Rectif::SeriesResistorRs, &valueKinds::Resistance},
    {"Load resistance Rload", &TB_Rectif::LoadResistorRload, &valueKinds::Resistance},
    {"Smoothing Capacitor", &TB_Rectif::SmoothingCapacitorC, &valueKinds::Capacitance},
};

// Both options share this layout and differ in the texts passed in. The ripple denominators, 50Hz
// and 100Hz times C, have to agree with rippleFrequency in computeResultRows.
void drawRectifier(int16_t peakX, const QString& peak, const QString& rippleDenominator, const QString& note)
{
    figure::bold(peakX, 27, peak);
    int16_t bold = -1;
    PrintFraction(33, 60, 8, QStringLiteral("Ripple voltage"), 0, -1, QStringLiteral("Iload"), rippleDenominator, bold);
    figure::plain(100, 93, note);
}

void drawHalfWave()
{
    drawRectifier(20, QStringLiteral("Peak voltage across load = Vin - (Vrs + 0.6v)"), QStringLiteral("50Hz \u00D7 C"),
                  QStringLiteral("Rs = diode series resistor."));
}

void drawFullWave()
{
    drawRectifier(7, QStringLiteral("Peak voltage across load = Vin - (Vrs + 2 \u00D7 0.6v)"),
                  QStringLiteral("100Hz \u00D7 C"), QStringLiteral("Rs = current limiting resistor."));
}

const OptionRow<TB_Rectif> Options[] = {
    {"Half Wave Rectifier.", "Vin = 100V : Rs = 5Ohms : Rload = 100ohms : C = 1000\u00B5F", HalfWaveButtons,
     drawHalfWave},
    {"Full Wave Rectifier.", "Vin = 25V : Rs = 5Ohms : Rload = 1kOhms : C = 50\u00B5F", FullWaveButtons, drawFullWave},
};

} // namespace

TB_Rectif::TB_Rectif()
    : OptionTableForm(QStringLiteral("TB_Rectif"), QStringLiteral("Half and Full Wave Rectifiers."), 2)
{
    useAcFrame(4);
    Frame3D2->setCaption(QStringLiteral("Rectifier."));
    calculator::place(SelectOption(HalfWave), {240, 600, 1575, 375});
    calculator::place(SelectOption(FullWave), {240, 1320, 1455, 255});
    SelectOption(HalfWave)->setCaption(QStringLiteral("Half Wave"));
    SelectOption(FullWave)->setCaption(QStringLiteral("Full Wave"));
    calculator::addSecondResult(*this, 2295);
    // Four rows, 480 twips apart with tops from 360 to 1800, enough for the four buttons of either
    // option.
    for (int index = 0; index < 4; ++index) {
        calculator::place(SelectButton(index), {120, 360 + 480 * index, 2175, 375});
        calculator::place(InputLabel(index), {2400, 360 + 480 * index, 1695, 375});
    }
}

std::span<const OptionRow<TB_Rectif>> TB_Rectif::optionRows() const
{
    return Options;
}

QList<ToolboxResult> TB_Rectif::computeResultRows()
{
    const QString peakName = QStringLiteral("Peak load voltage ");
    const QString rippleName = QStringLiteral("Voltage ripple p-p");
    // A 0 counts as not yet entered, so both captions stand without a figure. This also keeps a
    // capacitance of 0 out of the ripple division.
    if (calculator::anyZero({InputVoltageVin, LoadResistorRload, SeriesResistorRs, SmoothingCapacitorC}))
        return {{peakName, QString()}, {rippleName, QString()}};
    // Two diodes conduct in a full-wave bridge path, and its ripple is at
    // twice the supply frequency.
    const bool full = SelectedOption == FullWave;
    const double drops = full ? 2 * DiodeDrop : DiodeDrop;
    // Full wave counts the entered Rs twice, in the current as well as in the voltage lost before
    // the load.
    const double seriesResistance = full ? 2 * SeriesResistorRs : SeriesResistorRs;
    const double rippleFrequency = full ? 100 : 50;
    // Below the diode drops no diode conducts: no current, no output.
    const double current = std::max(0.0, (InputVoltageVin - drops) / (LoadResistorRload + seriesResistance));
    // Without the test for 0 an input below the drops would give a negative peak, such as -0.1V
    // for 0.5V in. The half-wave example has (100 - 0.6) / 105 = 0.947A, so the peak is 100 -
    // (4.73 + 0.6) = 94.67V.
    const double peak = current == 0 ? 0 : InputVoltageVin - (current * seriesResistance + drops);
    // The ripple cannot swing further than the peak itself.
    const double ripple = std::min(peak, current / (SmoothingCapacitorC * rippleFrequency));
    return {{peakName, calculator::resultText(peak, FormatVoltage)},
            {rippleName, calculator::resultText(ripple, FormatVoltage)}};
}
