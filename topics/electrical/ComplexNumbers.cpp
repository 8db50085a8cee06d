/*
 * Drives a window on j notation from tables: a row gives a sub-topic its title and value buttons,
 * and a button names the field of the window that it sets. A typed number goes through
 * valueEntered, which stores it, refreshes the label if the circuit-values sub-topic altered it,
 * and then calls results(). The drawing procedures picked in drawSubTopic work from those same
 * fields, some of which serve several sub-topics. A sub-topic's number is its position in Rows, so
 * the table, the switches in drawSubTopic and notes, and CircuitValues must keep one order.
 */
#include "topics/electrical/ComplexNumbers.h"

#include "contents/FormNumbers.h"
#include "library/NumberFormat.h"
#include "platform/Services.h"

namespace {

constexpr int16_t Number = formNumberOf("ComplexNumbers");
// Position of the last row in Rows, counted from 0. setDefaults and valueEntered treat this
// sub-topic specially, so a row inserted before it means changing this number along with the case
// labels.
constexpr int CircuitValues = 7;

using namespace valueKinds;
using Button = ValueButton<ComplexNumbers>;

void showInputChanged(const QString& text)
{
    // With no message box service the text is dropped without a word, but the callers still
    // correct the value.
    if (platform::MessageBoxes* boxes = platform::services().messageBoxes)
        boxes->show(text, QStringLiteral("Input changed."), platform::MessageButtons::Ok);
}

// The circuit-values sub-topic takes a resistance "Z r" that is neither
// negative nor 0 and a reactance "Z j" that is not 0, with a message for
// each change.
void nonZero(double& value)
{
    // An exact comparison: 0.001 or -0.001 passes unchanged, while a negative zero also counts as
    // 0 and becomes 1.
    if (value == 0) {
        showInputChanged(QStringLiteral("Zero input could result in calculation errors your input\n"
                                        "has been increased to 1. Numbers less than one are valid."));
        value = 1;
    }
}

// Works on the field, not on the typed number, so the entry has to be stored before this runs. An
// entry of -4.7 ends as 4.7 and 0 ends as 1. A negative number cannot become 0 by losing its sign,
// so one call shows at most one message.
void positiveResistancePart(ComplexNumbers& window)
{
    if (window.RealPart < 0) {
        showInputChanged(QStringLiteral("Only positive resistor values are valid."));
        window.RealPart = -window.RealPart;
    }
    nonZero(window.RealPart);
}

void nonZeroReactancePart(ComplexNumbers& window)
{
    // The sign is left alone because the drawing reads it: below 0 the reactance is worked as a
    // capacitor, otherwise as an inductor. An entry of 0 therefore becomes an inductive 1. Left at
    // 0, it would put a zero divisor into the capacitance, 1 / (2 pi f X).
    nonZero(window.ImaginaryPart);
}

const Button PolarButtons[] = {{"Polar Amplitude", &ComplexNumbers::PolarAmplitude, &Voltage},
                               {"Phase Angle", &ComplexNumbers::PolarAngle, &Angle}};
// These are the same two fields that "Z r" and "Z j" set in the circuit-values sub-topic, but
// without the correcting functions, since a negative or zero part is a valid number here.
const Button RectangularButtons[] = {{"Real", &ComplexNumbers::RealPart, &DecimalRounded},
                                     {"Imaginary", &ComplexNumbers::ImaginaryPart, &DecimalRounded}};
// Serves both addition and subtraction, so a change to it shows in both sub-topics.
const Button TwoNumberButtons[] = {{"1st Real", &ComplexNumbers::FirstReal, &DecimalRounded},
                                   {"1st Imaginary", &ComplexNumbers::FirstImaginary, &DecimalRounded},
                                   {"2nd Real", &ComplexNumbers::SecondReal, &DecimalRounded},
                                   {"2nd Imaginary", &ComplexNumbers::SecondImaginary, &DecimalRounded}};
const Button TwoPolarButtons[] = {{"Polar Amp A", &ComplexNumbers::AmplitudeA, &Voltage},
                                  {"Phase Angle A", &ComplexNumbers::AngleA, &Angle},
                                  {"Polar Amp B", &ComplexNumbers::AmplitudeB, &Voltage},
                                  {"Phase Angle B", &ComplexNumbers::AngleB, &Angle}};
// The order differs from ImpedanceButtons: index 1 is the resistor here and the frequency there.
// An index means something only together with its sub-topic.
const Button RcButtons[] = {{"V", &ComplexNumbers::SupplyVoltage, &Voltage},
                            {"Resistor R", &ComplexNumbers::ResistorR, &Resistance},
                            {"Capacitor C", &ComplexNumbers::CapacitorC, &Capacitance},
                            {"Frequency F", &ComplexNumbers::SupplyFrequency, &Frequency}};
const Button ImpedanceButtons[] = {{"V", &ComplexNumbers::SupplyVoltage, &Voltage},
                                   {"Frequency F", &ComplexNumbers::SupplyFrequency, &Frequency},
                                   {"Z r", &ComplexNumbers::RealPart, &DecimalRounded, {}, Entry::AsTyped,
                                    positiveResistancePart},
                                   {"Z j", &ComplexNumbers::ImaginaryPart, &DecimalRounded, {}, Entry::AsTyped,
                                    nonZeroReactancePart}};

// Stored as typed; a number beyond the single range cannot be stored and
// leaves the value as it was.  Print, copy, notes and calculations in every
// sub-topic; never the graph.
const SubTopicRow<ComplexNumbers> Rows[] = {
    {.title = "Polar to Rectangular Number Conversion.", .buttons = PolarButtons},
    {.title = "Rectangular to Polar Form.", .buttons = RectangularButtons},
    {.title = "Rectangular Addition.", .buttons = TwoNumberButtons},
    {.title = "Rectangular Subtraction.", .buttons = TwoNumberButtons},
    {.title = "Complex Number Multiplication.", .buttons = TwoPolarButtons},
    {.title = "Complex Number Division.", .buttons = TwoPolarButtons},
    {.title = "RC Series in Complex Form.", .buttons = RcButtons},
    {.title = "Circuit Values from Complex Numbers.", .buttons = ImpedanceButtons},
};

} // namespace

ComplexNumbers::ComplexNumbers()
    : ValueButtonForm(QStringLiteral("ComplexNumbers"), Number, QStringLiteral("COMPLEX NUMBERS"))
{
    // Four is the length of the longest button table; the two conversion sub-topics use two.
    createValuePairs(4);
}

std::span<const SubTopicRow<ComplexNumbers>> ComplexNumbers::subTopicRows() const
{
    // The span owns nothing. It stays valid because Rows has static storage.
    return Rows;
}

void ComplexNumbers::setDefaults(int subTopic)
{
    // 6.2 at 45 degrees gives 4.38 for both r and j.
    PolarAmplitude = 6.2;
    PolarAngle = 45;
    // Assigned directly, so positiveResistancePart does not run and the number must already be a
    // valid resistance. Elsewhere -2.6 with +j5.4 lies in the second quadrant: the plain
    // arctangent gives about -64.3 degrees, and the half turn added for a negative real part makes
    // it 115.7.
    RealPart = subTopic == CircuitValues ? 2.6 : -2.6;
    ImaginaryPart = 5.4;
    // With the imaginary parts below, the sum is -3.6 +j4.8, whose amplitude is 6, and the
    // difference is 10.2 -j9.8.
    FirstReal = 3.3;
    SecondReal = -6.9;
    FirstImaginary = -2.5;
    SecondImaginary = 7.3;
    // The product is 6 at 295 degrees; the quotient is about 0.67 at -205 degrees. Neither phase
    // is brought back into a range.
    AmplitudeA = 2;
    AngleA = 45;
    AmplitudeB = 3;
    AngleB = 250;
    SupplyVoltage = 100;
    // In farads. At 12 Hz this gives Xc of about 37.9 ohms, which with 60 ohms makes Z about 71
    // ohms and the phase about -32.3 degrees.
    CapacitorC = 0.00035;
    SupplyFrequency = 12;
    ResistorR = 60;
}

void ComplexNumbers::valueEntered(int index, double value)
{
    // Kept apart from the stored value so that the two can be compared afterwards. It may be
    // empty, in which case the label is left alone.
    const SingleStep typed = singleStep(value);
    // A null target means there is no stored value to compare. Typing -3 for "Z r" leaves 3 in the
    // field, the comparison finds a difference, and the label is rewritten with 3.
    double* target = storeEntry(index, value);
    // The circuit-values label shows the value in use, not the one typed.
    if (target && typed && *target != *typed && subTopic() == CircuitValues)
        if (Label* label = InputLabel(index))
            label->setCaption(buttons(CircuitValues).labelText(index, *target));
    // Called on every path, including when nothing was stored.
    results();
}

void ComplexNumbers::drawSubTopic(int subTopic)
{
    // The cases follow the order of Rows; a number outside 0 to 7 draws nothing.
    switch (subTopic) {
    case 0: DrawPolarToRectangular(); break;
    case 1: DrawRectangularToPolar(); break;
    case 2: DrawRectangularAddition(); break;
    case 3: DrawRectangularSubtraction(); break;
    case 4: DrawComplexMultiplication(); break;
    case 5: DrawComplexDivision(); break;
    case 6: DrawRcSeriesComplex(); break;
    case 7: DrawCircuitValuesFromComplex(); break;
    default: break;
    }
}

QStringList ComplexNumbers::notes(int subTopic) const
{
    // Joined in at run time, and written as an escape so that the sign does not depend on the
    // source file's encoding.
    const QString degree = QStringLiteral("\u00B0");
    const QString plusMinus = QStringLiteral("\u00B1");
    switch (subTopic) {
    case 0:
        return {
            QStringLiteral("In electronics, equations are often written in 'polar form'. This gives the amplitude "
                           "of an AC signal, such as a voltage or a current, together with its phase angle. "),
            QStringLiteral("'Rectangular form' is the complementary method. It splits the same value into two "
                           "parts at right angles, so that values can be drawn and added as phasors. It is often "
                           "called j notation."),
            QStringLiteral("Real numbers (") + plusMinus
                + QStringLiteral(" r) appear on the horizontal axis. Imaginary numbers (") + plusMinus
                + QStringLiteral(" j) on the vertical axis. Positive phase angles are anti-clockwise. Negative "
                                 "phase angles clockwise. Beginning at the +r or 3 O'clock position as 0")
                + degree + QStringLiteral("."),
        };
    case 1:
        return {
            QStringLiteral("Values in rectangular form do not always show at a glance what they represent, while "
                           "the amplitude and phase angle of the polar form are easy to picture. This is one "
                           "reason for converting from one form to the other."),
            QStringLiteral("The length of the vector line can stand for a voltage, a current or an impedance in an "
                           "AC circuit, and its direction for the resultant phase angle."),
            QStringLiteral("Conversion is based on the trigonometric relationships for the right angle triangle."),
        };
    case 2:
        return {
            QStringLiteral("Rectangular addition may be used to combine two out-of-phase voltage or current "
                           "amplitudes."),
            QStringLiteral("The sum of the 'real' numbers and the sum of the 'imaginary' numbers give a new pair "
                           "of values, plotted on the r and j axis, from which the resultant and its phase angle "
                           "are found."),
            QStringLiteral("To find the answer in polar form, use the rectangular to polar conversion formulae, "
                           "previously shown."),
        };
    case 3:
        return {
            QStringLiteral("Subtraction takes the second 'real' number from the first and the second 'imaginary' "
                           "number from the first. The two differences give the new resultant and its phase "
                           "angle."),
            QStringLiteral("Complex numbers are used for calculating, out-of-phase voltages and currents which "
                           "cannot be added or subtracted directly."),
            QStringLiteral("Impedance can also be shown as a complex number, where resultant RC or RL voltages are "
                           "at opposing phase angles."),
        };
    case 4:
        return {
            QStringLiteral("Multiplication is easier when the two numbers are first converted from rectangular "
                           "form into their polar form."),
            QStringLiteral("Here the two amplitudes A and B are multiplied together and their phase angles added."),
            QStringLiteral("Conversion of the resultant back to rectangular form can then be carried out."),
        };
    case 5:
        return {
            QStringLiteral("To divide two complex numbers convert each into its polar form and divide the "
                           "amplitudes A and B, then subtract the phase angles."),
        };
    case 6:
        return {
            QStringLiteral("The same current flows through both components. The voltage across R is in phase with "
                           "the current, while the voltage across C lags the current by 90")
                + degree
                + QStringLiteral(". The resultant, or applied, voltage is given by Ohm's Law as the current "
                                 "times the impedance of the circuit."),
            QStringLiteral("The phasor diagram shows the relationship between V, Vr and Vc. Note that as Vc lags Vr "
                           "this is shown using j notation as -jVc."),
            QStringLiteral("The polar form gives the applied voltage with the resultant phase angle across the "
                           "circuit. The rectangular form shows the same voltage as r,-j parts, negative in j "
                           "because the voltage across C lags."),
        };
    // The sign rule told here is the one DrawCircuitValuesFromComplex applies, so the wording and
    // that test have to change together.
    case 7:
        return {
            QStringLiteral("A complex number is a value with magnitude and phase which may be written in either "
                           "polar or rectangular form."),
            QStringLiteral("In AC calculations complex numbers are mostly written in rectangular form, or j "
                           "notation. The real part stands for the in-phase voltages or currents, here those of "
                           "R, and the j part for the reactive part of the circuit, capacitive or inductive."),
            QStringLiteral("Try both signs of the imaginary part. A negative imaginary value means a capacitive "
                           "reactance, where the voltage lags the current; for an inductance the voltage leads "
                           "the current."),
            QStringLiteral("With the applied voltage and its frequency known, the complex number gives the "
                           "resistor value and the reactance, capacitive or inductive. From these the impedance, "
                           "the current, the power and so on can all be found."),
        };
    // An unknown sub-topic gets an empty list, not an error.
    default:
        return {};
    }
}
