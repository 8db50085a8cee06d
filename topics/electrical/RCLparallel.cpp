/*
 * Holds the tables, starting values, dispatch and note texts for a form about resistors,
 * capacitors and inductors in parallel. The sub-topic number ties these together: it is the
 * position in Rows, the case in both switches and the value tested for the waveform defaults, so a
 * reordering has to be made in them together. The buttons point at public fields of the form,
 * setDefaults fills those fields, and the drawing procedures read them. The drawings also write
 * some of them back, so what one sub-topic leaves behind is there for the next.
 */
#include "topics/electrical/RCLparallel.h"

#include "contents/FormNumbers.h"
#include "library/DrawingState.h"
#include "platform/PictureBox.h"
#include "shell/LateBinding.h"
#include "shell/Plotform.h"
#include "shell/ShellState.h"

#include <cmath>

namespace {

constexpr int16_t Number = formNumberOf("RCLparallel");
constexpr int Waveforms = 3;

using namespace valueKinds;
using Button = ValueButton<RCLparallel>;

// A branch current is stored as its magnitude; the voltage, resistance and
// reactances keep their sign.  A number beyond the single range cannot be
// stored and the value stays as it was.
constexpr Entry Magnitude = Entry::Magnitude;
// The RC drawing reads just these two currents. ResistorCurrent is one field shared by the three
// current tables, not a copy per sub-topic.
const Button RcButtons[] = {{"Current IC", &RCLparallel::CapacitorCurrent, &Current, {}, Magnitude},
                            {"Current IR", &RCLparallel::ResistorCurrent, &Current, {}, Magnitude}};
const Button RlButtons[] = {{"Current IL", &RCLparallel::InductorCurrent, &Current, {}, Magnitude},
                            {"Current IR", &RCLparallel::ResistorCurrent, &Current, {}, Magnitude}};
const Button RclButtons[] = {{"Current IC", &RCLparallel::CapacitorCurrent, &Current, {}, Magnitude},
                             {"Current IL", &RCLparallel::InductorCurrent, &Current, {}, Magnitude},
                             {"Current IR", &RCLparallel::ResistorCurrent, &Current, {}, Magnitude}};
// No branch current is offered here because DrawRclWaveforms works the three out as V over R, Xc
// and XL and stores them in the current fields, which would overwrite a typed one.
const Button WaveButtons[] = {{"AC Voltage V", &RCLparallel::SupplyVoltage, &PositiveVoltage},
                              {"Resistance R", &RCLparallel::BranchResistance, &Resistance},
                              {"Reactance Xc", &RCLparallel::CapacitiveReactance, &Resistance},
                              {"Reactance XL", &RCLparallel::InductiveReactance, &Resistance}};

// Print, copy, notes, calculations and graph in every sub-topic.
const SubTopicRow<RCLparallel> Rows[] = {
    {.title = "RC Parallel Circuit.", .buttons = RcButtons, .toolbarMask = toolbar::WithGraph},
    {.title = "RL Parallel Circuit.", .buttons = RlButtons, .toolbarMask = toolbar::WithGraph},
    {.title = "RCL Parallel Circuit.", .buttons = RclButtons, .toolbarMask = toolbar::WithGraph},
    {.title = "RCL Waveforms.", .buttons = WaveButtons, .toolbarMask = toolbar::WithGraph},
};

const QString Degree = QStringLiteral("\u00B0");

} // namespace

RCLparallel::RCLparallel()
    : ValueButtonForm(QStringLiteral("RCLparallel"), Number, QStringLiteral("RCL PARALLEL"))
{
    // Four is the length of WaveButtons, the longest of the button tables; the others have two or
    // three entries.
    createValuePairs(4);
}

// The span refers to the file's static array and copies nothing, so it stays valid after the call.
std::span<const SubTopicRow<RCLparallel>> RCLparallel::subTopicRows() const
{
    return Rows;
}

void RCLparallel::setDefaults(int subTopic)
{
    // With these currents the RC drawing gives about 0.217 A at +23°, the RL drawing about 0.269 A
    // at -42°. With both reactive branches 0.085 - 0.18 leaves -0.095 A, so the resultant is about
    // 0.221 A at -25.4°.
    ResistorCurrent = 0.2;
    CapacitorCurrent = 0.085;
    InductorCurrent = 0.18;
    // The voltage needs restoring here because setAppliedVoltage, used by sub-topics 0 to 2,
    // leaves 10 V or 5 V in SupplyVoltage.
    if (subTopic == Waveforms) {
        // These four values give IR = 0.1 A, IC = 0.04 A and IL = 0.02 A, which replace the
        // currents set above once the waveforms are drawn.
        SupplyVoltage = 100;
        BranchResistance = 1000;
        CapacitiveReactance = 2500;
        InductiveReactance = 5000;
    }
}

// The case numbers follow the order of Rows; a number outside 0 to 3 draws nothing.
void RCLparallel::drawSubTopic(int subTopic)
{
    switch (subTopic) {
    case 0: DrawRcParallelCircuit(); break;
    case 1: DrawRlParallelCircuit(); break;
    case 2: DrawRclParallelCircuit(); break;
    case 3: DrawRclWaveforms(); break;
    default: break;
    }
}

// Each sub-topic returns four strings, with empty ones filling the places that have no text.
QStringList RCLparallel::notes(int subTopic) const
{
    switch (subTopic) {
    case 0:
        return {
            QStringLiteral("Currents IR and IC are 90") + Degree
                + QStringLiteral(" out of phase and cannot be added directly. The total, or resultant, current "
                                 "depends on the resistance of R and on the reactance (the AC resistance) of C."),
            QStringLiteral("As the reactance of C falls relative to the resistance of R, more current flows in "
                           "the capacitor branch and the resultant phase angle increases towards +90")
                + Degree + QStringLiteral("."),
            QString(),
            QString(),
        };
    case 1:
        // The note gives the lag as a plain 90°, while the drawing passes IL to resultantOf as a
        // negative quadrature part, so its phase comes out between 0 and -90°. Cutting IL from
        // 0.18 to 0.02 A beside 0.2 A in R moves it from about -42° to -5.7°.
        return {
            QStringLiteral("The current through L will lag the applied voltage and resistor current by 90")
                + Degree
                + QStringLiteral(". IL is limited by the reactance XL of the inductor at the applied frequency, "
                                 "and XL becomes larger as the frequency increases."),
            QStringLiteral("The calculations show that as the current IL is decreased relative to IR, the "
                           "resultant phase angle gets smaller and approaches zero degrees."),
            QStringLiteral("As the relative value of XL is reduced compared to that of the resistor (R), the "
                           "inductor carries a greater share of the current and the resultant phase angle "
                           "approaches 90")
                + Degree + QStringLiteral(", where the resistor ceases to have any significant effect."),
            QStringLiteral("The negative phase angle indicates a lagging or inductive circuit."),
        };
    case 2:
        return {
            QStringLiteral("An RCL parallel circuit produces a resultant current which is a combination of IR "
                           "and the difference between IC and IL. It is found with the phasor diagram: IR forms "
                           "the base of a right-angled triangle and IL minus IC (or IC minus IL) forms its "
                           "perpendicular side."),
            QStringLiteral("The hypotenuse is the amplitude of the resultant current. Its phase is found by "
                           "measuring or calculating the angle \u00F8."),
            QStringLiteral("To calculate the resultant use the Pythagorean theorem. IC and IL are 180") + Degree
                + QStringLiteral(" out of phase: they flow in opposite directions and cancel each other, so "
                                 "together they give only their difference."),
            QStringLiteral("The tan-1 scientific calculator function will return the phase angle."),
        };
    case 3:
        // Complete cancelling needs Xc equal to XL: at 100 V and 2500 ohms both branches carry
        // 0.04 A, and the chart's plus and minus cosine waves mirror each other.
        return {
            QStringLiteral("Connecting a resistor, a capacitor and inductor in parallel produces the individual "
                           "voltage and current relationships as shown. The voltage is common to R, C and L."),
            QStringLiteral("Current IR is in phase with V. Currents IC and IL flowing in the capacitor reactance "
                           "Xc and through inductor XL will be \u00B190")
                + Degree + QStringLiteral(" to the applied voltage and at 180") + Degree
                + QStringLiteral(" out of phase to each other, so they cancel partially, or completely when "
                                 "they are equal."),
            QStringLiteral("To charge a capacitor and develop a voltage across it, current first needs to flow "
                           "into the capacitor, so the capacitor current leads the voltage. An inductor opposes "
                           "the current with the magnetic flux it builds up, so the inductor current lags the "
                           "voltage. An easy way to remember which lags and which leads is CIVIL: in C the "
                           "current I leads the voltage V, and V leads I in L."),
            QString(),
        };
    default:
        // An unknown sub-topic gets an empty list, not four empty strings.
        return {};
    }
}
