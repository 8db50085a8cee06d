/*
 * Describes five analogue meter sub-topics as tables of value buttons, and handles what the user
 * enters or presses. Each button points at a public member. An entry is stored through that
 * pointer, then results() is called, and the drawing methods work from the members. Several
 * members change meaning between sub-topics, so setDefaults has to give them fitting values before
 * a sub-topic is used. The meter-connected flag is left out of that reset.
 */
#include "topics/electrical/AnalogueMeter.h"

#include "contents/FormNumbers.h"
#include "shell/ValueEntry.h"

#include <cmath>

namespace {

constexpr int16_t Number = formNumberOf("AnalogueMeter");

// These numbers are also the positions of the entries in Rows, so a new or moved sub-topic must
// change both, along with the switches in drawSubTopic and notes.
enum SubTopic {
    Voltmeter = 0,
    Ammeter = 1,
    Ohmmeter = 2,
    MeterLoading = 3,
    OverloadProtection = 4,
};

// The peak-to-peak input of the overload sub-topic is at most this in size.
constexpr double PeakToPeakLimit = 200;

using namespace valueKinds;
using Button = ValueButton<AnalogueMeter>;
using T = AnalogueMeter;

// The movement's values and ranges are taken without their sign; a number
// beyond the single range leaves the value as it was.
constexpr Entry Magnitude = Entry::Magnitude;
// A button's position in its array is the index valueEntered receives, and it also selects the
// input label to rewrite.
const Button VoltageRange[] = {{"Ra", &T::MeterResistance, &Resistance, {}, Magnitude},
                               {"FSD Current", &T::FsdCurrent, &Current, {}, Magnitude},
                               {"Voltage range", &T::Voltage, &PositiveVoltage, {}, Magnitude}};
// The shunt is FSD / (I - FSD) x Ra: with the defaults 0.0001 / 0.0099 x 1000, about 10.1 ohms. A
// current range at or below the FSD current is accepted here; DrawAmmeter then shows the shunt as
// undefined.
const Button CurrentRow[] = {{"Ra", &T::MeterResistance, &Resistance, {}, Magnitude},
                             {"FSD Current", &T::FsdCurrent, &Current, {}, Magnitude},
                             {"Current range", &T::CurrentRange, &Current, {}, Magnitude}};
// Voltage is the same member as the voltmeter's range, but the battery is drawn at twice its
// value. The default 1.5 V shows a 3 V battery and gives Rm = 1.5 / 0.0001 - 1000 = 14 kOhms.
const Button Resistances[] = {{"Ra", &T::MeterResistance, &Resistance, {}, Magnitude},
                              {"FSD Current", &T::FsdCurrent, &Current, {}, Magnitude},
                              {"RV1 Volts", &T::Voltage, &PositiveVoltage, {}, Magnitude}};
// Vin doubles as the meter's range, so the meter's resistance is Sensitivity x Vin: 10000 x 100 =
// 1 MOhm. R1 has no button, as DrawMeterLoading sets it to 10 kOhms on each call.
const Button Loading[] = {{"Vin", &T::InputVoltage, &PositiveVoltage},
                          {"R2", &T::R2, &Resistance},
                          {"Meter Ohms/volt", &T::Sensitivity, &Resistance}};
// The wave is drawn with an amplitude of a fifth of the input, so the limit of 200 keeps it within
// 40 units of its axis.
const Button Protection[] = {{"Pk-Pk input", &T::InputVoltage, &PositiveVoltage, {atMost(PeakToPeakLimit)}},
                             {"Rm", &T::Multiplier, &Resistance}};

// Print, copy, notes and calculations in every sub-topic; never the graph.
const SubTopicRow<AnalogueMeter> Rows[] = {
    {.title = "Measuring Voltage. (Voltmeter)", .buttons = VoltageRange},
    {.title = "Measuring Current. (Ammeter)", .buttons = CurrentRow},
    {.title = "Measuring Resistance. (Ohmmeter)", .buttons = Resistances},
    {.title = "Effect of Meter Loading.", .buttons = Loading},
    {.title = "Meter Overload Protection.", .buttons = Protection},
};

} // namespace

AnalogueMeter::AnalogueMeter()
    : ValueButtonForm(QStringLiteral("AnalogueMeter"), Number, QStringLiteral("ANALOGUE MULTI-METER"))
{
    createValuePairs(4);
    createTriggers(3);
}

std::span<const SubTopicRow<AnalogueMeter>> AnalogueMeter::subTopicRows() const
{
    // Rows has static storage, so the returned span stays valid after the call.
    return Rows;
}

// MeterConnected outlives a change of sub-topic, so the caption cannot be a fixed text in Rows: on
// return the meter may still be connected.
SubTopicSetup AnalogueMeter::subTopicSetup(int subTopic) const
{
    SubTopicSetup setup = ValueButtonForm::subTopicSetup(subTopic);
    // The button says what a press will do, from the meter's present state.
    if (subTopic == MeterLoading)
        setup.triggerCaptions = {MeterConnected ? QStringLiteral("Disconnect Meter") : QStringLiteral("Connect Meter")};
    return setup;
}

// Multiplier needs its reset because it is typed in the overload sub-topic but overwritten by
// multiplierResult in the voltmeter and ohmmeter. Without it, a worked-out 999 kOhms could carry
// over as the overload sub-topic's Rm.
void AnalogueMeter::setDefaults(int subTopic)
{
    MeterResistance = 1000;
    FsdCurrent = 0.0001;
    Voltage = subTopic == Ohmmeter ? 1.5 : 100;
    CurrentRange = 0.01;
    InputVoltage = 100;
    R2 = 15000;
    Sensitivity = 10000;
    Multiplier = 10000;
}

void AnalogueMeter::valueEntered(int index, double value)
{
    // A null target skips the label; otherwise it points at the member just written. For a
    // magnitude button, -50 is stored as 50 and the caption is rebuilt from that 50.
    if (double* target = storeEntry(index, value)) {
        // The label shows the value as stored, without the sign it lost.
        const ValueButtons<AnalogueMeter> row = buttons(subTopic());
        if (row.at(index)->entry == Entry::Magnitude)
            InputLabel.ifPresent(index, [&](Label* label) { label->setCaption(row.enteredLabel(index, *target)); });
    }
    // Called whether or not a value was stored.
    results();
}

void AnalogueMeter::triggerPressed(int /*index*/)
{
    // The flag must flip first, since both the caption and the results below read the new state.
    MeterConnected = MeterConnected ? 0 : -1;
    Trigger.ifPresent(0, [&](CommandButton* button) {
        // These texts must match those in subTopicSetup, which supplies the caption at set-up.
        button->setCaption(MeterConnected ? QStringLiteral("Disconnect Meter") : QStringLiteral("Connect Meter"));
    });
    results();
}

// Drawing also changes state: the voltmeter and ohmmeter store their worked-out Rm in Multiplier,
// and the loading sub-topic sets R1.
void AnalogueMeter::drawSubTopic(int subTopic)
{
    switch (subTopic) {
    case Voltmeter: DrawVoltmeter(); break;
    case Ammeter: DrawAmmeter(); break;
    case Ohmmeter: DrawOhmmeter(); break;
    case MeterLoading: DrawMeterLoading(); break;
    case OverloadProtection: DrawOverloadProtection(); break;
    default: break;
    }
}

// The figures in these texts are fixed and assume the default 1 kOhm, 100 µA movement; they do not
// follow the entered values, so a change in setDefaults may need a change here.
QStringList AnalogueMeter::notes(int subTopic) const
{
    switch (subTopic) {
    case Voltmeter:
        return {
            QStringLiteral("A meter movement can measure voltages far above its own capability only with a "
                           "resistor in series, the multiplier, which limits the coil current to the current that "
                           "gives full-scale deflection (FSD)."),
            QStringLiteral("The lower half of the display shows a typical four-range voltmeter, 1V, 10V, 100V and "
                           "1kV. In practice the ranges are switched positions reached from one input terminal."),
            QStringLiteral("Each series resistor is found with the formula shown. Vary the voltage range and the "
                           "movement's resistance and FSD current to see how the multiplier changes."),
            QStringLiteral("For example, 50V measured on the 100V input meets 999k + 1k = 1MOhm, so the current is "
                           "50 \u00F7 1,000,000 = 50\u00B5A, half of full scale. The total resistance of the meter "
                           "circuit (Rm + Ra) always equals the voltage range divided by the FSD current."),
        };
    // At full scale the coil drops 0.0001 x 1000 = 0.1 V. On the 10 mA range the shunt takes the
    // other 9.9 mA at that same voltage.
    case Ammeter:
        return {
            QStringLiteral("The FSD of a meter movement is usually a few \u00B5A. Larger currents need a shunt "
                           "resistor in parallel with the movement to carry most of the current past the coil; its "
                           "value is found from the formula given."),
            QStringLiteral("Between points A and B the coil current is the voltage across A, B \u00F7 the coil "
                           "resistance, and the shunt current is the voltage across A, B \u00F7 the shunt "
                           "resistance. Together they make the measured current I."),
            QStringLiteral("To avoid overloading the movement, the shunt is changed by switching to the appropriate "
                           "current range."),
            QStringLiteral("The shunt value is inversely proportional to the current range: the higher the range, "
                           "the smaller the shunt."),
        };
    // With the defaults Rm + Ra is 15 kOhms, so a measured 15 kOhms halves the current and puts
    // the needle at mid-scale.
    case Ohmmeter:
        return {
            QStringLiteral("Before measuring, the input leads are shorted and RV1 is adjusted to set the needle to "
                           "zero ohms, which compensates for the ageing of the battery. From then on the circuit is "
                           "that of voltage measurement, and only the multiplier values Rm of the ohm ranges are "
                           "needed."),
            QStringLiteral("The maximum current, the FSD current, is set by the multiplier and the movement "
                           "resistance."),
            QStringLiteral("A resistor placed across the input terminals lies in series with Rm and Ra. It reduces "
                           "the current and moves the needle to the left, where its value is read from the scale."),
            QStringLiteral("Low resistances need a range of Rm values in series, and high resistances a higher "
                           "battery voltage. A Wheatstone bridge, covered later, is a better way to measure "
                           "resistance."),
        };
    // Doubling the default sensitivity to 20,000 ohms per volt cuts the error from about 0.60% to
    // 0.30%.
    case MeterLoading:
        return {
            QStringLiteral("An analogue meter measuring the potential difference across part of a resistive circuit "
                           "puts its own resistance in parallel with that part. Here it is shown on a voltage "
                           "divider."),
            QStringLiteral("A meter's sensitivity is stated in ohms per volt: the higher it is, the better. A good "
                           "analogue meter has typically 20,000 ohms per volt."),
            QStringLiteral("In practice a suitable range is selected; the simulation uses the applied DC voltage as "
                           "the range. Vary the supply and R2, then the sensitivity, to see that higher values load "
                           "the circuit less."),
            QStringLiteral("Digital meters have an input resistance of several MOhms, built around a field effect "
                           "transistor, which makes the loading negligible."),
        };
    // The 500mV is the 600mV clamp less the 100mV of full scale. At the clamp the 1 kOhm coil
    // carries 600 µA, six times its FSD current.
    case OverloadProtection:
        return {
            QStringLiteral("The fine winding of a meter coil is easily destroyed by excessive current, so two diodes "
                           "are connected back to back across the movement."),
            QStringLiteral("They clamp voltage excursions to \u00B1 0.6V, while the normal full-scale voltage across "
                           "the meter is 0.0001 \u00D7 1000 = 100mV, which the correct range never exceeds."),
            QStringLiteral("The diodes act when Rm is too low for the voltage measured. On AC, D1 and D2 clamp the "
                           "two half cycles to 600mV as each becomes forward biased in turn."),
            QStringLiteral("Similarly, \u00B1 an overloading DC voltage makes just one diode conduct. Once 100mV is "
                           "exceeded the needle is hard over, so the coil must withstand the excess current of the "
                           "500mV overload."),
        };
    default: return {};
    }
}
