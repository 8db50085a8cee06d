#include "library/UnitFormat.h"

#include "library/DrawingState.h"
#include "library/NumberFormat.h"
#include "library/NumberText.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>

namespace {

// How a formatter treats the sign of its value.
enum class Sign {
    Magnitude, // the absolute value is formatted, no sign written
    Minus,     // the absolute value is formatted, "-" written in front
    Signed,    // the signed value is formatted (FormatNumber brackets it)
};

// A unit and how the value is scaled into it (in double precision).
struct Unit {
    const char16_t* name;
    double factor;
    bool divide = false; // divide by the factor instead of multiplying
};

enum class Test { AtLeast, Below, AtMost, Above };

// A test on the value; when it holds, its unit replaces the one chosen so far.
struct Step {
    Test test;
    double threshold; // the nearest single to the power of ten
    Unit unit;
};

// What a mode-aware formatter writes in mode -1.
enum class PlainDigits {
    None,    // the formatter ignores the mode
    Short,   // the short text of the value
    Rounded, // FormatNumber of the value times the factor
    Money,   // the money text of the value
};

struct PlainForm {
    PlainDigits digits = PlainDigits::None;
    const char16_t* unit = u"";
    double factor = 1.0;
};

struct UnitRow {
    Sign sign;
    Unit base;
    std::span<const Step> steps;
    PlainForm plain = {};
    // The unit a number too large or too small for every unit of the row is
    // written in, in exponent form: the base unit, unprefixed.
    std::optional<Unit> exponentUnit = std::nullopt;
};

bool holds(Test test, double value, double threshold)
{
    switch (test) {
    case Test::AtLeast: return value >= threshold;
    case Test::Below: return value < threshold;
    case Test::AtMost: return value <= threshold;
    case Test::Above: return value > threshold;
    }
    return false;
}

double scaled(double value, const Unit& unit)
{
    const double v = static_cast<double>(value);
    return InSingleRange(unit.divide ? v / unit.factor : v * unit.factor);
}

// How many of the unit make one base unit (1000 for milli, 1/60 for minutes).
double multiplier(const Unit& unit)
{
    return unit.divide ? 1.0 / unit.factor : unit.factor;
}

double inBaseUnit(double scaledValue, const Unit& unit)
{
    return scaledValue / multiplier(unit);
}

// The unit of the last test of the row that holds for the value.
Unit unitFor(const UnitRow& row, double value)
{
    Unit unit = row.base;
    for (const Step& step : row.steps) {
        if (holds(step.test, value, step.threshold))
            unit = step.unit;
    }
    return unit;
}

// The number that FormatNumber's text reads as ("(-2.50)" is -2.5), or
// nothing for a text that is no finite number.
std::optional<double> shownValue(const QString& digits)
{
    QStringView text(digits);
    const bool negative = text.startsWith(u"(-") && text.endsWith(u')');
    if (negative)
        text = text.mid(2, text.size() - 3);
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return negative ? -value : value;
}

void assemble(QString& out, bool minus, const QString& digits, const char16_t* unit)
{
    const QStringView unitText(unit);
    QString text;
    text.reserve((minus ? 1 : 0) + digits.size() + unitText.size());
    if (minus)
        text += u'-';
    text += digits;
    text += unitText;
    out = std::move(text);
}

QString plainDigits(double value, const PlainForm& plain)
{
    switch (plain.digits) {
    case PlainDigits::Short: return ShortText(value);
    case PlainDigits::Rounded: return FormatNumber(InSingleRange(static_cast<double>(value) * plain.factor), 0);
    case PlainDigits::Money: return MoneyText(value);
    case PlainDigits::None: break;
    }
    return {};
}

void formatUnit(double value, QString& out, const UnitRow& row, Int16 plainFlag = 0)
{
    const bool modeAware = row.plain.digits != PlainDigits::None;
    if (modeAware && NumberFormatMode != 0 && NumberFormatMode != -1)
        return;
    bool minus = row.sign == Sign::Minus && value < 0;
    const double v = row.sign == Sign::Signed ? value : std::fabs(value);
    if (modeAware && NumberFormatMode == -1) {
        assemble(out, minus, plainDigits(v, row.plain), row.plain.unit);
        return;
    }
    Unit unit = unitFor(row, v);
    QString digits = FormatNumber(scaled(v, unit), plainFlag);
    // The prefix follows the number shown: a value that rounds up to the next
    // boundary reads in the larger unit (1µF, not 1000nF).
    if (const std::optional<double> shown = shownValue(digits)) {
        const Unit roundedUnit = unitFor(row, TypedDecimal(inBaseUnit(*shown, unit)));
        if (multiplier(roundedUnit) < multiplier(unit)) {
            unit = roundedUnit;
            digits = FormatNumber(scaled(v, unit), plainFlag);
        }
    }
    // A number in exponent form takes no prefix: a unit of the row that
    // shows the value as a plain decimal where one does, the unprefixed
    // unit otherwise ("5.0025E-16J", not "5.0025E-10µJ").
    if (digits.contains(u'E')) {
        const auto plainIn = [&](const Unit& candidate) {
            const QString text = FormatNumber(scaled(v, candidate), plainFlag);
            // A unit the number overflows in reads no number at all.
            if (text.contains(u'E') || !shownValue(text))
                return false;
            unit = candidate;
            digits = text;
            return true;
        };
        const bool plain = plainIn(row.base)
                           || std::any_of(row.steps.begin(), row.steps.end(),
                                          [&](const Step& step) { return plainIn(step.unit); });
        if (!plain) {
            unit = row.exponentUnit.value_or(row.base);
            digits = FormatNumber(scaled(v, unit), plainFlag);
        }
    }
    // A value that reads zero is no small quantity: "0V", not "0µV" or "-0µV".
    if (digits == u"0") {
        unit = row.base;
        minus = false;
    }
    assemble(out, minus, digits, unit.name);
}

// The usual milli and micro steps below 1 and below 0.001.
#define MILLI_MICRO(unit) \
    Step{Test::Below, 1.0, {u"m" unit, 1e3}}, Step{Test::Below, 1e-3, {u"µ" unit, 1e6}}

} // namespace

void FormatResistance(double ohms, QString& out)
{
    static constexpr Step steps[] = {
        {Test::AtLeast, 1e3, {u"k", 1e-3}},
        {Test::AtLeast, 1e6, {u"M", 1e-6}},
        {Test::AtLeast, 1e9, {u"G", 1e-9}},
        {Test::AtLeast, 1e12, {u"T", 1e-12}},
    };
    formatUnit(ohms, out, {Sign::Magnitude, {u"R", 1}, steps, {PlainDigits::Short, u"ohms"}});
}

void FormatCapacitance(double farads, QString& out)
{
    static constexpr Step steps[] = {
        {Test::Below, 1e-6, {u"nF", 1e9}},
        {Test::Below, 1e-9, {u"pF", 1e12}},
    };
    formatUnit(farads, out, {Sign::Signed, {u"µF", 1e6}, steps, {PlainDigits::Rounded, u"µF", 1e6}, Unit{u"F", 1}});
}

void FormatInductance(double henries, QString& out)
{
    static constexpr Step steps[] = {MILLI_MICRO("H")};
    formatUnit(henries, out, {Sign::Signed, {u"H", 1}, steps, {PlainDigits::Short, u"H"}});
}

void FormatVoltage(double volts, QString& out)
{
    static constexpr Step steps[] = {MILLI_MICRO("V"), {Test::AtLeast, 1e3, {u"kV", 1e-3}}};
    formatUnit(volts, out, {Sign::Minus, {u"V", 1}, steps, {PlainDigits::Short, u"V"}});
}

void FormatCurrent(double amperes, QString& out)
{
    static constexpr Step steps[] = {MILLI_MICRO("A")};
    formatUnit(amperes, out, {Sign::Minus, {u"A", 1}, steps, {PlainDigits::Short, u"A"}});
}

void FormatPower(double watts, QString& out)
{
    static constexpr Step steps[] = {
        MILLI_MICRO("W"),
        {Test::AtLeast, 1e3, {u"kW", 1e-3}},
        {Test::AtLeast, 1e6, {u"MW", 1e-6}},
        {Test::AtLeast, 1e9, {u"GW", 1e-9}},
    };
    formatUnit(watts, out, {Sign::Magnitude, {u"W", 1}, steps, {PlainDigits::Short, u"W"}});
}

void FormatApparentPower(double voltAmperes, QString& out)
{
    static constexpr Step steps[] = {
        {Test::AtLeast, 1e3, {u"kVA", 1e-3}},
        {Test::AtLeast, 1e6, {u"MVA", 1e-6}},
        {Test::Below, 1.0, {u"mVA", 1e3}},
        {Test::AtMost, 1e-3, {u"µVA", 1e6}}, // 0.001 itself gives µVA
    };
    formatUnit(voltAmperes, out, {Sign::Minus, {u"VA", 1}, steps, {PlainDigits::Short, u"VA"}});
}

void FormatReactivePower(double voltAmperesReactive, QString& out)
{
    static constexpr Step steps[] = {
        MILLI_MICRO("var"),
        {Test::AtLeast, 1e3, {u"kvar", 1e-3}},
        {Test::AtLeast, 1e6, {u"Mvar", 1e-6}},
    };
    formatUnit(voltAmperesReactive, out, {Sign::Minus, {u"var", 1}, steps, {PlainDigits::Short, u"var"}});
}

void FormatFrequency(double hertz, QString& out, Int16 plain)
{
    static constexpr Step steps[] = {
        {Test::AtLeast, 1e3, {u"kHz", 1e-3}},
        {Test::AtLeast, 1e6, {u"MHz", 1e-6}},
        {Test::AtLeast, 1e9, {u"GHz", 1e-9}},
    };
    formatUnit(hertz, out, {Sign::Magnitude, {u"Hz", 1}, steps, {PlainDigits::Rounded, u"Hz"}}, plain);
}

void FormatTime(double seconds, QString& out)
{
    static constexpr Step steps[] = {
        {Test::AtMost, 1.0, {u"ms", 1e3}}, // 1 itself gives 1000ms
        {Test::Below, 1e-3, {u"µs", 1e6}},
        {Test::AtLeast, 60.0, {u"mins", 60, true}},
        {Test::AtLeast, 3600.0, {u"hours", 3600, true}},
    };
    formatUnit(seconds, out, {Sign::Magnitude, {u"s", 1}, steps, {PlainDigits::Money, u"s"}});
}

void FormatCharge(double coulombs, QString& out)
{
    static constexpr Step steps[] = {MILLI_MICRO("C")};
    formatUnit(coulombs, out, {Sign::Magnitude, {u"C", 1}, steps, {PlainDigits::Short, u"Coulombs."}});
}

void FormatEnergy(double joules, QString& out)
{
    static constexpr Step steps[] = {MILLI_MICRO("J")};
    formatUnit(joules, out, {Sign::Magnitude, {u"J", 1}, steps, {PlainDigits::Short, u"Joules."}});
}

void FormatConductance(double siemens, QString& out)
{
    static constexpr Step steps[] = {MILLI_MICRO("S")};
    formatUnit(siemens, out, {Sign::Magnitude, {u"S", 1}, steps, {PlainDigits::Short, u"Siemen."}});
}

void FormatFlux(double webers, QString& out)
{
    static constexpr Step steps[] = {MILLI_MICRO("Wb")};
    formatUnit(webers, out, {Sign::Magnitude, {u"Wb", 1}, steps, {PlainDigits::Short, u"weber."}});
}

void FormatTransconductance(double amperesPerVolt, QString& out)
{
    static constexpr Step steps[] = {MILLI_MICRO("A/V")};
    formatUnit(amperesPerVolt, out, {Sign::Minus, {u"A/V", 1}, steps, {PlainDigits::Short, u"A/V"}});
}

void FormatAmpHours(double ampereHours, QString& out)
{
    static constexpr Step steps[] = {MILLI_MICRO("Ah")};
    formatUnit(ampereHours, out, {Sign::Minus, {u"Ah", 1}, steps, {PlainDigits::Short, u"Ah"}});
}

void FormatMass(double grams, QString& out)
{
    static constexpr Step steps[] = {{Test::AtLeast, 1e3, {u"kg", 1e-3}}};
    formatUnit(grams, out, {Sign::Magnitude, {u"g", 1}, steps, {PlainDigits::Short, u"g"}});
}

void FormatMetresPerSecond(double metresPerSecond, QString& out)
{
    formatUnit(metresPerSecond, out, {Sign::Signed, {u"Mtrs/sec", 1}, {}, {PlainDigits::Short, u"Mtrs/sec"}});
}

void FormatTemperature(double degrees, QString& out, Int16 celsius)
{
    const double magnitude = std::fabs(degrees);
    QString digits;
    if (NumberFormatMode == -1)
        digits = ShortText(magnitude);
    else if (NumberFormatMode != 0)
        return;
    else
        digits = HasFractionalPart(magnitude) ? TwoDecimalText(magnitude) : FormatNumber(magnitude, 0);
    if (degrees < 0)
        digits = QLatin1String("(-") + digits + QLatin1Char(')');
    assemble(out, false, digits, celsius != 0 ? u"°C" : u"°F");
}

void FormatForce(double newtons, QString& out)
{
    static constexpr Step steps[] = {{Test::AtLeast, 1e3, {u"kN", 1e-3}}};
    formatUnit(newtons, out, {Sign::Magnitude, {u"N", 1}, steps});
}

void FormatBytes(double bytes, QString& out)
{
    static constexpr Step steps[] = {
        {Test::AtLeast, 1e3, {u"Kbytes", 1e-3}},
        {Test::AtLeast, 1e6, {u"Mbytes", 1e-6}},
        {Test::AtLeast, 1e9, {u"Gbytes", 1e-9}},
    };
    formatUnit(bytes, out, {Sign::Magnitude, {u"bytes", 1}, steps});
}

void FormatKwh(double wattHours, QString& out)
{
    formatUnit(wattHours, out, {Sign::Magnitude, {u"kWh", 1e-3}, {}});
}

void FormatVelocity(double centimetresPerSecond, QString& out)
{
    static constexpr Step steps[] = {
        {Test::AtLeast, 100.0, {u"m/s", 100, true}},
        {Test::AtLeast, 1e5, {u"km/s", 1e5, true}},
    };
    formatUnit(centimetresPerSecond, out, {Sign::Signed, {u"cm/s", 1}, steps});
}

void FormatLength(double centimetres, QString& out)
{
    static constexpr Step steps[] = {
        {Test::AtLeast, 100.0, {u"m", 100, true}},
        {Test::AtLeast, 1e5, {u"km", 1e5, true}},
    };
    formatUnit(centimetres, out, {Sign::Signed, {u"cm", 1}, steps});
}

void FormatArea(double squareCentimetres, QString& out)
{
    static constexpr Step steps[] = {{Test::AtLeast, 1e4, {u"m²", 1e4, true}}};
    formatUnit(squareCentimetres, out, {Sign::Signed, {u"cm²", 1}, steps});
}

void FormatVolume(double cubicCentimetres, QString& out)
{
    formatUnit(cubicCentimetres, out, {Sign::Signed, {u"cm³", 1}, {}});
}

void FormatDensity(double gramsPerCubicCentimetre, QString& out)
{
    formatUnit(gramsPerCubicCentimetre, out, {Sign::Signed, {u"g/cm³", 1}, {}});
}

void FormatSpeedMph(double milesPerHour, QString& out)
{
    formatUnit(milesPerHour, out, {Sign::Signed, {u"mph", 1}, {}});
}

void FormatMiles(double miles, QString& out)
{
    formatUnit(miles, out, {Sign::Signed, {u"miles", 1}, {}});
}

void FormatTorque(double newtonMetres, QString& out)
{
    const QString digits = HasFractionalPart(newtonMetres) ? ShortText(newtonMetres) : FormatNumber(newtonMetres, 0);
    assemble(out, false, digits, u"N m");
}

void FormatBinary8(int32_t binaryDigits, QString& out)
{
    const int32_t largest = 1111111111; // eight ones and more: the last eight are ones
    const QString padded = QLatin1String("000000000") + QString::number(std::min(binaryDigits, largest));
    out = padded.right(8);
}

void FormatHex(const QString& hexDigits, QString& out)
{
    out = hexDigits.toUpper() + u'h';
}

void FormatHexPadded(const QString& hexDigits, QString& out)
{
    // Pads to two digits; a longer entry keeps all its digits.
    const qsizetype width = std::max<qsizetype>(2, hexDigits.size());
    out = (QLatin1String("00") + hexDigits.toUpper()).right(width) + u'h';
}

void FormatOctal(double octalDigits, QString& out)
{
    out = SignedShortText(octalDigits) + u'o';
}

void KeepRight14(const QString& text, QString& out)
{
    out = text.right(14);
}
