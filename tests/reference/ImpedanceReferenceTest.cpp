/*
 * Builds the expected results for seven Impedance sub-topics and adds them as one table during
 * static initialisation. Two flags, l and c, say which reactive parts a circuit has; they steer
 * both the arithmetic and the choice of rows. Series rows take size and angle from a complex
 * impedance, parallel rows from a complex supply current, and the admittance rows use real
 * arithmetic. The row functions read the inputs only when they are called, not while the table is
 * being built.
 */
#include "reference/Reference.h"

#include <complex>

// Impedance: series and parallel R, L and C at a frequency, worked as
// complex impedances.  A series circuit's phase is the impedance's angle
// (the voltage's lead on the current); a parallel circuit's is the
// supply current's angle on the voltage, by its branch currents.
namespace {

using reference::Expect;
using reference::Inputs;
using reference::resultLine;
using reference::valueLine;
using Complex = std::complex<double>;

constexpr double pi = reference::Pi;
// Multiplies the radians std::arg returns, which lie between -π and π, so the expected phases run
// from -180° to 180°.
constexpr double degrees = 180 / pi;

double omega(const Inputs& in) { return 2 * pi * in("Frequency F"); }
// At ω = 1000 rad/s a 1 µF capacitor gives 1 / (1000 × 0.000001) = 1000 ohms.
double xc(const Inputs& in) { return 1 / (omega(in) * in("Capacitor C")); }
double xl(const Inputs& in) { return omega(in) * in("Inductor L"); }

// With R = 30, XL = 80 and Xc = 40 this is 30 + j40: 50 ohms at 53.13°. More Xc than XL makes the
// angle negative.
Complex series(const Inputs& in, bool l, bool c)
{
    // An absent part adds 0, and its label is not looked up, since the conditional skips the call.
    return {in("Resistor R"), (l ? xl(in) : 0) - (c ? xc(in) : 0)};
}

// The supply current of the parallel branches across V: V/R, jV/Xc, -jV/XL.
Complex parallelCurrent(const Inputs& in, bool l, bool c)
{
    const double v = in("Voltage V");
    // The signs are the reverse of those in series(), because a capacitor's current leads the
    // voltage and an inductor's lags it. With V = 100, R = 50, Xc = 25 and XL = 50 the current is
    // 2 + j2: 2.83 A at 45°.
    return {v / in("Resistor R"), (c ? v / xc(in) : 0) - (l ? v / xl(in) : 0)};
}

// The angle text is the wording printed before the number. It is escaped before it joins the
// pattern, so its characters match literally.
std::vector<reference::Row> seriesRows(int subTopic, bool l, bool c, const QString& angle)
{
    // The functions outlive this call inside the rows, so l and c are captured by value;
    // references would dangle.
    std::vector<reference::Row> rows{
        {subTopic, resultLine("w"), "", "w = 2πf", [](const Inputs& in) { return Expect(omega(in)); }},
        {subTopic, resultLine("Impedance Z"), "R", "Z = |R + j(XL - Xc)|", [l, c](const Inputs& in) { return Expect(std::abs(series(in, l, c))); }},
        {subTopic, QStringLiteral("^%1 ?%2$").arg(QRegularExpression::escape(angle), reference::Number), "°", "ø = arg(R + j(XL - Xc))",
         [l, c](const Inputs& in) { return Expect(std::arg(series(in, l, c)) * degrees); }},
        {subTopic, resultLine("ø"), "°", "ø = arg(R + j(XL - Xc))",
         [l, c](const Inputs& in) { return Expect(std::arg(series(in, l, c)) * degrees); }},
    };
    // A reactance row is added only for a part the circuit has, matching the labels series()
    // reads.
    if (c)
        rows.push_back({subTopic, resultLine("Xc"), "R", "Xc = 1 / (2πfC)", [](const Inputs& in) { return Expect(xc(in)); }});
    if (l)
        rows.push_back({subTopic, resultLine("XL"), "R", "XL = 2πfL", [](const Inputs& in) { return Expect(xl(in)); }});
    return rows;
}

std::vector<reference::Row> parallelRows(int subTopic, bool l, bool c)
{
    // Z comes from V over the size of the total current, with no separate formula for each mix of
    // branches: 100 V over 2.83 A is 35.4 ohms.
    std::vector<reference::Row> rows{
        {subTopic, resultLine("IR"), "A", "IR = V / R", [](const Inputs& in) { return Expect(in("Voltage V") / in("Resistor R")); }},
        {subTopic, resultLine("I"), "A", "I = |V/R + jV/Xc - jV/XL|", [l, c](const Inputs& in) { return Expect(std::abs(parallelCurrent(in, l, c))); }},
        {subTopic, resultLine("Z"), "R", "Z = V / I",
         [l, c](const Inputs& in) { return Expect(in("Voltage V") / std::abs(parallelCurrent(in, l, c))); }},
        {subTopic, valueLine("Phase ø"), "°", "ø = arg(I)", [l, c](const Inputs& in) { return Expect(std::arg(parallelCurrent(in, l, c)) * degrees); }},
        {subTopic, resultLine("ø"), "°", "ø = arg(I)", [l, c](const Inputs& in) { return Expect(std::arg(parallelCurrent(in, l, c)) * degrees); }},
    };
    // Each reactive branch brings two rows, its reactance and the size of its own current; the
    // sign appears only in parallelCurrent.
    if (c) {
        rows.push_back({subTopic, resultLine("Xc"), "R", "Xc = 1 / (2πfC)", [](const Inputs& in) { return Expect(xc(in)); }});
        rows.push_back({subTopic, resultLine("IC"), "A", "IC = V / Xc", [](const Inputs& in) { return Expect(in("Voltage V") / xc(in)); }});
    }
    if (l) {
        rows.push_back({subTopic, resultLine("XL"), "R", "XL = 2πfL", [](const Inputs& in) { return Expect(xl(in)); }});
        rows.push_back({subTopic, resultLine("IL"), "A", "IL = V / XL", [](const Inputs& in) { return Expect(in("Voltage V") / xl(in)); }});
    }
    return rows;
}

// Conductance, susceptance and admittance of R and C in parallel.
std::vector<reference::Row> admittanceRows(int subTopic)
{
    // G and Bc stand at right angles, so they add as the sides of a right triangle: 0.004 S and
    // 0.003 S give Y = 0.005 S, and Z = 200 ohms.
    const auto y = [](const Inputs& in) { return std::hypot(1 / in("Resistor R"), 1 / xc(in)); };
    return {
        {subTopic, resultLine("Xc"), "R", "Xc = 1 / (2πfC)", [](const Inputs& in) { return Expect(xc(in)); }},
        {subTopic, resultLine("Conductance (G)"), "S", "G = 1 / R", [](const Inputs& in) { return Expect(1 / in("Resistor R")); }},
        {subTopic, resultLine("Susceptance (Bc)"), "S", "Bc = 2πfC", [](const Inputs& in) { return Expect(omega(in) * in("Capacitor C")); }},
        {subTopic, QStringLiteral("^Admittance \\(Y\\) =√.*= %1$").arg(reference::Number), "S", "Y = √(G² + Bc²)", [y](const Inputs& in) { return Expect(y(in)); }},
        {subTopic, valueLine("Y"), "S", "Y = √(G² + Bc²)", [y](const Inputs& in) { return Expect(y(in)); }},
        {subTopic, resultLine("Impedance (Z)"), "R", "Z = 1 / Y", [y](const Inputs& in) { return Expect(1 / y(in)); }},
        {subTopic, valueLine("Z"), "R", "Z = 1 / Y", [y](const Inputs& in) { return Expect(1 / y(in)); }},
    };
}

reference::Table impedanceTable()
{
    reference::Table table{QStringLiteral("Impedance"), {}, {}};
    // Holds the table by reference, so it must not be used beyond this function.
    const auto add = [&table](std::vector<reference::Row> rows) { table.rows.insert(table.rows.end(), rows.begin(), rows.end()); };
    // The flags go in the order l, c: here a capacitor without an inductor, next the reverse, then
    // both. The parallel circuits follow the same sequence.
    add(seriesRows(0, false, true, QStringLiteral("Phase Angle")));
    add(seriesRows(1, true, false, QStringLiteral("Phase Angle ø")));
    add(seriesRows(2, true, true, QStringLiteral("Phase Angle = ø")));
    add(parallelRows(3, false, true));
    add(parallelRows(4, true, false));
    add(parallelRows(5, true, true));
    add(admittanceRows(6));
    return table;
}

[[maybe_unused]] const bool registered = reference::addTable(impedanceTable());

} // namespace
