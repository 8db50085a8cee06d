/*
 * Converts a sine wave's RMS voltage or current to its peak value, or the peak to RMS. The four
 * options index two parallel tables, one binding the single value button to a field, the other
 * holding the texts. A typed value reaches its field through the first table, and computeResult
 * then picks the same field by option and divides or multiplies by one shared factor.
 */
#include "toolbox/TB_Peak_RMS.h"

#include "library/DrawingState.h"
#include "library/Formulas.h"
#include "library/TextPrinting.h"
#include "library/UnitFormat.h"
#include "platform/Frame.h"
#include "platform/OptionButton.h"
#include "toolbox/CalculatorLayout.h"

namespace {

// The order carries meaning: computeResult treats values up to RmsToPeakCurrent as conversions to
// peak and the rest as conversions to RMS. The values also index Rows, Quantities and the option
// buttons.
enum Quantity { RmsToPeakVoltage = 0, RmsToPeakCurrent = 1, PeakToRmsVoltage = 2, PeakToRmsCurrent = 3 };

// RMS value of a sine wave as a fraction of its peak.
constexpr double RmsFactor = 0.707;

using Button = ValueButton<TB_Peak_RMS, double>;
// Both directions share a field for each quantity, so whether EnteredVoltage holds an RMS or a
// peak value depends on the selected option.
const Button Rows[4][1] = {
    {{"RMS Voltage", &TB_Peak_RMS::EnteredVoltage, &valueKinds::PositiveVoltage}},
    {{"RMS Current", &TB_Peak_RMS::EnteredCurrent, &valueKinds::Current}},
    {{"Peak Voltage", &TB_Peak_RMS::EnteredVoltage, &valueKinds::PositiveVoltage}},
    {{"Peak Current", &TB_Peak_RMS::EnteredCurrent, &valueKinds::Current}},
};

struct QuantityText {
    const char* option;
    const char* title;
    const char* example;
    const char* result;
};
// Rows follow the order of Quantity; the constructor, option and computeResult read them by that
// index.
const QuantityText Quantities[4] = {
    {"RMS to Peak Voltage", "Peak Value of RMS Voltage.", "RMS voltage = 240V.", "Peak voltage"},
    {"RMS to Peak Current", "Peak Value of RMS Current.", "RMS current = 125mA.", "Peak current "},
    {"Peak to RMS Voltage", "RMS Value of Peak Voltage.", "Peak voltage = 350V.", "RMS voltage"},
    {"Peak to RMS Current", "RMS Value of Peak Current.", "Peak current = 86mA.", "RMS current "},
};

// Brings an index outside 0 to 3 back to 0, so that both tables can be read with an option number
// that matches no row.
int checked(int quantity)
{
    return quantity < 0 || quantity > 3 ? 0 : quantity;
}

ValueButtons<TB_Peak_RMS, double> buttonsOf(int quantity)
{
    return Rows[checked(quantity)];
}

// Decides both which field computeResult reads and which unit formatter it uses, so it must agree
// with the fields bound in Rows.
bool isCurrent(int quantity)
{
    return quantity == RmsToPeakCurrent || quantity == PeakToRmsCurrent;
}

} // namespace

TB_Peak_RMS::TB_Peak_RMS()
    : ToolboxForm(QStringLiteral("TB_Peak_RMS"), QStringLiteral("Peak, Peak-Peak and RMS Voltage and Current."), 4)
{
    useAcFrame(1);
    Frame3D2->setCaption(QStringLiteral("Select."));
    for (int index = 0; index < 4; ++index) {
        // The four buttons stand 360 apart from 480 down to 1560; each is 255 high, which leaves a
        // gap of 105.
        calculator::place(SelectOption(index), {120, 480 + 360 * index, 2175, 255});
        SelectOption(index)->setCaption(QString::fromUtf8(Quantities[index].option));
    }
}

ToolboxOption TB_Peak_RMS::option(int index) const
{
    const QuantityText& texts = Quantities[checked(index)];
    const auto buttons = buttonsOf(index);
    return {QString::fromUtf8(texts.title), QString::fromUtf8(texts.example), buttons.captions(), {buttons.kind(0)}};
}

void TB_Peak_RMS::drawFormula(int option)
{
    switch (option) {
    case RmsToPeakVoltage:
    case RmsToPeakCurrent: {
        const bool current = option == RmsToPeakCurrent;
        // The 0.707 in the printed formulas is plain text, separate from RmsFactor, and has to be
        // changed along with it.
        PrintFraction(67, 50, 8, current ? QStringLiteral("Peak current") : QStringLiteral("Peak voltage"), 0, -1,
                      current ? QStringLiteral("Irms") : QStringLiteral("Vrms"), QStringLiteral("0.707"), -1);
        calculator::printNotes({{133, 100,
                                 current ? QStringLiteral("Peak-to-Peak current = Peak \u00D7 2")
                                         : QStringLiteral("Peak-to-Peak voltage = Peak \u00D7 2")}},
                               8, DarkGrey);
        break;
    }
    case PeakToRmsVoltage:
        PrintText(100, 57, QStringLiteral("RMS = Vpeak \u00D7 0.707"), 0, 8, -1, 0);
        break;
    default:
        PrintText(100, 57, QStringLiteral("RMS = Ipeak \u00D7 0.707"), 0, 8, -1, 0);
        break;
    }
}

void TB_Peak_RMS::clearInputs()
{
    EnteredVoltage = EnteredCurrent = 0;
}

QString TB_Peak_RMS::takeValue(int index, double value)
{
    return calculator::takeBoundValue(*this, buttonsOf(SelectedOption), index, value);
}

ToolboxResult TB_Peak_RMS::computeResult()
{
    // Every result shows, a zero one included.
    const int quantity = checked(SelectedOption);
    const double entered = isCurrent(quantity) ? EnteredCurrent : EnteredVoltage;
    // The divisor is a non-zero constant, so an entry of 0 simply gives 0. An RMS value of 240V
    // gives 240 / 0.707, about 339.5V, and a peak of 86mA gives 86 × 0.707, about 60.8mA. The
    // factor is 1/√2 rounded to three places, so results differ slightly from the exact ratio.
    const double value = quantity <= RmsToPeakCurrent ? entered / RmsFactor : entered * RmsFactor;
    return {QString::fromUtf8(Quantities[quantity].result),
            calculator::resultText(value, isCurrent(quantity) ? FormatCurrent : FormatVoltage)};
}
