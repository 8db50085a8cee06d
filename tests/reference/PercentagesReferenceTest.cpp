/*
 * Works out what the percentage pages ought to print and registers it through one call during
 * static initialisation. The rows compute each expected figure from the typed inputs, while the
 * relations tie the printed figures of a yearly table to one another. Both find a year's row
 * through the pattern from opening, so a change to that pattern moves them together. No input is
 * known while the tables are built, so eight years are prepared for each yearly table and the
 * lambdas compare the year with the period when they are called.
 */
#include "reference/Reference.h"

#include <cmath>

// Percentages: a decimal as a percentage and back, one measure as a
// percentage of another, a percentage change, a percentage error, compound
// interest, appreciation and depreciation year by year, and a reliability
// factor as the product of availabilities.
namespace {

using reference::Expect;
using reference::Inputs;
using reference::Number;
using reference::paidAmount;
using reference::penny;
using reference::Relation;
using reference::resultLine;
using reference::valueLine;

// A sum compounded yearly at r percent: its value after `years` years,
// rising or falling.
double compounded(double principal, double ratePercent, double years, bool falling)
{
    // At 10 percent the factor is 1.1 rising or 0.9 falling, so 1000 over two years becomes 1210
    // or 810. A falling rate above 100 makes the factor negative and its powers alternate in sign,
    // so callers that pass falling test the rate first.
    const double factor = falling ? 1 - ratePercent / 100 : 1 + ratePercent / 100;
    return principal * std::pow(factor, years);
}

// A table row "Principal year. 3.  £1113.03" (the opening of year 3) or a
// cell "interest year. 3.  =  £61.22".
QString opening(const char* name, int year) { return QStringLiteral("^%1 year\\. %2\\.\\s+%3$").arg(QString::fromUtf8(name)).arg(year).arg(Number); }
// The equals sign sets this cell apart from the opening row. The name goes into the pattern
// unescaped, so a name with regular expression characters would change what is matched.
QString change(const char* name, int year) { return QStringLiteral("^%1 year\\. %2\\.\\s+=\\s+%3$").arg(QString::fromUtf8(name)).arg(year).arg(Number); }

// The opening of the year after `year`: the next row's, or the summary's
// end value after the last year.
QString nextOpening(const char* name, const char* end, int year)
{
    // For year 3 this takes either the row of year 4 or the summary that names year 3. The summary
    // carries the last year's number, so in a table of five years the relation for year 3 can only
    // meet the row of year 4. The ^ belongs to the first alternative alone, which lets the summary
    // stand anywhere in a line.
    return QStringLiteral("(?:^%1 year\\. %2\\.|%3\\s+%4\\.)\\s+%5")
        .arg(QString::fromUtf8(name))
        .arg(year + 1)
        .arg(QString::fromUtf8(end))
        .arg(year)
        .arg(Number);
}

// Each row of a compound table: the year's opening and its change add up
// to the next year's opening to the penny, as printed.
std::vector<Relation> yearRelations(int subTopic, const char* name, const char* changeName, const char* end, bool falling)
{
    std::vector<Relation> relations;
    for (int year = 1; year <= 8; ++year) {
        // Each arg call fills every place of the lowest marker left, so the name and the year are
        // given once though they appear twice: "Principal year 3 + interest year 3 = Principal
        // year 4". The opening must stay ahead of the change in the pattern list, because the
        // lambda reads them as v[0] and v[1] and the falling case subtracts.
        Relation relation{subTopic,
                          QStringLiteral("%1 year %2 %3 %4 year %2 = %1 year %5")
                              .arg(QString::fromUtf8(name))
                              .arg(year)
                              .arg(falling ? QStringLiteral("-") : QStringLiteral("+"))
                              .arg(QString::fromUtf8(changeName))
                              .arg(year + 1),
                          {opening(name, year), change(changeName, year)},
                          nextOpening(name, end, year),
                          "",
                          [falling](const std::vector<double>& v) { return falling ? v[0] - v[1] : v[0] + v[1]; }};
        relation.where = QStringLiteral("Picture1");
        // The year is captured by value since the lambda runs after the loop has ended. With a
        // period of 3, the relations for years 4 to 8 do not apply.
        relation.applies = [year](const Inputs& in) { return in("Period years") >= year; };
        relations.push_back(relation);
    }
    return relations;
}

// The opening of each year of a compound table: the principal compounded
// over the years before it.
std::vector<reference::Row> openingRows(int subTopic, const char* name, const char* initial, bool falling)
{
    std::vector<reference::Row> rows;
    for (int year = 1; year <= 8; ++year) {
        // The lambda keeps the pointer in initial, not a copy of its text, so callers must pass a
        // string that outlives the table, such as a literal.
        rows.push_back({subTopic, opening(name, year), "", "P (1 ± r/100)^(year - 1)",
                        [year, initial, falling](const Inputs& in) {
                            if (in("Period years") < year || (falling && in("Depreciation %") > 100))
                                return Expect::nothing();
                            // The first year opens on the amount as typed.
                            if (year == 1)
                                return Expect(in(initial));
                            // Year 3 opens after two full years, hence the exponent year - 1: 1000
                            // at 10 percent opens it at 1210 rising or 810 falling.
                            return paidAmount(compounded(in(initial), in(falling ? "Depreciation %" : "Appreciation %"), year - 1, falling));
                        },
                        QStringLiteral("Picture1")});
    }
    return rows;
}

std::vector<reference::Row> rows()
{
    // Several rows may share a sub-topic number, each matching a different line of the same page.
    std::vector<reference::Row> all{
        {0, QStringLiteral("^=\\s+%1$").arg(Number), "%", "% = a × 100", [](const Inputs& in) { return Expect(in("Decimal Value") * 100); }},
        {1, QStringLiteral("^=\\s+%1$").arg(Number), "", "a = % ÷ 100", [](const Inputs& in) { return Expect(in("Percentage") / 100); }},
        {2, QStringLiteral("^%1\\s+Means measure").arg(Number), "%", "(m1 ÷ m2) × 100",
         [](const Inputs& in) { return in("Measure 2.") == 0 ? Expect::nothing() : Expect(in("Measure 1.") / in("Measure 2.") * 100); }},
        {2, resultLine("Percentage increase"), "%", "(m2 - m1) ÷ m1 × 100",
         [](const Inputs& in) {
             // The increase is measured against the first measure, whereas the row above divides
             // by the second: 40 and 50 give 80 percent there and 25 percent here. A fall from the
             // first to the second has no increase to expect.
             return in("Measure 2.") < in("Measure 1.") ? Expect::nothing()
                                                        : Expect((in("Measure 2.") - in("Measure 1.")) / in("Measure 1.") * 100);
         }},
        {3, QStringLiteral("^=\\s+\\(.* = %1$").arg(Number), "", "change = (x / 100) × a",
         [](const Inputs& in) { return Expect(in("Change %") / 100 * in("Amount")); }},
        {3, QStringLiteral("^=\\s+\\S+ [-+] .* = %1$").arg(Number), "", "a ± (x / 100) × a",
         [](const Inputs& in) { return Expect(in("Amount") * (1 + in("Change %") / 100)); }},
        {4, valueLine("Error."), "%", "(a - b) / b × 100",
         [](const Inputs& in) {
             // The sign is kept, so 9 against a correct 10 is -10 percent.
             return in("Correct Value") == 0 ? Expect::condition("undefined")
                                              : Expect((in("Actual Value") - in("Correct Value")) / in("Correct Value") * 100);
         }},
        {5, QStringLiteral("^Principal after n years\\s+=.* = %1$").arg(Number), "", "P (1 + r/100)^n",
         [](const Inputs& in) { return paidAmount(compounded(in("Principal £"), in("Interest %"), in("Period years"), false)); }},
        {5, QStringLiteral("^Principal plus interest end year\\s+\\d+\\.\\s+%1$").arg(Number), "", "P (1 + r/100)^n",
         [](const Inputs& in) { return paidAmount(compounded(in("Principal £"), in("Interest %"), in("Period years"), false)); }},
        {6, QStringLiteral("^Value after n years\\s+=.*=\\s*%1$").arg(Number), "", "C (1 + r/100)^n",
         [](const Inputs& in) { return paidAmount(compounded(in("Initial Cost £"), in("Appreciation %"), in("Period years"), false)); }},
        {6, QStringLiteral("^Total Appreciation = .* = %1$").arg(Number), "", "the end value in pennies less the cost",
         [](const Inputs& in) {
             const double end = compounded(in("Initial Cost £"), in("Appreciation %"), in("Period years"), false);
             // The end value goes through penny before the cost is taken off: 1210 less 1000
             // leaves 210. At 1e15 neighbouring doubles are 0.125 apart, too coarse for pennies,
             // and from there on the end value itself is expected.
             return std::abs(end) >= 1e15 ? paidAmount(end) : paidAmount(penny(end) - in("Initial Cost £"));
         }},
        {7, QStringLiteral("^Value after n years\\s+=.*=\\s*%1$").arg(Number), "", "C (1 - r/100)^n",
         [](const Inputs& in) {
             // A rate of exactly 100 is still checked and gives 0 after a year or more; at 110 the
             // factor would be -0.1.
             return in("Depreciation %") > 100 ? Expect::nothing()
                                               : paidAmount(compounded(in("Initial Cost £"), in("Depreciation %"), in("Period years"), true));
         }},
        {7, QStringLiteral("^Total Depreciation = .* = %1$").arg(Number), "", "the cost less the end value in pennies",
         [](const Inputs& in) {
             // The rate is tested before the size. The size test looks at the cost, because with a
             // rate from 0 to 100 the end value cannot exceed it. In the ordinary case 1000 at 10
             // percent over two years gives 1000 - 810 = 190.
             return in("Depreciation %") > 100
                        ? Expect::nothing()
                        : in("Initial Cost £") >= 1e15
                        ? paidAmount(in("Initial Cost £"))
                        : paidAmount(in("Initial Cost £") - penny(compounded(in("Initial Cost £"), in("Depreciation %"), in("Period years"), true)));
         }},
        {8, resultLine("Reliability factor f"), "", "f = f1 × f2 × f3 × f4",
         [](const Inputs& in) { return Expect(in("Monitor") * in("Base Unit") * in("Keyboard") * in("Printer")); }},
        {8, resultLine("% of time operational"), "%", "f × 100",
         [](const Inputs& in) { return Expect(in("Monitor") * in("Base Unit") * in("Keyboard") * in("Printer") * 100); }},
    };
    // These rows are built here because openingRows reads its rate from the appreciation or
    // depreciation caption, and this page calls it "Interest %".
    for (int year = 1; year <= 8; ++year) {
        all.push_back({5, opening("Principal", year), "", "P (1 + r/100)^(year - 1)",
                       [year](const Inputs& in) {
                           if (in("Period years") < year)
                               return Expect::nothing();
                           // An exponent of 0 would give the same amount for year 1, so the branch
                           // only decides whether the expectation is made by Expect or by
                           // paidAmount.
                           return year == 1 ? Expect(in("Principal £")) : paidAmount(compounded(in("Principal £"), in("Interest %"), year - 1, false));
                       },
                       QStringLiteral("Picture1")});
    }
    for (const reference::Row& row : openingRows(6, "Value", "Initial Cost £", false))
        all.push_back(row);
    // The flag selects both the rate caption and the direction, so it has to agree with the
    // sub-topic passed beside it.
    for (const reference::Row& row : openingRows(7, "Value", "Initial Cost £", true))
        all.push_back(row);
    return all;
}

// The row names must match those given to opening in rows(), and the flag must be true just for
// the table whose change is subtracted.
std::vector<Relation> relations()
{
    std::vector<Relation> all;
    for (const Relation& r : yearRelations(5, "Principal", "interest", "Principal plus interest end year", false))
        all.push_back(r);
    for (const Relation& r : yearRelations(6, "Value", "Appreciation", "Value end of year", false))
        all.push_back(r);
    for (const Relation& r : yearRelations(7, "Value", "Depreciation", "Value end of year", true))
        all.push_back(r);
    return all;
}

[[maybe_unused]] const bool registered = reference::addTable({QStringLiteral("Percentages"), rows(), relations()});

} // namespace
