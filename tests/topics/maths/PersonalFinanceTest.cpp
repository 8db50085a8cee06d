#include "topics/maths/NumberWindowFixture.h"
#include "topics/mechanics/WorkedSteps.h"
#include "support/FitFindings.h"

#include "app/WindowTour.h"
#include "app/WorkedLineCheck.h"
#include "contents/FormNumbers.h"
#include "topics/maths/PersonalFinance.h"

namespace {

constexpr int16_t Number = formNumberOf("PersonalFinance");
const QString Limited = QStringLiteral("Input range limited.: Your input value is out of range and has been "
                                       "restricted to ");

class PersonalFinanceTest : public NumberWindowFixture<PersonalFinance> {
protected:
    PersonalFinanceTest() : NumberWindowFixture(QStringLiteral("PersonalFinance")) {}
};

class PersonalFinanceDefaultsTest : public PersonalFinanceTest,
                                    public ::testing::WithParamInterface<SubTopicDefaults> {};

TEST_P(PersonalFinanceDefaultsTest, DrawsTheDefaults)
{
    const SubTopicDefaults& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(checkDefaults(c));
    EXPECT_EQ(window->heading(), QStringLiteral("PERSONAL FINANCE"));
    EXPECT_EQ(SelectedSubTopic[Number], c.subTopic);
    EXPECT_EQ(shownTriggerCaptions(), QStringList());
    EXPECT_EQ(visibleToolbarButtons(), QList<int>({1, 2, 3, 4, 6, 7}));
    EXPECT_EQ(textsPastRightEdge(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    SubTopics, PersonalFinanceDefaultsTest,
    ::testing::Values(
        SubTopicDefaults{0,
                         "Wages and Salaries.",
                         {"Salary", "Deductions", "Basic hrs.", "Hourly rate", "Std OT hrs.", "Std OT rate",
                          "High OT hrs.", "High OT rate"},
                         {"\u00A317500.00", "\u00A3230.67", "37.50", "\u00A35.90", "7", "1.50", "5", "2"},
                         {"Annual Salary = \u00A317500.00", "Gross monthly income =", "= \u00A31458.33",
                          "Net monthly income = Gross monthly Income - deductions = \u00A31227.66",
                          "Standard overtime rate = \u00D71.50",
                          "Normal weekly wage = basic Hours \u00D7 normal hourly rate = \u00A3221.25",
                          "Overtime at higher rate = higher overtime rate \u00D7 hours \u00D7 normal hourly rate = "
                          "\u00A359.00",
                          "\u00A3342.20", "Total wage for week ="},
                         {"Net monthly income = 1458.33 - 230.67 = \u00A31227.66",
                          "Normal weekly wage = 37.50 \u00D7 \u00A35.90 = \u00A3221.25",
                          "Overtime pay at standard rate = 1.50 \u00D7 7 \u00D7 \u00A35.90 = \u00A361.95",
                          "Total wage for week = 221.25 + 61.95 + 59 = \u00A3342.20"}},
        SubTopicDefaults{1, "VAT (Value Added Tax).", {"Product Cost", "VAT Rate %"}, {"\u00A3125.30", "17.50"},
                         {"Cost of product or service = \u00A3125.30", "VAT is charged at 17.50%", "VAT = \u00A321.93",
                          "Total cost = Cost of product or service + VAT = \u00A3147.23"},
                         {"\u00D7 17.50 = \u00A321.93", "Total cost = 125.30 + 21.93 = \u00A3147.23"}},
        SubTopicDefaults{2, "Hire Purchase and Credit.", {"Cash Price", "Deposit %", "Repayment", "Months"},
                         {"\u00A31475.00", "12.50", "\u00A386.33", "24"},
                         {"No. of Monthly Repayments = 24", "\u00D7 percentage deposit = \u00A3184.38",
                          "Total of repayments = No. months \u00D7 repayment = \u00A32071.92",
                          "Credit price = deposit + total of repayments = \u00A32256.30"},
                         {"Total of repayments = 24 \u00D7 86.33 = \u00A32071.92",
                          "Credit price = 184.38 + 2071.92 = \u00A32256.30",
                          "Saving for cash payment = 2256.30 - 1475 = \u00A3781.30"}},
        SubTopicDefaults{3, "Simple Interest.", {"Principal", "Rate %", "Years"}, {"\u00A315000.00", "4.50", "8"},
                         {"Amount Invested (Principal) = \u00A315000.00", "Period of Investment (Years) = 8",
                          "= \u00A35400.00", "End of year 8. = principal + simple interest = \u00A320400.00"},
                         {"15000 \u00D7 4.50 \u00D7 8", "= \u00A35400.00",
                          "End of year 8. = 15000 + 5400 = \u00A320400.00"}},
        SubTopicDefaults{4, "Foreign Currency Conversion.", {"\u00A3 Sterling", "Exch. Rate"}, {"\u00A3250.00", "1.60"},
                         {"US dollar exchange rate 1.60", "US Dollars = Sterling \u00D7 exchange rate = $400", "$400",
                          "1.60", "= \u00A3250.00"},
                         {"US Dollars = 250 \u00D7 1.60 = $400"}},
        SubTopicDefaults{5,
                         "Income Tax.",
                         {"Income ", "Allowances", "Low tax %", "Low tax band", "High tax %"},
                         {"\u00A31200.00", "\u00A34768.00", "23", "\u00A39200.00", "40"},
                         {"Monthly Income = \u00A31200.00", "Lower Tax Band = \u00A39200.00",
                          "Annual income = monthly income \u00D7 12 = \u00A314400.00",
                          "Taxable income = annual income - personal allowance = \u00A39632.00", "lower tax band",
                          "\u00D7 lower tax rate = \u00A32116.00", "\u00D7 Higher tax rate = \u00A3172.80",
                          "Tax payable per annum = tax @ 23% + tax @ 40% = \u00A32288.80"},
                         {"Annual income = 1200 \u00D7 12 = \u00A314400.00",
                          "Taxable income = 14400 -  4768 = \u00A39632.00", "9200", "9632 - 9200",
                          "\u00D7 23 = \u00A32116.00", "\u00D7 40 = \u00A3172.80",
                          "Tax payable per annum = 2116 + 172.80 = \u00A32288.80"}}));

class PersonalFinanceEntryTest : public PersonalFinanceTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(PersonalFinanceEntryTest, TakesTheEnteredValue)
{
    checkEntry(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Values, PersonalFinanceEntryTest,
    ::testing::Values(
        // Each of the five percentages is limited to 100, with the message.
        EntryCase{.subTopic = 1, .button = 1, .typed = "150", .label = "100",
                  .worked = {"Total cost = 125.30 + 125.30 = \u00A3250.60"}, .message = Limited + "100"},
        EntryCase{.subTopic = 2, .button = 1, .typed = "150", .label = "100",
                  .drawn = {"Percentage Deposit = 100%"}, .message = Limited + "100"},
        EntryCase{.subTopic = 3, .button = 1, .typed = "150", .label = "100",
                  .drawn = {"Interest per annum (Rate) = 100%"}, .message = Limited + "100"},
        EntryCase{.subTopic = 5, .button = 2, .typed = "150", .label = "100", .message = Limited + "100"},
        EntryCase{.subTopic = 5, .button = 4, .typed = "150", .label = "100", .message = Limited + "100"},
        // A typed value shows in its label's own format, as the defaults do
        // (4.50, \u00A3230.67), with every figure it is worked with: a rate,
        // money and a rate of pay to the fraction of a penny typed.
        EntryCase{.subTopic = 3, .button = 1, .typed = "1.2", .label = "1.20",
                  .drawn = {"Interest per annum (Rate) = 1.20%"}},
        EntryCase{.subTopic = 3, .button = 1, .typed = "2.655", .label = "2.655",
                  .drawn = {"Interest per annum (Rate) = 2.655%"}},
        EntryCase{.subTopic = 0, .button = 1, .typed = "230.675", .label = "\u00A3230.675"},
        EntryCase{.subTopic = 0, .button = 3, .typed = "2.655", .label = "\u00A32.655"},
        // Other rates have no limit.
        EntryCase{.subTopic = 4, .button = 1, .typed = "150", .label = "150",
                  .worked = {"US Dollars = 250 \u00D7 150 = $37500"}},
        EntryCase{.subTopic = 0, .button = 5, .typed = "150", .label = "150"},
        // Money is carried in double precision: whole pennies above what a
        // single holds.
        EntryCase{.subTopic = 0, .button = 0, .typed = "5000000", .label = "\u00A35000000.00",
                  .worked = {"Net monthly income = 416666.67 - 230.67 = \u00A3416436.00"}},
        // Hours are paid as typed, every figure of them.
        EntryCase{.subTopic = 0, .button = 4, .typed = "7.333", .label = "7.333",
                  .worked = {"Overtime pay at standard rate = 1.50 \u00D7 7.333 \u00D7 \u00A35.90 = \u00A364.90"},
                  .drawn = {"No. hours overtime @ standard overtime rate = 7.333"}},
        EntryCase{.subTopic = 0, .button = 4, .typed = "0", .label = "0",
                  .worked = {"Total wage for week = 221.25 + 0 + 59 = \u00A3280.25"},
                  .drawn = {"Overtime at std. rate = standard overtime rate \u00D7 hours \u00D7 normal hourly rate = "
                            "\u00A30.00"}},
        // Simple interest over no years is worth nothing: an amount, no bare "=".
        EntryCase{.subTopic = 3, .button = 2, .typed = "0", .label = "0", .worked = {"= \u00A30.00"}},
        // A count of months or years cannot be negative: it is raised to 0
        // and the user is told.
        EntryCase{.subTopic = 2, .button = 3, .typed = "-6", .label = "0",
                  .worked = {"Total of repayments = 0 \u00D7 86.33 = \u00A30.00"},
                  .message = "Input range limited.: Your input value is out of range and must be greater than or "
                             "equal to 0"},
        EntryCase{.subTopic = 3, .button = 2, .typed = "-3", .label = "0",
                  .message = "Input range limited.: Your input value is out of range and must be greater than or "
                             "equal to 0"},
        // Large counts are kept whole, not dropped.
        EntryCase{.subTopic = 2, .button = 3, .typed = "40000", .label = "40000",
                  .worked = {"Total of repayments = 40000 \u00D7 86.33 = \u00A33453200.00"}},
        EntryCase{.subTopic = 2, .button = 0, .typed = "5000", .label = "\u00A35000.00",
                  .worked = {"Saving for cash payment = 2696.92 - 5000 = \u00A3-2303.08"}},
        // A credit price past a single's whole pounds keeps its pence.
        EntryCase{.subTopic = 2, .button = 3, .typed = "3000", .label = "3000",
                  .worked = {"Credit price = 184.38 + 9000000 = \u00A39000184.38",
                             "Saving for cash payment = 9000184.38 - 1475 = \u00A38998709.38"},
                  .typedFirst = {{2, "3000"}}}));

// The lower rate takes the taxable income up to the band and the higher
// rate the rest; income below the allowance pays nothing and no tax is
// ever negative.
TEST_F(PersonalFinanceTest, TaxRatesShareOneMeasureOfTaxableIncome)
{
    const struct {
        const char* monthly;
        QStringList worked;
    } cases[] = {
        {"500",
         {"Taxable income = 6000 -  4768 = \u00A31232.00", "1232", "0", "\u00D7 23 = \u00A3283.36",
          "Tax payable per annum = 283.36 + 0 = \u00A3283.36"}},
        {"1164", {"Taxable income = 13968 -  4768 = \u00A39200.00", "Tax payable per annum = 2116 + 0 = \u00A32116.00"}},
        {"2000", {"19232 - 9200", "\u00D7 40 = \u00A34012.80", "Tax payable per annum = 2116 + 4012.80 = \u00A36128.80"}},
        // Below the allowance every part is worth nothing: each line ends on
        // an amount, never on a bare "=", and no subtraction claims the 0.
        {"300",
         {"Annual income 3600 is below the personal allowance of 4768,", "so taxable income = \u00A30.00",
          "\u00D7 23 = \u00A30.00",
          "Tax payable per annum = 0 + 0 = \u00A30.00"}},
    };
    for (const auto& c : cases) {
        ASSERT_NE(open(5), nullptr);
        ASSERT_TRUE(enterValue(window, 0, QString::fromUtf8(c.monthly)));
        const QStringList page = calculations();
        for (const QString& text : c.worked)
            EXPECT_TRUE(page.contains(text)) << text.toStdString() << "\n in " << page.join(u'|').toStdString();
        EXPECT_FALSE(page.join(u' ').contains(QStringLiteral("\u00A3-"))) << c.monthly;
        EXPECT_FALSE(drawing().contains(QStringLiteral("\u00A3-"))) << c.monthly;
        EXPECT_FALSE(page.join(u' ').contains(QStringLiteral("3600 -"))) << c.monthly;
    }
    // Below the band the lower rate is worked on the taxable income itself.
    EXPECT_TRUE(picture().contains(QStringLiteral("taxable income")));
    EXPECT_FALSE(picture().contains(QStringLiteral("lower tax band")));
}

// The sentence that says why nothing is taxed breaks over two lines: every
// text of the page stays inside its 449 units.
TEST_F(PersonalFinanceTest, BelowTheAllowanceEveryLineStaysOnThePage)
{
    ASSERT_NE(open(5), nullptr);
    ASSERT_TRUE(enterValue(window, 0, QStringLiteral("300")));
    const PictureBox& page = *window->Calcbox;
    ASSERT_FALSE(page.textLog().isEmpty());
    for (const TextLogEntry& text : page.textLog())
        EXPECT_LE(text.x + text.width, page.scaleWidth()) << text.text.toStdString();
}

// Money is worked from the amounts as typed, in whole pennies rounded once,
// halves away from zero: 15% of 100.10 is 15.015, paid as 15.02.
TEST_F(PersonalFinanceTest, HalfPenniesRoundAwayFromZero)
{
    const struct {
        int subTopic;
        QList<std::pair<int, const char*>> typed;
        QStringList worked;
        QStringList drawn;
    } cases[] = {
        {1, {{0, "100.10"}, {1, "15"}},
         {"\u00D7 15 = \u00A315.02", "Total cost = 100.10 + 15.02 = \u00A3115.12"},
         {"VAT = \u00A315.02", "Total cost = Cost of product or service + VAT = \u00A3115.12"}},
        {2, {{0, "100.10"}, {1, "15"}}, {"\u00D7 15 = \u00A315.02"}, {"\u00D7 percentage deposit = \u00A315.02"}},
        {3, {{0, "100.10"}, {1, "15"}, {2, "1"}}, {"= \u00A315.02", "End of year 1. = 100.10 + 15.02 = \u00A3115.12"},
         {}},
        // Millions of pounds: the sum of whole pounds ends on whole pence.
        {3, {{0, "4000000"}}, {"End of year 8. = 4000000 + 1440000 = \u00A35440000.00"}, {}},
        {3, {{0, "50000"}, {2, "101"}, {1, "100"}}, {"End of year 101. = 50000 + 5050000 = \u00A35100000.00"}, {}},
        {3, {{0, "700000"}, {2, "3"}, {1, "2"}}, {"End of year 3. = 700000 + 42000 = \u00A3742000.00"}, {}},
        // A rate typed past two decimals is worked and printed as typed.
        {0, {{3, "2.655"}}, {"Normal weekly wage = 37.50 \u00D7 \u00A32.655 = \u00A399.56"},
         {"Normal hourly rate = \u00A32.655"}},
        {4, {{1, "1.657"}}, {"US Dollars = 250 \u00D7 1.657 = $414.25"}, {}},
        {4, {{0, "47.85"}, {1, "1.2735"}}, {"US Dollars = 47.85 \u00D7 1.2735 = $60.94"},
         {"US dollar exchange rate 1.2735"}},
        {1, {{1, "17.255"}}, {"\u00D7 17.255 = \u00A321.62"}, {}},
        // Money typed past the penny is shown and worked as typed; what is
        // paid from it is rounded once (0.105 + 0.04 is 0.145, £0.15).
        {3, {{0, "0.105"}}, {"= \u00A30.04", "End of year 8. = 0.105 + 0.04 = \u00A30.15"},
         {"Amount Invested (Principal) = \u00A30.105"}},
        {0, {{1, "230.675"}}, {"Net monthly income = 1458.33 - 230.675 = \u00A31227.66"}, {}},
        // The check back comes to the sterling typed from the dollars it is
        // worth, not from the dollars paid to the cent ($0.17 gave £0.11).
        {4, {{0, "0.105"}}, {"US Dollars = 0.105 \u00D7 1.60 = $0.17"}, {"= \u00A30.105"}},
        {1, {{0, "100.005"}, {1, "15"}}, {"Total cost = 100.005 + 15 = \u00A3115.01"},
         {"Cost of product or service = \u00A3100.005"}},
    };
    for (const auto& c : cases) {
        ASSERT_NE(open(c.subTopic), nullptr);
        for (const auto& [button, text] : c.typed)
            ASSERT_TRUE(enterValue(window, button, QString::fromUtf8(text)));
        const QStringList page = calculations();
        for (const QString& text : c.worked)
            EXPECT_TRUE(page.contains(text)) << text.toStdString() << "\n in " << page.join(u'|').toStdString();
        for (const QString& text : c.drawn)
            EXPECT_TRUE(picture().contains(text)) << text.toStdString() << "\n in " << drawing().toStdString();
    }
}

TEST_F(PersonalFinanceTest, WithoutARateTheCheckBackIsUndefined)
{
    ASSERT_NE(open(4), nullptr);
    ASSERT_TRUE(enterValue(window, 1, QStringLiteral("0")));
    EXPECT_TRUE(calculations().contains(QStringLiteral("US Dollars = 250 \u00D7 0 = $0")));
    EXPECT_TRUE(picture().contains(QStringLiteral("= undefined")));
    EXPECT_FALSE(picture().contains(QStringLiteral("= \u00A3250.00")));
}

// Amounts near the top of the single range overflow their products.
TEST_F(PersonalFinanceTest, HugeAmountsAreOutOfRange)
{
    const struct {
        int subTopic;
        int first, second;
    } cases[] = {{0, 2, 3}, {1, 0, 1}, {2, 2, 3}, {3, 0, 2}, {4, 0, 1}, {5, 0, 3}};
    for (const auto& c : cases) {
        ASSERT_NE(open(c.subTopic), nullptr);
        ASSERT_TRUE(enterValue(window, c.first, nearSingleMax()));
        ASSERT_TRUE(enterValue(window, c.second, QStringLiteral("1e30")));
        EXPECT_EQ(notNumbers(picture()), QStringList()) << c.subTopic;
        EXPECT_EQ(notNumbers(calculations()), QStringList()) << c.subTopic;
    }
    ASSERT_NE(open(1), nullptr);
    ASSERT_TRUE(enterValue(window, 0, nearSingleMax()));
    ASSERT_TRUE(enterValue(window, 1, QStringLiteral("100")));
    EXPECT_TRUE(calculations().join(u' ').contains(QStringLiteral("out of range")));
}

// An amount paid from 1E+15 pounds on is "out of range": a single no
// longer holds its pennies, and printed in pounds and pence it would read as
// a number its printed operands do not give.  Every worked line holds.
TEST_F(PersonalFinanceTest, AmountsPastPlainPenceAreOutOfRangeNeverFalse)
{
    const struct {
        int subTopic;
        int button;
        const char* typed;
    } cases[] = {{0, 0, "100000000000000000000"}, {1, 0, "5000000000000000000"}, {3, 0, "100000000000000000"},
                 {4, 0, "20000000000000000000000"}, {4, 0, "30000000000000000"}};
    for (const auto& c : cases) {
        ASSERT_NE(open(c.subTopic), nullptr);
        ASSERT_TRUE(enterValue(window, c.button, QString::fromLatin1(c.typed)));
        const TourStop stop{window, window->formName(), QString(), static_cast<int16_t>(firstPosition() + c.subTopic),
                            c.subTopic, QStringLiteral("entered")};
        const workedcheck::Report report = workedcheck::checkStop(stop);
        QStringList found;
        for (const workedcheck::FalseStep& fault : report.falseSteps)
            found << workedcheck::describe(fault);
        EXPECT_TRUE(found.isEmpty()) << c.typed << ": " << found.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE((picture() + calculations()).join(u' ').contains(QStringLiteral("out of range")))
            << c.typed << ": " << calculations().join(u'|').toStdString();
    }
}

// A set-up puts back the defaults of its own sub-topic only.
TEST_F(PersonalFinanceTest, SetUpRestoresOnlyItsOwnDefaults)
{
    ASSERT_NE(open(0), nullptr);
    ASSERT_TRUE(enterValue(window, 0, QStringLiteral("24000")));
    ASSERT_NE(open(1), nullptr);
    ASSERT_TRUE(enterValue(window, 1, QStringLiteral("5")));
    EXPECT_EQ(window->AnnualSalary, 24000.0);
    ASSERT_NE(open(0), nullptr);
    EXPECT_EQ(window->AnnualSalary, 17500.0);
    EXPECT_EQ(window->VatRate, 5.0);
    checkNotes({4, 4, 4, 3, 2, 4});
}

// The eight value pairs stand edge to edge across the panel; each
// sub-topic shows only its own.
TEST_F(PersonalFinanceTest, ValuePairsFillThePanel)
{
    ASSERT_NE(open(0), nullptr);
    EXPECT_EQ(shownPairs(), QList<int>({0, 1, 2, 3, 4, 5, 6, 7}));
    int right = 0;
    for (int i = 0; i < 8; ++i) {
        const QRect button = window->SelectButton(i)->geometry();
        EXPECT_EQ(button.left(), i == 0 ? 3 : right) << i;
        EXPECT_EQ(window->InputLabel(i)->geometry().left(), button.left()) << i;
        right = button.left() + button.width();
    }
    EXPECT_LE(right, window->Panel3D1->width());
    ASSERT_NE(open(1), nullptr);
    EXPECT_EQ(shownPairs(), QList<int>({0, 1}));
}

TEST_F(PersonalFinanceTest, RedrawsQuickly)
{
    checkRedrawTimes(6);
}

// An amount of more than seven figures is carried with its pence:
// 184.38 + 353694.01 = 353878.39, not 184.38 + 353694.
class PersonalFinanceTypedStepsTest : public WorkedTypedTest<PersonalFinanceTest> {};

TEST_P(PersonalFinanceTypedStepsTest, WorkedStepsHold)
{
    checkWorkedSteps();
}

INSTANTIATE_TEST_SUITE_P(
    Typed, PersonalFinanceTypedStepsTest,
    ::testing::Values(WorkedTypedCase{2, {{3, "0.4097"}}, QStringLiteral("Credit price = ")},
                      WorkedTypedCase{5, {{1, "22.2"}, {0, "400000"}}, QStringLiteral("Tax @ ")},
                      // A total of more than seven figures keeps its pence
                      // (£1150780.25, not a single's shortest £1150780.20).
                      WorkedTypedCase{0, {{4, "390"}, {0, "0"}, {5, "500"}},
                                      QStringLiteral("Total wage for week = ")},
                      // Dollars of more than seven figures keep their cents
                      // ($1319413.25, not $1319413.20).
                      WorkedTypedCase{4, {{1, "53.45"}, {0, "24685"}}, QStringLiteral("US Dollars = ")}));

// ---- The calculations page inside its edge at long values --------------------------

class PersonalFinanceTypedFit : public TypedClearTest<PersonalFinanceTest> {};

TEST_P(PersonalFinanceTypedFit, CalculationsStayInsideThePage)
{
    checkTextsStayClear(QStringLiteral("Calcbox"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PersonalFinanceTypedFit,
    ::testing::Values(
        // Rows of long amounts print smaller, inside the page: the net
        // income, the weekly wage, both overtime rows and the total, the
        // saving, the amount at the end of the years, the income below the
        // allowance and the tax payable.
        TypedClearCase{0, {{0, "1490000000"}, {1, "7910000000"}}},
        TypedClearCase{0, {{2, "80670000"}, {3, "200000"}}},
        TypedClearCase{0, {{0, "100"}, {1, "1"}, {3, "200"}, {4, "333.4"}}},
        TypedClearCase{0, {{3, "200"}, {6, "3334000"}}},
        TypedClearCase{0, {{2, "81000000"}, {4, "6.55"}, {5, "0.9"}, {6, "609000"}}},
        TypedClearCase{2, {{0, "0.0245"}, {2, "40000000"}, {3, "80000"}}},
        TypedClearCase{3, {{0, "800000"}, {1, "600"}, {2, "3564000"}}},
        TypedClearCase{5, {{0, "80000000"}, {1, "7000000000"}, {3, "0.02"}}},
        TypedClearCase{5, {{0, "2400000000"}, {3, "60"}}}));

// The picture's wage rows, right-aligned, print smaller rather than past the
// picture's left edge at long amounts.
class PersonalFinanceTypedPictureFit : public TypedClearTest<PersonalFinanceTest> {};

TEST_P(PersonalFinanceTypedPictureFit, WageRowsStayInsideThePicture)
{
    checkTextsStayClear();
}

INSTANTIATE_TEST_SUITE_P(Cases, PersonalFinanceTypedPictureFit,
                         ::testing::Values(TypedClearCase{0, {{3, "324"}, {0, "100"}, {5, "80"}, {4, "390"}}}));

} // namespace
