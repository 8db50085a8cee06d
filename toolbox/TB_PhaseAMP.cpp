/*
 * Finds the instantaneous current or voltage of a sine wave at a given phase angle, as the peak
 * times the sine of the angle. The option selects a table row that binds button 0 to one of two
 * peak fields and button 1 to the angle field common to both. Captions, kinds and the storing of
 * typed values come from that row, while computeResult chooses the matching peak itself.
 */
#include "toolbox/TB_PhaseAMP.h"

#include "library/QuarterTurns.h"
#include "library/TextPrinting.h"
#include "library/UnitFormat.h"
#include "platform/Frame.h"
#include "platform/OptionButton.h"
#include "toolbox/CalculatorLayout.h"

#include <cmath>

namespace {

enum Quantity { InstantaneousCurrent = 0, InstantaneousVoltage = 1 };

// The angle keeps its sign: the sine of a negative angle is negative, so the
// value at -30 degrees is minus half the peak.
using Button = ValueButton<TB_PhaseAMP, double>;
// The rows must stay in the order of Quantity, and the peak must stay in the first column, since
// the captions and kinds are passed on in column order.
const Button Rows[2][2] = {
    {{"Peak current", &TB_PhaseAMP::PeakCurrent, &valueKinds::Current},
     {"Phase angle \u00D8", &TB_PhaseAMP::PhaseAngle, &valueKinds::Angle}},
    {{"Peak voltage", &TB_PhaseAMP::PeakVoltage, &valueKinds::PositiveVoltage},
     {"Phase angle \u00D8", &TB_PhaseAMP::PhaseAngle, &valueKinds::Angle}},
};

// Anything but InstantaneousVoltage counts as current, the same fallback that option, drawFormula
// and computeResult use, so the buttons, texts and result agree for an unexpected index too.
ValueButtons<TB_PhaseAMP, double> buttonsOf(int quantity)
{
    return Rows[quantity == InstantaneousVoltage ? InstantaneousVoltage : InstantaneousCurrent];
}

} // namespace

TB_PhaseAMP::TB_PhaseAMP()
    : ToolboxForm(QStringLiteral("TB_PhaseAMP"), QStringLiteral("Instantaneous Values Throughout Sine Waveform."), 2)
{
    useAcFrame(2);
    Frame3D2->setCaption(QStringLiteral("Select."));
    calculator::place(SelectOption(InstantaneousCurrent), {240, 600, 1335, 375});
    SelectOption(InstantaneousCurrent)->setCaption(QStringLiteral("Current"));
    calculator::place(SelectOption(InstantaneousVoltage), {240, 1200, 1215, 375});
    SelectOption(InstantaneousVoltage)->setCaption(QStringLiteral("Voltage"));
}

ToolboxOption TB_PhaseAMP::option(int index) const
{
    const auto buttons = buttonsOf(index);
    const QStringList kinds = {buttons.kind(0), buttons.kind(1)};
    if (index == InstantaneousVoltage)
        return {QStringLiteral("Instantaneous Voltage Amplitude."),
                QStringLiteral("Peak voltage = 250V : Phase angle \u00D8 137\u00B0"), buttons.captions(), kinds};
    return {QStringLiteral("Instantaneous Current Amplitude."),
            QStringLiteral("Peak current = 12.6mA : Phase angle \u00D8 26\u00B0"), buttons.captions(), kinds};
}

void TB_PhaseAMP::drawFormula(int option)
{
    const QString formula = option == InstantaneousVoltage
                                ? QStringLiteral("V @ phase \u00D8 = Vpeak \u00D7 SIN (\u00D8)")
                                : QStringLiteral("I @ phase\u00D8 = Ipeak \u00D7 SIN (\u00D8)");
    PrintMarkup(67, 47, formula, 0, 8, -1);
}

// With the peaks and the angle at 0, computeResult yields a zero amplitude, not an empty result.
void TB_PhaseAMP::clearInputs()
{
    PeakCurrent = PeakVoltage = PhaseAngle = 0;
}

// Each button's kind in the selected row decides this, so a change of kind in Rows also changes
// how typed signs are treated.
bool TB_PhaseAMP::takesMagnitude(int index) const
{
    return buttonsOf(SelectedOption).takesMagnitude(index);
}

QString TB_PhaseAMP::takeValue(int index, double value)
{
    return calculator::takeBoundValue(*this, buttonsOf(SelectedOption), index, value);
}

ToolboxResult TB_PhaseAMP::computeResult()
{
    // Every result shows, a zero one included.
    const double sine = sinDegrees(PhaseAngle);
    // PhaseAngle is in degrees. A 250V peak at 137° has a sine of about 0.682 and gives about
    // 170.5V; a 12.6mA peak at 26° gives about 5.52mA. Angles between 180° and 360° turn the sign
    // of the result.
    if (SelectedOption == InstantaneousVoltage)
        return {QStringLiteral("Instantaneous Amplitude."), calculator::resultText(sine * PeakVoltage, FormatVoltage)};
    return {QStringLiteral("Instantaneous Amplitude."), calculator::resultText(sine * PeakCurrent, FormatCurrent)};
}
