#include "reference/Reference.h"

// Magnetism: flux density is flux over area; a magnetic circuit's
// magnetomotive force is its flux times its reluctance (in lines, cm and
// gilberts, one ampere-turn being 0.4π gilberts); the force on conductors
// is B × I × L for each; Faraday's law with Lenz's sign gives the induced
// EMF, -N × dΦ/dt, and the current it drives is that EMF over the
// circuit's resistance.
namespace {

using reference::Expect;
using reference::Inputs;
using reference::Number;
using reference::resultLine;

constexpr double pi = reference::Pi;
constexpr double gilbertsPerAmpereTurn = 0.4 * pi;
constexpr double meterResistance = 5; // the centre-zero galvanometer's, as the picture states
constexpr double airGapCm = 0.5;      // the air gap, as the picture states

// A quotient by 0 is undefined, whatever IEEE arithmetic makes of it later.
double over(double a, double b) { return b == 0 ? std::numeric_limits<double>::quiet_NaN() : a / b; }

// A length the label shows in cm, or past a metre in m, in centimetres
// (the labels are read in metres).
double centimetres(const Inputs& in, const char* caption) { return in(caption) * 100; }

// The core's cross-section in cm², as the magnetic circuit works it (the
// label is read in m²).
double coreArea(const Inputs& in) { return in("Core size cm²") * 1e4; }

double permeability(const Inputs& in) { return over(over(in("No flux lines"), coreArea(in)), in("Field strength H")); }
double ironReluctance(const Inputs& in) { return centimetres(in, "Length of path L") / (permeability(in) * coreArea(in)); }
double airReluctance(const Inputs& in) { return airGapCm / coreArea(in); }
double ampereTurns(const Inputs& in, double reluctance) { return in("No flux lines") * reluctance / gilbertsPerAmpereTurn; }

double inducedEmf(const Inputs& in) { return -in("No. turns") * in("Flux") / in("time t"); }

const QString gilberts = QStringLiteral("the window divides gilberts by 1.257 for 0.4π (1.2566)");

std::vector<reference::Row> magneticCircuitRows(int subTopic, bool airGap)
{
    const auto total = [airGap](const Inputs& in) { return ironReluctance(in) + (airGap ? airReluctance(in) : 0); };
    std::vector<reference::Row> rows{
        {subTopic, QStringLiteral("^Flux density \\(B\\) = .* = %1(?: lines|$)").arg(Number), "", "B = flux lines / area",
         [](const Inputs& in) { return Expect(in("No flux lines") / coreArea(in)); }},
        {subTopic, resultLine("permeability (µ)"), "", "µ = B / H", [](const Inputs& in) { return Expect(permeability(in)); }},
        {subTopic, resultLine(airGap ? "Reluctance (iron)" : "Reluctance"), "", "S = l / (µ × A)",
         [](const Inputs& in) { return Expect(ironReluctance(in)); }},
        {subTopic, resultLine("Ampere turns"), "", "AT = Φ × S / 0.4π",
         [total](const Inputs& in) { return Expect(ampereTurns(in, total(in))); }, QString(), gilberts},
        {subTopic, resultLine("Current I"), "A", "I = AT / N",
         [total](const Inputs& in) { return Expect(ampereTurns(in, total(in)) / in("No. turns")); }, QString(), gilberts},
    };
    if (airGap) {
        rows.push_back({subTopic, resultLine("Reluctance (air)"), "", "S = gap / (1 × A)", [](const Inputs& in) { return Expect(airReluctance(in)); }});
        rows.push_back({subTopic, resultLine("Total reluctance"), "", "S = S(air) + S(iron)", [total](const Inputs& in) { return Expect(total(in)); }});
    }
    return rows;
}

// The induced EMF and the current it drives through the coil and, where
// one is connected, the meter.
std::vector<reference::Row> inductionRows(int subTopic, double meter)
{
    const auto current = [meter](const Inputs& in) { return Expect(inducedEmf(in) / (in("Coil Resistance") + meter)); };
    return {
        {subTopic, QStringLiteral("^-?EMF across coil = (?:.* = |.*\\t= )%1$").arg(Number), "V", "EMF = -N × dΦ/dt",
         [](const Inputs& in) { return Expect(inducedEmf(in)); }},
        {subTopic, resultLine("I"), "A", "I = EMF / R(circuit)", current},
    };
}

reference::Table magnetismTable()
{
    reference::Table table{QStringLiteral("ElectroMagnetism"), {}, {}};
    const auto add = [&table](const std::vector<reference::Row>& rows) { table.rows.insert(table.rows.end(), rows.begin(), rows.end()); };
    // The pole's area, shown in cm² or past a square metre in m², read in m².
    const auto squareMetres = [](const Inputs& in) { return in("Area"); };
    add({{0, resultLine("B"), "T", "B = Φ / A", [squareMetres](const Inputs& in) { return Expect(in("Flux") / squareMetres(in)); }}});
    add(magneticCircuitRows(4, false));
    add(magneticCircuitRows(5, true));
    const auto force = [](const Inputs& in) {
        return Expect(in("Flux Density B") * in("Current I") * centimetres(in, "Length of path L") / 100 * in("Conductors N"));
    };
    add({{6, QStringLiteral("^(?:F )?= (?:.* = )?%1(?: Newtons)?$").arg(Number), "", "F = B × I × L × N", force}});
    add({{7, resultLine("Average rate of flux change"), "Wb/sec", "dΦ/dt = Φ / t", [](const Inputs& in) { return Expect(in("Flux") / in("time t")); }}});
    add(inductionRows(7, meterResistance));
    add({{7, QStringLiteral("^= (?<v>\\(?-?[\\d.]+(?:E[-+]?\\d+)?\\)?[pnµmk]?A|undefined|out of range)$"), "A", "I = EMF / (Rcoil + Rmeter)",
          [](const Inputs& in) { return Expect(inducedEmf(in) / (in("Coil Resistance") + meterResistance)); }, QStringLiteral("Picture1")}});
    add(inductionRows(9, 0));
    return table;
}

[[maybe_unused]] const bool registered = reference::addTable(magnetismTable());

} // namespace
