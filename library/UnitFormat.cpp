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
    float threshold; // the nearest single to the power of ten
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
};

bool holds(Test test, float value, float threshold)
{
    switch (test) {
    case Test::AtLeast: return value >= threshold;
    case Test::Below: return value < threshold;
    case Test::AtMost: return value <= threshold;
    case Test::Above: return value > threshold;
    }
    return false;
}

float scaled(float value, const Unit& unit)
{
    const double v = static_cast<double>(value);
    return ToSingle(unit.divide ? v / unit.factor : v * unit.factor);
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
Unit unitFor(const UnitRow& row, float value)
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

QString plainDigits(float value, const PlainForm& plain)
{
    switch (plain.digits) {
    case PlainDigits::Short: return ShortText(value);
    case PlainDigits::Rounded: return FormatNumber(ToSingle(static_cast<double>(value) * plain.factor), 0);
    case PlainDigits::Money: return MoneyText(value);
    case PlainDigits::None: break;
    }
    return {};
}

void formatUnit(float value, QString& out, const UnitRow& row, Int16 plainFlag = 0)
{
    const bool modeAware = row.plain.digits != PlainDigits::None;
    if (modeAware && NumberFormatMode != 0 && NumberFormatMode != -1)
        return;
    bool minus = row.sign == Sign::Minus && value < 0;
    const float v = row.sign == Sign::Signed ? value : std::fabs(value);
    if (modeAware && NumberFormatMode == -1) {
        assemble(out, minus, plainDigits(v, row.plain), row.plain.unit);
        return;
    }
    Unit unit = unitFor(row, v);
    QString digits = FormatNumber(scaled(v, unit), plainFlag);
    // The prefix follows the number shown: a value that rounds up to the next
    // boundary reads in the larger unit (1µF, not 1000nF).
    if (const std::optional<double> shown = shownValue(digits)) {
        const Unit roundedUnit = unitFor(row, ToSingle(inBaseUnit(*shown, unit)));
        if (multiplier(roundedUnit) < multiplier(unit)) {
            unit = roundedUnit;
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
    Step{Test::Below, 1.0f, {u"m" unit, 1e3}}, Step{Test::Below, 1e-3f, {u"µ" unit, 1e6}}

} // namespace

void FormatResistance(float ohms, QString& out)
{
    static constexpr Step steps[] = {
        {Test::AtLeast, 1e3f, {u"k", 1e-3}},
        {Test::AtLeast, 1e6f, {u"M", 1e-6}},
        {Test::AtLeast, 1e9f, {u"G", 1e-9}},
        {Test::AtLeast, 1e12f, {u"T", 1e-12}},
    };
    formatUnit(ohms, out, {Sign::Magnitude, {u"R", 1}, steps, {PlainDigits::Short, u"ohms"}});
}

void FormatCapacitance(float farads, QString& out)
{
    static constexpr Step steps[] = {
        {Test::Below, 1e-6f, {u"nF", 1e9}},
        {Test::Below, 1e-9f, {u"pF", 1e12}},
    };
    formatUnit(farads, out, {Sign::Signed, {u"µF", 1e6}, steps, {PlainDigits::Rounded, u"µF", 1e6}});
}

void FormatInductance(float henries, QString& out)
{
    static constexpr Step steps[] = {MILLI_MICRO("H")};
    formatUnit(henries, out, {Sign::Signed, {u"H", 1}, steps, {PlainDigits::Short, u"H"}});
}

void FormatVoltage(float volts, QString& out)
{
    static constexpr Step steps[] = {MILLI_MICRO("V"), {Test::AtLeast, 1e3f, {u"kV", 1e-3}}};
    formatUnit(volts, out, {Sign::Minus, {u"V", 1}, steps, {PlainDigits::Short, u"V"}});
}

void FormatCurrent(float amperes, QString& out)
{
    static constexpr Step steps[] = {MILLI_MICRO("A")};
    formatUnit(amperes, out, {Sign::Minus, {u"A", 1}, steps, {PlainDigits::Short, u"A"}});
}

void FormatPower(float watts, QString& out)
{
    static constexpr Step steps[] = {
        MILLI_MICRO("W"),
        {Test::AtLeast, 1e3f, {u"kW", 1e-3}},
        {Test::AtLeast, 1e6f, {u"MW", 1e-6}},
        {Test::AtLeast, 1e9f, {u"GW", 1e-9}},
    };
    formatUnit(watts, out, {Sign::Magnitude, {u"W", 1}, steps, {PlainDigits::Short, u"W"}});
}

void FormatApparentPower(float voltAmperes, QString& out)
{
    static constexpr Step steps[] = {
        {Test::AtLeast, 1e3f, {u"kVA", 1e-3}},
        {Test::AtLeast, 1e6f, {u"MVA", 1e-6}},
        {Test::Below, 1.0f, {u"mVA", 1e3}},
        {Test::AtMost, 1e-3f, {u"µVA", 1e6}}, // 0.001 itself gives µVA
    };
    formatUnit(voltAmperes, out, {Sign::Minus, {u"VA", 1}, steps, {PlainDigits::Short, u"VA"}});
}

void FormatReactivePower(float voltAmperesReactive, QString& out)
{
    static constexpr Step steps[] = {
        MILLI_MICRO("var"),
        {Test::AtLeast, 1e3f, {u"kvar", 1e-3}},
        {Test::AtLeast, 1e6f, {u"Mvar", 1e-6}},
    };
    formatUnit(voltAmperesReactive, out, {Sign::Minus, {u"var", 1}, steps, {PlainDigits::Short, u"var"}});
}

void FormatFrequency(float hertz, QString& out, Int16 plain)
{
    static constexpr Step steps[] = {
        {Test::AtLeast, 1e3f, {u"kHz", 1e-3}},
        {Test::AtLeast, 1e6f, {u"MHz", 1e-6}},
        {Test::AtLeast, 1e9f, {u"GHz", 1e-9}},
    };
    formatUnit(hertz, out, {Sign::Magnitude, {u"Hz", 1}, steps, {PlainDigits::Rounded, u"Hz"}}, plain);
}

void FormatTime(float seconds, QString& out)
{
    static constexpr Step steps[] = {
        {Test::AtMost, 1.0f, {u"ms", 1e3}}, // 1 itself gives 1000ms
        {Test::Below, 1e-3f, {u"µs", 1e6}},
        {Test::AtLeast, 60.0f, {u"mins", 60, true}},
        {Test::AtLeast, 3600.0f, {u"hours", 3600, true}},
    };
    formatUnit(seconds, out, {Sign::Magnitude, {u"s", 1}, steps, {PlainDigits::Money, u"s"}});
}

void FormatCharge(float coulombs, QString& out)
{
    static constexpr Step steps[] = {MILLI_MICRO("C")};
    formatUnit(coulombs, out, {Sign::Magnitude, {u"C", 1}, steps, {PlainDigits::Short, u"Coulombs."}});
}

void FormatEnergy(float joules, QString& out)
{
    static constexpr Step steps[] = {MILLI_MICRO("J")};
    formatUnit(joules, out, {Sign::Magnitude, {u"J", 1}, steps, {PlainDigits::Short, u"Joules."}});
}

void FormatConductance(float siemens, QString& out)
{
    static constexpr Step steps[] = {MILLI_MICRO("S")};
    formatUnit(siemens, out, {Sign::Magnitude, {u"S", 1}, steps, {PlainDigits::Short, u"Siemen."}});
}

void FormatFlux(float webers, QString& out)
{
    static constexpr Step steps[] = {MILLI_MICRO("Wb")};
    formatUnit(webers, out, {Sign::Magnitude, {u"Wb", 1}, steps, {PlainDigits::Short, u"weber."}});
}

void FormatTransconductance(float amperesPerVolt, QString& out)
{
    static constexpr Step steps[] = {MILLI_MICRO("A/V")};
    formatUnit(amperesPerVolt, out, {Sign::Minus, {u"A/V", 1}, steps, {PlainDigits::Short, u"A/V"}});
}

void FormatAmpHours(float ampereHours, QString& out)
{
    static constexpr Step steps[] = {MILLI_MICRO("Ah")};
    formatUnit(ampereHours, out, {Sign::Minus, {u"Ah", 1}, steps, {PlainDigits::Short, u"Ah"}});
}

void FormatMass(float grams, QString& out)
{
    static constexpr Step steps[] = {{Test::AtLeast, 1e3f, {u"kg", 1e-3}}};
    formatUnit(grams, out, {Sign::Magnitude, {u"g", 1}, steps, {PlainDigits::Short, u"g"}});
}

void FormatMetresPerSecond(float metresPerSecond, QString& out)
{
    formatUnit(metresPerSecond, out, {Sign::Signed, {u"Mtrs/sec", 1}, {}, {PlainDigits::Short, u"Mtrs/sec"}});
}

void FormatTemperature(float degrees, QString& out, Int16 celsius)
{
    const float magnitude = std::fabs(degrees);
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

void FormatForce(float newtons, QString& out)
{
    static constexpr Step steps[] = {{Test::AtLeast, 1e3f, {u"kN", 1e-3}}};
    formatUnit(newtons, out, {Sign::Magnitude, {u"N", 1}, steps});
}

void FormatBytes(float bytes, QString& out)
{
    static constexpr Step steps[] = {
        {Test::AtLeast, 1e3f, {u"Kbytes", 1e-3}},
        {Test::AtLeast, 1e6f, {u"Mbytes", 1e-6}},
        {Test::AtLeast, 1e9f, {u"Gbytes", 1e-9}},
    };
    formatUnit(bytes, out, {Sign::Magnitude, {u"bytes", 1}, steps});
}

void FormatKwh(float wattHours, QString& out)
{
    formatUnit(wattHours, out, {Sign::Magnitude, {u"kWh", 1e-3}, {}});
}

void FormatVelocity(float centimetresPerSecond, QString& out)
{
    static constexpr Step steps[] = {
        {Test::AtLeast, 100.0f, {u"m/s", 100, true}},
        {Test::AtLeast, 1e5f, {u"km/s", 1e5, true}},
    };
    formatUnit(centimetresPerSecond, out, {Sign::Signed, {u"cm/s", 1}, steps});
}

void FormatLength(float centimetres, QString& out)
{
    static constexpr Step steps[] = {
        {Test::AtLeast, 100.0f, {u"m", 100, true}},
        {Test::AtLeast, 1e5f, {u"km", 1e5, true}},
    };
    formatUnit(centimetres, out, {Sign::Signed, {u"cm", 1}, steps});
}

void FormatArea(float squareCentimetres, QString& out)
{
    static constexpr Step steps[] = {{Test::AtLeast, 1e4f, {u"m²", 1e4, true}}};
    formatUnit(squareCentimetres, out, {Sign::Signed, {u"cm²", 1}, steps});
}

void FormatVolume(float cubicCentimetres, QString& out)
{
    formatUnit(cubicCentimetres, out, {Sign::Signed, {u"cm³", 1}, {}});
}

void FormatDensity(float gramsPerCubicCentimetre, QString& out)
{
    formatUnit(gramsPerCubicCentimetre, out, {Sign::Signed, {u"g/cm³", 1}, {}});
}

void FormatSpeedMph(float milesPerHour, QString& out)
{
    formatUnit(milesPerHour, out, {Sign::Signed, {u"mph", 1}, {}});
}

void FormatMiles(float miles, QString& out)
{
    formatUnit(miles, out, {Sign::Signed, {u"miles", 1}, {}});
}

void FormatTorque(float newtonMetres, QString& out)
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

void FormatOctal(float octalDigits, QString& out)
{
    out = SignedShortText(octalDigits) + u'o';
}

void KeepRight14(const QString& text, QString& out)
{
    out = text.right(14);
}
