#pragma once

// Three capacitors or three coils across a supply, a table's rows for both:
// in series one current flows and drops I × X across each; in parallel
// each takes V / X.  Each component's reactance and the total's come from
// the component's own rule (1 / (2πfC), 2πfL).

#include "reference/Reference.h"

#include <array>

namespace reference {

struct ReactanceNetwork {
    std::array<const char*, 3> parts; // the components' captions
    const char* supply;               // the supply voltage's caption
    const char* frequency;            // the frequency's caption
    QString symbol;                   // "C", "L": "Total C", "Total Xc"
    QString reactance;                // "Xc", "XL"
    QString unit;                     // "F", "H"
    double (*reactanceOf)(double f, double value);
    QString toMend = {}; // why the current and its parts still print otherwise, while mended
};

inline std::vector<Row> reactanceNetworkRows(int subTopic, bool series, const ReactanceNetwork& n,
                                             double (*total)(const Inputs&), const QString& totalFormula)
{
    const auto current = [n, total](const Inputs& in) { return in(n.supply) / n.reactanceOf(in(n.frequency), total(in)); };
    std::vector<Row> rows{
        {subTopic, valueLine(QStringLiteral("Total ") + n.symbol), n.unit, totalFormula, [total](const Inputs& in) { return Expect(total(in)); }},
        {subTopic, valueLine(QStringLiteral("Total ") + n.reactance), "R", n.reactance + QStringLiteral(" of the total"),
         [n, total](const Inputs& in) { return Expect(n.reactanceOf(in(n.frequency), total(in))); }},
        {subTopic, resultLine("I"), "A", QStringLiteral("I = V / ") + n.reactance, [current](const Inputs& in) { return Expect(current(in)); },
         QString(), n.toMend},
    };
    for (int k = 0; k < 3; ++k) {
        const QString index = QString::number(k + 1);
        const char* part = n.parts[static_cast<size_t>(k)];
        if (series)
            rows.push_back({subTopic, resultLine(QStringLiteral("V") + index), "V", QStringLiteral("V%1 = I × %2%1").arg(index, n.reactance),
                            [n, current, part](const Inputs& in) { return Expect(current(in) * n.reactanceOf(in(n.frequency), in(part))); },
                            QString(), n.toMend});
        else
            rows.push_back({subTopic, resultLine(QStringLiteral("I") + index), "A", QStringLiteral("I%1 = V / %2%1").arg(index, n.reactance),
                            [n, part](const Inputs& in) { return Expect(in(n.supply) / n.reactanceOf(in(n.frequency), in(part))); },
                            QString(), n.toMend});
    }
    return rows;
}

// One component's reactance at a frequency, as the picture and the chart
// state it, and the chart's ends: it runs from 0.001Hz to ten times the
// frequency, its least and greatest reactance at those ends.
inline std::vector<Row> reactanceChartRows(const char* frequency, const char* value, const QString& reactance,
                                           double (*reactanceOf)(double f, double value), const QString& formula,
                                           const QString& chartEndToMend)
{
    const auto at = [frequency, value, reactanceOf](const Inputs& in) { return Expect(reactanceOf(in(frequency), in(value))); };
    const auto end = [frequency, value, reactanceOf](const Inputs& in, bool least) {
        const double top = reactanceOf(10 * in(frequency), in(value));
        const double bottom = reactanceOf(0.001, in(value));
        return Expect(least ? std::min(top, bottom) : std::max(top, bottom));
    };
    return {
        {0, resultLine(reactance), "R", formula, at},
        {0, QStringLiteral("Reactance @ \\S*Hz = %1(?=\\s|$)").arg(Number), "R", formula, at},
        {0, QStringLiteral("(?:^|\\s)Min Reactance = %1$").arg(Number), "R", reactance + QStringLiteral(" at the chart's end"),
         [end](const Inputs& in) { return end(in, true); }, QString(), chartEndToMend},
        {0, QStringLiteral("(?:^|\\s)Max Reactance = %1$").arg(Number), "R", reactance + QStringLiteral(" at the chart's end"),
         [end](const Inputs& in) { return end(in, false); }, QString(), chartEndToMend},
    };
}

} // namespace reference
