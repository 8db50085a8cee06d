/*
 * Turns the peak of a sine-wave voltage or current into its half-cycle average by multiplying it
 * with one fixed factor. The chosen option picks a row of a small table, and that row gives the
 * value button its caption and its kind of entry, and names the field where takeValue stores the
 * number. computeResult then reads the same field and leaves the result text empty while it is 0.
 */
#include "toolbox/TB_AveACVI.h"

#include "library/TextPrinting.h"
#include "library/UnitFormat.h"
#include "platform/Frame.h"
#include "platform/OptionButton.h"
#include "toolbox/CalculatorLayout.h"

namespace {

// The values serve both as option button indexes and as row numbers in the table below, so all
// three must keep the same order.
enum Quantity { AverageVoltage = 0, AverageCurrent = 1 };

// The sine wave's average over a half cycle, as a fraction of its peak.
constexpr double AverageFactor = 0.637;

using Button = ValueButton<TB_AveACVI, double>;
const Button Rows[2][1] = {
    {{"Voltage", &TB_AveACVI::PeakVoltage, &valueKinds::PositiveVoltage}},
    {{"Current", &TB_AveACVI::PeakCurrent, &valueKinds::Current}},
};

// An index other than AverageCurrent falls back to the voltage row, so the table is never read
// outside its two rows.
ValueButtons<TB_AveACVI, double> buttonsOf(int quantity)
{
    return Rows[quantity == AverageCurrent ? AverageCurrent : AverageVoltage];
}

} // namespace

TB_AveACVI::TB_AveACVI()
    : ToolboxForm(QStringLiteral("TB_AveACVI"), QStringLiteral("Average Values of AC Sinewave Voltage & Current."), 2)
{
    useAcFrame(1);
    using calculator::place;
    Frame3D2->setCaption(QStringLiteral("Average."));
    place(SelectOption(AverageVoltage), {240, 480, 1455, 495});
    SelectOption(AverageVoltage)->setCaption(QStringLiteral("Voltage"));
    place(SelectOption(AverageCurrent), {240, 1080, 1455, 495});
    SelectOption(AverageCurrent)->setCaption(QStringLiteral("Current"));
    place(SelectButton(0), {240, 360, 1815, 375});
    place(InputLabel(0), {2280, 360, 1815, 375});
}

ToolboxOption TB_AveACVI::option(int index) const
{
    const auto buttons = buttonsOf(index);
    if (index == AverageCurrent)
        return {QStringLiteral("Average Peak Current of AC Sinewave."), QStringLiteral("Peak current = 125mA."),
                buttons.captions(), {buttons.kind(0)}};
    return {QStringLiteral("Average Peak Voltage of AC Sinewave."), QStringLiteral("Peak voltage = 250V."),
            buttons.captions(), {buttons.kind(0)}};
}

void TB_AveACVI::drawFormula(int option)
{
    const QString formula = option == AverageCurrent ? QStringLiteral("Iave = Ipeak \u00D7 0.637")
                                                     : QStringLiteral("Vave = Vpeak \u00D7 0.637");
    PrintText(100, 47, formula, 0, 8, -1, 0);
}

void TB_AveACVI::clearInputs()
{
    PeakVoltage = PeakCurrent = 0;
}

QString TB_AveACVI::takeValue(int index, double value)
{
    return calculator::takeBoundValue(*this, buttonsOf(SelectedOption), index, value);
}

// The sign of the peak carries through, since it is only multiplied. With the figures of the
// examples, 250 V gives 250 × 0.637 = 159.25 V, and 125 mA gives 79.625 mA.
ToolboxResult TB_AveACVI::computeResult()
{
    // The result stays empty until the peak value is in.
    if (SelectedOption == AverageCurrent) {
        return {QStringLiteral("Average Current"),
                PeakCurrent == 0 ? QString() : calculator::resultText(PeakCurrent * AverageFactor, FormatCurrent)};
    }
    return {QStringLiteral("Average Voltage"),
            PeakVoltage == 0 ? QString() : calculator::resultText(PeakVoltage * AverageFactor, FormatVoltage)};
}
