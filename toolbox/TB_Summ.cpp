/*
 * Adds up input voltages, each weighted by the ratio of the feedback resistor to its own input
 * resistor. A single pair number from 1 to 9 identifies a value everywhere: in the button table,
 * in the layout and in takeValue. The chosen number of inputs reaches showPairs, which stores it
 * in InputCount and shows the matching pairs. computeResult reads only that many inputs, so values
 * entered for further inputs do not count.
 */
#include "toolbox/TB_Summ.h"

#include "library/Formulas.h"
#include "toolbox/FigureText.h"
#include "toolbox/OpAmp.h"

namespace {

// Also the offset from an input's resistor to its voltage: pair 5 + n is Vn.
constexpr int RfIndex = 5;

// A pointer to member cannot name a single array element, so the table gets one accessor function
// for each element instead.
template <int I>
double& resistor(TB_Summ& window)
{
    return window.SummingResistors[I];
}

template <int I>
double& voltage(TB_Summ& window)
{
    return window.SummingVoltages[I];
}

// The value pairs 1 to 9; there is no pair 0.  A voltage keeps its sign: a
// negative input adds a negative term.
using Button = ValueButton<TB_Summ, double>;
// The empty first entry keeps the table index equal to the pair number.
const Button Pairs[] = {
    {},
    {"R1", &resistor<1>, &valueKinds::Resistance},
    {"R2", &resistor<2>, &valueKinds::Resistance},
    {"R3", &resistor<3>, &valueKinds::Resistance},
    {"R4", &resistor<4>, &valueKinds::Resistance},
    {"Rf", &resistor<5>, &valueKinds::Resistance},
    {"V1", &voltage<1>, &valueKinds::Voltage},
    {"V2", &voltage<2>, &valueKinds::Voltage},
    {"V3", &voltage<3>, &valueKinds::Voltage},
    {"V4", &voltage<4>, &valueKinds::Voltage},
};
const ValueButtons<TB_Summ, double> PairButtons(Pairs);

} // namespace

TB_Summ::TB_Summ()
    : CountListForm(QStringLiteral("TB_Summ"), QStringLiteral("Summing Operational Amplifier."), 2, 4)
{
    using calculator::place;
    place(Frame3D2, {3720, 2880, 1695, 1935});
    Frame3D2->setCaption(QStringLiteral("No. of inputs."));
    place(Combo1, {480, 360, 615, 300});
    place(InputValues, {5520, 0, 2415, 4815});
    for (int index = 1; index <= 9; ++index) {
        const int top = 360 + 480 * (index - 1);
        addPair(index, {120, top, 495, 375}, {720, top, 1575, 375});
        SelectButton(index)->setCaption(QString::fromUtf8(Pairs[index].caption));
    }
    place(Panel3D2, {120, 2160, 5295, 735});
    place(TestInputBox, {120, 120, 3855, 495});
    calculator::useComicExample(TestInputBox);
    place(TestInput, {4080, 120, 1095, 375});
    place(Panel3D1, {120, 3000, 3495, 1815});
    place(Resultsbox(0), {120, 120, 2775, 255});
    place(Panel3D3, {120, 4920, 7815, 615});
}

void TB_Summ::drawFigure()
{
    // Set back to -1 before each fraction, so that none starts from what an earlier call may have
    // left in it.
    int16_t bold = -1;
    PrintFraction(27, 47, 8, QStringLiteral("-Vout = V1"), 0, 0, QStringLiteral("Rf"), QStringLiteral("R1"), bold);
    bold = -1;
    PrintFraction(130, 47, 8, QStringLiteral("+ V2"), 0, 0, QStringLiteral("Rf"), QStringLiteral("R2"), bold);
    bold = -1;
    PrintFraction(197, 47, 8, QStringLiteral("+ V3"), 0, 0, QStringLiteral("Rf"), QStringLiteral("R3"), bold);
    figure::bold(263, 47, QStringLiteral(". . . . ."));
    opamp::drawInvertedOutputNote();
}

QString TB_Summ::example() const
{
    return QStringLiteral("R1 = 2kOhms : R2 = 5kOhms : Rf = 10kOhms V1 = 1.1V : V2 = 2.2V");
}

void TB_Summ::showPairs(int count)
{
    InputCount = static_cast<int16_t>(count);
    const auto show = [this](int index) {
        SelectButton(index)->show();
        InputLabel(index)->show();
    };
    // For a count of 2 this shows pairs 1, 2, 6 and 7, and Rf is added after the loop whatever the
    // count. A count above 4 would run past pair 9.
    for (int index = 1; index <= count; ++index) {
        show(index);
        show(RfIndex + index);
    }
    show(RfIndex);
}

bool TB_Summ::takesMagnitude(int index) const
{
    return PairButtons.takesMagnitude(index);
}

QString TB_Summ::takeValue(int index, double value)
{
    return calculator::takeBoundValue(*this, PairButtons, index, value);
}

QString TB_Summ::valueKind(int index) const
{
    return PairButtons.kind(index);
}

ToolboxResult TB_Summ::computeResult()
{
    // An input without its resistor adds nothing; Rf or a voltage not
    // entered counts as 0.
    double sum = 0;
    const double feedback = SummingResistors[RfIndex];
    for (int input = 1; input <= InputCount; ++input) {
        const double resistance = SummingResistors[static_cast<size_t>(input)];
        // The check also prevents a division by zero. With Rf = 10k, 1.1 V through 2k adds 5.5 and
        // 2.2 V through 5k adds 4.4, so the sum is 9.9. That is the figure's -Vout, passed on
        // without a change of sign.
        if (resistance != 0)
            sum += SummingVoltages[static_cast<size_t>(input)] * (feedback / resistance);
    }
    return {QStringLiteral("Voltage Output "), opamp::invertedOutputText(sum)};
}
