/*
 * Works out the figures the Capacitance window should print and registers them as a table during
 * static initialisation. Each row pairs a sub-topic and a pattern for a printed line with a
 * function that computes the figure afresh from the inputs. capacitanceTable() writes out most
 * rows itself, then appends two batches from timeConstantRows(), because sub-topics 5 and 6 share
 * the same charging rules under different labels. The table's last part, relations between printed
 * figures, stays empty here.
 */
#include "reference/Reference.h"

// Capacitance: charging through R, the capacitor's voltage is
// V × (1 - e^(-t/RC)) and its current (V / R) × e^(-t/RC), so one time
// constant RC brings it to 1 - 1/e of V; Q = C × V, the energy ½CV², a
// parallel-plate capacitor's C = ε0 × k × A / d.
namespace {

using reference::Expect;
using reference::Inputs;
using reference::Number;
using reference::resultLine;
using reference::valueLine;

// At t = RC the exponent is -1, whatever R and C are, so 12V applied gives 12 × 0.632 = 7.59V.
const double riseInOne = 1 - std::exp(-1.0); // 0.632...
// The share of the initial current still flowing at t = RC: 12mA falls to 4.41mA.
const double fallInOne = std::exp(-1.0);     // 0.368...
constexpr double epsilon0 = 8.8541878128e-12; // F/m

// A result alone after "= " in its own unit: "= 100µC", "= 5mW".
// The average power may print its word alone ("= undefined" for a period
// of 0); the energy's word could not be told from it and is held on the
// calculations page.
QString alone(const char* unit, bool orWord = false)
{
    // The group v takes the prefix and unit along with the number. The words are joined inside
    // that group, so they too must follow "= " and fill the rest of the line.
    return QStringLiteral("^= *(?<v>\\(?[-+]?\\d[\\d.]*(?:E[-+]?\\d+)?\\)?[pnµumkMG]?%1%2)$")
        .arg(QString::fromUtf8(unit), orWord ? QStringLiteral("|undefined|out of range") : QString());
}

// r, c and v are input labels kept as bare pointers inside the returned rows, so they must outlive
// the table; string literals do. The text in constant goes into the patterns unescaped, so a
// character special to regular expressions would need escaping.
std::vector<reference::Row> timeConstantRows(int subTopic, const char* r, const char* c, const char* v, const QString& constant)
{
    // Captured by value here and again in the rows, which run after this function has returned.
    // 10kΩ and 100µF give 1s, and a full charge of 5s.
    const auto tau = [r, c](const Inputs& in) { return in(r) * in(c); };
    return {
        {subTopic, QStringLiteral("C,R Time constant %1$").arg(Number), "s", "τ = R × C", [tau](const Inputs& in) { return Expect(tau(in)); }},
        {subTopic, QStringLiteral("Full Charge %1$").arg(Number), "s", "5τ", [tau](const Inputs& in) { return Expect(5 * tau(in)); }},
        {subTopic, QStringLiteral("^VC @ 1 × %1 = %2$").arg(constant, Number), "V", "VC(τ) = V × (1 - 1/e)",
         [v](const Inputs& in) { return Expect(in(v) * riseInOne); }},
        {subTopic, QStringLiteral("IC @ 1 × %1 = %2$").arg(constant, Number), "A", "IC(τ) = V / R × 1/e",
         [v, r](const Inputs& in) { return Expect(in(v) / in(r) * fallInOne); }},
        {subTopic, QStringLiteral("(?:^|\\t)IC = %1$").arg(Number), "A", "IC(0) = V / R", [v, r](const Inputs& in) { return Expect(in(v) / in(r)); }},
    };
}

// Two plates, A in cm² and d in mm.
Expect plates(const Inputs& in)
{
    // The factors turn cm² into m² and mm into m, giving farads: k = 1, 100cm² and 1mm give
    // 8.854e-12 × 0.01 / 0.001 = 88.54pF.
    return epsilon0 * in("Dielectric k") * in("Plate Area cm²") * 1e-4 / (in("Spacing mm") * 1e-3);
}
// With A in cm² and d in mm, C in pF is k × A / (1.1294 × d). Dividing by 1.13 turns 88.54pF into
// 88.50pF, about 0.05% lower.
const QString plateConstant = QStringLiteral("the window divides by 1.13 for 1 / (ε0 in pF/mm), 1.1294");

reference::Table capacitanceTable()
{
    // Where a row carries a note, QString() fills the sixth field so that the note lands in the
    // seventh.
    reference::Table table{
        QStringLiteral("Capacitance"),
        {
            {0, resultLine("Voltage at y"), "V", "V(RC) = V × (1 - 1/e)", [](const Inputs& in) { return Expect(in("Battery V") * riseInOne); }},
            {0, valueLine("V @ y"), "V", "V(RC) = V × (1 - 1/e)", [](const Inputs& in) { return Expect(in("Battery V") * riseInOne); }},
            {0, resultLine("Time to y"), "s", "τ = R × C", [](const Inputs& in) { return Expect(in("Resistor R") * in("Capacitor C")); }},
            {0, QStringLiteral("(?:^|\\t)T = %1$").arg(Number), "s", "τ = R × C", [](const Inputs& in) { return Expect(in("Resistor R") * in("Capacitor C")); }},
            {1, resultLine("t"), "s", "τ = R × C", [](const Inputs& in) { return Expect(in("Resistor R") * in("Capacitor C")); }},
            {2, resultLine("Initial Charge Current"), "A", "I = V / R1", [](const Inputs& in) { return Expect(in("Battery Voltage") / in("Resistor R1")); }},
            {2, valueLine("Initial Charge I1"), "A", "I = V / R1", [](const Inputs& in) { return Expect(in("Battery Voltage") / in("Resistor R1")); }},
            {2, resultLine("Initial Discharge Current"), "A", "I = V / R2", [](const Inputs& in) { return Expect(in("Battery Voltage") / in("Resistor R2")); }},
            {2, valueLine("Initial Discharge I2"), "A", "I = V / R2", [](const Inputs& in) { return Expect(in("Battery Voltage") / in("Resistor R2")); }},
            {3, valueLine("Capacitance"), "F", "C = ε0 × k × A / d", plates, QString(), plateConstant},
            {3, QStringLiteral("^C\\(pF\\) = .* = %1$").arg(Number), "F", "C = ε0 × k × A / d", plates, QString(), plateConstant},
            {4, resultLine("Q"), "C", "Q = C × V", [](const Inputs& in) { return Expect(in("Capacitance") * in("Voltage")); }, QString(),
             QStringLiteral("a restated number at a half rounds again: 0.00010005 restated 0.0001001 prints 100.10µC")},
            {4, alone("C"), "C", "Q = C × V", [](const Inputs& in) { return Expect(in("Capacitance") * in("Voltage")); }},
            {4, resultLine("C"), "F", "C = Q / V", [](const Inputs& in) { return Expect(in("Capacitance")); }},
            {4, resultLine("Energy Stored"), "J", "W = ½ × C × V²",
             [](const Inputs& in) { return Expect(0.5 * in("Capacitance") * in("Voltage") * in("Voltage")); }},
            {4, alone("J"), "J", "W = ½ × C × V²", [](const Inputs& in) {
                 const double energy = 0.5 * in("Capacitance") * in("Voltage") * in("Voltage");
                 // Beyond the float range, about 3.4e38, the row expects nothing, since alone("J")
                 // accepts only a number and could not match a word.
                 return std::abs(energy) > std::numeric_limits<float>::max() ? Expect::nothing() : Expect(energy);
             }},
            {4, resultLine("Average Power"), "W", "P = ½ × C × V² / t",
             [](const Inputs& in) { return Expect(0.5 * in("Capacitance") * in("Voltage") * in("Voltage") / in("Time")); }},
            {4, alone("W", true), "W", "P = ½ × C × V² / t",
             [](const Inputs& in) { return Expect(0.5 * in("Capacitance") * in("Voltage") * in("Voltage") / in("Time")); }},
            {4, resultLine("Charging Current I"), "A", "I = Q / t", [](const Inputs& in) { return Expect(in("Capacitance") * in("Voltage") / in("Time")); }},
            {6, resultLine("Time Constant T"), "s", "τ = R × C", [](const Inputs& in) { return Expect(in("Resistor R1") * in("Capacitor C1")); }},
            {6, resultLine("Voltage @ t1"), "V", "VC = V × (1 - e^(-t1/RC))", [](const Inputs& in) {
                 // The formula itself has no cut-off: 12V reaches 11.92V at five time constants
                 // and 11.9995V at ten, hence the note on this row.
                 return Expect(in("Applied Voltage") * (1 - std::exp(-in("Time t1") / (in("Resistor R1") * in("Capacitor C1")))));
             }, QString(), QStringLiteral("the window stops the charge at five time constants")},
            {6, resultLine("Initial Charging Current I"), "A", "I = V / R", [](const Inputs& in) { return Expect(in("Applied Voltage") / in("Resistor R1")); }},
        },
        {}};
    // Sub-topic 5 gets its rows only from here, while 6 adds these to its own above. The labels
    // and the wording of the time constant must match each sub-topic.
    for (const auto& rows : {timeConstantRows(5, "Resistor R1, R2", "Capacitor C1", "Applied Voltage", QStringLiteral("time const")),
                             timeConstantRows(6, "Resistor R1", "Capacitor C1", "Applied Voltage", QStringLiteral("t const"))})
        table.rows.insert(table.rows.end(), rows.begin(), rows.end());
    return table;
}

// Must stay below plateConstant: variables in one file are initialised in order of definition, and
// building the table copies that string.
[[maybe_unused]] const bool registered = reference::addTable(capacitanceTable());

} // namespace
