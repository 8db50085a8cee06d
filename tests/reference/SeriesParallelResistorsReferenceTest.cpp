#include "reference/Reference.h"

// Series and parallel resistors: a series chain and its voltage drops,
// two and three resistors in parallel, series-parallel networks and the
// triangle construction of a parallel pair.
namespace {

using namespace reference;

double seriesTotal(const Inputs& in) { return in("R1") + in("R2") + in("R3"); }
Expect seriesCurrent(const Inputs& in) { return quotient(in("V"), seriesTotal(in)); }
// Each drop is its share of V: V × Rk / Total R.
Expect drop(const Inputs& in, const char* r) { return quotient(in("V") * in(r), seriesTotal(in)); }

// R1 in series with R2 and R3 in parallel across V.
double networkR(const Inputs& in) { return in("R1") + parallel({in("R2"), in("R3")}); }
Expect networkI(const Inputs& in) { return quotient(in("V"), networkR(in)); }
// What R1 leaves of V, the pair's share of it, lies across both branches.
Expect networkBranch(const Inputs& in, const char* r)
{
    const double pair = parallel({in("R2"), in("R3")});
    return quotient(in("V") * pair, networkR(in) * in(r));
}

// Where R1 dwarfs R2 || R3 (R1 = 1E+30) the window works the branches'
// voltage as V - R1 × I, which cancels to rounding noise: the picture then
// prints the noise (I1 = 4.440892E-20A for 3.8E-32A) and the page "out of
// range".
const QString BranchNoise = QStringLiteral("V - R1 × I cancels to rounding noise where R1 dwarfs R2 || R3");

double pairsAndSeries(const Inputs& in)
{
    return parallel({in("R1"), in("R2")}) + in("R3") + parallel({in("R4"), in("R5")});
}

[[maybe_unused]] const bool registered = addTable({
    QStringLiteral("SeriesParallelResistors"),
    {
        {0, resultLine("Total R"), "R", "Total R = R1 + R2 + R3", [](const Inputs& in) { return Expect(seriesTotal(in)); }},
        {0, resultLine("I"), "A", "I = V / Total R", seriesCurrent},
        {0, resultLine("V"), "V", "V = I × Total R", [](const Inputs& in) { return Expect(in("V")); }},
        {0, resultLine("V1"), "V", "V1 = R1 × I", [](const Inputs& in) { return drop(in, "R1"); }},
        {0, resultLine("V2"), "V", "V2 = R2 × I", [](const Inputs& in) { return drop(in, "R2"); }},
        {0, resultLine("V3"), "V", "V3 = R3 × I", [](const Inputs& in) { return drop(in, "R3"); }},
        {1, resultLine("Equiv R"), "R", "Equiv R = R1 × R2 / (R1 + R2)",
         [](const Inputs& in) { return Expect(parallel({in("R1"), in("R2")})); }},
        {2, resultLine("Equiv R"), "R", "1 / Equiv R = 1 / R1 + 1 / R2 + 1 / R3",
         [](const Inputs& in) { return Expect(parallel({in("R1"), in("R2"), in("R3")})); }},
        {2, QStringLiteral("^= (?:.* = )?%1$").arg(Number), "R", "1 / Equiv R = 1 / R1 + 1 / R2 + 1 / R3",
         [](const Inputs& in) { return Expect(parallel({in("R1"), in("R2"), in("R3")})); }, "Calcbox"},
        {3, resultLine("Equiv R"), "R", "Equiv R = R1 + R2 || R3", [](const Inputs& in) { return Expect(networkR(in)); }},
        {3, resultLine("I"), "A", "I = V / Equiv R", networkI},
        {3, resultLine("I1"), "A", "I1 = (V - R1 × I) / R2", [](const Inputs& in) { return networkBranch(in, "R2"); }, {},
         BranchNoise},
        {3, resultLine("I2"), "A", "I2 = (V - R1 × I) / R3", [](const Inputs& in) { return networkBranch(in, "R3"); }, {},
         BranchNoise},
        {4, resultLine("Equiv R"), "R", "Equiv R = R1 || R2 + R3 + R4 || R5",
         [](const Inputs& in) { return Expect(pairsAndSeries(in)); }},
        // The page's working runs on to a line of its own where it is long.
        {4, QStringLiteral("^(?:Equivalent R = |= )(?:[^\t]* = )?%1$").arg(Number), "R",
         "Equiv R = R1 || R2 + R3 + R4 || R5", [](const Inputs& in) { return Expect(pairsAndSeries(in)); }, "Calcbox"},
    },
    {
        {0, QStringLiteral("Total R = R1 + R2 + R3"), {valueLine("R1"), valueLine("R2"), valueLine("R3")},
         valueLine("Total R"), "R", sum, true, "Picture1"},
        // The triangle method finds the pair's equivalent: 1 / Requ = 1 / R1 + 1 / R2.
        {5, QStringLiteral("1 / Requ = 1 / R1 + 1 / R2"), {valueLine("R1"), valueLine("R2")}, valueLine("Requ"), "R",
         [](const std::vector<double>& v) { return v[0] * v[1] / (v[0] + v[1]); }, false, "Picture1"},
    },
});

} // namespace
