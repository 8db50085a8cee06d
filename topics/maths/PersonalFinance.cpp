/*
 * Supplies the contents of a six-page topic on everyday money sums: wages, VAT, hire purchase,
 * simple interest, currency conversion and income tax. Most of it is data for the NumberTopicForm
 * base: constant tables tie each button to a member variable, a display kind and any limits, and
 * further tables give the page titles and drawing methods. One zero-based page number links
 * everything, so the row table, the drawing table, the starting values and the notes must keep the
 * same order. The constructor only builds and places the controls; starting values are set
 * separately, page by page, through setDefaults.
 */
#include "topics/maths/PersonalFinance.h"

#include "contents/FormNumbers.h"

namespace {

// Being constexpr, the number is worked out from the name while compiling, and the constructor
// passes it to the base along with the same name as a string. The two spellings of the name need
// to stay in step.
constexpr int16_t Number = formNumberOf("PersonalFinance");

using Button = ValueButton<PersonalFinance>;
using valueKinds::PositiveDecimalRounded;
using F = PersonalFinance;

// Amounts are worked as typed, to a fraction of a penny where they are typed
// so, and their labels show them so (£2.655); what is paid from them is
// rounded once to whole pennies.
constexpr ValueKind Money{"Money.", FormatCurrency};
// Deductions are typed as a plain number but shown as money.
constexpr ValueKind MoneyTypedAsNumber{"Positive Decimal No.", FormatCurrency};

// A percentage above 100 is limited to 100; a count of months or years
// below 0 is raised to 0, and the user is told in both cases.
constexpr RangeRule Percent = atMost(100);
constexpr RangeRule NotNegative = notBelow(0);

// This page fills all eight value pairs, so a ninth entry would need PairCount raised and the
// widths reworked. The two overtime rates are plain numbers and not money because they are
// multiples of the hourly rate, such as 1.5 for time-and-a-half.
const Button WageButtons[] = {
    {"Salary", &F::AnnualSalary, &Money, {}, Entry::Magnitude},
    {"Deductions", &F::MonthlyDeductions, &MoneyTypedAsNumber, {}, Entry::Magnitude},
    {"Basic hrs.", &F::BasicHours, &PositiveDecimalRounded, {}, Entry::Magnitude},
    {"Hourly rate", &F::HourlyRate, &Money, {}, Entry::Magnitude},
    {"Std OT hrs.", &F::StandardOvertimeHours, &PositiveDecimalRounded, {}, Entry::Magnitude},
    {"Std OT rate", &F::StandardOvertimeRate, &PositiveDecimalRounded, {}, Entry::Magnitude},
    {"High OT hrs.", &F::HigherOvertimeHours, &PositiveDecimalRounded, {}, Entry::Magnitude},
    {"High OT rate", &F::HigherOvertimeRate, &PositiveDecimalRounded, {}, Entry::Magnitude}};
const Button VatButtons[] = {{"Product Cost", &F::ProductCost, &Money, {}, Entry::Magnitude},
                             {"VAT Rate %", &F::VatRate, &PositiveDecimalRounded, {Percent}, Entry::Magnitude}};
// Months is a whole number limited by NotNegative and carries no Entry::Magnitude, unlike the
// other three entries. Years on the interest page is set up in the same way.
const Button HirePurchaseButtons[] = {
    {"Cash Price", &F::CashPrice, &Money, {}, Entry::Magnitude},
    {"Deposit %", &F::DepositPercent, &PositiveDecimalRounded, {Percent}, Entry::Magnitude},
    {"Repayment", &F::MonthlyRepayment, &Money, {}, Entry::Magnitude},
    {"Months", &F::RepaymentMonths, &valueKinds::Integer, {NotNegative}}};
const Button InterestButtons[] = {
    {"Principal", &F::Principal, &Money, {}, Entry::Magnitude},
    {"Rate %", &F::InterestRate, &PositiveDecimalRounded, {Percent}, Entry::Magnitude},
    {"Years", &F::InvestmentYears, &valueKinds::Integer, {NotNegative}}};
// The pound sign is written as an escape, so the label does not depend on the encoding this source
// is saved in. The rate is foreign units to one pound, hence a plain number and not money.
const Button CurrencyButtons[] = {{"\u00A3 Sterling", &F::SterlingAmount, &Money, {}, Entry::Magnitude},
                                  {"Exch. Rate", &F::ExchangeRate, &PositiveDecimalRounded, {}, Entry::Magnitude}};
const Button TaxButtons[] = {
    {"Income ", &F::MonthlyIncome, &Money, {}, Entry::Magnitude},
    {"Allowances", &F::PersonalAllowance, &Money, {}, Entry::Magnitude},
    {"Low tax %", &F::LowerTaxRate, &PositiveDecimalRounded, {Percent}, Entry::Magnitude},
    {"Low tax band", &F::LowerTaxBand, &Money, {}, Entry::Magnitude},
    {"High tax %", &F::HigherTaxRate, &PositiveDecimalRounded, {Percent}, Entry::Magnitude}};

// Position in this table is the page number: the entry at index 2, hire purchase, goes with case 2
// in setDefaults and notes and with the third drawing. Inserting or moving a row means changing
// all of those together.
const SubTopicRow<PersonalFinance> Rows[] = {
    {.title = "Wages and Salaries.", .buttons = WageButtons},
    {.title = "VAT (Value Added Tax).", .buttons = VatButtons},
    {.title = "Hire Purchase and Credit.", .buttons = HirePurchaseButtons},
    {.title = "Simple Interest.", .buttons = InterestButtons},
    {.title = "Foreign Currency Conversion.", .buttons = CurrencyButtons},
    {.title = "Income Tax.", .buttons = TaxButtons},
};

// The eight value pairs stand edge to edge across the panel, 1310 twips
// each from 50 twips in.
constexpr int PairCount = 8;
// A twip is 1/1440 inch, so 15 to the pixel corresponds to 96 pixels an inch. The type is double
// so that dividing whole twips keeps the fraction needed for rounding.
constexpr double TwipsPerPixel = 15;
constexpr int PairLeftTwips = 50;
constexpr int PairWidthTwips = 1310;

} // namespace

PersonalFinance::PersonalFinance()
    : NumberTopicForm(QStringLiteral("PersonalFinance"), Number, QStringLiteral("PERSONAL FINANCE"))
{
    // The pairs must exist before the loop, which fetches each button and label by index to place
    // it.
    createValuePairs(PairCount);
    // Adding 0.5 before the cast rounds to the nearest pixel for the positive values used here:
    // 1360 twips is 90.67 pixels and gives 91, where plain truncation would give 90.
    const auto pixels = [](int twips) { return static_cast<int>(twips / TwipsPerPixel + 0.5); };
    for (int i = 0; i < PairCount; ++i) {
        const int left = pixels(PairLeftTwips + PairWidthTwips * i);
        // Width is the gap between two rounded edges, not a rounded width, so neighbours meet with
        // no gap or overlap. The first pair runs from 3 to 91, 88 wide, and the second from 91 to
        // 178, 87 wide. Rounding 1310 twips to 87 each time would leave the row three pixels short
        // of its right edge at 702.
        const int width = pixels(PairLeftTwips + PairWidthTwips * (i + 1)) - left;
        // Button and label share the same left edge and width, while their own vertical position
        // and height are kept. The casts give both pointers one type, which the braced list needs.
        for (QWidget* control : {static_cast<QWidget*>(SelectButton(i)), static_cast<QWidget*>(InputLabel(i))})
            control->setGeometry(left, control->y(), width, control->height());
    }
}

// The span refers to the constant table and does not copy it; the table lasts for the whole run,
// so callers may keep the span.
std::span<const SubTopicRow<PersonalFinance>> PersonalFinance::subTopicRows() const
{
    return Rows;
}

std::span<const NumberDrawing<PersonalFinance>> PersonalFinance::drawings() const
{
    // Every page draws at the calculations page's own scale: one unit
    // across and down.
    static const Drawing all[] = {
        {&F::DrawWagesAndSalaries, 0, 1}, {&F::DrawValueAddedTax, 0, 1},      {&F::DrawHirePurchase, 0, 1},
        {&F::DrawSimpleInterest, 0, 1},   {&F::DrawCurrencyConversion, 0, 1}, {&F::DrawIncomeTax, 0, 1},
    };
    // The table is static because the span only points at it; an ordinary local array would be
    // gone once the function returned.
    return all;
}

// Sets only the fields of the page asked for, so values on the other pages survive. A number
// outside 0 to 5 changes nothing.
void PersonalFinance::setDefaults(int subTopic)
{
    switch (subTopic) {
    // By the methods in the notes, 17500 / 12 = 1458.33 a month, less 230.67, leaves 1227.66. The
    // weekly wage is 37.5 x 5.9 = 221.25, plus overtime of 7 x 5.9 x 1.5 = 61.95 and 5 x 5.9 x 2 =
    // 59.00, making 342.20.
    case 0:
        AnnualSalary = 17500;
        MonthlyDeductions = 230.67;
        BasicHours = 37.5;
        HourlyRate = 5.9;
        StandardOvertimeHours = 7;
        StandardOvertimeRate = 1.5;
        HigherOvertimeHours = 5;
        HigherOvertimeRate = 2;
        break;
    case 1:
        ProductCost = 125.3;
        VatRate = 17.5;
        break;
    // The deposit is 12.5% of 1475, or 184.375, which shows the rounding to whole pennies: 184.38.
    // With 24 x 86.33 = 2071.92 the credit price is 2256.30, so the saving against cash is
    // negative, as the notes explain.
    case 2:
        CashPrice = 1475;
        DepositPercent = 12.5;
        MonthlyRepayment = 86.33;
        RepaymentMonths = 24;
        break;
    case 3:
        Principal = 15000;
        InterestRate = 4.5;
        InvestmentYears = 8;
        break;
    // The currency notes quote these two values and their product, 250 x 1.6 = 400, so a change
    // here needs the same change in that text.
    case 4:
        SterlingAmount = 250;
        ExchangeRate = 1.6;
        break;
    // Income is monthly, but the allowance and band suit a year: 12 x 1200 = 14400, less 4768,
    // leaves 9632. Of that, 9200 falls in the lower band and 432 is left for the higher rate, so
    // the example exercises both rates.
    case 5:
        MonthlyIncome = 1200;
        PersonalAllowance = 4768;
        LowerTaxRate = 23;
        LowerTaxBand = 9200;
        HigherTaxRate = 40;
        break;
    default: break;
    }
}

// Each string in the returned list is one paragraph. The figures in the text are fixed wording and
// do not follow what the user types.
QStringList PersonalFinance::notes(int subTopic) const
{
    switch (subTopic) {
    case 0:
        return {QStringLiteral("Employees receive an income for the work they do. It is called remuneration, and is "
                               "the reward for work done."),
                QStringLiteral("There are two main methods of payment. An annual salary is a sum agreed for a year, "
                               "paid in twelve equal monthly amounts or every four weeks, less deductions for "
                               "National Insurance, Income Tax and pension contributions."),
                QStringLiteral("A weekly wage pays a fixed number of hours at a fixed hourly rate. Hours worked beyond "
                               "the basic week are overtime, paid at enhanced rates such as time-and-a-half or "
                               "double-time, or even treble-time over a Christmas holiday."),
                QStringLiteral("Gross pay is the pay before deductions; net or take-home pay is what is left after "
                               "them (deductions are sometimes called stoppages). Salaried net pay tends to be the "
                               "same every month, while weekly wages vary with the overtime worked.")};
    case 1:
        return {QStringLiteral("VAT is a tax levied by the government on many, but not all, goods and services, at a "
                               "standard rate of 17.5%. Domestic fuel is taxed at a lower rate of 5%."),
                QStringLiteral("Retail prices must show the full price including VAT, although some advertising says "
                               "that VAT may be added. VAT applies throughout Europe, at rates that vary from "
                               "country to country."),
                QStringLiteral("Determining the additional VAT that is to be added is a simple percentage "
                               "calculation."),
                QStringLiteral("Calculators are available that work out prices with or without VAT, and the amount "
                               "of VAT itself.")};
    case 2:
        return {QStringLiteral("Hire purchase spreads the payment for goods over a period of time under a legal "
                               "agreement, usually with a finance company, which owns the goods until they have "
                               "been paid for."),
                QStringLiteral("It is always considerably more expensive, but convenient when cash is not available. "
                               "A credit card is a similar alternative."),
                QStringLiteral("Calculations are those for a simple percentage. The down payment for the deposit is "
                               "found first, and the sum of the monthly repayments is added to it."),
                QStringLiteral("Compare the total price on credit with the cash price: it can come to nearly double. "
                               "A longer period lowers the monthly payments but adds to the overall cost. A negative "
                               "saving figure means you will still owe money at the end of the repayment period.")};
    case 3:
        return {QStringLiteral("Simple interest is what's paid for the use of an amount of money at the end of an "
                               "agreed period. The interest is not reinvested."),
                QStringLiteral("The sum first invested is called the 'principal', and the interest is added to it."),
                QStringLiteral("Simple interest is easy to work out over a short period. Over a longer period "
                               "interest is earned on interest, and compound interest should be used.")};
    case 4:
        return {QStringLiteral("One currency is converted to another by multiplying or dividing by the 'exchange "
                               "rate'. The rate changes daily and is published by travel agents, banks, newspapers, "
                               "the internet and Teletext."),
                QStringLiteral("The example uses 1.6 US dollars to the pound: with the default values \u00A3250 is "
                               "equivalent to $400. To convert back, divide the dollar amount by the exchange "
                               "rate.")};
    case 5:
        return {QStringLiteral("PAYE (Pay As You Earn) taxes income as it is earned. Employers calculate the tax "
                               "monthly for salaried workers, or weekly for others."),
                QStringLiteral("Before income tax is paid there are allowances: a personal allowance for everybody and "
                               "perhaps others, here lumped together into one sum."),
                QStringLiteral("Taxable income is what is left after the allowances. A band of it is taxed at a lower "
                               "rate and the rest at a higher rate. Only these two levels are provided here, though "
                               "in practice there could be more."),
                QStringLiteral("Real tax calculations are much more complex; this simple model explains the basic "
                               "principles.")};
    // An unknown page yields an empty list, matching setDefaults, which ignores such a number.
    default: return {};
    }
}
