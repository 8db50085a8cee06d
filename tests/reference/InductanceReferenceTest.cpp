/*
 * Builds the expected results for Inductance and adds them as one table during static
 * initialisation. Most rows are written out in inductanceTable, while timeConstantRows supplies
 * those that sub-topics 3 and 4 share, differing only in resistor label and wording. Each row's
 * function works its value from the inputs when called. Some rows also carry a note on how the
 * printed figure departs from the formula.
 */
#include "reference/Reference.h"

// Inductance: the induced EMF is -L × di/dt; the stored energy ½LI²; with
// R in series the current rises as (V / R) × (1 - e^(-tR/L)) and the coil's
// voltage falls as V × e^(-tR/L), one time constant L / R bringing them to
// 1 - 1/e and 1/e.
namespace {

using reference::Expect;
using reference::Inputs;
using reference::Number;
using reference::resultLine;
using reference::valueLine;

// About 0.632, the share of its final value the current reaches after one time constant. This and
// fallInOne add up to 1.
const double riseInOne = 1 - std::exp(-1.0);
const double fallInOne = std::exp(-1.0);

// The r argument is the label of the resistor to read, and constant is the wording the page uses
// for the time constant in its lines.
std::vector<reference::Row> timeConstantRows(int subTopic, const char* r, const QString& constant)
{
    // Keeps the pointer, not a copy of the text, so r must last as long as the table; the callers
    // pass string literals, which do.
    const auto tau = [r](const Inputs& in) { return in("Inductance L") / in(r); };
    const auto steady = [r](const Inputs& in) { return in("Applied Voltage") / in(r); };
    // With L = 2 H, R = 100 ohms and V = 10 V the rows expect τ = 0.02 s, VL = 3.68 V and IL =
    // 0.0632 A after one τ, and 0.1 A at the steady state. The last pattern also accepts IL after
    // a tab, further along a line.
    return {
        {subTopic, QStringLiteral("L,R Time constant %1$").arg(Number), "s", "τ = L / R", [tau](const Inputs& in) { return Expect(tau(in)); }},
        {subTopic, QStringLiteral("^VL @ 1 × %1 = %2$").arg(constant, Number), "V", "VL(τ) = V / e",
         [](const Inputs& in) { return Expect(in("Applied Voltage") * fallInOne); }},
        {subTopic, QStringLiteral("IL @ 1 × %1 = %2$").arg(constant, Number), "A", "IL(τ) = V / R × (1 - 1/e)",
         [steady](const Inputs& in) { return Expect(steady(in) * riseInOne); }},
        {subTopic, QStringLiteral("(?:^|\\t)IL = %1$").arg(Number), "A", "IL = V / R", [steady](const Inputs& in) { return Expect(steady(in)); }},
    };
}

// Must stay above registered: the rows copy this string while the table is built, and objects in
// one source file are initialised from top to bottom. The rows with this note still expect the
// signed value: L = 2, I1 = 3, I2 = 1 and t = 0.5 give -8 V.
const QString sizeOfChange = QStringLiteral("a falling current (I1 above I2) is worked as I1 - I2, against the formula's I2 - I1");

reference::Table inductanceTable()
{
    reference::Table table{
        QStringLiteral("Inductance"),
        {
            // Switching off V / R2 in the switch time.
            {0, resultLine("Back EMF."), "V", "E = -L × (V / R2) / t",
             [](const Inputs& in) { return Expect(-in("Inductance L") * in("Applied Voltage") / in("Resistor R2") / in("Switch Speed")); }},
            {0, resultLine("Back EMF"), "V", "E = -L × (V / R2) / t",
             [](const Inputs& in) { return Expect(-in("Inductance L") * in("Applied Voltage") / in("Resistor R2") / in("Switch Speed")); }},
            {0, valueLine("I2"), "A", "I = V / R2", [](const Inputs& in) { return Expect(in("Applied Voltage") / in("Resistor R2")); }},
            {1, resultLine("Induced Voltage"), "V", "E = L × (I2 - I1) / t",
             [](const Inputs& in) { return Expect(in("Inductance L") * (in("Current I2") - in("Current I1")) / in("Rate of Change")); }, QString(), sizeOfChange},
            {1, resultLine("E(volts)"), "V", "E = L × (I2 - I1) / t",
             [](const Inputs& in) { return Expect(in("Inductance L") * (in("Current I2") - in("Current I1")) / in("Rate of Change")); }, QString(), sizeOfChange},
            // The check works L back from E: an E past the range carries its word.
            {1, resultLine("L"), "H", "L = E / (di/dt)", [](const Inputs& in) {
                 // The same expression as the two EMF rows above, repeated because the outcome of
                 // this check depends on whether that EMF could be shown.
                 const double e = in("Inductance L") * (in("Current I2") - in("Current I1")) / in("Rate of Change");
                 // The size is compared, so a large negative EMF counts too. The limit is that of
                 // float, about 3.4e38, while the sum is done in double and can pass it without
                 // overflowing. Within range, dividing E by di/dt cancels back to the L that was
                 // set.
                 return std::abs(e) > std::numeric_limits<float>::max() ? Expect::condition("out of range") : Expect(in("Inductance L"));
             }, QStringLiteral("Calcbox")},
            {2, resultLine("Energy Stored"), "J", "W = ½ × L × I²",
             [](const Inputs& in) { return Expect(0.5 * in("Inductance L") * in("Current I") * in("Current I")); }},
            {2, resultLine("Energy stored"), "J", "W = ½ × L × I²",
             [](const Inputs& in) { return Expect(0.5 * in("Inductance L") * in("Current I") * in("Current I")); }, QStringLiteral("Calcbox")},
            {2, resultLine("Average power"), "W", "P = ½ × L × I² / t",
             [](const Inputs& in) { return Expect(0.5 * in("Inductance L") * in("Current I") * in("Current I") / in("Rate of Change")); }},
            {3, resultLine("L,R Time constant tc"), "s", "τ = L / R", [](const Inputs& in) { return Expect(in("Inductance L") / in("Resistor R1,R2")); }},
            {3, resultLine("VL @ 1 × time constant"), "V", "VL(τ) = V / e", [](const Inputs& in) { return Expect(in("Applied Voltage") * fallInOne); }},
            {3, resultLine("IL @ 1 × time constant"), "A", "IL(τ) = V / R × (1 - 1/e)",
             [](const Inputs& in) { return Expect(in("Applied Voltage") / in("Resistor R1,R2") * riseInOne); }},
            {4, resultLine("Time Constant T"), "s", "τ = L / R", [](const Inputs& in) { return Expect(in("Inductance L") / in("Resistor R1")); }},
            {4, QStringLiteral("To Steady State %1$").arg(Number), "s", "5τ", [](const Inputs& in) { return Expect(5 * in("Inductance L") / in("Resistor R1")); }},
            {4, resultLine("Current @ t1"), "A", "IL = V / R × (1 - e^(-t1 R / L))", [](const Inputs& in) {
                 // With V = 10 V, R = 100 ohms, L = 2 H and t1 = 0.02 s the exponent is -1 and the
                 // current 0.0632 A. At t1 = 0 it is 0, and for long times it nears V / R.
                 return Expect(in("Applied Voltage") / in("Resistor R1") * (1 - std::exp(-in("Time t1") * in("Resistor R1") / in("Inductance L"))));
             }, QString(), QStringLiteral("the current at t1 prints 1.01mA for 1.01501mA (e -0.107 as printed)")},
            {4, resultLine("Steady State Current IL"), "A", "I = V / R", [](const Inputs& in) { return Expect(in("Applied Voltage") / in("Resistor R1")); }},
        },
        {}};
    // Appends the shared rows after the listed ones. Each resistor label must be the one the rows
    // of the same sub-topic read above.
    for (const auto& rows : {timeConstantRows(3, "Resistor R1,R2", QStringLiteral("time const")), timeConstantRows(4, "Resistor R1", QStringLiteral("t const"))})
        table.rows.insert(table.rows.end(), rows.begin(), rows.end());
    return table;
}

// Runs the builder once, after the constants and the note above have been initialised.
[[maybe_unused]] const bool registered = reference::addTable(inductanceTable());

} // namespace
