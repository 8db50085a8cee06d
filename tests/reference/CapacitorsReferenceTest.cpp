/*
 * Builds one reference table for three capacitors in series and in parallel, and registers it
 * while static objects are initialised. The chart rows and both network row sets share the
 * reactance function, and the network and Calcbox rows share seriesC and parallelC, so changing a
 * formula moves every row built on it.
 */
#include "reference/ReactanceNetworks.h"

// Capacitors: the reactance 1 / (2πfC); in series the reciprocals of the
// capacitances add and one current flows, dropping I × Xc across each; in
// parallel the capacitances add and each takes V / Xc.
namespace {

using reference::Expect;
using reference::Inputs;
using reference::resultLine;
using reference::valueLine;

constexpr double pi = reference::Pi;
const QString plotEnd = QStringLiteral("the plot's end reads out of range where its reactance is within the range");

double reactance(double f, double c) { return 1 / (2 * pi * f * c); }
// Capacitances of 2, 3 and 6 F give 1 / (1/2 + 1/3 + 1/6) = 1 F, less than the smallest of them.
double seriesC(const Inputs& in) { return 1 / (1 / in("C1") + 1 / in("C2") + 1 / in("C3")); }
double parallelC(const Inputs& in) { return in("C1") + in("C2") + in("C3"); }

const reference::ReactanceNetwork capacitors{
    {"C1", "C2", "C3"}, "Applied Voltage", "Frequency", "C", "Xc", "F", reactance,
    QStringLiteral("a reactance below the range is taken as 0 and its current as undefined, not out of range; "
                   "a drop is worked through a current past the range")};

reference::Table capacitorsTable()
{
    reference::Table table{QStringLiteral("Capacitors"),
                           reference::reactanceChartRows("Frequency F", "Capacitor C", QStringLiteral("Xc"), reactance, QStringLiteral("Xc = 1 / (2πfC)"), plotEnd),
                           {}};
    // Sub-topic 1 goes with seriesC and 2 with parallelC; the flag and the formula text have to
    // change with them.
    for (const auto& rows : {reference::reactanceNetworkRows(1, true, capacitors, seriesC, "1 / C = 1 / C1 + 1 / C2 + 1 / C3"),
                             reference::reactanceNetworkRows(2, false, capacitors, parallelC, "C = C1 + C2 + C3")})
        table.rows.insert(table.rows.end(), rows.begin(), rows.end());
    table.rows.push_back({1, QStringLiteral("^= %1$").arg(reference::Number), "F", "1 / C = 1 / C1 + 1 / C2 + 1 / C3",
                          [](const Inputs& in) { return Expect(seriesC(in)); }, QStringLiteral("Calcbox")});
    table.rows.push_back({2, resultLine("C"), "F", "C = C1 + C2 + C3", [](const Inputs& in) { return Expect(parallelC(in)); }, QStringLiteral("Calcbox")});
    return table;
}

// Must stay below plotEnd and capacitors: objects in one file are initialised in order of
// definition, and capacitorsTable() reads both.
[[maybe_unused]] const bool registered = reference::addTable(capacitorsTable());

} // namespace
