/*
 * Describes a form of seven AC measurement sub-topics through tables and switches that share one
 * numbering, 0 to 6. A row of the table gives a sub-topic its title and entry buttons; the buttons
 * reach the form's public values through member pointers, and drawSubTopic and notes pick the
 * matching figure and text by the same number. Inserting or moving a row therefore means
 * renumbering the cases in both switches. Several sub-topics use the same value for different
 * quantities, so setDefaults puts all of them back to one known set.
 */
#include "topics/electrical/ACmeasurement.h"

#include "contents/FormNumbers.h"
#include "library/NumberFormat.h"
#include "library/SingleSteps.h"
#include "library/UnitFormat.h"
#include "shell/ValueEntry.h"

#include <cmath>

namespace {

// Worked out at compile time from the form's name. The constructor passes the same name again as a
// string, so a rename has to change both.
constexpr int16_t Number = formNumberOf("ACmeasurement");

using valueKinds::Angle;
using valueKinds::Frequency;
using valueKinds::PositiveVoltage;
using valueKinds::Time;
using Button = ValueButton<ACmeasurement>;

// Every entry is taken as the magnitude of the typed number; a number beyond
// the single range cannot be stored and leaves the value as it was.
constexpr Entry Magnitude = Entry::Magnitude;
// This table and the next two all fill WaveVoltage, and the sub-topic alone decides what the
// number means. For a sine wave, 100 entered here as RMS is about 141.4 V peak and 282.8 V
// peak-to-peak, while 100 entered as a peak is about 70.7 V RMS.
const Button Rms[] = {{"RMS Value", &ACmeasurement::WaveVoltage, &PositiveVoltage, {}, Magnitude}};
const Button Peak[] = {{"Peak Value", &ACmeasurement::WaveVoltage, &PositiveVoltage, {}, Magnitude}};
const Button PeakToPeak[] = {{"Peak-to-Peak", &ACmeasurement::WaveVoltage, &PositiveVoltage, {}, Magnitude}};
// The phase difference of V2 behind V1 is at most 90 degrees.
const Button Combining[] = {{"Voltage V1", &ACmeasurement::VoltageV1, &PositiveVoltage, {}, Magnitude},
                            {"Voltage V2", &ACmeasurement::VoltageV2, &PositiveVoltage, {}, Magnitude},
                            {"Phase", &ACmeasurement::PhaseAngle, &Angle, {atMost(90)}, Magnitude}};
// The phase angle stays on the first half cycle.
const Button Angular[] = {{"V Peak", &ACmeasurement::WaveVoltage, &PositiveVoltage, {}, Magnitude},
                          {"Frequency F", &ACmeasurement::WaveFrequency, &Frequency, {}, Magnitude},
                          {"Phase Angle \u00F8", &ACmeasurement::PhaseAngle, &Angle, {atMost(180)}, Magnitude}};
// The period is typed in here and the frequency follows from it; the Period table below goes the
// other way, with the frequency typed in.
const Button Measuring[] = {{"Period t", &ACmeasurement::WavePeriod, &Time, {}, Magnitude}};
// The limit of 10000 Hz corresponds to a shortest period of 0.0001 s, or 100 microseconds. The
// Angular table fills the same WaveFrequency without this limit.
const Button Period[] = {{"Peak Amplitude", &ACmeasurement::WaveVoltage, &PositiveVoltage, {}, Magnitude},
                         {"Frequency", &ACmeasurement::WaveFrequency, &Frequency, {atMost(10000)}, Magnitude}};

// Print, copy, notes and calculations in every sub-topic; never the graph.
const SubTopicRow<ACmeasurement> Rows[] = {
    {.title = "RMS Voltage.", .buttons = Rms},
    {.title = "Peak Voltage.", .buttons = Peak},
    {.title = "Peak - Peak Voltage.", .buttons = PeakToPeak},
    {.title = "Combining AC Voltages.", .buttons = Combining},
    {.title = "Angular Values.", .buttons = Angular},
    {.title = "Frequency Measurement.", .buttons = Measuring},
    {.title = "Period of AC Sine Wave.", .buttons = Period},
};

} // namespace

ACmeasurement::ACmeasurement()
    : ValueButtonForm(QStringLiteral("ACmeasurement"), Number, QStringLiteral("AC MEASUREMENTS"))
{
    createValuePairs(4);
}

// The span refers to the constant table itself, which lasts as long as the program, and takes its
// length from it, so a new row needs no count changed here.
std::span<const SubTopicRow<ACmeasurement>> ACmeasurement::subTopicRows() const
{
    return Rows;
}

// The sub-topic is ignored because one set of values suits them all. The same numbers stand as
// initialisers in the header, so change both together.
void ACmeasurement::setDefaults(int /*subTopic*/)
{
    WaveVoltage = 100;
    VoltageV1 = 100;
    VoltageV2 = 200;
    // 60 degrees has to satisfy both limits on this shared value, 90 when combining voltages and
    // 180 for angular values.
    PhaseAngle = 60;
    WaveFrequency = 50;
    // This is a separate example, not the period of the 50 Hz above: 0.002 s is one cycle at 500
    // Hz, while 50 Hz takes 0.02 s.
    WavePeriod = 0.002;
}

void ACmeasurement::drawSubTopic(int subTopic)
{
    // The case numbers are positions in Rows, so case 3 belongs to "Combining AC Voltages.". A
    // number outside the table draws nothing.
    switch (subTopic) {
    case 0: DrawRmsVoltage(); break;
    case 1: DrawPeakVoltage(); break;
    case 2: DrawPeakToPeakVoltage(); break;
    case 3: DrawCombinedVoltages(); break;
    case 4: DrawAngularValues(); break;
    case 5: DrawFrequencyMeasurement(); break;
    case 6: DrawSinePeriod(); break;
    default: break;
    }
}

// Each of the seven sub-topics returns exactly four entries, padded with QString() where there is
// less to say; any other number gets an empty list. Keep to four when editing the texts.
QStringList ACmeasurement::notes(int subTopic) const
{
    switch (subTopic) {
    case 0:
    case 1:
    case 2:
        // The mains figures are rounded: 250 V RMS times 1.414 is about 354 V peak, and twice that
        // is about 707 V peak-to-peak.
        return {
            QStringLiteral("The sine wave is the accepted way of representing an alternating voltage or current. "
                           "Its shape comes from a generator in which a single loop of wire makes one complete turn "
                           "in a magnetic field: the induced voltage rises to a maximum, falls back through zero to "
                           "a maximum of the opposite polarity and returns to zero. The amplitude of the wave is "
                           "measured as its Peak, Peak-to-Peak or RMS (root-mean-square) value."),
            QStringLiteral("An RMS value delivers the same energy, the same heating effect, as the comparable DC "
                           "value: 10V RMS across a resistor heats it exactly as 10V DC does. "
                           "250V AC mains has an RMS value with a peak voltage of approximately 350V and a "
                           "Peak-to-Peak value of 700V."),
            QStringLiteral("Unless otherwise stated AC voltage and current measurements are taken to be RMS values. "
                           "Applying the appropriate formula easily makes the conversion."),
            QString(),
        };
    case 3:
        // The trial suggested here uses the top of the range the Phase button accepts. With 100 V
        // each at 90 degrees the resultant is about 141.4 V at 45 degrees; the defaults of 100 V
        // and 200 V at 60 degrees give about 264.6 V, not 300 V.
        return {
            QStringLiteral("When two voltages are out of phase, the phase angle of their resultant depends on the "
                           "capacitive and inductive elements of the circuit that produces them, as in a tuned "
                           "circuit."),
            QStringLiteral("Out-of-phase voltages cannot be added directly. The resulting amplitude and phase angle "
                           "will be dependent upon the relative amplitudes and angles of V1 and V2."),
            QStringLiteral("V1 is fixed at 0\u00B0 and V2 is displaced from it by the phase difference \u00F8. Va and "
                           "Vb are V1 and V2 with the phase correction applied: two temporary variables that "
                           "simplify the formula. Try giving V1 and V2 equal amplitudes, make \u00F8 = 90\u00B0 and "
                           "compare the calculations as the angle is changed."),
            QStringLiteral("Pythagorean Theorem is applied to the corrected values."),
        };
    case 4:
        // With the defaults, 60 degrees on a 100 V peak is about 86.6 V, reached after 60/360 of
        // 20 ms, or 3.33 ms. At 100 Hz the voltage is the same but the time halves.
        return {
            QStringLiteral("A sine wave has amplitude and frequency, and instantaneous values of V or I occur "
                           "throughout the cycle."),
            QStringLiteral("The angular value of a voltage or current is its amplitude at a particular angle within "
                           "the 360\u00B0 of a cycle."),
            QStringLiteral("Angular values do not depend on the frequency, but the time t1 at which an angle is "
                           "reached is useful: in SCR (thyristor) power regulation, for example, it is the turn-on "
                           "time in each cycle, varied to suit the power the load needs."),
            QStringLiteral("This is explained when we look at SCR power regulation."),
        };
    case 5:
        return {
            QStringLiteral("Here is a further view of the sine wave, this time to find its frequency. The amplitude "
                           "is shown on the vertical scale and time on the horizontal scale."),
            QStringLiteral("The frequency is the number of complete waveforms in one second. The period is the "
                           "length of one cycle measured in time: on this graph the horizontal length of one complete "
                           "wave, which is why it is also called the signal wavelength."),
            QStringLiteral("The frequency is the reciprocal of the period t: f = 1/t. A period of 25 milliseconds "
                           "gives 1/.025 = 40, a frequency of 40Hz."),
            QStringLiteral("If the frequency is increased will there be more or less cycles per second?"),
        };
    case 6:
        // The closing question can be checked with numbers: 25 Hz gives 40 ms, 50 Hz gives 20 ms
        // and 100 Hz gives 10 ms.
        return {
            QStringLiteral("The period measures the frequency. With 50Hz, the UK mains frequency, one cycle lasts "
                           "20ms or 0.02 of a second."),
            QStringLiteral("Now try increasing and decreasing the frequency about this point and note the period. "
                           "Does the period increase or decrease with frequency?"),
            QString(),
            QString(),
        };
    default:
        return {};
    }
}
