#include "reference/Reference.h"

#include <complex>

// Complex numbers: polar and rectangular forms of one number, sums and
// differences by parts, products and quotients by moduli and angles; an RC
// series circuit's and an impedance's values worked in complex form.
namespace {

using reference::Expect;
using reference::Inputs;
using reference::Number;
using reference::resultLine;
using reference::valueLine;
using Complex = std::complex<double>;

constexpr double pi = reference::Pi;
constexpr double degrees = 180 / pi;

Complex first(const Inputs& in) { return {in("1st Real"), in("1st Imaginary")}; }
Complex second(const Inputs& in) { return {in("2nd Real"), in("2nd Imaginary")}; }

// The rows of a number printed "label = 4.38 +j4.38": its real part, and
// its imaginary part after the sign the part has.
// An imaginary part that is only the arithmetic's error (sin 360°) has no
// sign to hold.
bool signless(Complex z) { return std::abs(z.imag()) <= 1e-12 * std::abs(z); }

std::vector<reference::Row> rectangularRows(int subTopic, const QString& label, const std::function<Complex(const Inputs&)>& z)
{
    // An axis's label may stand just before it on the level: "(30.0) Result = ...".
    const QString head = QStringLiteral("(?:^|\\s)%1 = ").arg(QRegularExpression::escape(label));
    return {
        {subTopic, head + Number + QStringLiteral(" ?[-+]j"), "", "real part", [z](const Inputs& in) { return Expect(z(in).real()); }},
        {subTopic, head + QStringLiteral("\\S+ ?\\+j%1$").arg(Number), "", "imaginary part, +j", [z](const Inputs& in) {
             return z(in).imag() >= 0 && !signless(z(in)) ? Expect(z(in).imag()) : Expect::nothing();
         }},
        {subTopic, head + QStringLiteral("\\S+ ?-j%1$").arg(Number), "", "imaginary part, -j", [z](const Inputs& in) {
             return z(in).imag() < 0 && !signless(z(in)) ? Expect(-z(in).imag()) : Expect::nothing();
         }},
    };
}

// "Polar form = 5.99 115.71°": the modulus and the argument.
std::vector<reference::Row> polarRows(int subTopic, const std::function<Complex(const Inputs&)>& z, const QString& where = QString())
{
    return {
        {subTopic, QStringLiteral("^Polar form = %1 ").arg(Number), "", "|z|", [z](const Inputs& in) { return Expect(std::abs(z(in))); }, where},
        {subTopic, QStringLiteral("^Polar form = \\S+ %1$").arg(Number), "°", "arg z", [z](const Inputs& in) { return Expect(std::arg(z(in)) * degrees); }, where},
    };
}

reference::Table complexTable()
{
    reference::Table table{QStringLiteral("ComplexNumbers"), {}, {}};
    const auto add = [&table](const std::vector<reference::Row>& rows) { table.rows.insert(table.rows.end(), rows.begin(), rows.end()); };
    const auto polar = [](const Inputs& in) { return std::polar(in("Polar Amplitude"), in("Phase Angle") / degrees); };
    add(rectangularRows(0, QStringLiteral("Rectangular form"), polar));
    add({{0, resultLine("r"), "", "r = A × cos ø", [polar](const Inputs& in) { return Expect(polar(in).real()); }}});

    const auto rect = [](const Inputs& in) { return Complex(in("Real"), in("Imaginary")); };
    add(polarRows(1, rect));
    add({{1, valueLine("Amplitude"), "", "|z| = √(r² + j²)", [rect](const Inputs& in) { return Expect(std::abs(rect(in))); }},
         {1, valueLine("Phase Angle"), "°", "ø = arg z", [rect](const Inputs& in) { return Expect(std::arg(rect(in)) * degrees); }}});

    const auto sum = [](const Inputs& in) { return first(in) + second(in); };
    const auto difference = [](const Inputs& in) { return first(in) - second(in); };
    for (const auto& worked : {std::pair<int, std::function<Complex(const Inputs&)>>{2, sum}, {3, difference}}) {
        const std::function<Complex(const Inputs&)> z = worked.second;
        add(rectangularRows(worked.first, QStringLiteral("Result"), z));
        add(polarRows(worked.first, z));
        add({{worked.first, resultLine("Resultant real value"), "", "real parts", [z](const Inputs& in) { return Expect(z(in).real()); }}});
    }

    // Products and quotients in polar form: moduli multiply or divide,
    // angles add or subtract.
    const auto a = [](const Inputs& in) { return in("Polar Amp A"); };
    const auto b = [](const Inputs& in) { return in("Polar Amp B"); };
    add({{4, resultLine("Resultant Amplitude"), "", "|AB| = |A| × |B|", [a, b](const Inputs& in) { return Expect(a(in) * b(in)); }},
         {4, resultLine("Resultant Phase"), "°", "arg AB = øA + øB", [](const Inputs& in) { return Expect(in("Phase Angle A") + in("Phase Angle B")); }},
         {5, resultLine("Resultant Amplitude"), "", "|A/B| = |A| / |B|", [a, b](const Inputs& in) { return Expect(a(in) / b(in)); }},
         {5, resultLine("Resultant Phase"), "°", "arg A/B = øA - øB", [](const Inputs& in) { return Expect(in("Phase Angle A") - in("Phase Angle B")); }}});

    // RC series: Z = R - jXc.
    const auto z6 = [](const Inputs& in) { return Complex(in("Resistor R"), -1 / (2 * pi * in("Frequency F") * in("Capacitor C"))); };
    add({{6, resultLine("Xc"), "R", "Xc = 1 / (2πfC)", [z6](const Inputs& in) { return Expect(-z6(in).imag()); }},
         {6, resultLine("Impedance Z"), "R", "|Z| = |R - jXc|", [z6](const Inputs& in) { return Expect(std::abs(z6(in))); }},
         {6, QStringLiteral("^Phase Angle %1$").arg(Number), "°", "ø = arg Z", [z6](const Inputs& in) { return Expect(std::arg(z6(in)) * degrees); }},
         {6, resultLine("ø"), "°", "ø = arg Z", [z6](const Inputs& in) { return Expect(std::arg(z6(in)) * degrees); }},
         {6, resultLine("I"), "A", "I = V / |Z|", [z6](const Inputs& in) { return Expect(in("V") / std::abs(z6(in))); }},
         {6, resultLine("Vr"), "V", "Vr = I × R", [z6](const Inputs& in) { return Expect(in("V") / std::abs(z6(in)) * in("Resistor R")); }},
         {6, resultLine("Vc"), "V", "Vc = I × Xc", [z6](const Inputs& in) { return Expect(in("V") / std::abs(z6(in)) * -z6(in).imag()); }}});

    // An impedance r + jX at f: the coil's L = X / (2πf).
    const auto z7 = [](const Inputs& in) { return Complex(in("Z r"), in("Z j")); };
    add(polarRows(7, z7));
    add({{7, resultLine("L"), "H", "L = XL / (2πf)", [](const Inputs& in) { return Expect(in("Z j") / (2 * pi * in("Frequency F"))); }},
         {7, QStringLiteral("^Z =√.*= %1$").arg(Number), "R", "|Z| = √(R² + XL²)", [z7](const Inputs& in) { return Expect(std::abs(z7(in))); }},
         {7, resultLine("I"), "A", "I = V / |Z|", [z7](const Inputs& in) { return Expect(in("V") / std::abs(z7(in))); }}});
    return table;
}

[[maybe_unused]] const bool registered = reference::addTable(complexTable());

} // namespace
