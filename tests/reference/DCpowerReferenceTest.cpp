#include "reference/Reference.h"

// DC power: P = V × I with Ohm's law, from any two of V, I and R; the power
// in each of three resistors in series (one current) and in parallel (one
// voltage).
namespace {

using reference::Expect;
using reference::Inputs;
using reference::resultLine;
using reference::valueLine;

// V, I, R and P from the two the sub-topic sets: V and I, I and R, or R and V.
struct Circuit {
    double v, i, r, p;
};
Circuit circuitOf(const Inputs& in, int subTopic)
{
    switch (subTopic) {
    case 0: {
        const double v = in("Voltage V"), i = in("Current I");
        return {v, i, v / i, v * i};
    }
    case 1: {
        const double i = in("Current I"), r = in("Resistance R");
        return {i * r, i, r, i * i * r};
    }
    default: {
        const double v = in("Voltage V"), r = in("Resistance R");
        return {v, v / r, r, v * v / r};
    }
    }
}

std::vector<reference::Row> wheelRows(int subTopic)
{
    return {
        {subTopic, resultLine("P"), "W", "P = V × I = I² × R = V² / R", [subTopic](const Inputs& in) { return Expect(circuitOf(in, subTopic).p); }},
        {subTopic, resultLine("R"), "R", "R = V / I", [subTopic](const Inputs& in) { return Expect(circuitOf(in, subTopic).r); }, QString(),
         subTopic == 0 ? QStringLiteral("with I at 0 the resistance, undefined, is printed nowhere") : QString()},
        {subTopic, resultLine("V"), "V", "V = I × R", [subTopic](const Inputs& in) { return Expect(circuitOf(in, subTopic).v); }},
        {subTopic, resultLine("I"), "A", "I = V / R", [subTopic](const Inputs& in) { return Expect(circuitOf(in, subTopic).i); }},
    };
}

double seriesPower(const Inputs& in, const char* r) { return in("I") * in("I") * in(r); }
double parallelPower(const Inputs& in, const char* r) { return in("V") * in("V") / in(r); }

reference::Table powerTable()
{
    reference::Table table{QStringLiteral("DCpower"), {}, {}};
    for (int subTopic = 0; subTopic < 3; ++subTopic) {
        const std::vector<reference::Row> rows = wheelRows(subTopic);
        table.rows.insert(table.rows.end(), rows.begin(), rows.end());
    }
    const char* names[] = {"1", "2", "3"};
    for (const char* k : names) {
        const QString p = QStringLiteral("P%1").arg(QString::fromUtf8(k));
        const std::string r = std::string("R") + k;
        table.rows.push_back({3, resultLine(p), "W", p + " = I² × R" + k, [r](const Inputs& in) { return Expect(seriesPower(in, r.c_str())); }});
        table.rows.push_back({4, resultLine(p), "W", p + " = V² / R" + k, [r](const Inputs& in) { return Expect(parallelPower(in, r.c_str())); }});
        table.rows.push_back({4, valueLine(QStringLiteral("I%1").arg(QString::fromUtf8(k))), "A", QStringLiteral("I = V / R") + k,
                              [r](const Inputs& in) { return Expect(in("V") / in(r.c_str())); }});
    }
    const auto seriesTotal = [](const Inputs& in) { return Expect(in("I") * in("I") * (in("R1") + in("R2") + in("R3"))); };
    const auto parallelTotal = [](const Inputs& in) {
        return Expect(in("V") * in("V") * (1 / in("R1") + 1 / in("R2") + 1 / in("R3")));
    };
    // The picture's total and the calculations page's, one text for both.
    table.rows.push_back({3, resultLine("Total Circuit Power").replace("Circuit\\ ", "(?:Circuit )?"), "W", "P = I² × (R1 + R2 + R3)", seriesTotal});
    table.rows.push_back({4, resultLine("Total Power").replace("Power", "P(?:ower)?"), "W", "P = V² / (R1 || R2 || R3)", parallelTotal});
    return table;
}

[[maybe_unused]] const bool registered = reference::addTable(powerTable());

} // namespace
