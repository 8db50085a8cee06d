#pragma once

#include "library/NumberText.h"
#include "library/SingleSteps.h"

#include <QString>
#include <cmath>
#include <optional>

// An amount paid (a deposit, a wage, a tax, a year's interest, a total):
// worked from the typed decimals and rounded once to whole pennies, halves
// away from zero, before it enters a sum, so every money line adds up as
// printed and 15.015 is paid as 15.02.  It is carried in double precision:
// a single holds whole pennies only up to about 167,772 pounds.
// From 1E+15 pounds on the display rule no longer prints an amount in
// plain pounds and pence: such an amount is "out of range" rather than a
// number that is not the one worked.
struct Paid {
    std::optional<double> value;
    QString failure; // the rule's word while value is empty

    explicit operator bool() const { return value.has_value(); }
    double operator*() const { return *value; }
};

inline Paid paid(double v)
{
    constexpr double MostPaid = 1e15;
    if (!std::isfinite(v) || std::fabs(v) >= MostPaid)
        return {std::nullopt, outOfRangeText()};
    return {PaidAmount(v), {}};
}

// An amount that cannot be worked out because another could not.
inline Paid failedWith(const Paid& cause)
{
    return {std::nullopt, cause.failure.isEmpty() ? undefinedText() : cause.failure};
}

// A paid amount as the display rule prints a number (12.50, 12, (-3.25)),
// from its pennies in double precision, where that text holds every penny
// of it; else in pounds and pence in full: the rule's seven figures drop
// the pence of 353694.01 (printed 353694), and from 2^23 pounds on a single
// is whole (9000184.38 printed as 9000184).
inline QString paidNumberText(const Paid& amount, const QString& shown)
{
    if (!amount)
        return shown;
    const double shownPennies = std::round(QString(shown).remove(u'(').remove(u')').toDouble() * 100);
    if (std::fabs(shownPennies) == std::round(std::fabs(*amount) * 100))
        return shown;
    QString text = QString::number(std::fabs(*amount), 'f', 2);
    if (text.endsWith(QLatin1String(".00")))
        text.chop(3);
    return *amount < 0 ? QStringLiteral("(-") + text + QLatin1Char(')') : text;
}
