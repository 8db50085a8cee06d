/*
 * Sets up a form of eight electrical sub-topics: which values have buttons, what limits and
 * defaults they have, which drawing runs and which notes are offered. The button tables bind
 * captions to public fields of PowerSupply, and Rows lists those tables in the order of the
 * SubTopic enum. The drawing methods read the same fields and work out the results. Several fields
 * serve more than one sub-topic, and the two rectifier drawings also write LoadCurrent, so
 * setDefaults puts back the whole set of values whichever sub-topic is named.
 */
#include "topics/electrical/PowerSupply.h"

#include "contents/FormNumbers.h"
#include "library/SingleSteps.h"
#include "shell/ValueEntry.h"

#include <cmath>

namespace {

// Worked out at compile time from the same name the constructor passes to its base class, so a
// change to one string needs the same change to the other.
constexpr int16_t Number = formNumberOf("PowerSupply");

// The numbers follow the order of Rows and are the case labels in drawSubTopic and notes. A new or
// moved sub-topic therefore needs its row, its drawing case and its notes case changed together.
enum SubTopic {
    HalfWaveRectifier = 0,
    FullWaveBridge = 1,
    ZenerCharacteristics = 2,
    ZenerRegulator = 3,
    ZenerSeriesResistor = 4,
    ZenerCurrentCircuit = 5,
    ZenerPowerRating = 6,
    TurnsRatio = 7,
};

// The zener characteristic is drawn for zener voltages from 1 to 8 V.
constexpr double CurveZenerMinimum = 1;
// The drawing puts the knee at x 350 + 15 - 20 times the voltage. At 8 V that is 205, still on the
// voltage axis, which starts at x 175; 10 V would give 165, off its left end.
constexpr double CurveZenerMaximum = 8;

// The supply voltage never falls below 1 V, so the wave scale is defined.
constexpr double InputVoltageMinimum = 1;

using namespace valueKinds;
using Button = ValueButton<PowerSupply>;
using T = PowerSupply;

// The limits one value sets on another.
constexpr auto InputAboveZener = keepAtLeast<T, &T::InputVoltage, &T::ZenerVoltage>;
// Mirrors InputAboveZener, so whichever of the two voltages is entered has the other as its bound.
// The zener circuits work from the difference, by default 100 - 5.1 = 94.9 V across the series
// resistor.
constexpr auto ZenerBelowInput = keepAtMost<T, &T::ZenerVoltage, &T::InputVoltage>;
// Used in the series resistor sub-topic, where LoadOrTotalCurrent holds the load current. The
// bound is thus the load current itself, not the sum of the two currents that flows through R1.
constexpr auto ZenerCurrentWithinTotal = keepAtMost<T, &T::ZenerCurrent, &T::LoadOrTotalCurrent>;
// The current sub-topic finds the zener current as total less load, by default 0.072 - 0.025 =
// 0.047 A. A load current above the total would turn that difference negative, and the zener power
// with it.
constexpr auto LoadCurrentWithinTotal = keepAtMost<T, &T::LoadCurrent, &T::LoadOrTotalCurrent>;
// For the power rating, where the supply current is the input less the output voltage over a fixed
// 1000 ohms: (100 - 12) / 1000 = 88 mA by default.
constexpr auto InputAboveOutput = keepAtLeast<T, &T::InputVoltage, &T::OutputVoltage>;
constexpr auto OutputBelowInput = keepAtMost<T, &T::OutputVoltage, &T::InputVoltage>;
// The order of the two loads matters: the largest zener current is worked from the maximum
// resistance, the smallest from the minimum. By default 88 mA less 12 / 5000 gives 85.6 mA, and 88
// mA less 12 / 1000 gives 76 mA.
constexpr auto MinimumLoadBelowMaximum = keepAtMost<T, &T::MinimumLoadResistance, &T::MaximumLoadResistance>;
constexpr auto MaximumLoadAboveMinimum = keepAtLeast<T, &T::MaximumLoadResistance, &T::MinimumLoadResistance>;

// The zener curve and the transformer take their values without a sign; a
// number beyond the single range cannot be stored and leaves the value as it
// was.
constexpr Entry AsTyped = Entry::AsTyped;
// A minus sign on the curve's voltage would turn the picture round: 15 - 20 times -5.1 is +117,
// which puts the knee to the right of the current axis.
constexpr Entry Magnitude = Entry::Magnitude;
// The peak load current has no button here because the drawing works it out and stores it in
// LoadCurrent.
const Button HalfWave[] = {{"AC Input V", &T::InputVoltage, &PositiveVoltage, {atLeast(InputVoltageMinimum)}},
                           {"Series Resistor", &T::SeriesResistance, &Resistance},
                           {"Resistor Load", &T::LoadResistance, &Resistance},
                           {"Smoothing C", &T::SmoothingCapacitance, &Capacitance}};
// There is no series resistor in this circuit: the drawing takes off two diode drops instead, so
// 100 V in leaves 100 - 2 times 0.6 = 98.8 V at the load.
const Button Bridge[] = {{"AC Input V", &T::InputVoltage, &PositiveVoltage, {atLeast(InputVoltageMinimum)}},
                         {"Resistor Load", &T::LoadResistance, &Resistance},
                         {"Smoothing C", &T::SmoothingCapacitance, &Capacitance}};
// The curve has a field of its own, so its 1 to 8 V range, set by the width of the drawn axis,
// puts no limit on the ZenerVoltage of the regulator circuits.
const Button Characteristics[] = {{"Zener Voltage",
                                   &T::CurveZenerVoltage,
                                   &PositiveVoltage,
                                   {atMost(CurveZenerMaximum), atLeast(CurveZenerMinimum)},
                                   Magnitude}};
// R1 here is RegulatorSeriesResistance, 500 ohms by default, and separate from the rectifier's 5
// ohm SeriesResistance. The defaults give 94.9 / 500, about 190 mA.
const Button Regulator[] = {{"DC Input V", &T::InputVoltage, &PositiveVoltage, {atLeast(InputVoltageMinimum)}, AsTyped, InputAboveZener},
                            {"R1", &T::RegulatorSeriesResistance, &Resistance},
                            {"Zener Voltage", &T::ZenerVoltage, &PositiveVoltage, {}, AsTyped, ZenerBelowInput}};
// The resistor is the result here, so it has no button: 94.9 V / (0.072 + 0.047) A is about 797
// ohms.
const Button SeriesResistor[] = {
    {"Input V", &T::InputVoltage, &PositiveVoltage, {atLeast(InputVoltageMinimum)}, AsTyped, InputAboveZener},
    {"Zener Voltage", &T::ZenerVoltage, &PositiveVoltage, {}, AsTyped, ZenerBelowInput},
    {"Load Current", &T::LoadOrTotalCurrent, &Current},
    {"Zener Current", &T::ZenerCurrent, &Current, {}, AsTyped, ZenerCurrentWithinTotal}};
// The field captioned Load Current in the series resistor table is the total current here, so R1
// comes from it alone: 94.9 / 0.072, about 1318 ohms.
const Button Currents[] = {{"Input V", &T::InputVoltage, &PositiveVoltage, {atLeast(InputVoltageMinimum)}, AsTyped, InputAboveZener},
                           {"Zener Voltage", &T::ZenerVoltage, &PositiveVoltage, {}, AsTyped, ZenerBelowInput},
                           {"Total Current", &T::LoadOrTotalCurrent, &Current},
                           {"Load Current", &T::LoadCurrent, &Current, {}, AsTyped, LoadCurrentWithinTotal}};
// R1 has no button because the drawing fixes it at 1000 ohms.
const Button PowerRating[] = {
    {"Voltage Input", &T::InputVoltage, &PositiveVoltage, {atLeast(InputVoltageMinimum)}, AsTyped, InputAboveOutput},
    {"Voltage Output", &T::OutputVoltage, &PositiveVoltage, {}, AsTyped, OutputBelowInput},
    {"Load min", &T::MinimumLoadResistance, &Resistance, {}, AsTyped, MinimumLoadBelowMaximum},
    {"Load max", &T::MaximumLoadResistance, &Resistance, {}, AsTyped, MaximumLoadAboveMinimum}};
// Primary and secondary voltages set no limit on each other, since a secondary above the primary
// is a valid choice that selects the step-up picture. The defaults give 250 times 5 = 1250 and 38
// times 5 = 190 turns, a ratio of 125 : 19.
const Button Transformer[] = {{"Supply Voltage", &T::PrimaryVoltage, &PositiveVoltage, {}, Magnitude},
                              {"Sec Volts", &T::SecondaryVoltage, &PositiveVoltage, {}, Magnitude},
                              {"Pri Turns/Volt", &T::PrimaryTurnsPerVolt, &PositiveDecimalRounded, {}, Magnitude}};

// Print, copy, notes and calculations in every sub-topic; never the graph.
const SubTopicRow<PowerSupply> Rows[] = {
    {.title = "Half Wave Rectifier.", .buttons = HalfWave},
    {.title = "Full Wave Bridge Rectifier.", .buttons = Bridge},
    {.title = "Zener Diode Characteristics.", .buttons = Characteristics},
    {.title = "Zener Diode Voltage Regulation.", .buttons = Regulator},
    {.title = "Zener Diode Series Resistor.", .buttons = SeriesResistor},
    {.title = "Zener Diode Current.", .buttons = Currents},
    {.title = "Zener Diode Power Rating.", .buttons = PowerRating},
    {.title = "Transformer Turns Ratio.", .buttons = Transformer},
};

} // namespace

PowerSupply::PowerSupply()
    : ValueButtonForm(QStringLiteral("PowerSupply"), Number, QStringLiteral("POWER SUPPLY"))
{
    // Four is the length of the longest button tables above; look at this count again if a table
    // grows.
    createValuePairs(4);
}

// ---- Sub-topics -------------------------------------------------------------

std::span<const SubTopicRow<PowerSupply>> PowerSupply::subTopicRows() const
{
    // The span does not own the rows. It stays valid after the return because Rows has static
    // storage.
    return Rows;
}

// The sub-topic is ignored because fields are shared: restoring just one circuit's values would
// leave another's behind. The numbers repeat the member initialisers in the header, so change both
// together.
void PowerSupply::setDefaults(int /*subTopic*/)
{
    // These assignments do not pass through the buttons, so the defaults must themselves keep the
    // limits: 100 V lies above both the 5.1 V zener and the 12 V output.
    InputVoltage = 100;
    SeriesResistance = 5;
    LoadResistance = 1500;
    // In farads, so 100 microfarads. With the other defaults the half-wave ripple is 0.0664 / (50
    // times 0.0001), about 13.3 V.
    SmoothingCapacitance = 0.0001;
    RegulatorSeriesResistance = 500;
    ZenerVoltage = 5.1;
    CurveZenerVoltage = 5.1;
    // The three default currents agree with one another: 0.047 A in the zener and 0.025 A in the
    // load add up to this 0.072 A.
    LoadOrTotalCurrent = 0.072;
    ZenerCurrent = 0.047;
    // A rectifier drawing leaves its own peak here, about 66 mA with the defaults. Without this
    // reset the zener current sub-topic would start from that figure.
    LoadCurrent = 0.025;
    MinimumLoadResistance = 1000;
    MaximumLoadResistance = 5000;
    OutputVoltage = 12;
    PrimaryVoltage = 250;
    SecondaryVoltage = 38;
    PrimaryTurnsPerVolt = 5;
}

// Not const, because the rectifier drawings store their load current in the form. A number outside
// the enum draws nothing.
void PowerSupply::drawSubTopic(int subTopic)
{
    switch (subTopic) {
    case HalfWaveRectifier: DrawHalfWaveRectifier(); break;
    case FullWaveBridge: DrawFullWaveBridgeRectifier(); break;
    case ZenerCharacteristics: DrawZenerCharacteristics(); break;
    case ZenerRegulator: DrawZenerRegulator(); break;
    case ZenerSeriesResistor: DrawZenerSeriesResistor(); break;
    case ZenerCurrentCircuit: DrawZenerCurrent(); break;
    case ZenerPowerRating: DrawZenerPowerRating(); break;
    case TurnsRatio: DrawTurnsRatio(); break;
    default: break;
    }
}

// The text is fixed and does not follow the typed values, so figures quoted in it must be kept in
// step with the drawing's constants by hand.
QStringList PowerSupply::notes(int subTopic) const
{
    switch (subTopic) {
    // The 0.6V quoted here is the diode drop the rectifier drawings subtract.
    case HalfWaveRectifier:
        return {
            QStringLiteral("On each positive half cycle above 0.6V the diode D1 conducts: current flows into the "
                           "load and charges the capacitor C1. On the negative half cycles D1 is cut off, and C1 "
                           "discharges through RL until the next positive pulse arrives."),
            QStringLiteral("A larger C1 stores more reserve charge, so more energy is kept to supply the circuit "
                           "between the peaks and the ripple voltage is smaller. Rs limits the diode's forward "
                           "current, above all at switch-on."),
            QStringLiteral("Poor smoothing of the peaks can be shown by giving C1 a low value, for example 25")
                + QChar(0x00B5) + QStringLiteral("F."),
            QStringLiteral("Two things matter most in choosing a rectifier diode: its current, both steady and peak "
                           "(as when a smoothing capacitor first charges), and its peak inverse voltage (PIV), the "
                           "largest instantaneous reverse voltage it withstands. Beyond the PIV the diode breaks "
                           "down by an avalanche effect, as a zener diode does, but it does not recover: it is "
                           "destroyed and may damage the rest of the circuit."),
        };
    // The 100Hz is the rate the bridge drawing divides by. Twice the half-wave's 50, it brings the
    // default ripple down from about 13.3 V to 6.6 V.
    case FullWaveBridge:
        return {
            QStringLiteral("The bridge is fed with a 50Hz mains sine wave. It gives output current on both half "
                           "cycles, so the output pulses at 100Hz."),
            QStringLiteral("C1 is therefore charged twice in every cycle and has less time to discharge: the ripple "
                           "is smaller and the output smoother."),
        };
    case ZenerCharacteristics:
        return {
            QStringLiteral("Forward biased (anode positive) a zener diode behaves like any p-n device. Unlike an "
                           "ordinary diode, which is destroyed by it, a zener diode recovers from reverse breakdown "
                           "(cathode positive)."),
            QStringLiteral("Zener voltages are set precisely in manufacture. Beyond that voltage the reverse leakage "
                           "current rises fast, as covalent bonds are broken by the strong field across the "
                           "depletion layer. Typical breakdown voltages lie between 2.7V and 100V."),
            QStringLiteral("Low-voltage diodes break down by this zener action. Higher-voltage ones, with a wider "
                           "depletion layer, break down by an avalanche effect: freed electrons knock further "
                           "electrons out of their bonds, cumulatively, hence the name."),
            QStringLiteral("Because the avalanche is cumulative, higher-voltage devices have a much sharper knee on "
                           "the curve."),
        };
    case ZenerRegulator:
        return {
            QStringLiteral("A zener diode uses the reverse breakdown of a p-n junction. Any diode breaks down when "
                           "its rated reverse voltage is exceeded, and it is then usually destroyed."),
            QStringLiteral("Zener diodes are made to break down and recover at precise voltages, which suits them "
                           "to power-supply regulation. In this simple circuit the output can never exceed the "
                           "zener's rated voltage."),
            QStringLiteral("An excessive load current can pull the output below the zener voltage through the drop "
                           "across the series resistor, so this circuit regulates against over-voltage only."),
        };
    case ZenerSeriesResistor:
        return {
            QStringLiteral("The series resistor drops the voltage from Vin to Vload. The load current plus the "
                           "zener current gives the total current, which flows through R1 as Iin."),
            QStringLiteral("The voltage R1 must drop is the supply voltage less the zener design voltage; Ohm's law "
                           "then gives the series resistor."),
        };
    case ZenerCurrentCircuit:
        return {
            QStringLiteral("A working zener diode makes up for changes in load current as a variable current "
                           "device: within limits the supply current does not change with the load current, the "
                           "zener current taking up the difference."),
            QStringLiteral("Zener current = total current - load current."),
            QStringLiteral("R1 must be high enough to protect ZD1 with no load, when the zener carries the largest "
                           "current, and low enough to supply the largest load current without the load voltage "
                           "falling below the zener voltage."),
        };
    case ZenerPowerRating:
        return {
            QStringLiteral("Connected as a shunt regulator, the zener diode keeps the output voltage stable as the "
                           "load current changes."),
            QStringLiteral("Without ZD1 the voltage at the junction of R1 and Rload rises as the load current "
                           "falls."),
            QStringLiteral("With ZD1 in circuit that rise increases its reverse bias: a larger zener current flows "
                           "and opposes the rise, stabilising the output."),
        };
    // The step-up picture needs a secondary strictly above the primary; equal voltages give the
    // other picture.
    case TurnsRatio:
        return {
            QStringLiteral("This is a mains transformer. UK mains are about 250V, too high for practical use, for "
                           "transistor circuits above all, so its main task is to step the voltage down. Step-up "
                           "transformers exist too: set the secondary voltage above the primary to see one."),
            QStringLiteral("The output voltage depends on the ratio of the primary's turns (on the mains) to the "
                           "secondary's (on the equipment). The primary's turns per volt is a design factor related "
                           "to impedance and current needs; entering a range of voltages shows the effect on the "
                           "turns ratio."),
            QStringLiteral("A further role, sometimes the more important one, is safety isolation: the insulation "
                           "between the windings isolates the secondary from the mains."),
        };
    default:
        return {};
    }
}
