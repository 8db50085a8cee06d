#include "reference/Reference.h"

#include <QLocale>

#include <cmath>

// Number conversion: rounding to decimal places and to significant
// figures (halves away from zero, on the decimal figures typed), exponent
// and standard forms to ordinary numbers and back.
namespace {

using reference::Expect;
using reference::Inputs;
using reference::Number;

// A decimal text rounded to `places` decimals, halves away from zero, on
// its digits: 2.675 to two places is 2.68 (its nearest double is below it).
double roundedDecimal(const QString& text, int places)
{
    const bool negative = text.startsWith(u'-');
    QString digits = negative ? text.mid(1) : text;
    QString whole = digits.section(u'.', 0, 0);
    QString fraction = digits.section(u'.', 1);
    fraction = fraction.leftJustified(places + 1, u'0');
    const bool up = fraction.at(places) >= u'5';
    const QString kept = whole + fraction.left(places); // the digits kept, without the point
    // Add one in the last kept place where the first dropped digit is 5 or more.
    QString result = kept;
    if (up) {
        int k = static_cast<int>(result.size()) - 1;
        while (k >= 0 && result.at(k) == u'9') {
            result[k] = u'0';
            --k;
        }
        if (k < 0)
            result.prepend(u'1');
        else
            result[k] = QChar(result.at(k).unicode() + 1);
    }
    const double value = result.toDouble() / std::pow(10.0, places);
    return negative ? -value : value;
}

// The decimal figures a value label shows ("(-2.675)" gives "-2.675").
QString figuresShown(const Inputs& in, const char* caption)
{
    static const QRegularExpression decimal(QStringLiteral("-?\\d*\\.?\\d+(?:[Ee][-+]?\\d+)?"));
    const QString shown = decimal.match(in.text(QString::fromUtf8(caption)).remove(u'(').remove(u')')).captured(0);
    // A number shown in exponent form, its decimal figures written out.
    return shown.contains(u'E', Qt::CaseInsensitive) ? QString::number(shown.toDouble(), 'f', QLocale::FloatingPointShortest)
                                                      : shown;
}

// A decimal text to `figures` significant figures.
double significant(const QString& text, int figures)
{
    const double value = text.toDouble();
    if (value == 0)
        return 0;
    const int magnitude = static_cast<int>(std::floor(std::log10(std::abs(value))));
    const int places = figures - 1 - magnitude;
    if (places >= 0)
        return roundedDecimal(text, places);
    const double scale = std::pow(10.0, -places);
    return std::round(value / scale) * scale;
}

[[maybe_unused]] const bool registered = reference::addTable({
    QStringLiteral("NumberConversion"),
    {
        {0, QStringLiteral("^Rounded to\\s+\\d+ Decimal Places = %1$").arg(Number), "", "rounded to n places, halves away from zero",
         [](const Inputs& in) {
             // Past the fifteen figures a double holds, for a number shown in
             // exponent form, or one with no more decimals than the places,
             // the window rounds nothing.
             const double places = in("Decimal Places");
             const QString figures = figuresShown(in, "Number");
             const auto decimals = figures.contains(u'.') ? figures.section(u'.', 1).size() : 0;
             return places > 15 || std::abs(in("Number")) >= 1e15 || decimals <= places ? Expect::nothing()
                                : Expect::exactly(roundedDecimal(figuresShown(in, "Number"), static_cast<int>(places)));
         }},
        {1, QStringLiteral("^Number corrected to \\d+ significant figures = %1$").arg(Number), "", "rounded to n significant figures",
         [](const Inputs& in) {
             // More figures than a double holds leave the number as it is.
             const double figures = in("Significant Figs");
             if (figures < 1)
                 return Expect::nothing(); // no figure kept: nothing to round to
             return figures > 15 ? Expect::exactly(in("Number"))
                                 : Expect::exactly(significant(figuresShown(in, "Number"), static_cast<int>(figures)));
         }},
        {2, QStringLiteral("^Ordinary =\\s+%1$").arg(Number), "", "a E n = a × 10ⁿ", [](const Inputs& in) { return Expect(in("Exponent Form")); }},
        {3, QStringLiteral("^Ordinary form = %1$").arg(Number), "", "a × 10ⁿ",
         [](const Inputs& in) { return Expect(in("Base Number") * std::pow(10.0, in("Index"))); }},
        {4, QStringLiteral("^Standard Form\\. %1 × 10$").arg(Number), "", "the mantissa: one figure before the point",
         [](const Inputs& in) {
             const double n = in("Ordinary Form");
             return n == 0 ? Expect::nothing() : Expect(n / std::pow(10.0, std::floor(std::log10(std::abs(n)))));
         }},
    },
    {},
});

} // namespace
