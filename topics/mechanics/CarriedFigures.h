#pragma once

// The operands of a worked step printed with the figures the step needs:
// a student who types the printed operands into a calculator must get the
// printed result to its last digit.  An operand keeps its display text where
// that already gives the result; otherwise every operand of the step is
// printed with more significant figures until the step holds.

#include "library/NumberText.h"
#include "library/SingleSteps.h"
#include "library/UnitText.h"

#include <QString>
#include <array>
#include <charconv>
#include <cstdlib>
#include <string>
#include <cmath>
#include <cstddef>

namespace carried {

// The value rounded to `figures` significant figures, halves away from zero.
inline double rounded(double value, int figures)
{
    if (value == 0 || !std::isfinite(value))
        return value;
    const int exponent = static_cast<int>(std::floor(std::log10(std::abs(value))));
    const double scale = std::pow(10.0, figures - 1 - exponent);
    return std::round(value * scale) / scale;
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
// are printed to the fewest significant figures, up to nine, that do.
template <std::size_t N, class Step>
std::array<QString, N> operands(std::array<double, N> values, Step step, double printed, double digit)
{
    std::array<QString, N> texts;
    std::array<double, N> shown{};
    for (std::size_t i = 0; i < N; ++i) {
        texts[i] = numberText(static_cast<float>(values[i]));
        // A value held in single precision is the shortest decimal that
        // reads back as it (62.14, not 62.1399993896).
        const float single = static_cast<float>(values[i]);
        if (static_cast<double>(single) == values[i] && std::isfinite(single)) {
            char digits[32];
            const auto written = std::to_chars(digits, digits + sizeof digits, single);
            values[i] = std::strtod(std::string(digits, written.ptr).c_str(), nullptr);
        }
        shown[i] = (values[i] < 0 ? -1 : 1) * std::abs(displayed(texts[i]));
    }
    if (gives(step(shown), printed, digit))
        return texts;
    for (int figures = 3; figures <= 9; ++figures) {
        std::array<double, N> candidate{};
        for (std::size_t i = 0; i < N; ++i)
            candidate[i] = std::abs(rounded(values[i], figures) - values[i]) < std::abs(shown[i] - values[i])
                               ? rounded(values[i], figures)
                               : shown[i];
        if (!gives(step(candidate), printed, digit) && figures < 9)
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

// The size of one unit in the last digit of a printed number ("67.728N m"
// gives 0.001, "(-2.85)" 0.01, "40" 1).
inline double lastDigit(const QString& text)
{
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    if (point < 0)
        return 1;
    qsizetype end = point + 1;
    while (end < text.size() && text.at(end).isDigit())
        ++end;
    return std::pow(10.0, -static_cast<double>(end - point - 1));
}

// The same in the unit the text's unit prefix stands before: "10kg m/s"
// gives 1000 (grams), "20cm" 0.01 (metres), "4.40m" and "40m/s" 0.01.
inline double lastDigitInBase(const QString& text)
{
    qsizetype at = 0;
    while (at < text.size() && (text.at(at).isDigit() || text.at(at) == QLatin1Char('.')
                                || text.at(at) == QLatin1Char('-') || text.at(at) == QLatin1Char('(')))
        ++at;
    double scale = 1;
    if (at + 1 < text.size() && text.at(at + 1).isLetter()) {
        switch (text.at(at).unicode()) {
        case u'k': scale = 1e3; break;
        case u'M': scale = 1e6; break;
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

} // namespace carried
