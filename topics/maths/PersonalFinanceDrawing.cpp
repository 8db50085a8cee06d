/*
 * Draws the six personal finance pages, each by a method that works in three stages. It first
 * turns the typed figures into amounts of whole pennies, held as Paid values, then prints the page
 * with formulas in words, and last declares a CalculationsPage and prints the same sums in
 * figures. A Paid value holds either an amount or a failure text, and failedWith hands that text
 * on to the sums that depend on it. Later sums start from amounts already rounded, so the printed
 * lines add up. Only VatAmount, TotalCost and AnnualIncome are written back to the form.
 */
#include "topics/maths/PersonalFinance.h"
#include "topics/maths/PaidAmounts.h"

#include "library/ClearPlace.h"
#include "library/DirectedLines.h"
#include "library/DrawingState.h"
#include "library/NumberText.h"
#include "library/Primitives.h"
#include "library/SingleSteps.h"
#include "library/TextFitting.h"
#include "library/TextPrinting.h"
#include "library/UnitText.h"
#include "library/WorkedStep.h"
#include "library/WorkedText.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

using worked::calcFraction;
using worked::calcText;
using worked::calcTextInside;
using worked::fraction;
using worked::label;

// The blanks on both sides are part of the constant, so formulas join their terms to it directly.
const QString Times = QStringLiteral(" \u00D7 ");

// A plain amount of a worked line (1458.33, 59, (-12.50)).
QString plain(double amount)
{
    return numberText(amount);
}

// A count or rate as the labels show it, with every figure it was typed
// with (37.50, 7, 1.50, 1.2735).
QString shown(double v)
{
    return worked::typedText(v, [](double x) { return decimalText(x); });
}

// Hours, years and rates are worked as typed: an exchange rate of 1.2735 is
// not 1.27.
double asTyped(double v)
{
    return TypedDecimal(v);
}

// An amount of money as typed, to a fraction of a penny where it was typed
// so (£2.655 an hour, a principal of £0.105), else in pounds and pence
// (£100.10).
QString typedMoney(double v)
{
    return worked::typedText(v, [](double x) { return unitText<FormatCurrency>(x); });
}

// An amount of money as typed, every figure of it: the decimal typed (100.1
// is 100.1 exactly, not the single nearest it; 0.105 keeps its half penny).
// What is paid from it is rounded once, to whole pennies.
double pounds(double v)
{
    return TypedDecimal(v);
}

// The caller must have tested the Paid value first, since the dereference here checks nothing. The
// sums below do this with a conditional that goes to failedWith when an operand has no amount.
double amountOf(const Paid& amount)
{
    return *amount;
}

// A paid amount's texts, from its pennies held in double precision: the
// amount as it stands, never a single's shortest decimal of it.
QString money(const Paid& amount)
{
    // Zero has a fixed text. Negative zero also compares equal to 0, so it takes this branch and
    // prints without a minus sign.
    if (amount && *amount == 0)
        return QStringLiteral("\u00A30.00");
    // A failed amount gives its failure text instead of a sum of money, so callers can append the
    // result to a line without testing it themselves.
    return amount ? worked::exactText(*amount, [](double v) { return unitText<FormatCurrency>(v); })
                  : amount.failure;
}

// A rate or percentage in a worked line, with every figure it was typed
// with (17.50, 1.2735).
QString typedPlain(double v)
{
    return worked::typedText(v, [](double x) { return numberText(x); });
}

// The overload for worked-out amounts: the argument's type decides between this and the one for a
// double. Like money it passes on the failure text, but the amount carries no pound sign, as it
// stands for an operand inside a sum.
QString plain(const Paid& amount)
{
    return paidNumberText(amount, amount ? worked::displayText(*amount) : amount.failure);
}

// Bold size code 8, the style of every figure line.
int16_t figure(Int16 x, Int16 y, const QString& text, int32_t colour, Int16 size = 8)
{
    // Callers may pass another size: the hire purchase, interest and conversion pages use 10 for
    // their formula lines.
    return label(x, y, text, colour, true, size);
}

// The three rules that frame a page.
void rules(int32_t colour, Int16 top, Int16 middle, Int16 bottom)
{
    DrawRule(top, colour);
    DrawRule(middle, colour);
    DrawRule(bottom, colour);
}

} // namespace

// The page holds two separate sums, a monthly income from a salary and a weekly wage from hours.
// They share no figures, so a failure in one leaves the other's results standing.
void PersonalFinance::DrawWagesAndSalaries()
{
    // The hourly rate is converted once and used for all three kinds of hours, so the basic and
    // overtime pay start from the same figure.
    const double rate = TypedDecimal(HourlyRate);
    // The gross income is rounded to pennies before the deductions come off. A salary of 17500
    // gives 1458.33 a month, and deductions of 200 leave 1258.33, which is what a reader gets from
    // the printed figures.
    const Paid gross = paid(pounds(AnnualSalary) / 12);
    const Paid net = gross ? paid(amountOf(gross) - pounds(MonthlyDeductions)) : failedWith(gross);
    const Paid basic = paid(asTyped(BasicHours) * rate);
    // The overtime rate is a multiple of the hourly rate, not an amount of money: 4 hours at 1.5
    // with 10.00 an hour pay 1.5 × 4 × 10 = 60.00. The product is rounded once, at the end.
    const Paid standard = paid(asTyped(StandardOvertimeRate) * asTyped(StandardOvertimeHours) * rate);
    const Paid higher = paid(asTyped(HigherOvertimeRate) * asTyped(HigherOvertimeHours) * rate);
    // The total needs all three parts. If any has failed, the total takes the failure of the first
    // one in the order basic, standard, higher.
    const Paid total = basic && standard && higher
                                   ? paid(amountOf(basic) + amountOf(standard) + amountOf(higher))
                                   : failedWith(basic ? (standard ? higher : standard) : basic);
    const QString hourly = typedMoney(HourlyRate);

    figure(50, 20, QStringLiteral("Annual Salary = ") + typedMoney(AnnualSalary), Blue);
    // The fraction returns where it ends across the page, and the result is placed 10 beyond that,
    // so the gap holds whatever the width of the words.
    int16_t end = fraction(50, 50, QStringLiteral("Gross monthly income"), Blue, true, QStringLiteral("Annual Salary"),
                           QStringLiteral("12"), true);
    figure(end + 10, 50, TrimBlanks(QStringLiteral(" = ") + money(gross)), Blue);
    figure(50, 80, QStringLiteral("Net monthly income = Gross monthly Income - deductions = ") + money(net), Blue);
    DrawRule(110, DarkYellow);
    figure(50, 130, QStringLiteral("No. hours in a basic working week = ") + shown(BasicHours), Red);
    figure(50, 150, QStringLiteral("Normal hourly rate = ") + hourly, Red);
    figure(50, 170, QStringLiteral("No. hours overtime @ standard overtime rate = ") + shown(StandardOvertimeHours),
           DarkGreen);
    figure(50, 190, QStringLiteral("Standard overtime rate = \u00D7") + shown(StandardOvertimeRate), DarkGreen);
    figure(50, 210, QStringLiteral("No. hours overtime @ higher overtime rate = ") + shown(HigherOvertimeHours),
           DarkMagenta);
    figure(50, 230, QStringLiteral("Higher overtime rate = \u00D7") + shown(HigherOvertimeRate), DarkMagenta);

    // The wage rows end at x 580; long amounts print the rows a size or two
    // smaller rather than past the picture's left edge.
    const QString basicRow = QStringLiteral("Normal weekly wage = basic Hours") + Times
                             + QStringLiteral("normal hourly rate = ") + money(basic);
    const QString standardRow = QStringLiteral("Overtime at std. rate = standard overtime rate") + Times
                                + QStringLiteral("hours") + Times + QStringLiteral("normal hourly rate = ")
                                + money(standard);
    const QString higherRow = QStringLiteral("Overtime at higher rate = higher overtime rate") + Times
                              + QStringLiteral("hours") + Times + QStringLiteral("normal hourly rate = ")
                              + money(higher);
    constexpr int16_t RowsEnd = 580;
    const QRectF area = clearplace::pictureArea();
    // The left limit is the picture's edge plus a margin of 2, rounded up so that the cast to a
    // whole number cannot move it back into the margin: an edge at 0.4 gives 2.4 and then 3.
    // Without a picture area the edge counts as 0.
    const auto left = static_cast<int16_t>(std::ceil((area.isNull() ? 0.0 : area.left()) + 2));
    // One size is found for the three rows together, so a long amount in one row makes all of them
    // smaller and they still match.
    const int16_t rowSize = FitSizeBefore(left, {basicRow, standardRow, higherRow}, RowsEnd, 7, true, 5);
    // Prints text ending at the given x in the size chosen above and returns its width, which the
    // total line needs for its layout.
    const auto rightAligned = [rowSize](Int16 end, Int16 y, const QString& text, int32_t colour) {
        int16_t width = -1;
        PrintTextRightAligned(end, y, text, colour, rowSize, width);
        return width;
    };
    rightAligned(RowsEnd, 270, basicRow, Red);
    rightAligned(RowsEnd, 290, standardRow, DarkGreen);
    rightAligned(RowsEnd, 310, higherRow, DarkMagenta);
    // The amount must be printed before its caption, because the caption and the line above the
    // total are placed by its width. With a width of 60 the caption ends at 580 - 5 - 60 = 515 and
    // the line runs 60 to the left from 580.
    const int16_t width = rightAligned(RowsEnd, 335, money(total), DarkBlue);
    rightAligned(static_cast<int16_t>(RowsEnd - 5 - width), 335, QStringLiteral("Total wage for week = "), DarkBlue);
    DrawLine(12, RowsEnd, 330, 0, static_cast<double>(-width), 0, DarkBlue);
    label(50, 380, QStringLiteral("Excluding deductions made for National Insurance, Income Tax etc, by the employer."),
          Black, false, 7);

    // The page object is declared after the last line of the main picture and stays in scope for
    // the calculation lines below, so keep this order when adding lines.
    CalculationsPage page(*this, 234);
    calcFraction(10, 25, QStringLiteral("Gross monthly income"), true, typedPlain(AnnualSalary), QStringLiteral("12"),
                 TrimBlanks(QStringLiteral(" = ") + money(gross)));
    // The gross income appears here as the rounded amount and the deductions as typed, the same
    // two operands that net was worked from.
    calcTextInside(10, 50,
                   QStringLiteral("Net monthly income = ") + plain(gross) + QStringLiteral(" - ")
                       + typedPlain(MonthlyDeductions) + QStringLiteral(" = ") + money(net));
    DrawLine(0, 10, 80, -1, 410, 80, worked::CalcColour);
    // The hours and the hourly rate are shown with every figure typed, because the product was
    // worked from those and not from rounded ones.
    calcTextInside(10, 100,
                   QStringLiteral("Normal weekly wage = ") + shown(BasicHours) + Times + hourly + QStringLiteral(" = ")
                       + money(basic));
    calcTextInside(10, 125,
                   QStringLiteral("Overtime pay at standard rate = ") + shown(StandardOvertimeRate) + Times
                       + shown(StandardOvertimeHours) + Times + hourly + QStringLiteral(" = ") + money(standard));
    calcTextInside(10, 150,
                   QStringLiteral("Overtime pay at higher rate = ") + shown(HigherOvertimeRate) + Times
                       + shown(HigherOvertimeHours) + Times + hourly + QStringLiteral(" = ") + money(higher));
    // The operands are the three rounded pay amounts, so the printed sum agrees with the total to
    // the penny.
    calcTextInside(10, 175,
                   QStringLiteral("Total wage for week = ") + plain(basic) + QStringLiteral(" + ") + plain(standard)
                       + QStringLiteral(" + ") + plain(higher) + QStringLiteral(" = ") + money(total));
}

// Works the tax from the typed cost and rate, then adds the rounded tax to the typed cost. A cost
// of 250 at 17.5% gives 250 / 100 × 17.5 = 43.75 and a total of 293.75.
void PersonalFinance::DrawValueAddedTax()
{
    const Paid vat = paid(pounds(ProductCost) / 100 * asTyped(VatRate));
    const Paid total = vat ? paid(pounds(ProductCost) + amountOf(vat)) : failedWith(vat);
    // The members are set only from a sum that worked. After a failure they keep their earlier
    // values, while the page prints the failure text from the local results.
    if (vat)
        VatAmount = static_cast<double>(*vat);
    if (total)
        TotalCost = static_cast<double>(*total);

    rules(Cyan, 25, 115, 330);
    figure(50, 50, QStringLiteral("Cost of product or service = ") + typedMoney(ProductCost), DarkBlue);
    figure(50, 75, QStringLiteral("VAT is charged at ") + shown(VatRate) + QStringLiteral("%"), Red);
    // The main page gives the formula in words only; the figures go into the same fraction on the
    // calculations page below.
    const int16_t end = fraction(50, 180, QStringLiteral("Amount of VAT to be added"), Blue, true,
                                 QStringLiteral("Cost of product or service"), QStringLiteral("100"), true);
    figure(end + 10, 180, QStringLiteral("\u00D7 VAT rate"), Blue);
    figure(212, 220, QStringLiteral("VAT = ") + money(vat), Blue);
    figure(50, 260, QStringLiteral("Total cost = Cost of product or service + VAT = ") + money(total), DarkGreen);

    CalculationsPage page(*this, 100);
    calcFraction(10, 25, QStringLiteral("Amount of VAT to be added"), true, typedPlain(ProductCost), QStringLiteral("100"),
                 QStringLiteral("\u00D7 ") + typedPlain(VatRate) + QStringLiteral(" = ") + money(vat));
    // The tax is the rounded amount and the cost is as typed, matching the way the total was
    // formed.
    calcText(10, 60,
             QStringLiteral("Total cost = ") + typedPlain(ProductCost) + QStringLiteral(" + ") + plain(vat)
                 + QStringLiteral(" = ") + money(total));
}

// Compares buying on credit with paying cash. For a price of 400, a deposit of 10% and 12
// repayments of 35, the deposit is 40.00, the repayments 420.00, the credit price 460.00 and the
// saving 60.00.
void PersonalFinance::DrawHirePurchase()
{
    const Paid deposit = paid(pounds(CashPrice) / 100 * asTyped(DepositPercent));
    const Paid repayments = paid(asTyped(RepaymentMonths) * pounds(MonthlyRepayment));
    // If both parts have failed, the deposit's failure is the one passed on, and the saving then
    // takes it from the credit price.
    const Paid credit = deposit && repayments ? paid(amountOf(deposit) + amountOf(repayments))
                                                      : failedWith(deposit ? repayments : deposit);
    // The saving is not held at zero: where the deposit and repayments come to less than the cash
    // price, the difference is negative and is printed as such.
    const Paid saving = credit ? paid(amountOf(credit) - pounds(CashPrice)) : failedWith(credit);

    rules(Yellow, 25, 160, 360);
    figure(50, 50, QStringLiteral("Cash Price of product = ") + typedMoney(CashPrice), DarkRed);
    figure(50, 75, QStringLiteral("Percentage Deposit = ") + shown(DepositPercent) + QStringLiteral("%"), DarkMagenta);
    figure(50, 100, QStringLiteral("Monthly Repayment = ") + typedMoney(MonthlyRepayment), DarkYellow);
    figure(50, 125, QStringLiteral("No. of Monthly Repayments = ") + shown(RepaymentMonths), DarkCyan);
    const int16_t end = fraction(50, 200, QStringLiteral("Deposit"), Blue, true, QStringLiteral("cash price of product"),
                                 QStringLiteral("100"), true, 10);
    figure(end + 10, 200, QStringLiteral("\u00D7 percentage deposit = ") + money(deposit), Blue, 10);
    figure(50, 240, QStringLiteral("Total of repayments = No. months") + Times + QStringLiteral("repayment = ")
                        + money(repayments),
           DarkGreen, 10);
    figure(50, 280, QStringLiteral("Credit price = deposit + total of repayments = ") + money(credit), Red, 10);
    figure(50, 320, QStringLiteral("Saving for cash payment = credit price - cash price = ") + money(saving), DarkBlue,
           10);

    CalculationsPage page(*this, 167);
    calcFraction(10, 25, QStringLiteral("Deposit"), true, typedPlain(CashPrice), QStringLiteral("100"),
                 QStringLiteral("\u00D7 ") + typedPlain(DepositPercent) + QStringLiteral(" = ") + money(deposit));
    calcText(10, 50,
             QStringLiteral("Total of repayments = ") + plain(RepaymentMonths) + Times + typedPlain(MonthlyRepayment)
                 + QStringLiteral(" = ") + money(repayments));
    // From here the sums take the rounded deposit, repayments and credit price from the lines
    // above them, so each line can be checked from the one before.
    calcText(10, 75,
             QStringLiteral("Credit price = ") + plain(deposit) + QStringLiteral(" + ") + plain(repayments)
                 + QStringLiteral(" = ") + money(credit));
    calcTextInside(10, 100,
                   QStringLiteral("Saving for cash payment = ") + plain(credit) + QStringLiteral(" - ")
                       + typedPlain(CashPrice) + QStringLiteral(" = ") + money(saving));
}

// The interest is worked on the original principal for the whole period, so no year's interest
// earns more. With 500 at 4% for 3 years it is 3 × 500 × 4 / 100 = 60.00, and the final amount is
// 560.00.
void PersonalFinance::DrawSimpleInterest()
{
    const QString years = shown(InvestmentYears);
    // The whole product is formed before the single rounding to pennies. Rounding each year's
    // interest first could give a different total.
    const Paid interest =
        paid(asTyped(InvestmentYears) * pounds(Principal) * asTyped(InterestRate) / 100);
    // The rounded interest is added to the principal as typed, so a principal with part of a penny
    // is rounded only in this sum.
    const Paid amount = interest ? paid(amountOf(interest) + pounds(Principal)) : failedWith(interest);

    rules(Magenta, 25, 125, 295);
    figure(50, 50, QStringLiteral("Amount Invested (Principal) = ") + typedMoney(Principal), DarkBlue);
    figure(50, 75, QStringLiteral("Interest per annum (Rate) = ") + shown(InterestRate) + QStringLiteral("%"),
           DarkGreen);
    figure(50, 100, QStringLiteral("Period of Investment (Years) = ") + years, DarkCyan);
    const int16_t end = fraction(100, 180, QStringLiteral("Simple Interest"), Red, true,
                                 QStringLiteral("Principal") + Times + QStringLiteral("Rate") + Times
                                     + QStringLiteral("Years"),
                                 QStringLiteral("100"), true, 10);
    figure(end + 10, 180, TrimBlanks(QStringLiteral(" = ") + money(interest)), Red, 10);
    figure(100, 240, QStringLiteral("End of year ") + years + QStringLiteral(". = principal + simple interest = ")
                         + money(amount),
           DarkMagenta, 10);

    CalculationsPage page(*this, 100);
    calcFraction(10, 25, QStringLiteral("Simple Interest"), true,
                 typedPlain(Principal) + Times + typedPlain(InterestRate) + Times + plain(InvestmentYears), QStringLiteral("100"),
                 TrimBlanks(QStringLiteral(" = ") + money(interest)));
    calcTextInside(10, 60,
                   QStringLiteral("End of year ") + years + QStringLiteral(". = ") + typedPlain(Principal)
                       + QStringLiteral(" + ") + plain(interest) + QStringLiteral(" = ") + money(amount));
}

// Converts pounds to dollars and then prints a check that turns the dollars back into pounds. At a
// rate of 1.2735, 100 pounds give 127.35 dollars.
void PersonalFinance::DrawCurrencyConversion()
{
    const Paid dollars = paid(pounds(SterlingAmount) * asTyped(ExchangeRate));
    // The dollars paid as they stand in pennies: 24685 × 53.45 is
    // 1319413.25, whose single's shortest decimal reads 1319413.2.
    const QString dollarText = dollars ? worked::exactText(*dollars, decimalText) : dollars.failure;
    // The check back divides the dollars the sterling is worth, before they
    // are paid to the cent, by the rate: it comes back to the sterling as
    // typed ($0.168 / 1.60 = £0.105, where the $0.17 paid give £0.11).  It
    // is worked as a step from their true values; without a rate it has no
    // answer.
    const double rate = asTyped(ExchangeRate);
    const double worth = pounds(SterlingAmount) * rate;
    const worked::StepTexts back =
        !dollars || rate == 0
            ? worked::StepTexts::failed({plain(dollars), typedPlain(ExchangeRate)},
                                        dollars ? undefinedText() : plain(dollars))
            : worked::step({worth, worked::typed(rate)}, [](const double* v) { return v[0] / v[1]; },
                           worth / rate, typedMoney);

    rules(Green, 25, 115, 250);
    figure(50, 50, QStringLiteral("Currency in Sterling = ") + typedMoney(SterlingAmount), DarkCyan);
    figure(50, 75, QStringLiteral("US dollar exchange rate ") + shown(ExchangeRate), Blue);
    figure(100, 150, QStringLiteral("US Dollars = Sterling") + Times + QStringLiteral("exchange rate = $") + dollarText,
           DarkRed, 10);
    // The operands come from the step and not from dollarText, so the check can show dollars with
    // a part of a cent when the amount needs it.
    const int16_t end = fraction(50, 300, QStringLiteral("Check from US dollars back to sterling"), Black, true,
                                 QStringLiteral("$") + back.operands[0], back.operands[1]);
    label(end + 10, 300, TrimBlanks(QStringLiteral(" = ") + back.result), Black);

    // Only the conversion to dollars is repeated here; the check back stays on the main page with
    // its figures already in place.
    CalculationsPage page(*this, 100);
    calcText(10, 25,
             QStringLiteral("US Dollars = ") + typedPlain(SterlingAmount) + Times + typedPlain(ExchangeRate)
                 + QStringLiteral(" = $") + dollarText);
}

// The amounts form a chain: annual income, taxable income, the two taxes and their total. With
// 4000 a month, an allowance of 12000, a band of 30000 and rates of 20% and 40%, the annual income
// is 48000, the taxable income 36000, the taxes 6000 and 2400, and the total 8400.
void PersonalFinance::DrawIncomeTax()
{
    // Taxable income is what the allowances leave, never below nothing; the
    // lower rate takes the band of it up to the lower tax band and the
    // higher rate the rest, so the two rates share one measure.
    // Every amount is worked in whole pennies from the typed decimals (a
    // band of 100.10, not the single nearest it) and each tax rounded once:
    // 15% of 100.10 is 15.015, paid as 15.02.  Singles only show them.
    const double band = pounds(LowerTaxBand);
    // The chain is first worked in plain doubles without tests, and the Paid values below are made
    // from it. Each of those depends on the one before, so a failed annual income shows in every
    // later result.
    const double annualPounds = PaidAmount(pounds(MonthlyIncome) * 12);
    // An income below the allowance would leave a negative amount to tax; the larger of the
    // difference and 0 is taken, so 6000 less an allowance of 10000 counts as 0.
    const double taxablePounds = PaidAmount(std::max(annualPounds - pounds(PersonalAllowance), 0.0));
    // The smaller of the two limits the lower rate to the band: 36000 with a band of 30000 is
    // taxed on 30000, while 20000 is taxed in full.
    const double lowerPounds = PaidAmount(std::min(taxablePounds, band) / 100 * asTyped(LowerTaxRate));
    // Only the part above the band counts here. With 20000 taxable and a band of 30000 the
    // difference is negative, so the tax is worked on 0.
    const double higherPounds = PaidAmount(std::max(taxablePounds - band, 0.0) / 100 * asTyped(HigherTaxRate));
    const Paid annual = paid(annualPounds);
    // The member follows the worked income only when there is one; after a failure it keeps its
    // earlier value.
    if (annual)
        AnnualIncome = static_cast<double>(*annual);
    const Paid taxable = annual ? paid(taxablePounds) : failedWith(annual);
    // The two tests differ only when the taxable income equals the band. Then the lower tax line
    // names the band, and the higher tax line shows 0 because nothing lies above it. Both are
    // false if the taxable income failed.
    const bool reachesBand = taxable && taxablePounds >= band;
    const bool aboveBand = taxable && taxablePounds > band;
    const Paid lower = taxable ? paid(lowerPounds) : failedWith(taxable);
    const Paid higher = taxable ? paid(higherPounds) : failedWith(taxable);
    // The total adds the two taxes after each has been rounded, so it agrees with the amounts
    // printed above it.
    const Paid total =
        lower && higher ? paid(lowerPounds + higherPounds) : failedWith(lower ? higher : lower);
    const QString lowRate = shown(LowerTaxRate);
    const QString highRate = shown(HigherTaxRate);

    DrawRule(10, LightGrey);
    figure(50, 20, QStringLiteral("Monthly Income = ") + typedMoney(MonthlyIncome), DarkRed);
    figure(50, 50, QStringLiteral("Personal Tax Allowance = ") + typedMoney(PersonalAllowance), DarkCyan);
    figure(50, 80, QStringLiteral("Lower Tax Rate = ") + lowRate + QStringLiteral("%"), Blue);
    figure(50, 110, QStringLiteral("Lower Tax Band = ") + typedMoney(LowerTaxBand), Blue);
    figure(50, 140, QStringLiteral("Higher Tax Rate = ") + highRate + QStringLiteral("%"), DarkYellow);
    DrawRule(165, LightGrey);
    figure(70, 190, QStringLiteral("Annual income = monthly income \u00D7 12 = ") + money(annual), DarkMagenta);
    figure(70, 220, QStringLiteral("Taxable income = annual income - personal allowance = ") + money(taxable), DarkBlue);
    // The numerator names the amount that is really taxed at the lower rate: the whole band once
    // the income reaches it, otherwise the taxable income.
    int16_t end = fraction(70, 250, QStringLiteral("Tax @ ") + lowRate + QStringLiteral("%"), Red, true,
                           reachesBand ? QStringLiteral("lower tax band") : QStringLiteral("taxable income"),
                           QStringLiteral("100"), true);
    figure(end + 10, 250, QStringLiteral("\u00D7 lower tax rate = ") + money(lower), Red);
    // The words of the higher rate formula stay the same for every income; the calculations page
    // shows 0 in their place when nothing is above the band.
    end = fraction(70, 290, QStringLiteral("Tax @ ") + highRate + QStringLiteral("%"), DarkGreen, true,
                   QStringLiteral("taxable income - lower tax band"), QStringLiteral("100"), true);
    figure(end + 10, 290, QStringLiteral("\u00D7 Higher tax rate = ") + money(higher), DarkGreen);
    figure(70, 320,
           QStringLiteral("Tax payable per annum = tax @ ") + lowRate + QStringLiteral("% + tax @ ") + highRate
               + QStringLiteral("% = ") + money(total),
           Black);
    DrawRule(360, LightGrey);

    CalculationsPage page(*this, 200);
    calcText(10, 25, QStringLiteral("Annual income = ") + typedPlain(MonthlyIncome) + QStringLiteral(" \u00D7 12 = ") + money(annual));
    // An income below the allowance leaves nothing to tax: no subtraction
    // gives that 0, so the line says why.
    // That sentence is too long for one line of the page: it breaks after
    // the allowance, and the lines below it move down to make room.
    const bool belowAllowance = annual && amountOf(annual) < pounds(PersonalAllowance);
    // This is the height of the last line about taxable income, and the tax lines below are placed
    // from it.
    int16_t y = 50;
    if (belowAllowance) {
        // An income exactly equal to the allowance does not come here: the ordinary subtraction
        // gives 0 for it. A failed annual income also takes the other branch, which prints its
        // failure text.
        calcTextInside(10, y,
                       QStringLiteral("Annual income ") + plain(annual)
                           + QStringLiteral(" is below the personal allowance of ") + typedPlain(PersonalAllowance)
                           + QStringLiteral(","));
        y += 18;
        calcText(10, y, QStringLiteral("so taxable income = ") + money(taxable));
    } else {
        calcText(10, y,
                 QStringLiteral("Taxable income = ") + plain(annual) + QStringLiteral(" -  ") + typedPlain(PersonalAllowance)
                     + QStringLiteral(" = ") + money(taxable));
    }
    // The height is captured by reference and read at each call, after the branches above have
    // settled it. The three lines below fall at 85, 120 and 150, or at 103, 138 and 168 when the
    // sentence took two lines.
    const auto below = [&](int offset) { return static_cast<int16_t>(y + offset); };
    calcFraction(10, below(35), QStringLiteral("Tax @ ") + lowRate + QStringLiteral("%"), true,
                 reachesBand ? typedPlain(LowerTaxBand) : plain(taxable), QStringLiteral("100"),
                 QStringLiteral("\u00D7 ") + typedPlain(LowerTaxRate) + QStringLiteral(" = ") + money(lower));
    // Without an amount above the band the numerator is a plain 0, since a subtraction such as
    // 20000 - 30000 would not give the amount that was taxed.
    calcFraction(10, below(70), QStringLiteral("Tax @ ") + highRate + QStringLiteral("%"), true,
                 aboveBand ? plain(taxable) + QStringLiteral(" - ") + typedPlain(LowerTaxBand) : QStringLiteral("0"),
                 QStringLiteral("100"),
                 QStringLiteral("\u00D7 ") + typedPlain(HigherTaxRate) + QStringLiteral(" = ") + money(higher));
    calcTextInside(10, below(100),
                   QStringLiteral("Tax payable per annum = ") + plain(lower) + QStringLiteral(" + ") + plain(higher)
                       + QStringLiteral(" = ") + money(total));
}
