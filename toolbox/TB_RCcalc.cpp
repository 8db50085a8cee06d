/*
 * Calculates the voltage a capacitor has reached at a given time while charging through a
 * resistor, or the time constant of the pair. The chosen quantity selects one of two button tables
 * through buttonsOf(), and option(), takesMagnitude() and takeValue() all work from that table.
 * Values land in fields that both quantities share, and computeResult() returns a name with an
 * empty text until every field it needs is non-zero.
 */
#include "toolbox/TB_RCcalc.h"

#include "library/Formulas.h"
#include "library/TextPrinting.h"
#include "platform/PictureBox.h"
#include "shell/ValueButtons.h"
#include "toolbox/CalculatorLayout.h"

#include <cmath>

namespace {

// Used both as option button index and as the value SelectedOption is compared with.
enum Quantity { VoltageGrowth = 0, TimeConstant = 1 };

constexpr int16_t Bold = -1;
constexpr int16_t NotBold = 0;

// The field each value button of each quantity feeds, with its kind (which
// also says whether the value is taken as its magnitude).
using Button = ValueButton<TB_RCcalc, double>;
// The row order fixes the button index: index 0 is the voltage here but the resistance in
// TimeConstantRows, so an index means something only together with its quantity.
const Button GrowthRows[] = {
    {"Voltage V", &TB_RCcalc::Voltage, &valueKinds::PositiveVoltage},
    {"Capacitance C", &TB_RCcalc::Capacitance, &valueKinds::Capacitance},
    {"Resistance R", &TB_RCcalc::Resistance, &valueKinds::Resistance},
    {"Time t", &TB_RCcalc::Time, &valueKinds::Time},
};
const Button TimeConstantRows[] = {
    {"Resistance R", &TB_RCcalc::Resistance, &valueKinds::Resistance},
    {"Capacitance C", &TB_RCcalc::Capacitance, &valueKinds::Capacitance},
};

ValueButtons<TB_RCcalc, double> buttonsOf(int quantity)
{
    // Any quantity other than TimeConstant gets the growth rows, matching the fall-through in
    // option(), drawFormula() and computeResult().
    return quantity == TimeConstant ? ValueButtons<TB_RCcalc, double>(TimeConstantRows)
                                    : ValueButtons<TB_RCcalc, double>(GrowthRows);
}

} // namespace

TB_RCcalc::TB_RCcalc()
    : ToolboxForm(QStringLiteral("TB_RCcalc"), QStringLiteral("Charge on 'C' and RC Time Constant."), 2)
{
    // The 4 matches the longer of the two button tables, the four rows of the voltage growth.
    useAcFrame(4);
    applyLayout();
    Frame3D2->setCaption(QStringLiteral("Select."));
    SelectOption(VoltageGrowth)->setCaption(QStringLiteral("Growth of Voltage"));
    SelectOption(TimeConstant)->setCaption(QStringLiteral("RC Time Constant"));
}

void TB_RCcalc::applyLayout()
{
    using calculator::place;
    place(SelectOption(VoltageGrowth), {240, 600, 1935, 375});
    place(SelectOption(TimeConstant), {240, 1320, 2055, 375});
}

ToolboxOption TB_RCcalc::option(int index) const
{
    if (index == TimeConstant)
        return calculator::boundOption(QStringLiteral("Time Constant of RC Combination."),
                                       QStringLiteral("R = 5kOhms : C = 0.1\u00B5F"), buttonsOf(index));
    return calculator::boundOption(QStringLiteral("Voltage Charge Across C at Any Instant."),
                                   QStringLiteral("V = 100V : C = 1\u00B5F : R = 1kOhms : t = 1ms"), buttonsOf(index));
}

void TB_RCcalc::drawFormula(int option)
{
    if (option == TimeConstant) {
        PrintText(87, 47, QStringLiteral("Time Constant = R \u00D7 C"), 0, 8, Bold, 0);
        // The percentage comes from the same helper that TB_RLcalc uses, so both forms quote one
        // figure.
        PrintText(67, 93, QStringLiteral("Calculated @ ") + calculator::risenAtOneTimePercent() + QStringLiteral(" of full charge."), 0, 8, NotBold, 0);
        return;
    }
    // Vc = V [1 - e to the power -t/(R x C)], the fraction raised as the
    // exponent of e.
    PrintText(67, 47, QStringLiteral("Vc = V [1 - e"), 0, 8, Bold, 0);
    // The exponent and the closing bracket continue from the picture's current x, so without a
    // picture they are left out.
    if (Picture1) {
        // Takes the bold flag into the call and may come back as the fraction's end; the bracket
        // below is placed from the current x instead.
        int16_t end = Bold;
        PrintFraction(Picture1->currentX(), 40, 8, QStringLiteral("-"), 0, 0, QStringLiteral("t"),
                      QStringLiteral("R \u00D7 C"), end);
        // The 50 / 15, about 3.3, keeps a small gap between the exponent and the bracket.
        PrintText(Picture1->currentX() + 50.0 / 15, 47, QStringLiteral(" ]"), 0, 8, Bold, 0);
    }
    PrintText(67, 93, QStringLiteral("Voltage across C at any instant = Vc"), 0, 8, NotBold, 0);
}

void TB_RCcalc::clearInputs()
{
    // Zero is the mark for a missing value that computeResult() tests, so clearing also blanks the
    // result of either quantity.
    Voltage = Capacitance = Resistance = Time = 0;
}

bool TB_RCcalc::takesMagnitude(int index) const
{
    return buttonsOf(SelectedOption).takesMagnitude(index);
}

QString TB_RCcalc::takeValue(int index, double value)
{
    return calculator::takeBoundValue(*this, buttonsOf(SelectedOption), index, value);
}

ToolboxResult TB_RCcalc::computeResult()
{
    const double v = Voltage, c = Capacitance, r = Resistance, t = Time;
    if (SelectedOption == TimeConstant) {
        const QString name = QStringLiteral("RC time constant");
        if (calculator::anyZero({r, c}))
            return {name, QString()};
        // Ohms times farads gives seconds: 5 kOhms and 0.1 µF make 0.5 ms.
        return {name, calculator::resultText(r * c, FormatTime)};
    }
    const QString name = QStringLiteral("Voltage after ");
    // A zero time also counts as missing, so the voltage at the very start is not shown as 0.
    if (calculator::anyZero({v, t, c, r}))
        return {name, QString()};
    // Vc = V (1 - e^(-t / RC)); a product RC too small for a double leaves
    // the division at its limit, a full charge.
    const double vc = (1 - std::exp(-(t / (c * r)))) * v;
    // The entered time becomes part of the result's name. For 100 V, 1 µF, 1 kOhm and 1 ms, t / RC
    // is 1 and the voltage is 100 x (1 - 0.368), about 63.2 V.
    return {name + calculator::typedValueText(t, FormatTime), calculator::resultText(vc, FormatVoltage)};
}
