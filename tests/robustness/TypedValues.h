#pragma once

// The values a student types into a value button, read from and written as
// the window and the value-entry window show them.

#include <QRegularExpression>
#include <QString>
#include <QStringView>
#include <algorithm>
#include <cmath>

namespace typedvalues {

// The factor of the prefix of a shown value ("4.70k", "3mA", "100µF").
inline double shownPrefixFactor(QStringView unit)
{
    if (unit.size() < 1)
        return 1;
    switch (unit.front().unicode()) {
    case u'p': return 1e-12;
    case u'n': return 1e-9;
    case u'µ':
    case u'u': return 1e-6;
    case u'm': return unit.size() > 1 && unit.at(1) != u'm' && unit.at(1) != u'/' ? 1e-3 : 1;
    case u'k':
    case u'K': return unit.size() > 1 && unit.at(1) == u'g' ? 1 : 1e3;
    case u'M': return unit.size() > 1 && unit.at(1).isLower() ? 1 : 1e6; // "Mtrs/sec" is metres
    default: return 1;
    }
}

// The value a label shows, in the unit its value-entry window takes it in:
// the base unit, or microfarads for a capacitance.
inline double shownValue(const QString& caption, const QString& kind)
{
    static const QRegularExpression number(QStringLiteral("([-+]?\\d*\\.?\\d+(?:[eE][-+]?\\d+)?)\\s*([^\\s\\d]*)"));
    const QRegularExpressionMatch match = number.match(caption);
    if (!match.hasMatch())
        return 0;
    double value = match.captured(1).toDouble() * shownPrefixFactor(match.captured(2));
    if (kind == QLatin1String("Capacitance."))
        value /= 1e-6;
    return value;
}

// A value as a student types it: at most `figures` significant figures
// (four unless told), in plain digits.
inline QString typedText(double value, int figures = 4)
{
    if (value == 0 || !std::isfinite(value))
        return QStringLiteral("0");
    const int magnitude = static_cast<int>(std::floor(std::log10(std::abs(value))));
    const int decimals = std::clamp(figures - 1 - magnitude, 0, 24);
    QString text = QString::number(value, 'f', decimals);
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    return text;
}

} // namespace typedvalues
