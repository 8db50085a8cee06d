/*
 * Builds the expected values for the personal finance pages and hands them to reference::addTable
 * as one table. A row pairs a pattern for a printed line with a lambda that works the amount again
 * from the inputs, while the rules in the second list tie several printed lines together by a sum
 * or a difference. Money inputs come in through pounds, amounts that feed a further step go
 * through penny first, and paidAmount makes the final expectation. That order matters, because a
 * total has to be built from the same pennies as the lines above it.
 */
#include "reference/Reference.h"

#include <algorithm>
#include <cmath>

// Personal finance: pay and overtime, VAT, hire purchase, simple interest,
// currency exchange and income tax in two bands.
namespace {

using reference::Expect;
using reference::Inputs;
using reference::Number;
using reference::paidAmount;
using reference::penny;
using reference::resultLine;
using reference::sum;
using reference::valueLine;

// A money label shows nothing for £0.
double pounds(const Inputs& in, const char* caption) { return in.has(QString::fromUtf8(caption)) ? in(caption) : 0; }

// The order of the operands in a rule decides the sign: a credit price of 120 listed before a cash
// price of 100 gives 20. The list must hold at least two values, and further ones are ignored.
double difference(const std::vector<double>& v) { return v[0] - v[1]; }

// A line "Name = ... = £x" on the picture or its worked form on the page.
QString worked(const char* pictureName, const char* pageName)
{
    // Both names go into the pattern as regular expressions, so a caller must escape a literal
    // dot, as in "std\\. rate". The optional group lets the line show its working or go straight
    // to the result.
    return QStringLiteral("^(?:%1|%2) = (?:.* = )?%3$").arg(QString::fromUtf8(pictureName), QString::fromUtf8(pageName), Number);
}

// The taxable income, paid in pennies before it is taxed.
double taxable(const Inputs& in) { return penny(std::max(0.0, pounds(in, "Income ") * 12 - pounds(in, "Allowances"))); }
// Only the income up to the band counts here: 15000 taxable with a band of 10000 at 20% gives
// 2000. A band label that is absent reads as 0, which leaves no tax at this rate and puts the
// whole income in the higher one.
double lowerTax(const Inputs& in) { return std::min(taxable(in), pounds(in, "Low tax band")) * in("Low tax %") / 100; }
// Takes what lowerTax leaves, so the two never tax the same pound: 15000 with a band of 10000
// leaves 5000, which at 40% is 2000. The floor at 0 keeps an income inside the band from giving a
// negative tax.
double higherTax(const Inputs& in) { return std::max(0.0, taxable(in) - pounds(in, "Low tax band")) * in("High tax %") / 100; }
// The tax past the band is worked from the taxable income: where that is
// out of range, so is the tax.
Expect higherTaxPaid(const Inputs& in) { return taxable(in) >= 1e15 ? paidAmount(taxable(in)) : paidAmount(higherTax(in)); }

// Initialising this constant is what registers the table; its value is never read here, hence
// maybe_unused. The first number in a row or rule is its sub-topic. Credit price and the saving
// have no row of their own and appear only in the rules. Some rules end in a condition on the
// inputs: the one for taxable income needs annual income to reach the allowance, since 6000 less
// 7000 is -1000 while taxable stops at 0.
[[maybe_unused]] const bool registered = reference::addTable({
    QStringLiteral("PersonalFinance"),
    {
        {0, resultLine("Gross monthly income"), "", "salary ÷ 12", [](const Inputs& in) { return paidAmount(pounds(in, "Salary") / 12); }},
        {0, resultLine("Net monthly income"), "", "the month's gross pay, paid in pennies, less deductions",
         [](const Inputs& in) { return paidAmount(penny(pounds(in, "Salary") / 12) - pounds(in, "Deductions")); }},
        {0, resultLine("Normal weekly wage"), "", "hours × rate", [](const Inputs& in) { return paidAmount(in("Basic hrs.") * pounds(in, "Hourly rate")); }},
        {0, worked("Overtime at std\\. rate", "Overtime pay at standard rate"), "", "std OT rate × hours × hourly rate",
         [](const Inputs& in) { return paidAmount(in("Std OT rate") * in("Std OT hrs.") * pounds(in, "Hourly rate")); }},
        {0, worked("Overtime at higher rate", "Overtime pay at higher rate"), "", "high OT rate × hours × hourly rate",
         [](const Inputs& in) { return paidAmount(in("High OT rate") * in("High OT hrs.") * pounds(in, "Hourly rate")); }},
        {0, resultLine("Total wage for week"), "", "basic + overtime at both rates",
         [](const Inputs& in) {
             // A missing rate label gives 0 here, and with it a total wage of 0.
             const double rate = pounds(in, "Hourly rate");
             // The three parts are brought to pennies before they are added, so the total agrees
             // with the three wage lines. Parts of 10.004 each make 30.00 this way, while their
             // raw sum of 30.012 would come out a penny higher.
             return paidAmount(penny(rate * in("Basic hrs.")) + penny(rate * in("Std OT rate") * in("Std OT hrs."))
                               + penny(rate * in("High OT rate") * in("High OT hrs.")));
         }},
        {1, worked("VAT", "Amount of VAT to be added"), "", "cost × rate / 100",
         [](const Inputs& in) { return paidAmount(pounds(in, "Product Cost") * in("VAT Rate %") / 100); }},
        {1, resultLine("Total cost"), "", "cost × (1 + rate / 100)",
         [](const Inputs& in) { return paidAmount(pounds(in, "Product Cost") + penny(pounds(in, "Product Cost") * in("VAT Rate %") / 100)); }},
        {2, resultLine("Deposit"), "", "price × deposit % / 100", [](const Inputs& in) { return paidAmount(pounds(in, "Cash Price") * in("Deposit %") / 100); }},
        {2, resultLine("Total of repayments"), "", "months × repayment", [](const Inputs& in) { return paidAmount(in("Months") * pounds(in, "Repayment")); }},
        {3, resultLine("Simple Interest"), "", "P R T / 100",
         [](const Inputs& in) { return paidAmount(pounds(in, "Principal") * in("Rate %") * in("Years") / 100); }},
        {3, QStringLiteral("^End of year \\S+\\. = (?:.* = )?%1$").arg(Number), "", "P + the interest paid in pennies",
         [](const Inputs& in) { return paidAmount(pounds(in, "Principal") + penny(pounds(in, "Principal") * in("Rate %") * in("Years") / 100)); }},
        {4, QStringLiteral("^US Dollars = .* = \\$?(?<v>[\\d,.]+|out of range)$"), "", "sterling × rate", [](const Inputs& in) { return paidAmount(pounds(in, "£ Sterling") * in("Exch. Rate")); }},
        // £0 has no check back; a rate of 0 cannot be divided back.
        {4, QStringLiteral("^Check from US dollars back to sterling = .* = %1$").arg(Number), "", "dollars ÷ rate",
         [](const Inputs& in) {
             // This test has to stay ahead of the one for the rate: with no sterling and a rate of
             // 0 the line is expected to be absent, not "undefined".
             if (pounds(in, "£ Sterling") == 0)
                 return Expect::nothing();
             // No division follows that would show up a zero rate. Without this test the last
             // return would expect the sterling amount itself.
             if (in("Exch. Rate") == 0)
                 return Expect::condition("undefined");
             // Worked back from the dollars: out of range where they are.
             const double dollars = pounds(in, "£ Sterling") * in("Exch. Rate");
             // Dividing the dollars by the rate gives the sterling back, so it is returned
             // directly. The size of the dollars still decides: £2e14 at a rate of 10 is 2e15
             // dollars, past the limit although the sterling is below it.
             return std::abs(dollars) >= 1e15 ? paidAmount(dollars) : paidAmount(pounds(in, "£ Sterling"));
         }},
        {5, resultLine("Annual income"), "", "monthly × 12", [](const Inputs& in) { return paidAmount(pounds(in, "Income ") * 12); }},
        {5, resultLine("Taxable income"), "", "annual - allowance, none below 0", [](const Inputs& in) { return paidAmount(taxable(in)); }},
        // Each band's line names its rate: "Tax @ 23% = ...".
        {5, QStringLiteral("^Tax @ (?<rate>[\\d.]+)% = .* = %1$").arg(Number), "", "each band's rate on the taxable income in it",
         [](const Inputs&) { return Expect(); }, {}, {},
         [](const Inputs& in, const QRegularExpressionMatch& m) {
             // One pattern matches the lines of both bands, so the row's plain lambda returns an
             // empty Expect and the rate read from the matched line picks the band here.
             const double rate = m.captured(QStringLiteral("rate")).toDouble();
             // With equal rates the two lines cannot be told apart by their rate. The rule for tax
             // payable still covers them, as its patterns go by the wording of the working
             // instead.
             if (in("Low tax %") == in("High tax %"))
                 return Expect::nothing();
             // Every band's tax is worked from the taxable income: where that
             // is out of range, so are they.
             if (taxable(in) >= 1e15)
                 return paidAmount(taxable(in));
             // The comparison is exact, so the printed rate must read back as the very number that
             // was entered: "23" matches an input of 23.
             if (rate == in("Low tax %"))
                 return paidAmount(lowerTax(in));
             // A rate that belongs to neither band gets no expected amount.
             return rate == in("High tax %") ? higherTaxPaid(in) : Expect::nothing();
         }},
        {5, resultLine("Tax payable per annum"), "", "tax in both bands", [](const Inputs& in) { return taxable(in) >= 1e15 ? paidAmount(taxable(in)) : paidAmount(penny(lowerTax(in)) + penny(higherTax(in))); }},
    },
    {
        {0, QStringLiteral("Total = normal + overtime at both rates"),
         {resultLine("Normal weekly wage"), resultLine("Overtime at std. rate"), resultLine("Overtime at higher rate")},
         resultLine("Total wage for week"), "", sum, true, QStringLiteral("Picture1")},
        {1, QStringLiteral("Total cost = cost + VAT"), {valueLine("Cost of product or service"), valueLine("VAT")}, resultLine("Total cost"), "", sum,
         true, QStringLiteral("Picture1"), {}, [](const Inputs& in) { return pounds(in, "Product Cost") != 0; }},
        {2, QStringLiteral("Credit price = deposit + total of repayments"), {resultLine("Deposit"), resultLine("Total of repayments")},
         resultLine("Credit price"), "", sum, true, QStringLiteral("Picture1")},
        {2, QStringLiteral("Saving = credit price - cash price"), {resultLine("Credit price"), valueLine("Cash Price of product")},
         resultLine("Saving for cash payment"), "", difference, true, QStringLiteral("Picture1"), {},
         [](const Inputs& in) { return pounds(in, "Cash Price") != 0; }},
        {3, QStringLiteral("End = principal + simple interest"), {valueLine("Amount Invested (Principal)"), resultLine("Simple Interest")},
         QStringLiteral("^End of year \\S+\\. = (?:.* = )?%1$").arg(Number), "", sum, true, QStringLiteral("Picture1"), {},
         [](const Inputs& in) { return pounds(in, "Principal") != 0; }},
        {5, QStringLiteral("Taxable = annual - allowance"), {resultLine("Annual income"), valueLine("Personal Tax Allowance")},
         resultLine("Taxable income"), "", difference, true, QStringLiteral("Picture1"), {},
         [](const Inputs& in) { return pounds(in, "Allowances") != 0 && pounds(in, "Income ") * 12 >= pounds(in, "Allowances"); }},
        {5, QStringLiteral("Tax payable = tax in both bands"),
         {QStringLiteral("^Tax @ [\\d.]+% = \\(\\((?:lower tax band|taxable income)\\).* = %1$").arg(Number),
          QStringLiteral("^Tax @ [\\d.]+% = \\(\\(taxable income - lower tax band\\).* = %1$").arg(Number)},
         resultLine("Tax payable per annum"), "", sum, true, QStringLiteral("Picture1")},
    },
});

} // namespace
