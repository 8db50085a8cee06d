#include "support/FitFindings.h"
#include "topics/mechanics/WorkedSteps.h"
#include "topics/maths/NumberWindowFixture.h"

#include "contents/FormNumbers.h"
#include "topics/maths/Percentages.h"

#include <QRegularExpression>
#include <cmath>
#include <optional>

namespace {

constexpr int16_t Number = formNumberOf("Percentages");
const QString Limited = QStringLiteral("Input range limited.: Your input value is out of range and has been "
                                       "restricted to ");

class PercentagesTest : public NumberWindowFixture<Percentages> {
protected:
    PercentagesTest() : NumberWindowFixture(QStringLiteral("Percentages")) {}

    // Opens a sub-topic, lets `set` change the values directly and redraws.
    template <class Set>
    void drawWith(int subTopic, Set set)
    {
        ASSERT_NE(open(subTopic), nullptr);
        set(*window);
        window->results();
    }
};

class PercentagesDefaultsTest : public PercentagesTest, public ::testing::WithParamInterface<SubTopicDefaults> {};

TEST_P(PercentagesDefaultsTest, DrawsTheDefaults)
{
    const SubTopicDefaults& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(checkDefaults(c));
    EXPECT_EQ(window->heading(), QStringLiteral("PERCENTAGES"));
    EXPECT_EQ(SelectedSubTopic[Number], c.subTopic);
    EXPECT_EQ(shownTriggerCaptions(), QStringList({"Equation Editor"}));
    // The calculations page belongs to the compound and product sub-topics.
    EXPECT_EQ(visibleToolbarButtons(),
              c.subTopic >= 5 ? QList<int>({1, 2, 3, 4, 6, 7}) : QList<int>({1, 2, 3, 6, 7}));
    if (c.subTopic < 5)
        EXPECT_EQ(calculations(), QStringList());
    EXPECT_EQ(textsPastRightEdge(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    SubTopics, PercentagesDefaultsTest,
    ::testing::Values(
        SubTopicDefaults{0, "Decimal to Percentage.", {"Decimal Value"}, {"14.0625"},
                         {"14.0625 \u00D7 100", "=  1406.25%", "Made up from  1400% +  6.25%",
                          "Whole number part. =  1400%", "6.25%", "To convert multiply decimal No. by 100.",
                          "Decimal (a) = 1.475", "% = a \u00D7 100"},
                         {}},
        SubTopicDefaults{1, "Percentage To Decimal.", {"Percentage"}, {"14.0625"},
                         {"Percentage =  14.0625%", "=  14.0625 \u00F7 100", "=  .140625", ".140625",
                          "To convert, divide percentage figure by 100.", "% = y / 100"},
                         {}},
        SubTopicDefaults{2, "Measurement 1 as a Percentage of Measurement 2", {"Measure 1.", "Measure 2."},
                         {"12.56cm", "13cm"},
                         {"Measurement 1. = 12.56cm", "Measurement 2. = 13cm", "=  ( 12.56 \u00F7  13) \u00D7 100",
                          "96.62%", "Means measure 1. is 96.62% of measure 2.", "To find % increase, subtract the first",
                          "Difference = 13 - 12.56 = 0.44", "\u00D7 100 = 3.50%", "(b / a) \u00D7 100"},
                         {}},
        SubTopicDefaults{3, "Percentage Change.", {"Amount", "Change %"}, {"24.69", "16.50%"},
                         {"Amount. = 24.69", "Percentage Change. = 16.5%",
                          "=  (16.5 \u00F7 100) \u00D7  24.69 = 4.07385", "=  24.69 + 4.07385 = 28.76385",
                          "Increases are added, decreases subtracted", "a + (x / 100) \u00D7 a"},
                         {}},
        SubTopicDefaults{4, "Percentage Error.", {"Actual Value", "Correct Value"}, {"13.59cm", "13.50cm"},
                         {"Actual Measurement. = 13.59cm", "Correct Measurement. = 13.50cm", "Error. = 0.66666667%",
                          "Margin of error allowed usually \u00B1 percentage.", "a = 10.35cm : b = 10.26cm"},
                         {}},
        SubTopicDefaults{5, "Compound Interest.", {"Principal \u00A3", "Interest %", "Period years"},
                         {"1000", "5.50", "5"},
                         {"Principal. = \u00A31000", "Interest. = 5.50%", "Period = 5 years",
                          "Principal year. 1.  \u00A31000", "interest year. 1.  =  \u00A355",
                          "Principal year. 3.  \u00A31113.03", "Principal year. 5.  \u00A31238.82", "interest year. 5.  =  \u00A368.14",
                          "Principal plus interest end year  5.     \u00A31306.96", "a \u00D7 (1 + (b/100)) ^c"},
                         {"= \u00A31306.96", "5"}},
        SubTopicDefaults{6, "Appreciation.", {"Initial Cost \u00A3", "Appreciation %", "Period years"},
                         {"1000", "5.50", "5"},
                         {"Initial cost. = \u00A31000", "Appreciation. = 5.50%",
                          "Value year. 2.          \u00A31055", "Appreciation year. 2.  =  \u00A358.03",
                          "Total Appreciation = Value end of year  5.  \u00A31306.96 - Initial cost of \u00A31000 = "
                          "\u00A3306.96",
                          "Value year 4 = Value year 3 + % Appreciation", "Example over four years."},
                         {"= \u00A31306.96", "100 + 5.50"}},
        SubTopicDefaults{7, "Depreciation.", {"Initial Cost \u00A3", "Depreciation %", "Period years"},
                         {"1000", "5.50", "5"},
                         {"Value year. 2.          \u00A3945", "Value year. 5.          \u00A3797.49",
                          "Total Depreciation = Initial cost of \u00A31000 - Value end of year  5.  \u00A3753.63 = "
                          "\u00A3246.37",
                          "Total Depreciation = Initial cost - Value year 4."},
                         {"= \u00A3753.63", "100 - 5.50"}},
        SubTopicDefaults{8, "Product of Percentages.", {"Monitor", "Base Unit", "Keyboard", "Printer"},
                         {"0.80", "0.95", "0.75", "0.89"},
                         {"Monitor = 0.80", "availability 80%", "Base unit = 0.95", "availability 95%",
                          "availability 75%", "availability 89%",
                          // f with the figures "f × 100" is worked from (0.51 × 100 is 51).
                          "Reliability factor f =  Monitor \u00D7 Base unit \u00D7 Keyboard \u00D7 Printer = 0.5073",
                          "% of time operational = f \u00D7 100 = 50.73%", "MTBF + MTTR"},
                         // f stands in one form on the page: the product
                         // ends on the figures the percentage carries it with.
                         {"Reliability factor f = 0.80 \u00D7 0.95 \u00D7 0.75 \u00D7 0.89 = 0.5073",
                          "% of time operational = 0.5073 \u00D7 100 = 50.73%"}}));

class PercentagesEntryTest : public PercentagesTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(PercentagesEntryTest, TakesTheEnteredValue)
{
    checkEntry(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Values, PercentagesEntryTest,
    ::testing::Values(
        // A decimal below one has no whole part: no whole-number bar, no
        // example block.
        EntryCase{.subTopic = 0, .button = 0, .typed = "0.36", .label = "0.36", .drawn = {"0.36 \u00D7 100", "36%"}},
        // A decimal of more than eight places is multiplied as typed.
        EntryCase{.subTopic = 0, .button = 0, .typed = "0.123456789", .label = "0.123456789",
                  .drawn = {"0.123456789 \u00D7 100", "=  12.3456789%"}},
        EntryCase{.subTopic = 0, .button = 0, .typed = "300", .label = "250",
                  .drawn = {"Whole number part. =  25000%"}, .message = Limited + "250"},
        EntryCase{.subTopic = 0, .button = 0, .typed = "250", .label = "250", .drawn = {"=  25000%"}},
        EntryCase{.subTopic = 1, .button = 0, .typed = "150", .label = "100", .drawn = {"=  1"},
                  .message = Limited + "100"},
        EntryCase{.subTopic = 2, .button = 0, .typed = "155", .label = "1.55m",
                  .drawn = {"Measurement 1. = 1.55m", "Difference = 155 - 55 = 100", "\u00D7 100 = 64.52%"},
                  .typedFirst = {{1, "55"}}},
        // The measurements carry the figures the percentage needs, and the
        // difference is the one their printed figures give.
        EntryCase{.subTopic = 2, .button = 0, .typed = "5.652", .label = "5.652cm",
                  .drawn = {"Difference = 13 - 5.652 = 7.348", "\u00D7 100 = 130.01%"}},
        // A percentage a hair below a half rounds down as it stands (104.82
        // x 100 / 105.82 is 99.054999...).
        EntryCase{.subTopic = 2, .button = 0, .typed = "105.82", .label = "1.0582m",
                  .drawn = {"Difference = 105.82 - 1 = 104.82", "\u00D7 100 = 99.05%"}, .typedFirst = {{1, "1"}}},
        EntryCase{.subTopic = 2, .button = 0, .typed = "13.01", .label = "13.01cm",
                  .drawn = {"Difference = 13.01 - 13 = 0.01", "\u00D7 100 = 0.07686%"}},
        EntryCase{.subTopic = 3, .button = 1, .typed = "150", .label = "100%", .drawn = {"Percentage Change. = 100%"},
                  .message = Limited + "100"},
        // A decrease is typed with its minus sign.
        EntryCase{.subTopic = 3, .button = 1, .typed = "-20", .label = "(-20)%",
                  .drawn = {"Percentage Change. = (-20)%", "=  ((-20) \u00F7 100) \u00D7  24.69 = (-4.938)",
                            "=  24.69 + (-4.938) = 19.752"}},
        EntryCase{.subTopic = 3, .button = 1, .typed = "-150", .label = "(-100)%",
                  .drawn = {"Percentage Change. = (-100)%"}, .message = Limited + "(-100)"},
        // A typed value shows in its label's own format, as the defaults do
        // (16.50%, 24.69), with every figure typed that the drawing works
        // with: (-2.655)%, where the format alone shows (-2.66)%.
        EntryCase{.subTopic = 3, .button = 1, .typed = "0.5", .label = "0.50%", .drawn = {"Percentage Change. = 0.5%"}},
        EntryCase{.subTopic = 3, .button = 1, .typed = "-2.655", .label = "(-2.655)%",
                  .drawn = {"Percentage Change. = (-2.655)%"}},
        EntryCase{.subTopic = 3, .button = 0, .typed = "3.3", .label = "3.30", .drawn = {"Amount. = 3.3"}},
        EntryCase{.subTopic = 3, .button = 1, .typed = "-0.123456789", .label = "(-0.123456789)%",
                  .drawn = {"Percentage Change. = (-0.123456789)%"}},
        // Up to the fifteen figures the entry holds.
        EntryCase{.subTopic = 3, .button = 1, .typed = "-2.123456789", .label = "(-2.123456789)%",
                  .drawn = {"Percentage Change. = (-2.123456789)%"}},
        EntryCase{.subTopic = 3, .button = 0, .typed = "1234.56789012345", .label = "1234.56789012345",
                  .drawn = {"Amount. = 1234.56789012345"}},
        EntryCase{.subTopic = 3, .button = 0, .typed = "123456", .label = "123456",
                  .drawn = {"=  123456 + 18.5184 = 123474.5184"}, .typedFirst = {{1, "0.015"}}},
        EntryCase{.subTopic = 8, .button = 2, .typed = "0.855", .label = "0.855"},
        // A principal and a rate keep every figure typed, on the label, in
        // the heading and on the first year's row, and are worked so: the
        // years' figures are paid in whole pennies.
        EntryCase{.subTopic = 5, .button = 0, .typed = "1000.555", .label = "1000.555",
                  .drawn = {"Principal. = \u00A31000.555", "Principal year. 1.  \u00A31000.555",
                            "interest year. 1.  =  \u00A355.03"}},
        EntryCase{.subTopic = 7, .button = 0, .typed = "100.005", .label = "100.005",
                  .worked = {"= \u00A375.37"},
                  .drawn = {"Initial cost. = \u00A3100.005",
                            "Total Depreciation = Initial cost of \u00A3100.005 - Value end of year  5.  \u00A375.37 = "
                            "\u00A324.64"}},
        EntryCase{.subTopic = 6, .button = 1, .typed = "5.555", .label = "5.555", .drawn = {"Appreciation. = 5.555%"}},
        // 1200 x 1.02655 = 1231.86; 1231.86 x 1.02655 = 1264.57.
        EntryCase{.subTopic = 5, .button = 1, .typed = "2.655", .label = "2.655",
                  .drawn = {"Interest. = 2.655%", "Principal plus interest end year  2.     \u00A31264.57"}, .typedFirst = {{0, "1200"}, {2, "2"}}},
        // The error is worked from the measurements as written: no noise
        // from their single-precision forms.
        EntryCase{.subTopic = 4, .button = 0, .typed = "15.1", .label = "15.10cm", .drawn = {"Error. = 0.66666667%"},
                  .typedFirst = {{1, "15"}}},
        // The measurements print every figure typed, so that the fraction
        // beside the error gives it: (2.655 - 2.5) / 2.5 x 100 = 6.2.
        EntryCase{.subTopic = 4, .button = 0, .typed = "2.655", .label = "2.655cm",
                  .drawn = {"2.655cm - 2.50cm", "Error. = 6.2%"}, .typedFirst = {{1, "2.5"}}},
        // A reliability factor prints as typed beside the product worked
        // from it (0.85 x 0.925 x 0.68 x 0.99 = 0.5293).
        EntryCase{.subTopic = 8, .button = 1, .typed = "0.925", .label = "0.925",
                  .drawn = {"Base unit = 0.925",
                            "Reliability factor f =  Monitor \u00D7 Base unit \u00D7 Keyboard \u00D7 Printer = 0.5293"},
                  .typedFirst = {{0, "0.85"}, {2, "0.68"}, {3, "0.99"}}},
        // Each row is the exact compound value, rounded only when printed,
        // so the table ends where the closed formula does.
        EntryCase{.subTopic = 5, .button = 2, .typed = "12", .label = "8", .worked = {"= \u00A31534.69"},
                  .drawn = {"Principal year. 8.  \u00A31454.68", "interest year. 8.  =  \u00A380.01",
                            "Principal plus interest end year  8.     \u00A31534.69"},
                  .message = Limited + "8"},
        // One year is a year, not "1 years".
        EntryCase{.subTopic = 6, .button = 2, .typed = "1", .label = "1", .drawn = {"Period = 1 year"}},
        EntryCase{.subTopic = 7, .button = 1, .typed = "120", .label = "120",
                  .drawn = {"Value year. 2.          -\u00A3200"}},
        // A cost of nine figures is held as typed.
        EntryCase{.subTopic = 7, .button = 0, .typed = "123456789", .label = "123456789"},
        EntryCase{.subTopic = 8, .button = 0, .typed = "1.2", .label = "1", .drawn = {"availability 100%"},
                  .message = Limited + "1"}));

// A decimal below one has only its fractional part: no whole-number bar,
// no rule and no example; a whole number has a fractional part of 0%.
TEST_F(PercentagesTest, OnlyAWholePartDrawsTheWholeNumberBar)
{
    ASSERT_NE(open(0), nullptr);
    ASSERT_TRUE(enterValue(window, 0, QStringLiteral("0.36")));
    for (const char* absent : {"Made up from", "Whole number part.", "To convert multiply", "Example."})
        EXPECT_FALSE(drawing().contains(QString::fromUtf8(absent))) << absent;
    ASSERT_TRUE(enterValue(window, 0, QStringLiteral("3")));
    EXPECT_TRUE(picture().contains(QStringLiteral("Made up from  300% +  0%")));
    EXPECT_TRUE(picture().contains(QStringLiteral("Example.")));
}

// The year table and the closed formula on the calculations page give one
// end value: each row is the exact compound value, rounded only when
// printed.
TEST_F(PercentagesTest, TheTableEndsAtTheClosedFormulasValue)
{
    const struct {
        int subTopic;
        double principal, rate, years;
        const char* tableEnd;
        const char* pageEnd;
    } cases[] = {
        {5, 1000, 5.5, 5, "Principal plus interest end year  5.     \u00A31306.96", "= \u00A31306.96"},
        {5, 125, 24.5, 7, "Principal plus interest end year  7.     \u00A3579.56", "= \u00A3579.56"},
        {6, 125, 24.5, 7, "Value end of year  7.  \u00A3579.56 - Initial cost of \u00A3125 = \u00A3454.56",
         "= \u00A3579.56"},
        {7, 1000, 5.5, 5, "Value end of year  5.  \u00A3753.63 = \u00A3246.37", "= \u00A3753.63"},
        {7, 100, 2.5, 5, "Value end of year  5.  \u00A388.11 = \u00A311.89", "= \u00A388.11"},
        // Past a single's pennies every figure keeps its own.
        {5, 6880, 395.4, 8, "Principal plus interest end year  8.     \u00A32495953305", "= \u00A32495953305"},
        {6, 2000000, 3.3, 3, "Value end of year  3.  \u00A32204605.87 - Initial cost of \u00A32000000 = \u00A3204605.87",
         "= \u00A32204605.87"},
        // Eight figures and pence: the singles' display rule printed the
        // end value 1435218.75 as 1435218.80.
        {6, 56000, 50, 8, "Value end of year  8.  \u00A31435218.75 - Initial cost of \u00A356000 = \u00A31379218.75",
         "= \u00A31435218.75"},
        // From 1E+15 pounds on an amount no longer prints in pounds and pence.
        {7, 1e20, 5.5, 5, "Value end of year  5.  out of range = out of range", "= out of range"},
        {6, 1e20, 0, 5, "Value end of year  5.  out of range - Initial cost of \u00A31E+20 = out of range",
         "= out of range"},
    };
    for (const auto& c : cases) {
        drawWith(c.subTopic, [&](Percentages& w) {
            w.Principal = c.principal;
            w.RatePercent = c.rate;
            w.PeriodYears = c.years;
        });
        EXPECT_TRUE(drawing().contains(QString::fromUtf8(c.tableEnd))) << c.tableEnd << "\n in " << drawing().toStdString();
        EXPECT_TRUE(calculations().join(QStringLiteral(" | ")).contains(QString::fromUtf8(c.pageEnd)))
            << c.pageEnd << "\n in " << calculations().join(QStringLiteral(" | ")).toStdString();
    }
}

// Money is worked from the amounts as shown, each value rounded once to
// whole pennies, halves away from zero: 15% of 100.10 is 15.015, £15.02.
// Each year's change is its opening and the next opening apart, so that the
// row adds up to the next to the penny: £4.72 + £0.70 = £5.42, the value
// the formula gives, where the year's exact change of 0.70725 rounded on
// its own to £0.71 and added up to £5.43 (with a note that the figures may
// not add up).
TEST_F(PercentagesTest, HalfPenniesRoundAwayFromZero)
{
    const QString note = QStringLiteral("Each figure is rounded to the");
    const struct {
        int subTopic;
        const char* principal;
        const char* years;
        QStringList drawn;
    } cases[] = {
        {5, "100.10", "1",
         {"interest year. 1.  =  \u00A315.02", "Principal plus interest end year  1.     \u00A3115.12"}},
        {6, "100.10", "1",
         {"Appreciation year. 1.  =  \u00A315.02",
          "Total Appreciation = Value end of year  1.  \u00A3115.12 - Initial cost of \u00A3100.10 = \u00A315.02"}},
        {5, "4.10", "2",
         {"interest year. 1.  =  \u00A30.62", "Principal year. 2.  \u00A34.72", "interest year. 2.  =  \u00A30.70",
          "Principal plus interest end year  2.     \u00A35.42"}},
    };
    for (const auto& c : cases) {
        ASSERT_NE(open(c.subTopic), nullptr);
        ASSERT_TRUE(enterValue(window, 0, QString::fromUtf8(c.principal)));
        ASSERT_TRUE(enterValue(window, 1, QStringLiteral("15")));
        ASSERT_TRUE(enterValue(window, 2, QString::fromUtf8(c.years)));
        for (const QString& text : c.drawn)
            EXPECT_TRUE(picture().contains(text)) << text.toStdString() << "\n in " << drawing().toStdString();
        EXPECT_TRUE(picture().filter(note).isEmpty()) << c.principal << " over " << c.years;
    }
}

// Every row of a year table adds up to the next row's opening, and the last
// to the end value, to the penny as printed: opening ± change, rounded to
// the penny where the principal was typed past it (100.005).
TEST_F(PercentagesTest, YearTableRowsAddUpToTheNextRowToThePenny)
{
    static const QRegularExpression amount(QStringLiteral("(-?)\u00A3([0-9.]+)$"));
    const auto pennies = [](const QString& text) -> std::optional<long long> {
        const QRegularExpressionMatch m = amount.match(text);
        if (!m.hasMatch())
            return std::nullopt;
        // Tenths of a penny: a typed principal may carry a half penny.
        const long long mills = std::llround(m.captured(2).toDouble() * 1000);
        return m.captured(1).isEmpty() ? mills : -mills;
    };
    const auto roundedToPenny = [](long long mills) {
        return (mills >= 0 ? (mills + 5) / 10 : -((-mills + 5) / 10)) * 10;
    };
    int rows = 0;
    for (const int subTopic : {5, 6, 7}) {
        for (const double principal : {4.1, 1000.0, 100.005, 2655.37, 77.77}) {
            for (const double rate : {15.0, 2.655, 5.5, 33.3, 7.0}) {
                drawWith(subTopic, [&](Percentages& w) {
                    w.Principal = principal;
                    w.RatePercent = rate;
                    w.PeriodYears = 8;
                });
                const QStringList texts = picture();
                const auto rowAmount = [&](const QString& start) -> std::optional<long long> {
                    for (const QString& text : texts)
                        if (text.startsWith(start))
                            return pennies(text);
                    return std::nullopt;
                };
                const bool falling = subTopic == 7;
                const QString opening = subTopic == 5 ? QStringLiteral("Principal year. %1.") : QStringLiteral("Value year. %1.");
                const QString change = subTopic == 5   ? QStringLiteral("interest year. %1.")
                                       : subTopic == 6 ? QStringLiteral("Appreciation year. %1.")
                                                       : QStringLiteral("Depreciation year. %1.");
                for (int year = 1; year <= 8; ++year) {
                    const auto open = rowAmount(opening.arg(year));
                    const auto delta = rowAmount(change.arg(year));
                    std::optional<long long> next = year < 8 ? rowAmount(opening.arg(year + 1)) : std::nullopt;
                    if (year == 8) {
                        // The end value stands in the summary line, after the end year.
                        for (const QString& text : texts) {
                            const qsizetype at = text.indexOf(QStringLiteral("end year  8."));
                            const qsizetype atValue = text.indexOf(QStringLiteral("end of year  8."));
                            const qsizetype from = at >= 0 ? at : atValue;
                            if (from < 0)
                                continue;
                            static const QRegularExpression first(QStringLiteral("(-?)\u00A3([0-9.]+)"));
                            const QRegularExpressionMatch m = first.match(text, from);
                            if (m.hasMatch())
                                next = pennies(m.captured(0));
                        }
                    }
                    ASSERT_TRUE(open && delta && next) << subTopic << " " << principal << " " << rate << " year " << year
                                                       << "\n in " << drawing().toStdString();
                    EXPECT_EQ(roundedToPenny(falling ? *open - *delta : *open + *delta), *next)
                        << "sub-topic " << subTopic << ", " << principal << " at " << rate << "%, year " << year;
                    ++rows;
                }
            }
        }
    }
    EXPECT_EQ(rows, 3 * 5 * 5 * 8);
}

// Entering a period of 0 leaves no table: the closing line names year 0
// with the unchanged sum, and nothing has been gained or lost.
TEST_F(PercentagesTest, NoYearsLeaveTheSumAsItWas)
{
    ASSERT_NE(open(6), nullptr);
    ASSERT_TRUE(enterValue(window, 2, QStringLiteral("0")));
    EXPECT_TRUE(picture().contains(
        QStringLiteral("Total Appreciation = Value end of year  0.  \u00A31000 - Initial cost of \u00A31000 = \u00A30")));
    EXPECT_FALSE(drawing().contains(QStringLiteral("Value year. 1.")));
    EXPECT_EQ(shownMessages(), QStringList());
}

// A fall keeps its sign and the new amount is smaller.
TEST_F(PercentagesTest, AFallIsSubtracted)
{
    drawWith(3, [](Percentages& w) { w.ChangePercent = -50; });
    EXPECT_TRUE(picture().contains(QStringLiteral("Percentage Change. = (-50)%")));
    EXPECT_TRUE(picture().contains(QStringLiteral("=  24.69 + (-12.345) = 12.345"))) << drawing().toStdString();
}

// A measurement of nothing is no base for a percentage: the drawing says
// so instead of leaving a value out or showing "inf".
TEST_F(PercentagesTest, ZeroBasesAreUndefined)
{
    const struct {
        int subTopic;
        void (*set)(Percentages&);
        const char* shown;
    } cases[] = {
        {2, [](Percentages& w) { w.Measure2 = 0; }, "undefined"},
        {2, [](Percentages& w) { w.Measure1 = 0; }, "\u00D7 100 = undefined"},
        {4, [](Percentages& w) { w.CorrectValue = 0; }, "Error. = undefined"},
    };
    for (const auto& c : cases) {
        drawWith(c.subTopic, c.set);
        EXPECT_TRUE(picture().contains(QString::fromUtf8(c.shown))) << c.shown << "\n in " << drawing().toStdString();
        EXPECT_EQ(notNumbers(picture()), QStringList());
    }
    drawWith(2, [](Percentages& w) { w.Measure2 = 0; });
    EXPECT_FALSE(drawing().contains(QStringLiteral("Means measure 1.")));
}

// The worked line of the product multiplies out as printed: the factor is
// the true product with at least its display's figures (0.001304, not the
// 0.0013 of a product rounded to four decimals first).
TEST_F(PercentagesTest, ProductLineMultipliesOutAsPrinted)
{
    const struct {
        double m, b, k, p;
        const char* factor;
        const char* line;
    } cases[] = {
        // The product ends on f as the next row carries it, not on its
        // display's 0.85 above 0.8484 x 100.
        {0.95, 0.97, 0.99, 0.93, "= 0.8484", "% of time operational = 0.8484 \u00D7 100 = 84.84%"},
        {0, 0.97, 0.99, 0.93, "= 0", "% of time operational = 0 \u00D7 100 = 0%"},
        {1, 1, 1, 1, "= 1", "% of time operational = 1 \u00D7 100 = 100%"},
        // Factors typed past the two decimals shown are worked as typed.
        {0.514, 0.95, 0.003, 0.89, "= 0.514 \u00D7 0.95 \u00D7 0.003 \u00D7 0.89 = 0.001304",
         "% of time operational = 0.001304 \u00D7 100 = 0.13%"},
        {0.305, 1, 0.1, 0.381, "= 0.305 \u00D7 1 \u00D7 0.10 \u00D7 0.381 = 0.01162",
         "% of time operational = 0.01162 \u00D7 100 = 1.16%"},
    };
    for (const auto& c : cases) {
        drawWith(8, [&](Percentages& w) {
            w.MonitorFactor = c.m;
            w.BaseUnitFactor = c.b;
            w.KeyboardFactor = c.k;
            w.PrinterFactor = c.p;
        });
        const QStringList page = calculations();
        ASSERT_EQ(page.size(), 2);
        EXPECT_TRUE(page[0].endsWith(QString::fromUtf8(c.factor))) << page[0].toStdString();
        EXPECT_EQ(page[1], QString::fromUtf8(c.line));
    }
}

// Sums and rates near the top of the single range run out of range; the
// table says so instead of showing "inf".
TEST_F(PercentagesTest, HugeSumsAreOutOfRange)
{
    for (int sub : {5, 6, 7}) {
        ASSERT_NE(open(sub), nullptr);
        ASSERT_TRUE(enterValue(window, 0, nearSingleMax()));
        ASSERT_TRUE(enterValue(window, 1, QStringLiteral("1e30")));
        EXPECT_TRUE(drawing().contains(QStringLiteral("out of range"))) << sub;
        EXPECT_EQ(notNumbers(picture()), QStringList());
        EXPECT_EQ(notNumbers(calculations()), QStringList());
    }
    ASSERT_NE(open(3), nullptr);
    ASSERT_TRUE(enterValue(window, 0, nearSingleMax()));
    ASSERT_TRUE(enterValue(window, 1, QStringLiteral("100")));
    EXPECT_TRUE(drawing().contains(QStringLiteral("out of range")));
    EXPECT_EQ(notNumbers(picture()), QStringList());
}

TEST_F(PercentagesTest, SetUpRestoresEveryValueAndNotesAreFilled)
{
    ASSERT_NE(open(8), nullptr);
    ASSERT_TRUE(enterValue(window, 0, QStringLiteral("0.5")));
    ASSERT_NE(open(2), nullptr);
    ASSERT_TRUE(enterValue(window, 0, QStringLiteral("40")));
    ASSERT_NE(open(5), nullptr);
    EXPECT_EQ(window->MonitorFactor, 0.8);
    EXPECT_EQ(window->Measure1, 12.56);
    checkNotes({4, 3, 4, 4, 3, 3, 3, 4, 4});
}

TEST_F(PercentagesTest, EveryActionButtonOpensTheEquationEditor)
{
    for (int sub = 0; sub < 9; ++sub)
        checkEditorOpens(sub);
}

TEST_F(PercentagesTest, RedrawsQuickly)
{
    checkRedrawTimes(9);
}

// A long value at the end of the closed form prints smaller, inside the
// calculations page.
class PercentagesTypedClearTest : public TypedClearTest<PercentagesTest> {};

TEST_P(PercentagesTypedClearTest, TextsStayClear)
{
    checkTextsStayClear();
}

INSTANTIATE_TEST_SUITE_P(
    LongValues, PercentagesTypedClearTest,
    ::testing::Values(TypedClearCase{6, {{0, QStringLiteral("100000")}, {1, QStringLiteral("649.9")}, {2, QStringLiteral("0.08")}}},
                      // Thirteen figures and pence: the whole closed form prints smaller.
                      TypedClearCase{5, {{0, QStringLiteral("100000")}, {1, QStringLiteral("649.9")}, {2, QStringLiteral("0.08")}}},
                      // Long factors: each row of names and availabilities
                      // under the units prints at a size that keeps its
                      // texts apart.
                      TypedClearCase{8, {{0, QStringLiteral("0.001")}, {3, QStringLiteral("0.001001")}, {2, QStringLiteral("0.00986")}}},
                      TypedClearCase{8, {{0, QStringLiteral("0.1234567")}, {1, QStringLiteral("0.7654321")},
                                         {2, QStringLiteral("0.2345678")}, {3, QStringLiteral("0.8765432")}}},
                      // A long principal and rate keep the period's heading on the picture.
                      TypedClearCase{7, {{0, QStringLiteral("10000.1")}, {1, QStringLiteral("0.010000001")}}}));

// Sums of many figures: the closed form's result, a long sum or "out of
// range", stays inside the calculations page with the row before it.
class PercentagesClosedFormFitTest : public TypedClearTest<PercentagesTest> {};

TEST_P(PercentagesClosedFormFitTest, ClosedFormStaysOnThePage)
{
    checkTextsStayClear(QStringLiteral("Calcbox"));
}

INSTANTIATE_TEST_SUITE_P(
    HugeSums, PercentagesClosedFormFitTest,
    ::testing::Values(TypedClearCase{5, {{0, QStringLiteral("999999")}, {1, QStringLiteral("99999")}}},
                      TypedClearCase{5, {{0, QStringLiteral("999999")}, {1, QStringLiteral("99999")}, {2, QStringLiteral("2")}}},
                      TypedClearCase{6, {{0, QStringLiteral("999999")}, {1, QStringLiteral("99999")}, {2, QStringLiteral("2")}}},
                      TypedClearCase{7, {{0, QStringLiteral("999999")}, {1, QStringLiteral("99999")}}},
                      // The longest end sum the compound interest prints, over two years (from
                      // three on it is out of range), at the other sizes the windows take.
                      TypedClearCase{5, {{0, QStringLiteral("999999")}, {1, QStringLiteral("99999")}, {2, QStringLiteral("2")}},
                                     TourSize::Screen1280x1024},
                      TypedClearCase{5, {{0, QStringLiteral("999999")}, {1, QStringLiteral("99999")}, {2, QStringLiteral("2")}},
                                     TourSize::Screen1024x768},
                      TypedClearCase{5, {{0, QStringLiteral("999999")}, {1, QStringLiteral("99999")}, {2, QStringLiteral("2")}},
                                     TourSize::Maximised1280x1024}));

// A unit's availability is its factor as typed times 100: a typed 0.00986
// is 0.986%, not a single's 0.9859999%.
TEST_F(PercentagesTest, AvailabilityIsTheTypedFactorTimes100)
{
    checkTyped({8, {{2, "0.00986"}}, {"availability 0.986%"}, {}});
}

// The difference prints as the percentage's numerator does, with the
// figures the percentage's two decimals need, on both rows: 9400 - 0.4151
// is 9399.5849 beside 9399.5849 x 100 / 0.4151 = 2264414.57%, where the
// row printed 9399.58; a percentage that needs fewer prints fewer
// (48 - 0.009 = 47.99 for 99.98%).
TEST_F(PercentagesTest, DifferenceRowPrintsTheNumerator)
{
    checkTyped({2, {{1, "9400"}, {0, "0.4151"}},
                {"Difference = 9400 - 0.4151 = 9399.5849", "9399.5849", "\u00D7 100 = 2264414.57%"}, {}});
    checkTyped({2, {{0, "48"}, {1, "0.009"}}, {"Difference = 48 - 0.009 = 47.99", "\u00D7 100 = 99.98%"}, {}});
}

// The change and the new amount are worked from the values as typed: the
// sum prints 8224.362, not the singles' 8224.361.
class PercentagesTypedStepsTest : public WorkedTypedTest<PercentagesTest> {};

TEST_P(PercentagesTypedStepsTest, WorkedStepsHold)
{
    checkWorkedSteps();
}

INSTANTIATE_TEST_SUITE_P(
    Typed, PercentagesTypedStepsTest,
    ::testing::Values(WorkedTypedCase{3, {{0, "5202"}, {1, "58.1"}}, QStringLiteral("")},
                      WorkedTypedCase{3, {{1, "0.155"}, {0, "0.161"}}, QStringLiteral("")},
                      WorkedTypedCase{3, {{1, "15.6"}, {0, "0.6"}}, QStringLiteral("")},
                      WorkedTypedCase{3, {{1, "0.792"}}, QStringLiteral("")},
                      WorkedTypedCase{3, {{0, "4.3"}}, QStringLiteral("")},
                      // A difference whose third decimal is a five: the
                      // 7-figure single 1999.315 must not round up again.
                      WorkedTypedCase{2, {{1, "0.6851"}, {0, "2000"}}, QStringLiteral("")},
                      // The difference row gives the numerator the
                      // percentage needs: 9400 - 0.4151 = 9399.5849.
                      WorkedTypedCase{2, {{1, "9400"}, {0, "0.4151"}}, QStringLiteral("")},
                      WorkedTypedCase{2, {{0, "4400"}, {1, "0.002766"}}, QStringLiteral("")},
                      // A whole number past a single's 2^24 is worked as typed:
                      // 819100000 - 800000000 = 19100000, not the single's 19100032.
                      WorkedTypedCase{2, {{1, "819100000"}, {0, "800000000"}}, QStringLiteral("")},
                      // A period past eight years draws eight.
                      WorkedTypedCase{6, {{2, "1000000000000000000000000000000"}, {1, "50"}, {0, "56000"}},
                                      QStringLiteral("= \u00A31435218.75")}));

} // namespace
