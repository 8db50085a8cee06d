/*
 * Drives a seven-part lesson window on alternating current, covering Ohm's law, adding currents,
 * the R, C and L waves, phasors and reading an oscilloscope. A sub-topic index ties everything
 * together: it is the position of a row in the table that gives the title and buttons, and the
 * same number selects the drawing, its offset and the notes. The buttons write through member
 * pointers into value fields, and several sub-topics share a field. Rows, switch cases and the
 * oscilloscope index therefore have to be changed together.
 */
#include "topics/electrical/ACtheory.h"

#include "contents/FormNumbers.h"
#include "library/NumberFormat.h"
#include "library/SingleSteps.h"
#include "shell/ValueButtons.h"
#include "shell/ValueEntry.h"

namespace {

// Worked out at compile time from the name, which is spelled the same way in the constructor. The
// two spellings have to change together, or the number and the name handed to the base class no
// longer belong to each other.
constexpr int16_t Number = formNumberOf("ACtheory");
// Zero-based position of the last entry in Rows, equal to case 6 in drawSubTopic and notes.
// Putting a row in front of it means raising this number as well.
constexpr int Oscilloscope = 6;

// Phases of two currents added by this window stay within a quarter cycle.
constexpr double PhaseLimit = 90;

using namespace valueKinds;
using valueKinds::Angle;
using Button = ValueButton<ACtheory>;

// Each entry joins a label, the field it edits and the kind of value accepted. SupplyVoltage is
// also behind the peak voltage button in Waves, so both buttons edit one stored number.
const Button OhmsLaw[] = {{"AC Voltage V", &ACtheory::SupplyVoltage, &PositiveVoltage},
                          {"Resistance R", &ACtheory::CircuitResistance, &Resistance}};
// The two currents keep their signs: a negative one is the same wave a half
// turn on, and the sum and the phasors turn with it.
const Button Combined[] = {{"Current 1.", &ACtheory::CurrentA, &Current},
                           {"Current 2.", &ACtheory::CurrentB, &Current},
                           {"Phase \u00F8 A to B", &ACtheory::PhaseAngle, &Angle, {atMost(PhaseLimit)}}};
// A peak has no sign (the waves show the phase): a typed minus is dropped,
// and the label shows the peak in use.
const Button Waves[] = {{"Peak Voltage V", &ACtheory::SupplyVoltage, &PositiveVoltage},
                        {"Peak Current I", &ACtheory::PeakCurrent, &Current, {}, Entry::Magnitude},
                        {"Phase angle", &ACtheory::PhaseAngle, &Angle}};
// CurrentA and CurrentB are the same fields as in Combined, but the angles are separate: there one
// angle gives B relative to A, here each current has its own angle from the reference line. The
// limit applies to each angle, not to their difference; the default 45 and -72 degrees lie 117
// degrees apart.
const Button Phasors[] = {{"Current Ia", &ACtheory::CurrentA, &Current},
                          {"Ia Phase.\u00F8", &ACtheory::PhaseA, &Angle, {atMost(PhaseLimit)}},
                          {"Current Ib", &ACtheory::CurrentB, &Current},
                          {"Ib Phase \u00F8", &ACtheory::PhaseB, &Angle, {atMost(PhaseLimit)}}};

// Stored as typed; a number beyond the single range cannot be stored and
// leaves the value as it was.  Print, copy, notes and calculations in every
// sub-topic; never the graph.  "New Values" draws a new oscilloscope
// exercise; no other sub-topic has an action button.
const SubTopicRow<ACtheory> Rows[] = {
    {.title = "AC Ohm's Law.", .buttons = OhmsLaw},
    {.title = "Combining Alternating Currents.", .buttons = Combined},
    {.title = "Voltage and Current for R.", .buttons = Waves},
    {.title = "Voltage and Current for C.", .buttons = Waves},
    {.title = "Voltage and Current for L.", .buttons = Waves},
    {.title = "Capacitive and Inductive Current Phasors.", .buttons = Phasors},
    {.title = "Oscilloscope Measurements.", .triggers = {"New Values"}},
};

} // namespace

ACtheory::ACtheory()
    : ValueButtonForm(QStringLiteral("ACtheory"), Number, QStringLiteral("AC THEORY"))
{
    // Four is the length of the longest button table, Phasors; the other tables have two or three
    // entries.
    createValuePairs(4);
    createTriggers(3);
}

std::span<const SubTopicRow<ACtheory>> ACtheory::subTopicRows() const
{
    // Rows and the button tables it refers to have static lifetime, so the returned span stays
    // valid after the call. A table built locally here would leave it dangling.
    return Rows;
}

// The sub-topic is ignored: a call resets all eight fields, including those the current sub-topic
// has no button for. The values are assigned directly, past the limits in the button tables, so a
// new default has to respect those limits itself.
void ACtheory::setDefaults(int /*subTopic*/)
{
    // With the resistance below, Ohm's law gives 50 / 1500 = 0.0333, or about 33 mA.
    SupplyVoltage = 50;
    CircuitResistance = 1500;
    PeakCurrent = 0.02;
    CurrentA = 0.0082;
    CurrentB = 0.0125;
    // Shared by Combined, which limits it to 90 degrees, and by Waves, which sets no limit. The
    // default has to suit the stricter of the two.
    PhaseAngle = 60;
    PhaseA = 45;
    PhaseB = -72;
}

// The index can be ignored because Rows names a single trigger, "New Values". A second action
// button would need the index to tell them apart.
void ACtheory::triggerPressed(int /*index*/)
{
    results();
}

// Chosen apart from the drawing method, so a new sub-topic gets 60 unless it is named here as
// well.
int16_t ACtheory::drawingOffset(int subTopic) const
{
    // The oscilloscope is laid out on the picture's own positions.
    return subTopic == Oscilloscope ? 0 : 60;
}

// Case numbers are positions in Rows. The three wave sub-topics share one button table yet have a
// drawing method each, because the current is in phase for R, leads for C and lags for L.
void ACtheory::drawSubTopic(int subTopic)
{
    switch (subTopic) {
    case 0: DrawAcOhmsLaw(); break;
    case 1: DrawCombinedCurrents(); break;
    case 2: DrawResistorWaves(); break;
    case 3: DrawCapacitorWaves(); break;
    case 4: DrawInductorWaves(); break;
    case 5: DrawCurrentPhasors(); break;
    case 6: DrawOscilloscope(); break;
    // An index outside the table draws nothing, matching the empty list that notes returns for it.
    default: break;
    }
}

// Every sub-topic in the table yields exactly four strings, even where there is less to say.
// Strings with a degree sign are joined from pieces around one shared constant.
QStringList ACtheory::notes(int subTopic) const
{
    const QString degree = QStringLiteral("\u00B0");
    switch (subTopic) {
    case 0:
        return {
            QStringLiteral("Ohm's Law can also be applied to AC circuits. However, alternating currents and voltages "
                           "are continually changing. Each cycle starts from zero, building to peak positive values "
                           "at 90")
                + degree
                + QStringLiteral(", before declining back to zero, and then repeated in a negative direction."),
            QStringLiteral("It is therefore only possible to calculate instantaneous values of V or I throughout the "
                           "cycle. Peak or RMS values are normally used."),
            QStringLiteral("The AC resistance of capacitors and inductors is called 'reactance' (measured in Ohms). "
                           "Unlike resistance it depends on the frequency of the supply: the reactance Xc of a "
                           "capacitor falls as the frequency rises, while the reactance XL of an inductor rises with "
                           "the frequency."),
            QStringLiteral("Once the reactance is calculated for C or L at the applied frequency, the value can be "
                           "inserted in the formula as for resistance. Where resistance and reactance are combined "
                           "in one circuit their total opposition to the current is called 'impedance' (Z), also "
                           "measured in Ohms, and the formula becomes Current = Voltage / Z."),
        };
    case 1:
        // The defaults show the split described here: 12.5 mA at 60 degrees gives Ib = 6.25 and Ia
        // = 10.83. Adding 8.2 to Ib makes 14.45, and the resultant is the root of 14.45² + 10.83²,
        // about 18.1 mA at 37 degrees. That is below the plain sum of 20.7 and lies between the
        // two phases.
        return {
            QStringLiteral("When two or more currents flow in a DC circuit they can be added or subtracted directly. "
                           "Alternating currents add in the same way only when they are in phase, reaching their "
                           "peaks at the same moment. When they are out of phase their sum is smaller than the two "
                           "peak values added together, and it reaches its peak at a phase angle between theirs."),
            QStringLiteral("One way the resultant can be found is graphically as shown, by adding the instantaneous "
                           "values of the two currents at every point of the cycle. The calculation gives the same "
                           "result by splitting current 2 into a part in phase with current 1, which adds to it "
                           "directly (Ib), and a part at 90")
                + degree + QStringLiteral(" to it (Ia)."),
            QStringLiteral("Phase differences greater than 90") + degree
                + QStringLiteral(" are not considered, but it should be understood that they do arise in practical "
                                 "circuits."),
            QStringLiteral("The use of phasors is another approach. Select 'phasor diagrams topic' for an "
                           "explanation."),
        };
    case 2:
    case 3:
    case 4:
        // One text serves R, C and L, since it compares the three. The empty last string keeps the
        // list at four entries like the others.
        return {
            QStringLiteral("For the parallel AC circuit the voltage is common across all current branches of R, C "
                           "and L. The voltage is therefore taken as the reference, and the phase of each branch "
                           "current is measured against it."),
            QStringLiteral("For the capacitor, the current will 'lead' the voltage and for the inductor current will "
                           "'lag' the voltage. Whereas resistor currents and voltages will always be in phase."),
            QStringLiteral("The instantaneous amplitudes of both voltage and current can be found at any point "
                           "throughout the AC waveform for phase angles of 0 to 360")
                + degree + QStringLiteral("."),
            QString(),
        };
    case 5:
        // With the defaults, 8.2 mA at 45 degrees and 12.5 mA at -72 degrees add to 9.66 across
        // and -6.09 up, about 11.4 mA at -32 degrees. The resultant is below the line and nearer
        // the larger current, as the third note says.
        return {
            QStringLiteral("The phasor diagram is a useful way to determine the resultant of out-of-phase AC "
                           "currents. These can be measured as peak or RMS values."),
            QStringLiteral("As alternating currents are continuously changing throughout the sine wave cycle then "
                           "only instantaneous points throughout the cycle can be used."),
            QStringLiteral("Negative phase angles indicate a lagging or inductive current, drawn below the reference "
                           "line, and positive phase angles a leading or capacitive current, drawn above it. The "
                           "resultant lies between the two currents, closer in angle to the larger one."),
            QStringLiteral("Calculations to prove the resultant values can be determined using the formulae for "
                           "adding complex numbers."),
        };
    case 6:
        // For example, a cycle 4 divisions wide at 5 ms per division lasts 20 ms, giving 50 Hz. A
        // trace 6 divisions high at 2 V per division is 12 V peak to peak, so 6 V peak.
        return {
            QStringLiteral("This topic shows you how to measure the frequency and peak-to-peak amplitude of the sine "
                           "wave. To find the frequency, count the horizontal divisions taken by one complete cycle, "
                           "including any fractional part, multiply the count by the TIME/DIV value and find the "
                           "reciprocal."),
            QStringLiteral("The amplitude is determined in the same way, count the vertical divisions including any "
                           "fractional part and multiply by the VOLTS/DIV switch setting. Counted from the bottom of "
                           "a trough to the top of a crest this gives the peak-to-peak voltage; half of it is the "
                           "peak voltage."),
            QStringLiteral("Typical features to be found on an oscilloscope are as follows. A TIME/DIV switch sets "
                           "the horizontal sweep speed and a VOLTS/DIV switch the vertical sensitivity of each input "
                           "channel; position controls move the trace up, down and across the screen; the trigger "
                           "controls hold a repeating waveform still; focus and intensity controls adjust the trace; "
                           "and most instruments have two or more input channels, so that waveforms can be "
                           "compared."),
            QStringLiteral("The functions are now also available as 'virtual instruments', in which a computer shows "
                           "the waveforms captured by a small measuring unit and the controls are worked on the "
                           "screen."),
        };
    default:
        return {};
    }
}
