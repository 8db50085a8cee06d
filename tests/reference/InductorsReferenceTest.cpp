/*
 * Builds the expected results for the inductor sub-topics and registers them while the statics are
 * initialised. The reactance chart's rows come first, then the series and parallel networks' rows,
 * then two Calcbox rows for the combined L. seriesL and parallelL serve both the network rows and
 * the Calcbox rows, so a change to either reaches both.
 */
#include "reference/ReactanceNetworks.h"

// Inductors: the reactance 2πfL; in series the inductances add and one
// current flows, dropping I × XL across each; in parallel the reciprocals
// add and each takes V / XL.
namespace {

using reference::Expect;
using reference::Inputs;
using reference::resultLine;
using reference::valueLine;

constexpr double pi = reference::Pi;
const QString plotEnd = QStringLiteral("the plot's end reads out of range where its reactance is within the range");

double reactance(double f, double l) { return 2 * pi * f * l; }
const char* const coils[] = {"Inductance L1", "Inductance L2", "Inductance L3"};
double seriesL(const Inputs& in) { return in(coils[0]) + in(coils[1]) + in(coils[2]); }
// 2, 3 and 6 H give 1 / (0.5 + 0.333 + 0.167) = 1 H. A coil of 0 H has an infinite reciprocal,
// which brings the result to 0.
double parallelL(const Inputs& in) { return 1 / (1 / in(coils[0]) + 1 / in(coils[1]) + 1 / in(coils[2])); }

const reference::ReactanceNetwork coilNetwork{{coils[0], coils[1], coils[2]}, "Voltage V", "Frequency", "L", "XL", "H", reactance};

reference::Table inductorsTable()
{
    reference::Table table{QStringLiteral("Inductors"),
                           reference::reactanceChartRows("Frequency", "Inductance L", QStringLiteral("XL"), reactance, QStringLiteral("XL = 2πfL"), plotEnd),
                           {}};
    for (const auto& rows : {reference::reactanceNetworkRows(1, true, coilNetwork, seriesL, "L = L1 + L2 + L3"),
                             reference::reactanceNetworkRows(2, false, coilNetwork, parallelL, "1 / L = 1 / L1 + 1 / L2 + 1 / L3")})
        table.rows.insert(table.rows.end(), rows.begin(), rows.end());
    table.rows.push_back({1, resultLine("L"), "H", "L = L1 + L2 + L3", [](const Inputs& in) { return Expect(seriesL(in)); }, QStringLiteral("Calcbox")});
    table.rows.push_back({2, QStringLiteral("^= (?:.* = )?%1$").arg(reference::Number), "H", "1 / L = 1 / L1 + 1 / L2 + 1 / L3",
                          [](const Inputs& in) { return Expect(parallelL(in)); }, QStringLiteral("Calcbox")});
    return table;
}

// Has to stay below plotEnd and coilNetwork: statics in one file are initialised in order, and
// inductorsTable() reads both.
[[maybe_unused]] const bool registered = reference::addTable(inductorsTable());

} // namespace
