/*
 * At program start, hands addTable the expected results of the SimpleDC window, sub-topics 0 to 3.
 * Each row joins a pattern for a printed line to a unit, the rule in words and a function that
 * works the value afresh from the window's inputs. The helpers build the resistances, and currents
 * and voltages are then divided out through quotient, which can answer with a word instead of a
 * number.
 */
#include "reference/Reference.h"

// Simple DC circuits: three resistors in series, two in parallel, a
// potential divider and the same divider loaded.
namespace {

using namespace reference;

// The strings are looked up as input captions, so they must match the window's labels exactly.
// With 100R, 200R and 300R the total is 600R, and 6V drops 1V across R1.
double seriesR(const Inputs& in) { return in("Resistor R1") + in("Resistor R2") + in("Resistor R3"); }
// Each drop is its share of the battery: V × Rn / Total R.
Expect drop(const Inputs& in, const char* r) { return quotient(in("Battery V") * in(r), seriesR(in)); }

// The sum of reciprocals, inverted: 100R and 300R give 75R. The row's text states the same rule as
// product over sum.
double pairR(const Inputs& in) { return 1 / (1 / in("Resistor R1") + 1 / in("Resistor R2")); }

double divider(const Inputs& in) { return in("Resistor Ra") + in("Resistor Rb"); }

// The loaded divider: Rb and the load in parallel below Ra.
double lowerR(const Inputs& in) { return 1 / (1 / in("Resistor Rb") + 1 / in("Load RL")); }
// With 10V, Ra = 100R and Rb = RL = 200R, the lower part is 100R and the output 5V; unloaded it
// would be about 6.67V.
Expect loadedOut(const Inputs& in) { return quotient(in("Battery V") * lowerR(in), in("Resistor Ra") + lowerR(in)); }

[[maybe_unused]] const bool registered = addTable({
    QStringLiteral("SimpleDC"),
    {
        {0, valueLine("Total R"), "R", "Total R = R1 + R2 + R3", [](const Inputs& in) { return Expect(seriesR(in)); }},
        {0, resultLine("Total Resistance"), "R", "Total R = R1 + R2 + R3", [](const Inputs& in) { return Expect(seriesR(in)); }},
        {0, resultLine("I"), "A", "I = V / Total R", [](const Inputs& in) { return quotient(in("Battery V"), seriesR(in)); }},
        {0, resultLine("VR1"), "V", "VR1 = I × R1", [](const Inputs& in) { return drop(in, "Resistor R1"); }},
        {0, resultLine("VR2"), "V", "VR2 = I × R2", [](const Inputs& in) { return drop(in, "Resistor R2"); }},
        {0, resultLine("VR3"), "V", "VR3 = I × R3", [](const Inputs& in) { return drop(in, "Resistor R3"); }},
        {1, resultLine("Equiv R"), "R", "R = R1 × R2 / (R1 + R2)", [](const Inputs& in) { return Expect(pairR(in)); }},
        {1, valueLine("Requiv (R1 || R2)"), "R", "R = R1 × R2 / (R1 + R2)", [](const Inputs& in) { return Expect(pairR(in)); }},
        {1, resultLine("I"), "A", "I = V / (R1 || R2)", [](const Inputs& in) { return quotient(in("Battery V"), pairR(in)); }},
        {1, resultLine("I1"), "A", "I1 = V / R1", [](const Inputs& in) { return quotient(in("Battery V"), in("Resistor R1")); }},
        {1, resultLine("I2"), "A", "I2 = V / R2", [](const Inputs& in) { return quotient(in("Battery V"), in("Resistor R2")); }},
        {2, resultLine("I"), "A", "I = Vin / (Ra + Rb)", [](const Inputs& in) { return quotient(in("Battery V"), divider(in)); }},
        {2, resultLine("Vout"), "V", "Vout = Vin × Rb / (Ra + Rb)",
         [](const Inputs& in) { return quotient(in("Battery V") * in("Resistor Rb"), divider(in)); }},
        {3, resultLine("Rx"), "R", "Rx = Rb || RL", [](const Inputs& in) { return Expect(lowerR(in)); }},
        {3, resultLine("I"), "A", "I = Vin / (Ra + Rx)",
         [](const Inputs& in) { return quotient(in("Battery V"), in("Resistor Ra") + lowerR(in)); }},
        {3, resultLine("Vout"), "V", "Vout = Vin × Rx / (Ra + Rx)", loadedOut},
        {3, resultLine("Iout"), "A", "Iout = Vout / RL", [](const Inputs& in) {
             const Expect out = loadedOut(in);
             // A word from loadedOut has no number to divide, so it is passed on as the expected
             // current too.
             return out.word.isEmpty() ? quotient(out.value, in("Load RL")) : out;
         }},
    },
    {},
});

} // namespace
