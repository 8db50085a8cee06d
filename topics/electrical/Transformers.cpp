/*
 * Sets up the transformer window: which values each of its four sub-topics lets the student enter,
 * what they start from, which drawing runs and which notes go with it. The button tables point
 * straight at the public fields, so an entry lands in a field that the drawing then reads. The
 * fields are shared by all sub-topics, and the drawings store some results in them, so the
 * defaults have to be in place before a sub-topic is first drawn. The same sub-topic number
 * selects the drawing and the notes.
 */
#include "topics/electrical/Transformers.h"

#include "contents/FormNumbers.h"
#include "library/UnitFormat.h"
#include "shell/ShellState.h"
#include "shell/ValueEntry.h"

#include <cmath>

namespace {

// Worked out at compile time from the same name that the constructor passes on with it.
constexpr int16_t Number = formNumberOf("Transformers");

// These values are the numbers that drawSubTopic and notes switch on, and the table of rows below
// keeps the same order. A new sub-topic needs its place in all four.
enum SubTopic {
    VoltagesAndCurrents = 0,
    InputImpedance = 1,
    MaximumPowerTransfer = 2,
    AutoTransformer = 3,
};

// Numbers of turns are whole numbers, shown through the rounded display.
constexpr ValueKind Turns{"Positive Integer No.", valueKinds::FormatDecimalRounded};
// The auto transformer's rating in volt-amperes.
constexpr ValueKind Voltampere{"Voltampere.", FormatApparentPower};

using namespace valueKinds;
using Button = ValueButton<Transformers>;
using T = Transformers;

// Every value is taken as its magnitude; a number beyond the single range
// cannot be stored and leaves the value as it was.  The tap of an auto
// transformer cannot give more than its input.
constexpr Entry Magnitude = Entry::Magnitude;
// Compares V2 with the V1 in the field at that moment: with the default 250 V, a tap of 300 V is
// over the limit.
constexpr auto TapWithinInput = keepAtMost<T, &T::SecondaryVoltage, &T::PrimaryVoltage>;
// V2 and I2 have no button because the drawing works them out. The defaults give 250 / 100 = 2.5 V
// per turn, so V2 = 2.5 x 200 = 500 V and I2 = 500 / 500 = 1 A.
const Button VoltagesCurrents[] = {{"Primary V1", &T::PrimaryVoltage, &PositiveVoltage, {}, Magnitude},
                                   {"Primary N1", &T::PrimaryTurns, &Turns, {}, Magnitude},
                                   {"Secondary N2", &T::SecondaryTurns, &Turns, {}, Magnitude},
                                   {"RLoad", &T::LoadResistance, &Resistance, {}, Magnitude}};
// Entered from the secondary side; V1 and the load follow from these four. The defaults give V1 =
// 100 x 100 / 200 = 50 V and a load of 100 / 0.5 = 200 ohms.
const Button Impedance[] = {{"V2", &T::SecondaryVoltage, &PositiveVoltage, {}, Magnitude},
                            {"I2", &T::SecondaryCurrent, &Current, {}, Magnitude},
                            {"N1", &T::PrimaryTurns, &Turns, {}, Magnitude},
                            {"N2", &T::SecondaryTurns, &Turns, {}, Magnitude}};
// "Rin" is stored in LoadResistance, the field that "RLoad" uses in the first sub-topic. The load
// drawn here is a separate result: 500 x 200² / 100² = 2000 ohms.
const Button MaximumPower[] = {{"V1", &T::PrimaryVoltage, &PositiveVoltage, {}, Magnitude},
                               {"Rin", &T::LoadResistance, &Resistance, {}, Magnitude},
                               {"N1", &T::PrimaryTurns, &Turns, {}, Magnitude},
                               {"N2", &T::SecondaryTurns, &Turns, {}, Magnitude}};
// The currents come from the rating alone: 20000 / 250 = 80 A in, 20000 / 100 = 200 A out, and
// their difference of 120 A in the common part of the winding.
const Button Auto[] = {{"V1", &T::PrimaryVoltage, &PositiveVoltage, {}, Magnitude},
                       {"V2", &T::SecondaryVoltage, &PositiveVoltage, {}, Magnitude, TapWithinInput},
                       {"Rating VA", &T::VoltAmpereRating, &Voltampere, {}, Magnitude}};

// Print, copy, notes and calculations in every sub-topic; never the graph.
const SubTopicRow<Transformers> Rows[] = {
    {.title = "Transformer Alternating Voltages and Currents.", .buttons = VoltagesCurrents},
    {.title = "Input Impedance.", .buttons = Impedance},
    {.title = "Maximum Power Transfer.", .buttons = MaximumPower},
    {.title = "Auto Transformer.", .buttons = Auto},
};

// Joins the two parts of a notes paragraph.
QString twoParts(const QString& first, const QString& second)
{
    // Both parts stay in one string, so a two-part paragraph still counts as one entry of the
    // notes list.
    return first + ParagraphSeparator + second;
}

} // namespace

Transformers::Transformers()
    : ValueButtonForm(QStringLiteral("Transformers"), Number, QStringLiteral("TRANSFORMERS"))
{
    // Four is the length of the longest button tables; the auto transformer uses only three.
    createValuePairs(4);
}

std::span<const SubTopicRow<Transformers>> Transformers::subTopicRows() const
{
    // The span refers to a table that lives as long as the program, so it stays valid after the
    // call.
    return Rows;
}

// The sub-topic number is ignored because every sub-topic starts from the same seven values. All
// are set again since a drawing may have replaced some: input impedance leaves 50 V in
// PrimaryVoltage and 200 ohms in LoadResistance, which would otherwise carry over into the next
// sub-topic. The numbers repeat the initialisers in the header, so change both together.
void Transformers::setDefaults(int /*subTopic*/)
{
    PrimaryVoltage = 250;
    PrimaryTurns = 100;
    SecondaryTurns = 200;
    LoadResistance = 500;
    // Has to stay at or below PrimaryVoltage, or the auto transformer would open with a tap above
    // its input.
    SecondaryVoltage = 100;
    // Only the input impedance sub-topic takes this as an input; the other three drawings
    // overwrite it with the I2 they work out.
    SecondaryCurrent = 0.5;
    VoltAmpereRating = 20000;
}

// The drawings also calculate, which is why this is not const. None of them reads a field that it
// writes itself, so drawing again with unchanged entries gives the same figures. Keep to that when
// adding a result that is stored.
void Transformers::drawSubTopic(int subTopic)
{
    switch (subTopic) {
    case VoltagesAndCurrents: DrawTransformerVoltagesAndCurrents(); break;
    // Reflects the load through the square of the turns ratio: with the defaults Zin = 200 x 100²
    // / 200² = 50 ohms.
    case InputImpedance: DrawInputImpedance(); break;
    // Stores I2 but not the matched load. LoadResistance holds Rin here, so writing the 2000 ohms
    // back would turn it into the source resistance of the next drawing.
    case MaximumPowerTransfer: DrawMaximumPowerTransfer(); break;
    case AutoTransformer: DrawAutoTransformer(); break;
    default: break;
    }
}

// Fixed text that does not depend on the entered values. Each sub-topic returns four entries, and
// an unknown number returns an empty list.
QStringList Transformers::notes(int subTopic) const
{
    switch (subTopic) {
    case VoltagesAndCurrents:
        return {
            twoParts(QStringLiteral("Most power supplies start from a low AC voltage stepped down from the mains "
                                    "by a transformer. Choosing a suitable supply rail voltage, and so a suitable "
                                    "ratio of windings, saves the cost of dropping the surplus voltage later in "
                                    "resistors or regulators, which waste the energy as heat and then need heat "
                                    "sinks to get rid of it."),
                     QStringLiteral("The ideal transformer drawn here has an efficiency of 100%: none of the flux "
                                    "that links the two windings is lost. Real transformers are not ideal, but "
                                    "they still reach a very high efficiency.")),
            QStringLiteral("AC changes in the primary winding are reflected in the secondary winding. A transformer "
                           "steps the voltage up where N2 > N1 and steps it down where N2 < N1."),
            QStringLiteral("The flux, shown by the dotted line, is common to both windings, so the EMF induced in "
                           "each turn is the same in the primary and in the secondary. Once the EMF per turn is "
                           "found every other value follows from it. In a step-up transformer the ratio of "
                           "primary to secondary current is inversely proportional to the turns ratio."),
            QStringLiteral("The power dissipated in the load is reflected back into the primary circuit: the "
                           "power taken from the supply must at least equal the power the load consumes."),
        };
    // The exercise works out through Zin = Rload x (N1 / N2)²: the load is 25 / 10 = 2.5 ohms,
    // 2500 / 2.5 = 1000, and the root gives about 31.6 primary turns to each secondary turn.
    case InputImpedance:
        return {
            QStringLiteral("A transformer is an ideal impedance-matching device, although transistor circuits can "
                           "do the same job more efficiently and more cheaply. Its main advantage is an output "
                           "that is electrically safe and isolated from the supply."),
            QStringLiteral("With no load on the secondary the primary impedance is very high. To see this, make I2 "
                           "very small, as a load of about 10 Mohms would (an open circuit), then raise I2 step "
                           "by step and watch the primary impedance fall."),
            twoParts(QStringLiteral("The turns normally set the output voltage, stepping it up or down, but a "
                                    "transformer can also give the greatest transfer of current between two "
                                    "impedances that do not match."),
                     QStringLiteral("Exercise: a load needs 10 A at 25 V and is to be supplied from a circuit whose "
                                    "output impedance is 2.5 kOhms. Find the transformation ratio of the matching "
                                    "transformer.")),
            twoParts(QStringLiteral("A rating such as '12VA' gives the greatest load the secondary may carry."),
                     QStringLiteral("12 V at 1 A is 12 VA, and a transformer of the same size might give 40 V at "
                                    "300 mA, again 12 VA. Mains transformers often have two secondary windings: "
                                    "joined in series, with the centre tap at 0 V, they give full-wave "
                                    "rectification and both positive and negative supplies.")),
        };
    // The half lost in the source shows in the default figures: 250 V at 0.25 A is 62.5 W
    // generated, of which 0.25² x 500 = 31.25 W stays in Rin and as much reaches the load.
    case MaximumPowerTransfer:
        return {
            QStringLiteral("An ideal AC source is the generator voltage in series with its internal resistance. "
                           "For maximum power transfer Rload must equal that internal resistance, and even then "
                           "the load receives only half of the power generated: the other half is lost in the "
                           "internal resistance."),
            QStringLiteral("In practice Rload rarely equals the internal resistance of the generator, hence a "
                           "matching transformer between the two."),
            twoParts(QStringLiteral("The match is made by choosing the turns ratio to make up for the mismatch, so "
                                    "that the generator sees the load as equal to its own internal resistance."),
                     QStringLiteral("Ignoring other losses, maximum power reaches the load when the load "
                                    "resistance, seen through the transformer, equals the internal resistance of "
                                    "the generator.")),
            QStringLiteral("The windings of a mains step-down transformer tell which is which: the primary has more "
                           "turns of thinner wire, as it carries less current; the secondary has fewer turns of "
                           "thicker wire, as it supplies more current at a lower voltage."),
        };
    // Only three paragraphs have text; the empty last one keeps the list at four entries like the
    // others.
    case AutoTransformer:
        return {
            QStringLiteral("An auto transformer has part of its winding common to both the primary and the "
                           "secondary; the upper part of the winding has N1 - N2 turns. It is specified by its "
                           "rating in VA (volt-amperes), the product of voltage and current, that is, its apparent "
                           "power."),
            QStringLiteral("It can be connected either way round, to step the voltage up or down."),
            QStringLiteral("Its advantage is the saving in copper, and so in cost. Its drawback is that the input "
                           "and the output are not isolated from each other, as the same current flows in both "
                           "circuits."),
            QString(),
        };
    default: return {};
    }
}
