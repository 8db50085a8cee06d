#pragma once

// How many figures a worked step prints for each value: the step function's
// own arithmetic on printed numbers, private to library/WorkedStep.cpp (and
// its tests).  Windows print their steps through worked::step and their
// single values through library/WorkedValues.h.

#include "library/WorkedValues.h"

#include <QString>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <limits>
#include <string>

namespace worked {

// A value carried on or restated: the fewest figures, never fewer than its
// display text shows, that read as `shown` (the display text of the value
// through `format`), so that "= 0.0034247 = 3.42mA" agrees to the digit.
QString restated(double value, const Format& format = plainNumber);

// The display text of a restated plain number ("0.30982" gives "309.82mW"),
// rounded from the number as printed so that the two agree to the digit.
QString shownOfRestated(const QString& number, const Format& format);

// ---- Figures of values carried from one row to the next -------------------
// The rows that print a value twice ("= 0.20825 = 208.25mV") or carry it into
// a later row.  A value printed twice gives it with as many significant
// figures in both places, and agrees with its display text to the digit.

// `candidate`, a plain number of `value` restating `shown` (its display
// text), where it rounds to what `shown` prints; else the number `shown`
// prints, in the value's own unit and with its sign ("6.60" for 6.5949997
// shown as "6.60", where the single's own figures round down).
QString agreeingNumber(const QString& candidate, double value, const QString& shown);

// The plain number of a value with at least `figures` significant figures;
// the display text where that already has them.  A negative value stands in
// brackets, as the display text's does.
inline QString withFigures(double value, int figures)
{
    const QString plain = numberText(value);
    // Below 0.0001 and from 1E+15 on the display rule's short text holds
    // every figure the single has.
    if (!std::isfinite(value) || std::abs(value) < 0.0001 || std::abs(value) >= 1e15)
        return plain;
    // A display text rounded up into the next decade (0.096 shown as 0.10)
    // has lost a figure however many it prints.
    const double shown = std::abs(LeadingNumber(QString(plain).remove(u'(')));
    const bool sameDecade = std::floor(std::log10(shown)) == std::floor(std::log10(std::abs(value)));
    if (significantFigures(plain) >= figures && sameDecade)
        return plain;
    const QString digits = SignificantText(std::abs(value), figures);
    return value < 0 ? QStringLiteral("(-") + digits + QLatin1Char(')') : digits;
}

// As withFigures, but the display text stays where it prints as many
// figures as the carried number, trailing zeros included (a typed 4.20
// stays "4.20", not "4.2").
inline QString atLeast(double value, int figures)
{
    const QString shown = numberText(value);
    const QString carriedOn = withFigures(value, figures);
    return significantFigures(carriedOn) > significantFigures(shown) ? carriedOn : shown;
}

// The plain number of a value with as many significant figures as `shown`
// (its formatted text) carries.
inline QString number(double value, const QString& shown)
{
    return withFigures(value, significantFigures(shown));
}

// A value carried into a product or quotient of a later step: one figure
// more than `shown` carries, so that the step's worked value still gives a
// result printed with as many figures as `shown`.
inline QString operand(double value, const QString& shown)
{
    return withFigures(value, significantFigures(shown) + 1);
}

// The same for a value shown through a formatter.
template <class Formatter>
QString number(double value, Formatter format)
{
    return number(value, format(value));
}

// " = " the carried number " = " the formatted value: the tail of a worked
// row for a value that was worked out (resultTail in library/SingleSteps.h
// for a result that may have failed).
inline QString tail(double value, const QString& shown, const QString& lead = QStringLiteral(" = "))
{
    return lead + agreeingNumber(number(value, shown), value, shown) + QStringLiteral(" = ") + shown;
}


// Terms of a worked sum or difference: a value carried into it is printed
// down to the place of the last figure of the row's printed result, so that
// the row gives that result from its printed terms (the functions
// above carry factors by significant figures instead).

// The power of ten of the last figure a printed plain number shows: -3 for
// "0.001", -8 for "1.036E-05", -5 for "(-0.01159)", 0 for "20".
inline int lastPlace(const QString& printed)
{
    QString plain = printed;
    plain.remove(QLatin1Char('(')).remove(QLatin1Char(')'));
    const double value = std::abs(plain.toDouble());
    if (value == 0 || !std::isfinite(value))
        return 0;
    return static_cast<int>(std::floor(std::log10(value))) - significantFigures(plain) + 1;
}

// The significant figures a value needs to show its figure at `place`.
inline int figuresDownTo(double value, int place)
{
    if (value == 0 || !std::isfinite(value))
        return 1;
    return std::max(1, static_cast<int>(std::floor(std::log10(std::abs(value)))) - place + 1);
}

// The most significant figures a worked value is printed with: the fifteen
// a typed value holds, which the display texts print whole.
constexpr int MostFigures = 15;

// A value printed down to `place`, with no more figures than a typed value
// holds; a value from 1E+15 on keeps its exponent form.
inline QString termTo(double value, int place)
{
    if (std::abs(value) >= 1e15)
        return numberText(value);
    return withFigures(value, std::min(figuresDownTo(value, place), MostFigures));
}

// A term carried into a sum or difference whose result prints as `printed`.
inline QString term(double value, const QString& printed)
{
    return termTo(value, lastPlace(printed));
}

// The decimals of a printed plain number: 2 for "883.21", 5 for
// "(-0.02371)", 0 for "20".
inline int decimals(const QString& printed)
{
    const qsizetype point = printed.indexOf(u'.');
    int count = 0;
    for (qsizetype i = point + 1; point >= 0 && i < printed.size() && printed.at(i).isDigit(); ++i)
        ++count;
    return count;
}

// The digits of a positive decimal typed (its fifteen significant figures,
// trailing zeros dropped), plain from 1E-04 to below 1E+15 and in exponent
// form outside, as the display rule writes a number there.
inline QString typedDecimalDigits(double magnitude)
{
    char text[48];
    const char* const end = std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific, 14).ptr;
    std::string digits;
    const char* c = text;
    for (; c != end && *c != 'e'; ++c) {
        if (*c != '.')
            digits += *c;
    }
    // The exponent after the 'e': a sign, then digits up to the end written.
    int exponent = 0;
    if (c != end && c + 1 != end) {
        const bool negative = c[1] == '-';
        std::from_chars(c + 2, end, exponent);
        exponent = negative ? -exponent : exponent;
    }
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    std::string written;
    if (exponent < -4 || exponent >= 15) {
        written = digits.substr(0, 1) + (digits.size() > 1 ? "." + digits.substr(1) : std::string());
        const std::string power = std::to_string(std::abs(exponent));
        written += (exponent < 0 ? "E-" : "E+") + std::string(power.size() < 2 ? "0" : "") + power;
    } else if (exponent < 0) {
        written = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    } else {
        digits.resize(std::max(digits.size(), static_cast<std::size_t>(exponent + 1)), '0');
        written = digits.substr(0, static_cast<std::size_t>(exponent + 1));
        if (digits.size() > static_cast<std::size_t>(exponent + 1))
            written += "." + digits.substr(static_cast<std::size_t>(exponent + 1));
    }
    return QString::fromStdString(written);
}

// A typed value as a worked step prints it: the plain number where that
// reads back as the value (a typed 4.20 stays "4.20"), else every figure of
// the decimal typed, up to the fifteen a typed value holds (0.1125, not 0.11;
// -2.123456789, not -2.12346), so that the step works with the value the
// student typed.
inline QString typedNumber(double value)
{
    const QString plain = numberText(value);
    if (!std::isfinite(value))
        return plain;
    const double decimal = TypedDecimal(value);
    if (static_cast<double>(LeadingNumber(QString(plain).remove(u'('))) == decimal)
        return plain;
    const QString digits = typedDecimalDigits(std::abs(decimal));
    return value < 0 ? QStringLiteral("(-") + digits + QLatin1Char(')') : digits;
}

// The operands of a step whose printed result is given rather than its true
// value: a student who types the printed operands into a calculator gets the
// printed result to its last digit.  An operand keeps its display text where
// that already gives the result; otherwise every operand of the step is
// printed with more significant figures until the step holds.

// A count of last-figure units rounded halves away from zero, a decimal half
// held a hair below itself in binary (9.155 is 9.15499999...) still a half.
// The tolerance is capped well below a unit: a 15-figure number must not
// round a whole unit or two off for it.
inline double roundedUnitsHalfAway(double steps)
{
    const double tolerance = std::min(0.01, std::max(1e-9, 1e-14 * std::abs(steps)));
    return std::round(steps + std::copysign(tolerance, steps));
}

// The value rounded to `figures` significant figures, halves away from zero,
// as the text printed for it rounds.
inline double rounded(double value, int figures)
{
    if (value == 0 || !std::isfinite(value))
        return value;
    const int exponent = static_cast<int>(std::floor(std::log10(std::abs(value))));
    const double scale = std::pow(10.0, figures - 1 - exponent);
    return roundedUnitsHalfAway(value * scale) / scale;
}

// The value of a display text ("(-3.5)", "0.06848", "12"), as a student
// types it.
inline double displayed(const QString& text)
{
    QString digits = text;
    digits.remove(QLatin1Char('(')).remove(QLatin1Char(')'));
    return digits.toDouble();
}

// Whether a worked value reads as the printed result to its last digit.
inline bool gives(double worked, double printed, double digit)
{
    return std::isfinite(worked) && std::abs(std::round(worked / digit) - std::round(printed / digit)) < 0.5;
}

// The texts of the operands of a step whose result prints as `printed`
// with its last digit `digit` (0.01 for two decimals), `step` working the
// result from the operands as printed.  Each operand keeps its display text
// (FormatNumber) where the display texts already give the result; else all
// are printed to the fewest significant figures, up to the fifteen of a
// typed value, that do.
template <std::size_t N, class Step>
std::array<QString, N> operands(std::array<double, N> values, Step step, double printed, double digit)
{
    std::array<QString, N> texts;
    std::array<double, N> shown{};
    for (std::size_t i = 0; i < N; ++i) {
        texts[i] = numberText(static_cast<double>(values[i]));
        // A value held in single precision is the shortest decimal that
        // reads back as it (62.14, not 62.1399993896).
        const double single = values[i];
        if (static_cast<double>(single) == values[i] && std::isfinite(single)) {
            char digits[32];
            const auto written = std::to_chars(digits, digits + sizeof digits, single);
            values[i] = std::strtod(std::string(digits, written.ptr).c_str(), nullptr);
        }
        shown[i] = (values[i] < 0 ? -1 : 1) * std::abs(displayed(texts[i]));
    }
    if (gives(step(shown), printed, digit))
        return texts;
    for (int figures = 3; figures <= MostFigures; ++figures) {
        std::array<double, N> candidate{};
        for (std::size_t i = 0; i < N; ++i)
            candidate[i] = std::abs(rounded(values[i], figures) - values[i]) < std::abs(shown[i] - values[i])
                               ? rounded(values[i], figures)
                               : shown[i];
        if (!gives(step(candidate), printed, digit) && figures < MostFigures)
            continue;
        for (std::size_t i = 0; i < N; ++i) {
            if (candidate[i] == shown[i])
                continue;
            const QString text = SignificantText(values[i], figures);
            texts[i] = values[i] < 0 ? QStringLiteral("(") + text + QStringLiteral(")") : text;
        }
        return texts;
    }
    return texts;
}

// The length of the exponent ("E-12") a printed number carries at `at`,
// with its value; 0 where none stands there.
inline qsizetype exponentAt(const QString& text, qsizetype at, int* exponent = nullptr)
{
    if (at >= text.size() || (text.at(at) != QLatin1Char('E') && text.at(at) != QLatin1Char('e')))
        return 0;
    qsizetype end = at + 1;
    if (end < text.size() && (text.at(end) == QLatin1Char('-') || text.at(end) == QLatin1Char('+')))
        ++end;
    const qsizetype digits = end;
    while (end < text.size() && text.at(end).isDigit())
        ++end;
    if (end == digits)
        return 0;
    if (exponent)
        *exponent = text.mid(at + 1, end - at - 1).toInt();
    return end - at;
}

// The size of one unit in the last digit of a printed number ("67.728N m"
// gives 0.001, "(-2.85)" 0.01, "40" 1, "1.002E-12" 1E-15).
inline double lastDigit(const QString& text)
{
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    qsizetype end = point < 0 ? 0 : point + 1;
    if (point < 0)
        while (end < text.size() && !text.at(end).isDigit())
            ++end;
    while (end < text.size() && text.at(end).isDigit())
        ++end;
    int exponent = 0;
    exponentAt(text, end, &exponent);
    return std::pow(10.0, exponent - (point < 0 ? 0.0 : static_cast<double>(end - point - 1)));
}

// The same in the unit the text's unit prefix stands before: "10kg m/s"
// gives 1000 (grams), "20cm" 0.01 (metres), "4.40m" and "40m/s" 0.01.
inline double lastDigitInBase(const QString& text)
{
    qsizetype at = 0;
    while (at < text.size() && (text.at(at).isDigit() || text.at(at) == QLatin1Char('.')
                                || text.at(at) == QLatin1Char('-') || text.at(at) == QLatin1Char('(')))
        ++at;
    at += exponentAt(text, at);
    double scale = 1;
    if (at + 1 < text.size() && text.at(at + 1).isLetter()) {
        switch (text.at(at).unicode()) {
        case u'k': scale = 1e3; break;
        case u'M': scale = 1e6; break;
        case u'G': scale = 1e9; break;
        case u'c': scale = 1e-2; break;
        case u'm': scale = 1e-3; break;
        case u'\u00B5': scale = 1e-6; break;
        default: break;
        }
    }
    return lastDigit(text.left(at)) * scale;
}

// One operand multiplied by a printed factor: the operand's text for
// "factor x operand = printed".
inline QString factor(double value, double times, double printed, double digit = 0.01)
{
    return operands<1>({value}, [times](const std::array<double, 1>& v) { return v[0] * times; }, printed, digit)[0];
}

// A result in one fixed unit ("cm²"), the plain number and the unit, so
// that a worked line's result is in the unit of its operands however large
// it grows; the house rule's word for a result that failed.
inline QString inUnit(const WorkedResult& result, const QString& unit)
{
    return result ? numberText(*result) + unit : result.failure;
}

// The value a result prints, for the carried operands of its step.
inline double printedValue(const WorkedResult& result)
{
    return result ? static_cast<double>(*result) : 0.0;
}

// The carried numbers of results that may have failed: the rule's word in
// the value's place.

// The same for a result that may have failed, or the rule's word.
inline QString operand(const WorkedResult& result, const QString& shown)
{
    return result ? operand(*result, shown) : result.failure;
}

// The number of a result that may have failed, or the rule's word.
template <class Formatter>
QString number(const WorkedResult& result, Formatter format)
{
    return result ? number(*result, format) : result.failure;
}

// " = " the carried number " = " the formatted value: the tail of a worked
// row; a result that failed ends the row with its word alone.
template <class Formatter>
QString tail(const WorkedResult& result, Formatter format)
{
    const QString equals = QStringLiteral(" = ");
    if (!result)
        return equals + result.failure;
    return tail(*result, format(*result));
}

} // namespace worked

// " = " the carried number " = " the formatted value, the tail of a worked
// row: the number printed with as many figures as the formatted value, so
// that the row gives one value twice; a result that failed ends the row
// with its word alone.
template <class Formatter>
QString resultTail(const WorkedResult& result, Formatter format)
{
    return worked::tail(result, format);
}
