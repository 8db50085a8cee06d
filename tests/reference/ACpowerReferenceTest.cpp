/*
 * Registers a table of expected results for the ACpower topic when the program's static objects
 * are initialised. A row ties a sub-topic and a line pattern to a unit, a formula and a function
 * that works the value afresh from the inputs. The gain rows go through logRatio, which rests on
 * ratio; the correction rows share branches, and total builds on it. Sub-topics 2 and 3 differ
 * only in their reactance, so one function generates the rows of both, and they are appended after
 * the written-out ones.
 */
#include "reference/Reference.h"

// AC power: a power ratio in bels and decibels; true, reactive and apparent
// power of series RC and RL circuits carrying a current; a reactance's
// reactive power; and a load's power factor corrected by a capacitor, its
// branch currents added as phasors.
namespace {

using reference::Expect;
using reference::Inputs;
using reference::Number;
using reference::resultLine;
using reference::valueLine;

constexpr double pi = reference::Pi;
// Multiplies an angle in radians, as atan2 returns it, to give degrees: pi / 4 becomes 45.
constexpr double degrees = 180 / pi;

// Power out over power in: a ratio that needs power in, and a logarithm
// that needs a ratio above 0.
Expect ratio(const Inputs& in)
{
    // Tested before the division, which would otherwise give infinity or NaN. Zero power out is
    // still a plain ratio of 0.
    if (in("Power in") == 0)
        return Expect::condition("undefined");
    return in("Power out") / in("Power in");
}
// The scale picks the unit: 1 for bels, 10 for decibels. With 100 W out for 1 W in, the ratio is
// 100 and its logarithm 2, so 2 bels or 20 dB.
Expect logRatio(const Inputs& in, double scale)
{
    const Expect r = ratio(in);
    // A non-empty word means ratio gave a condition, so its value must not be used. A negative
    // ratio has no real logarithm; two negative powers give a positive one and pass.
    if (!r.word.isEmpty() || r.value < 0)
        return Expect::condition("undefined");
    // No output: the loss grows without bound, past any range.
    if (r.value == 0)
        return Expect::condition("out of range");
    return scale * std::log10(r.value);
}

// Gives a magnitude, positive for both kinds when the inputs are; callers add the sign. At 50 Hz,
// 1 H gives 314.16 ohms and 10 µF gives 318.31 ohms.
double reactance(const Inputs& in, bool inductive)
{
    const double w = 2 * pi * in("Frequency");
    return inductive ? w * in("Inductance L") : 1 / (w * in("Capacitance C"));
}

// A series circuit carrying Irms: the resistor's power is true power, the
// reactance's reactive, and V × I, with V the phasor sum, apparent.
std::vector<reference::Row> seriesPowerRows(int subTopic, bool inductive)
{
    // Captured by value here and below, because the rows keep these lambdas after this function
    // has returned.
    const auto x = [inductive](const Inputs& in) { return reactance(in, inductive); };
    const auto apparent = [x](const Inputs& in) {
        return Expect(std::pow(in("Current rms"), 2) * std::hypot(in("Resistance R"), x(in)));
    };
    const auto reactive = [x](const Inputs& in) { return Expect(std::pow(in("Current rms"), 2) * x(in)); };
    const auto angle = [x, inductive](const Inputs& in) {
        // The sign is the voltage's angle from the current: positive for RL, negative for RC. R =
        // 3 and X = 4 give ±53.13°, and atan2 copes with R = 0, giving ±90°.
        return Expect((inductive ? 1 : -1) * std::atan2(x(in), in("Resistance R")) * degrees);
    };
    return {
        {subTopic, valueLine("Vrms"), "V", "V = I × √(R² + X²)",
         [x](const Inputs& in) { return Expect(in("Current rms") * std::hypot(in("Resistance R"), x(in))); }},
        {subTopic, QStringLiteral("Angle (?:ø )?= %1$").arg(Number), "°", "ø = ±tan⁻¹(X / R)", angle},
        {subTopic, resultLine("True"), "W", "P = I² × R", [](const Inputs& in) { return Expect(std::pow(in("Current rms"), 2) * in("Resistance R")); }},
        {subTopic, resultLine("Appar"), "VA", "S = I² × |Z|", apparent},
        {subTopic, resultLine("Apparent"), "VA", "S = I² × |Z|", apparent},
        {subTopic, resultLine("React"), "var", "Q = I² × X", reactive},
        {subTopic, resultLine("Reactive"), "var", "Q = I² × X", reactive},
        {subTopic, QStringLiteral("^@ .*Hz = %1$").arg(Number), "R", "X at f", [x](const Inputs& in) { return Expect(x(in)); }},
    };
}

// A branch current as the picture states it, "IL = 318.31mA", or as the
// calculations page works it, "IL = ((250)/(785.40)) = 0.31831 = 318.31mA".
QString branchLine(const char* name)
{
    // The optional groups skip the bracketed working and any values before the last, so the second
    // form above yields 318.31mA. The name enters the pattern unescaped, so it must hold no
    // special characters.
    return QStringLiteral("^%1 = (?:\\(\\([^\\t]*\\)\\) = (?:[^\\t]* = )?)?%2$").arg(QString::fromUtf8(name), Number);
}

// Power factor correction: R, L and C in parallel across V.
struct Correction {
    // Magnitudes only: il lags V by 90 degrees and ic leads it, so the two oppose and are
    // subtracted.
    double ir, il, ic;
};
Correction branches(const Inputs& in)
{
    const double w = 2 * pi * in("Frequency");
    const double v = in("V rms");
    // Values follow the field order ir, il, ic. For 250 V at 50 Hz, 500 ohms, 2.5 H and 10 µF they
    // are 0.5, 0.3183 and 0.7854 A.
    return {v / in("Rload"), v / (w * in("Lload")), v * w * in("Compensation")};
}
double total(const Inputs& in)
{
    const Correction c = branches(in);
    // Squaring drops the sign of the difference. The currents above give 0.684 A, a power factor
    // of 0.73; equal il and ic leave just ir, a factor of 1.
    return std::hypot(c.ir, c.ic - c.il);
}

[[maybe_unused]] const bool registered = reference::addTable({
    QStringLiteral("ACpower"),
    [] {
        // Built inside a lambda called on the spot, since an initialiser list alone could not take
        // the looped rows.
        std::vector<reference::Row> rows{
            {0, valueLine("Power Gain/Loss."), "dB", "G = 10 log(Pout / Pin)", [](const Inputs& in) { return logRatio(in, 10); }},
            {0, resultLine("Gain / loss"), "dB", "G = 10 log(Pout / Pin)", [](const Inputs& in) { return logRatio(in, 10); }},
            {1, QStringLiteral("^Power Gain = \\(\\(Power out\\).* = %1$").arg(Number), "", "Pout / Pin", ratio},
            {1, QStringLiteral("^Represents a (?:gain|loss) of %1$").arg(Number), "", "Pout / Pin", ratio},
            {1, QStringLiteral("^Power Gain = Log10 .* = %1$").arg(Number), "", "log(Pout / Pin) bels", [](const Inputs& in) { return logRatio(in, 1); }},
            {1, resultLine("Power Gain dB"), "dB", "G = 10 log(Pout / Pin)", [](const Inputs& in) { return logRatio(in, 10); }},

            {4, valueLine("Reactance C"), "R", "Xc = 1 / (2πfC)", [](const Inputs& in) { return Expect(reactance(in, false)); }},
            {4, valueLine("Irms"), "A", "I = V / Xc", [](const Inputs& in) { return Expect(in("Voltage rms") / reactance(in, false)); }},
            {4, resultLine("Reactive Power"), "var", "Q = V² / Xc",
             [](const Inputs& in) { return Expect(std::pow(in("Voltage rms"), 2) / reactance(in, false)); }},
            {4, resultLine("Rp"), "var", "Q = V² / Xc", [](const Inputs& in) { return Expect(std::pow(in("Voltage rms"), 2) / reactance(in, false)); }},

            {5, valueLine("Reactance L"), "R", "XL = 2πfL", [](const Inputs& in) { return Expect(reactance(in, true)); }},
            {5, valueLine("Vrms"), "V", "V = I × XL", [](const Inputs& in) { return Expect(in("Current rms") * reactance(in, true)); }},
            {5, resultLine("Reactive Power"), "var", "Q = I² × XL",
             [](const Inputs& in) { return Expect(std::pow(in("Current rms"), 2) * reactance(in, true)); }},
            {5, resultLine("Rp"), "var", "Q = I² × XL", [](const Inputs& in) { return Expect(std::pow(in("Current rms"), 2) * reactance(in, true)); }},

            {6, branchLine("IR"), "A", "IR = V / R", [](const Inputs& in) { return Expect(branches(in).ir); }},
            {6, branchLine("IL"), "A", "IL = V / XL", [](const Inputs& in) { return Expect(branches(in).il); }},
            {6, branchLine("IC"), "A", "IC = V / Xc", [](const Inputs& in) { return Expect(branches(in).ic); }},
            {6, QStringLiteral("^(?:Resultant )?IT = (?:[^\\t]* = )?%1$").arg(Number), "A", "IT = √(IR² + (IC - IL)²)",
             [](const Inputs& in) { return Expect(total(in)); }},
            {6, resultLine("Phase Angle"), "°", "ø = tan⁻¹((IC - IL) / IR)", [](const Inputs& in) {
                 const Correction c = branches(in);
                 // Here the angle is the current's from the voltage, the reverse of the series
                 // rows: positive when ic exceeds il, about 43° for the example currents.
                 return Expect(std::atan2(c.ic - c.il, c.ir) * degrees);
             }, QString(), QStringLiteral("the angle is worked from branch currents past the range")},
            {6, resultLine("Power Factor"), "", "pf = IR / IT", [](const Inputs& in) { return Expect(branches(in).ir / total(in)); }, QString(),
             QStringLiteral("the factor is worked as (V × IR) / (V × IT), whose products pass the range before the ratio")},
            {6, QStringLiteral("^(?<v>\\(?[-+]?\\d[\\d.]*(?:E[-+]?\\d+)?\\)?[pnµmkMG]?W|out of range)$"), "W", "P = V² / R",
             [](const Inputs& in) { return Expect(in("V rms") * in("V rms") / in("Rload")); }, QStringLiteral("Picture1"),
             QStringLiteral("the wattmeter shows no reading where its power is out of range")},
        };
        for (const auto& [subTopic, inductive] : {std::pair{2, false}, std::pair{3, true}}) {
            // Held in a variable so that begin and end belong to the same vector; two calls would
            // give iterators into different ones.
            const std::vector<reference::Row> series = seriesPowerRows(subTopic, inductive);
            rows.insert(rows.end(), series.begin(), series.end());
        }
        return rows;
    }(),
    {},
});

} // namespace
