/*
 * Answers four questions about inductors: the current at an instant after switching on, the RL
 * time constant, the resonant frequency with a capacitor, and the stored energy. SelectedOption
 * chooses the quantity; buttonsOf() supplies its value buttons, drawFormula() its formula and
 * computeResult() the function that calculates it. All four share one set of fields, filled by
 * takeValue(). Each calculation returns its name with an empty text while one of its own inputs is
 * zero.
 */
#include "toolbox/TB_RLcalc.h"

#include "library/DrawingState.h"
#include "library/Formulas.h"
#include "library/Rounding.h"
#include "library/TextPrinting.h"
#include "platform/PictureBox.h"
#include "toolbox/CalculatorLayout.h"
#include "toolbox/Reactance.h"

#include <cmath>

namespace {

// These numbers double as option button indexes and as positions in the constructor's caption
// list, so all three must keep the same order.
enum Quantity { CurrentGrowth = 0, RlTimeConstant = 1, ResonantFrequency = 2, StoredEnergy = 3 };

constexpr int16_t Bold = -1;

// The value buttons of each quantity: caption, the field it feeds and its
// kind (capacitance, inductance, resistance and time are taken as their
// magnitude, the current with its sign).
using Button = ValueButton<TB_RLcalc, double>;
// A row's position is the index that takeValue(), valueKind() and takesMagnitude() receive. Index
// 0 is the current here but the inductance in the other three tables.
const Button GrowthRow[] = {
    {"Current I", &TB_RLcalc::Current, &valueKinds::Current},
    {"Inductance L", &TB_RLcalc::Inductance, &valueKinds::Inductance},
    {"Resistance R", &TB_RLcalc::Resistance, &valueKinds::Resistance},
    {"Time t", &TB_RLcalc::Time, &valueKinds::Time},
};
const Button TimeConstantRow[] = {
    {"Inductance L.", &TB_RLcalc::Inductance, &valueKinds::Inductance},
    {"Resistance R.", &TB_RLcalc::Resistance, &valueKinds::Resistance},
};
const Button ResonanceRow[] = {
    {"Inductance L", &TB_RLcalc::Inductance, &valueKinds::Inductance},
    {"Capacitance C", &TB_RLcalc::Capacitance, &valueKinds::Capacitance},
};
const Button EnergyRow[] = {
    {"Inductance L", &TB_RLcalc::Inductance, &valueKinds::Inductance},
    {"Current I", &TB_RLcalc::Current, &valueKinds::Current},
};

ValueButtons<TB_RLcalc, double> buttonsOf(int quantity)
{
    // Each table converts to a ValueButtons of its own length; an unknown quantity falls back to
    // the current growth, as in the other switches on the quantity.
    switch (quantity) {
    case RlTimeConstant: return TimeConstantRow;
    case ResonantFrequency: return ResonanceRow;
    case StoredEnergy: return EnergyRow;
    default: return GrowthRow;
    }
}

// The current x of the formula area, rounded to a drawing position.
int16_t currentX()
{
    // TextOffsetX is taken off so that the result can serve as a start position for the next print
    // call; without a current picture the position is 0.
    return CurrentPicture ? clampToInt16(CurrentPicture->currentX() - TextOffsetX) : 0;
}

void drawCurrentGrowth()
{
    // IL = I [1 - e^(-R × t / L)], the fraction raised as e's exponent.
    PrintText(67, 47, QStringLiteral("IL = I [1 - e"), 0, 8, Bold, 0);
    // Must directly follow the text above, since currentX() is where that text ended. Starting at
    // y 40 instead of 47 lifts the fraction to the exponent's height.
    PrintFraction(currentX(), 40, 8, QStringLiteral("-"), 0, 0, QStringLiteral("R \u00D7 t"), QStringLiteral("L"),
                  Bold);
    // currentX() is read again because the fraction has moved it; 50 / 15 adds a gap of about 3.3
    // before the bracket.
    PrintText(clampToInt16(currentX() + 50.0 / 15.0), 47, QStringLiteral(" ]"), 0, 8, Bold, 0);
    calculator::printNotes({{67, 93, QStringLiteral("Current through L at any instant = IL")}}, 8);
}

void drawTimeConstant()
{
    PrintFraction(87, 47, 8, QStringLiteral("Time Constant"), 0, -1, QStringLiteral("L"), QStringLiteral("R"), Bold);
    calculator::printNotes({{67, 93, QStringLiteral("Calculated @ ") + calculator::risenAtOneTimePercent()
                                              + QStringLiteral(" of steady state current.")}}, 8);
}

void drawResonantFrequency()
{
    // 1 over 2 × pi √(L × C), the bar drawn straight on the picture.
    // The name ends before the fraction bar starts.
    PrintText(13, 47, QStringLiteral("Resonant Frequency = "), 0, 8, Bold, 0);
    // The 1, the bar and the root are placed separately and must move together: the bar runs from
    // x 166.7 to 252 at y 60, between the 1 at y 43 and the root, which starts at x 167 and y 67.
    PrintText(200, 43, QStringLiteral("1"), 0, 8, Bold, 0);
    if (CurrentPicture)
        CurrentPicture->line({2500.0 / 15.0, 60.0}, {(2500.0 + 1280.0) / 15.0, 60.0}, QColor(Qt::black));
    PrintSquareRoot(167, 67, 8, QStringLiteral("2 \u00D7 pi "), 0, 0, QStringLiteral("L \u00D7 C"), Bold);
}

} // namespace

TB_RLcalc::TB_RLcalc()
    : ToolboxForm(QStringLiteral("TB_RLcalc"),
                  QStringLiteral("Inductor I, RL Time Constant, Resonant Freq, Stored Energy."), 4)
{
    useAcFrame(4);
    Frame3D2->setCaption(QStringLiteral("Determine."));
    const char* const captions[] = {"Current Growth", "RL Time Constant", "Resonant Frequency", "Stored Energy"};
    for (int index = 0; index < 4; ++index) {
        SelectOption(index)->setCaption(QString::fromLatin1(captions[index]));
        // The buttons stand 360 apart, at 480, 840, 1200 and 1560 from the top.
        calculator::place(SelectOption(index), {240, 480 + 360 * index, index == 0 ? 1935 : 2055, 255});
    }
}

ToolboxOption TB_RLcalc::option(int index) const
{
    // Only captions are taken from the table here; the kinds stay empty in each returned option
    // because valueKind() supplies them.
    const auto buttons = buttonsOf(index);
    switch (index) {
    case RlTimeConstant:
        return {QStringLiteral("Time Constant of RL Circuit."), QStringLiteral("L = 500mH : R = 1kOhms"),
                buttons.captions(), {}};
    case ResonantFrequency:
        return {QStringLiteral("Resonant Frequency of L,C Circuit."), QStringLiteral("L = 500mH : C = 470nF"),
                buttons.captions(), {}};
    case StoredEnergy:
        return {QStringLiteral("Energy Stored in an Inductor."), QStringLiteral("L = 1H : I = 300mA"),
                buttons.captions(), {}};
    default:
        return {QStringLiteral("Current at Any Instant After Switch Closed."),
                QStringLiteral("I = 100mA : L = 250mH : R = 100ohms : t = 2.5mS"), buttons.captions(), {}};
    }
}

void TB_RLcalc::drawFormula(int option)
{
    switch (option) {
    case RlTimeConstant: drawTimeConstant(); break;
    case ResonantFrequency: drawResonantFrequency(); break;
    case StoredEnergy:
        PrintText(80, 47, QStringLiteral("Energy stored = .5 \u00D7 L \u00D7 I\u00B2"), 0, 8, Bold, 0);
        break;
    default: drawCurrentGrowth(); break;
    }
}

void TB_RLcalc::clearInputs()
{
    // Clears the fields of all four quantities, not just the selected one, since they are shared;
    // zero then reads as not entered.
    Current = Capacitance = Inductance = Resistance = Time = 0;
}

QString TB_RLcalc::valueKind(int index) const
{
    // Looks the kind up in the table of the selected quantity, so it changes with SelectedOption
    // even when the index stays the same.
    return buttonsOf(SelectedOption).kind(index);
}

bool TB_RLcalc::takesMagnitude(int index) const
{
    return buttonsOf(SelectedOption).takesMagnitude(index);
}

QString TB_RLcalc::takeValue(int index, double value)
{
    return calculator::takeBoundValue(*this, buttonsOf(SelectedOption), index, value);
}

ToolboxResult TB_RLcalc::computeResult()
{
    // Each function tests only the fields its own formula uses, so a missing capacitance does not
    // hold back the energy, for example.
    switch (SelectedOption) {
    case RlTimeConstant: return timeConstant();
    case ResonantFrequency: return resonantFrequency();
    case StoredEnergy: return storedEnergy();
    default: return currentGrowth();
    }
}

ToolboxResult TB_RLcalc::currentGrowth() const
{
    // IL = (1 - e^(-(R × t) / L)) × I; it carries the sign of I.
    const bool blank = calculator::anyZero({Current, Resistance, Time, Inductance});
    // The blank test comes first so that a zero inductance never reaches the division. For 100 mA,
    // 250 mH, 100 ohms and 2.5 ms, R x t / L is 1 and the current is 100 x (1 - 0.368), about 63.2
    // mA.
    const double growth = blank ? 0 : (1.0 - std::exp(-(Resistance * Time) / Inductance)) * Current;
    if (blank)
        return {QStringLiteral("Current after "), QString()};
    return {QStringLiteral("Current after ") + calculator::typedOrEmpty(Time, FormatTime),
            calculator::resultText(growth, FormatCurrent)};
}

ToolboxResult TB_RLcalc::timeConstant() const
{
    // Guards the division by the resistance below. Henries over ohms give seconds: 500 mH and 1
    // kOhm make 0.5 ms.
    const bool blank = calculator::anyZero({Inductance, Resistance});
    return {QStringLiteral("RL time constant "),
            blank ? QString() : calculator::resultText(Inductance / Resistance, FormatTime)};
}

ToolboxResult TB_RLcalc::resonantFrequency() const
{
    // f = 1 / (2π × √(L × C)); a product too small for a double leaves no
    // divisor, and the frequency is beyond every range.
    const bool blank = calculator::anyZero({Capacitance, Inductance});
    // Both factors are stored as magnitudes, so the root never sees a negative product. For 500 mH
    // and 470 nF the divisor is about 0.003046 and the frequency about 328 Hz.
    const double divisor = reactance::TwoPi * std::sqrt(Inductance * Capacitance);
    // This also runs when an input is missing: the divisor is then 0 and the infinite value is
    // dropped in favour of the empty text below.
    const double frequency = divisor == 0 ? HUGE_VAL : 1.0 / divisor;
    return {QStringLiteral("Resonant frequency L,C"),
            blank ? QString() : calculator::resultText(frequency, valueKinds::FormatFrequencyPrefixed)};
}

ToolboxResult TB_RLcalc::storedEnergy() const
{
    // E = I² × 0.5 L, never negative.
    const bool blank = calculator::anyZero({Inductance, Current});
    // Squaring the current removes its sign, so -300 mA gives the same energy as 300 mA: with 1 H,
    // 0.09 x 0.5 = 0.045 J.
    return {QStringLiteral("Inductance energy"),
            blank ? QString() : calculator::resultText(Current * Current * (0.5 * Inductance), FormatEnergy)};
}
