/*
 * Turns an input and an output quantity into a gain or loss in decibels. The chosen option picks
 * one of three button tables, and takeValue stores an entry through that table in the matching
 * field. computeResult then reads the fields, corrects voltages and currents for the two
 * impedances, and returns a caption with an unsigned figure. Rin and Rout are shared by the
 * voltage and current options, and clearInputs sets the fields back to 0, the mark of a value not
 * yet entered.
 */
#include "toolbox/TB_RatioVip.h"

#include "library/Formulas.h"
#include "library/NumberFormat.h"
#include "library/SingleSteps.h"
#include "library/UnitText.h"
#include "library/TextPrinting.h"
#include "platform/PictureBox.h"
#include "shell/ValueButtons.h"
#include "toolbox/CalculatorLayout.h"

#include <cmath>

namespace {

// The values double as option button indices, so SelectedOption is compared with them directly.
enum Quantity { VoltageRatio = 0, CurrentRatio = 1, PowerRatio = 2 };

constexpr int16_t Bold = -1;

// The field each value button of each quantity feeds, with its kind.  Every
// value is taken as its magnitude.
using Button = ValueButton<TB_RatioVip, double>;
const Button VoltageRows[] = {
    {"Voltage Vin", &TB_RatioVip::Vin, &valueKinds::PositiveVoltage},
    {"Input impedance", &TB_RatioVip::Rin, &valueKinds::Resistance},
    {"Voltage Vout", &TB_RatioVip::Vout, &valueKinds::PositiveVoltage},
    {"Output impedance", &TB_RatioVip::Rout, &valueKinds::Resistance},
};
const Button CurrentRows[] = {
    {"Current Iin", &TB_RatioVip::Iin, &valueKinds::Current},
    {"Input impedance", &TB_RatioVip::Rin, &valueKinds::Resistance},
    {"Current Iout", &TB_RatioVip::Iout, &valueKinds::Current},
    {"Output impedance", &TB_RatioVip::Rout, &valueKinds::Resistance},
};
const Button PowerRows[] = {
    {"Power Pin", &TB_RatioVip::Pin, &valueKinds::Power},
    {"Power Pout", &TB_RatioVip::Pout, &valueKinds::Power},
};

// Used by both option() and takeValue, so the buttons shown and the fields filled come from the
// same table. An index outside the enum gets the voltage rows, as it gets the voltage case in
// option() and computeResult.
ValueButtons<TB_RatioVip, double> buttonsOf(int quantity)
{
    switch (quantity) {
    case CurrentRatio: return CurrentRows;
    case PowerRatio: return PowerRows;
    default: return VoltageRows;
    }
}

// The decibels of an amplitude ratio corrected for the impedances:
// out x sqrt(impedance at out's side) over in x sqrt(the other), as
// 20 log of it.  The caller has checked that no value is 0.
double amplitudeDecibels(double in, double out, double rootAbove, double rootBelow)
{
    // This is the square root of the power ratio (for voltages, V squared over R on each side),
    // which is why the factor below is 20 and not 10. With the voltage example, 100 x 5 over 2.236
    // x 0.2 is about 1118, or 60.97 dB.
    const double ratio = (std::sqrt(rootAbove) * out) / (std::sqrt(rootBelow) * in);
    return 20 * std::log(ratio) / std::log(10.0);
}

} // namespace

TB_RatioVip::TB_RatioVip()
    : ToolboxForm(QStringLiteral("TB_RatioVip"), QStringLiteral("Voltage, Current and Power Ratios."))
{
    useAcFrame(4);
    applyLayout();
    Frame3D2->setCaption(QStringLiteral("Ratio."));
    SelectOption(VoltageRatio)->setCaption(QStringLiteral("Voltage"));
    SelectOption(CurrentRatio)->setCaption(QStringLiteral("Current"));
    SelectOption(PowerRatio)->setCaption(QStringLiteral("Power"));
}

void TB_RatioVip::applyLayout()
{
    using calculator::place;
    place(SelectOption(VoltageRatio), {240, 360, 1815, 375});
    place(SelectOption(CurrentRatio), {240, 840, 1215, 375});
    place(SelectOption(PowerRatio), {240, 1320, 1335, 375});
    place(Resultvalue(0), {120, 480, 3255, 375});
}

ToolboxOption TB_RatioVip::option(int index) const
{
    using calculator::boundOption;
    const auto buttons = buttonsOf(index);
    switch (index) {
    case CurrentRatio:
        return boundOption(QStringLiteral("Current Ratio Decibels."),
                           QStringLiteral("Iin =  .2mA : Rin =  10kOhms : Iout =  10mA : Rout =  75Ohms."), buttons);
    case PowerRatio:
        return boundOption(QStringLiteral("Power Ratio Decibels."), QStringLiteral("Pin = 200mW : Pout = 5W."),
                           buttons);
    default:
        return boundOption(QStringLiteral("Voltage Ratio Decibels."),
                           QStringLiteral("Vin =  .2V : Rin =  10kOhms : Vout =  5V : Rout =  5Ohms."), buttons);
    }
}

void TB_RatioVip::drawFormula(int option)
{
    if (option == PowerRatio) {
        PrintFraction(37, 50, 8, QStringLiteral("dB = 10 log"), 0, 0, QStringLiteral("Pout"), QStringLiteral("Pin"),
                      Bold);
        calculator::printNotes({{203, 80, QStringLiteral("Pout = Output power.")},
                                {203, 93, QStringLiteral("Pin = Input power.")}},
                               8);
        return;
    }
    // The power formula has returned above, so whatever is not current is drawn as voltage.
    const bool voltage = option != CurrentRatio;
    // dB = 20 log (out x root of one impedance) over (in x root of the other).
    PrintText(27, 50, QStringLiteral("dB = 20 log"), 0, 8, Bold, 0);
    // The impedances change places between the two formulas: Rin stands above the line for
    // voltages, Rout for currents. This matches the last two arguments computeResult passes to
    // amplitudeDecibels, so a change to one must be made in the other.
    PrintSquareRoot(107, 40, 8, voltage ? QStringLiteral("Vout ") : QStringLiteral("Iout "), 0, 0,
                    voltage ? QStringLiteral("Rin") : QStringLiteral("Rout"), Bold);
    if (Picture1)
        Picture1->line(QPointF(1600.0 / 15, 60), QPointF(2600.0 / 15, 60), QColor(Qt::black));
    PrintSquareRoot(voltage ? 107 : 113, 67, 8, voltage ? QStringLiteral("Vin  ") : QStringLiteral("Iin  "), 0, 0,
                    voltage ? QStringLiteral("Rout") : QStringLiteral("Rin"), Bold);
    const QString in = voltage ? QStringLiteral("Vin = Input voltage.") : QStringLiteral("Iin = Input current.");
    const QString out = voltage ? QStringLiteral("Vout = Output voltage.") : QStringLiteral("Iout = Output current.");
    calculator::printNotes({{197, 53, in},
                            {197, 67, out},
                            {197, 80, QStringLiteral("Rin = Input impedance.")},
                            {197, 93, QStringLiteral("Rout = Output impedance.")}},
                           7);
}

void TB_RatioVip::clearInputs()
{
    Vin = Vout = Iin = Iout = Pin = Pout = Rin = Rout = 0;
}

QString TB_RatioVip::takeValue(int index, double value)
{
    return calculator::takeBoundValue(*this, buttonsOf(SelectedOption), index, value);
}

ToolboxResult TB_RatioVip::computeResult()
{
    QString prefix;
    bool ready = false;
    double decibels = 0;
    switch (SelectedOption) {
    case CurrentRatio:
        prefix = QStringLiteral("Current ");
        ready = !calculator::anyZero({Iout, Rin, Iin, Rout});
        if (ready)
            decibels = amplitudeDecibels(Iin, Iout, Rout, Rin);
        break;
    case PowerRatio:
        prefix = QStringLiteral("Power ");
        ready = !calculator::anyZero({Pout, Pin});
        // Powers need no impedance correction and take the factor 10: 5W over 200mW is 25, or
        // 13.98 dB.
        if (ready)
            decibels = 10 * std::log(Pout / Pin) / std::log(10.0);
        break;
    default:
        prefix = QStringLiteral("Voltage ");
        ready = !calculator::anyZero({Vout, Rin, Vin, Rout});
        if (ready)
            decibels = amplitudeDecibels(Vin, Vout, Rin, Rout);
        break;
    }
    // Until every input has a value the caption reads the prefix alone.
    if (!ready)
        return {prefix, QString()};
    // Only inputs at the ends of the double range give no figure.
    const WorkedResult figure = singleResult(decibels);
    if (!figure)
        return {prefix, figure.failure};
    // The verdict says which way the ratio goes, the value how far: a loss
    // reads "Loss 13.98dB", never a negative loss.
    return {prefix + (decibels > 0 ? QStringLiteral("Gain") : QStringLiteral("Loss")),
            decimalText(std::fabs(*figure)) + QStringLiteral("dB")};
}
