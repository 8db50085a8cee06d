#include "support/TopicWindowFixture.h"
#include "support/FitFindings.h"
#include "topics/mechanics/WorkedSteps.h"
#include "app/WindowTour.h"
#include "support/Timing.h"

#include "contents/FormNumbers.h"
#include "editors/EquationEditor.h"
#include "library/DrawingState.h"
#include "platform/PictureBox.h"
#include "shell/LayoutRedraw.h"
#include "shell/ShellState.h"
#include "topics/maths/NumberSystems.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {

constexpr int16_t Number = formNumberOf("NumberSystems");

const QString Times = QStringLiteral("\u00D7");
const QString Divide = QStringLiteral("\u00F7");
const QString Limited = QStringLiteral("Input range limited.: Your input value is out of range and ");

class NumberSystemsTest : public TopicWindowFixture<NumberSystems> {
protected:
    NumberSystemsTest() : TopicWindowFixture(QStringLiteral("NumberSystems")) {}

    void registerWindows(FormRegistry& registry) override
    {
        TopicWindowFixture::registerWindows(registry);
        if (!registry.isRegistered(QStringLiteral("EquationEditor")))
            registry.registerForm(QStringLiteral("EquationEditor"), [] { return new EquationEditor; });
    }

    QString drawing() const { return picture().join(QStringLiteral(" | ")); }
    QString page() const { return calculations().join(QStringLiteral(" | ")); }

    // The x of the first drawn text that equals `text`; -1 when none does.
    double xOf(const QString& text) const
    {
        for (const TextLogEntry& entry : window->Picture1->textLog()) {
            if (entry.text == text)
                return entry.x;
        }
        return -1;
    }
};

// ---- Each sub-topic with its defaults -----------------------------------------------------

struct NumberSystemsDefaults : SubTopicDefaults {
    QStringList triggers; // the shown action buttons' captions
};

class NumberSystemsDefaultsTest : public NumberSystemsTest,
                                  public ::testing::WithParamInterface<NumberSystemsDefaults> {};

TEST_P(NumberSystemsDefaultsTest, DrawsAndWorksOutTheDefaults)
{
    const NumberSystemsDefaults& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(checkDefaults(c));
    EXPECT_EQ(window->heading(), QStringLiteral("NUMBER SYSTEMS"));
    EXPECT_EQ(SelectedSubTopic[Number], c.subTopic);
    EXPECT_EQ(window->SSPanel1->caption(), window->caption());
    EXPECT_EQ(shownTriggerCaptions(), c.triggers);
    EXPECT_EQ(TextOffsetX, 0);
    EXPECT_EQ(CurrentPicture, window->Picture1);
    // Print, copy, notes and zoom everywhere; the calculations page only for
    // the written sums and the matrices.
    const bool page = c.subTopic <= 3 || c.subTopic >= 12;
    EXPECT_EQ(visibleToolbarButtons(), page ? QList<int>({1, 2, 3, 4, 6, 7}) : QList<int>({1, 2, 3, 6, 7}));
}

const QString D = QStringLiteral("\u00B0");

INSTANTIATE_TEST_SUITE_P(
    SubTopics, NumberSystemsDefaultsTest,
    ::testing::Values(
        NumberSystemsDefaults{{0, "Addition.", {"Value a", "Value b", "Value c"}, {"1234567", "654321", "100"},
                               {"Value a = 1234567", "Value c = 100", "Place Value.", "Units"},
                               {"1234567 + 654321 + 100 =  1888988"}},
                              {"Equation Editor"}},
        NumberSystemsDefaults{{1, "Subtraction.", {"Value a", "Value b"}, {"2700", "132"}, {"10", "9", "6"},
                               {"2700 - 132 =  2568"}},
                              {"Equation Editor"}},
        NumberSystemsDefaults{{2, "Multiplication.", {"Value a", "Value b"}, {"2527", "1234"},
                               {"[ 2527000 = 2527 " + Times + " 1000 ] No. zeros r.h.s  3",
                                "[ 10108 = 2527 " + Times + " 4 ] No. zeros r.h.s  0", "[Sum of 4 rows above.]"},
                               {"2527 " + Times + " 1234 =  3118318"}},
                              {"Equation Editor"}},
        NumberSystemsDefaults{{3, "Division.", {"Value a", "Value b"}, {"17", "45656"},
                               {"45 " + Divide + " 17 = 2 remainder 11", "116 " + Divide + " 17 = 6 remainder 14",
                                "145 " + Divide + " 17 = 8 remainder 9", "96 " + Divide + " 17 = 5 remainder 11",
                                "2685", "remainder 11"},
                               {"45656 " + Divide + " 17 = 2685.65"}},
                              {"Equation Editor"}},
        NumberSystemsDefaults{{4, "Units, Tens, Hundreds etc.", {}, {}, {"Units.", "Thousands.", "10000", "n = 1 to 10"},
                               {}},
                              {"Decimal Parts"}},
        NumberSystemsDefaults{{5, "Further Addition.", {"Value x", "Value y"}, {"23.60", "13.50"},
                               {"Value x = 23.60", "Sum = 23.60 + 13.50", "= 37.10", "x + y"},
                               {}},
                              {"Equation Editor"}},
        NumberSystemsDefaults{{6, "Further Subtraction.", {"Value x", "Value y"}, {"23.60", "13.50"},
                               {"Sum = 23.60 - 13.50", "= 10.10", "Check   10.10 + 13.50 = 23.60"},
                               {}},
                              {"Equation Editor"}},
        NumberSystemsDefaults{{7, "Further Multiplication.", {"Value a", "Value b"}, {"63.2", "51.723"},
                               {"Value a. = 63.2", "a =  632    ( 1, decimal places)",
                                "b =  51723    ( 3, decimal places)", "Multiply  632 " + Times + " 51723 = 32688936",
                                "Insert decimal point = 3268.8936"},
                               {}},
                              {"Equation Editor"}},
        NumberSystemsDefaults{{8, "Further Division.", {"Value a", "Value b"}, {"63.2", "51.723"},
                               {"Value a = 63.2", "Simplified method.",
                                "Put another way, 51.723 can be divided into 63.2   ' 1'   times leaving a remainder "
                                "of   '11.48'."},
                               {}},
                              {"Equation Editor"}},
        NumberSystemsDefaults{{9, "Directed Numbers.", {"Value x", "Value y"}, {"63.20", "51.723"},
                               {"x = +63.20", "y = +51.723", "Subtraction", "Answer = +63.20 - +51.723 = +11.48",
                                "Answer = 11.48"},
                               {}},
                              {"Equation Editor", "Add"}},
        NumberSystemsDefaults{{11, "Temperature Conversion Application.", {"Temp. " + D + "F"}, {"53" + D + "F"},
                               {"11.67" + D + "C", "Input", "Decision", "Output", "NO", "YES"},
                               {}},
                              {"Equation Editor", "Temp. " + D + "C"}},
        NumberSystemsDefaults{{12, "Matrices Addition.", {}, {}, {"Matrix A", "Matrix Total C", "Shop 1.", "Total"},
                               {"For example, adding:"}},
                              {"Next Set?"}},
        NumberSystemsDefaults{{13, "Matrices Multiplication.", {}, {}, {"Matrix A", "Resultant Matrix"},
                               {"Showing how the resulting matrix figures are calculated."}},
                              {"Next Set?"}}));

TEST_F(NumberSystemsTest, TheSequenceIsCaptionedByItsTitleAlone)
{
    ASSERT_NE(open(10), nullptr);
    EXPECT_EQ(window->caption(), QStringLiteral("Finding Next Number in a Sequence."));
    EXPECT_EQ(shownButtonCaptions(), QStringList({"First Term", "Difference", "No. Terms"}));
    EXPECT_EQ(shownLabelCaptions(), QStringList({"(-7)", "3", "5"}));
    EXPECT_EQ(shownTriggerCaptions(), QStringList());
    // -7, -4, -1, 2, 5: four steps and the sum.
    for (const char* text : {"(-7)", "(-4)", "(-1)", "2", "5", "(-1) + 3 = 2", "Sum of the terms = (-5)"})
        EXPECT_TRUE(picture().contains(QString::fromUtf8(text))) << text;
    EXPECT_EQ(xOf(QStringLiteral("...")), 490);
    // Eight terms close up so that the closing "..." stays in the picture.
    ASSERT_TRUE(enterValue(window, 2, QStringLiteral("8")));
    EXPECT_TRUE(picture().contains(QStringLiteral("14")));
    EXPECT_LT(xOf(QStringLiteral("...")), 680);
}

// ---- Entered values and their limits ----------------------------------------------------

class NumberSystemsEntryTest : public NumberSystemsTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(NumberSystemsEntryTest, TakesAndLimitsTheEntry)
{
    checkEntry(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Entries, NumberSystemsEntryTest,
    ::testing::Values(
        EntryCase{0, 0, "12345678", "9999999", {"9999999 + 654321 + 100 =  10654420"}, {}, Limited + "has been restricted to 9999999"},
        // 9999999 three times: a carry of 2 into every column from the tens.
        EntryCase{0, 2, "9999999", "9999999", {"9999999 + 9999999 + 9999999 =  29999997"}, {"2"}, {}, -1,
                  {{0, "9999999"}, {1, "9999999"}}},
        // The number taken from is never below the number taken away, and
        // the number taken away never above it.
        EntryCase{1, 0, "100", "132", {"132 - 132 =  0"}, {}, Limited + "must be greater than 132"},
        EntryCase{1, 1, "3000", "2700", {"2700 - 2700 =  0"}, {}, Limited + "has been restricted to 2700"},
        EntryCase{1, 0, "1000", "1000", {"1000 - 1 =  999"}, {"10", "9"}, {}, -1, {{1, "1"}}},
        EntryCase{2, 1, "7", "7", {"2527 " + Times + " 7 =  17689"}, {"[Sum of 1 rows above.]"}},
        EntryCase{2, 0, "12345", "9999", {"9999 " + Times + " 1234 =  12338766"}, {}, Limited + "has been restricted to 9999"},
        // A divisor of 0 has no working: it is raised to 1.
        EntryCase{3, 0, "0", "1", {"45656 " + Divide + " 1 = 45656"}, {}, Limited + "must be greater than or equal to 1"},
        EntryCase{3, 0, "150", "99", {"45656 " + Divide + " 99 = 461.17"}, {}, Limited + "has been restricted to 99"},
        // The dividend is worked as the whole number typed, beyond single
        // precision too.
        EntryCase{3, 1, "123456789", "123456789", {"123456789 " + Divide + " 17 = 7262164.06"},
                  {"123456789", "7262164", "remainder 1"}},
        // The page works the same whole numbers as the drawing, past single precision.
        EntryCase{3, 0, "1", "1", {"123456789 " + Divide + " 1 = 123456789"}, {}, {}, -1, {{1, "123456789"}}},
        EntryCase{3, 0, "7", "7", {"999999999 " + Divide + " 7 = 142857142.71"}, {"142857142", "remainder 5"}, {}, -1,
                  {{1, "999999999"}}},
        EntryCase{3, 0, "99", "99", {"45 " + Divide + " 99 = 0.45"}, {}, {}, -1, {{1, "45"}}},
        EntryCase{3, 1, "5555555555", "999999999", {}, {"999999999"}, Limited + "has been restricted to 999999999"},
        // A dividend below the divisor, or equal to it, is divided whole in
        // one step under the bracket.
        EntryCase{3, 1, "5", "5", {"5 " + Divide + " 17 = 0.29"}, {"5 " + Divide + " 17 = 0 remainder 5", "0", "remainder 5"}},
        EntryCase{3, 1, "17", "17", {"17 " + Divide + " 17 = 1"}, {"17 " + Divide + " 17 = 1 remainder 0", "1", "remainder 0"}},
        // The first step takes the leading part the divisor goes into, 17 of
        // 1734 and 25 of 2510: no step's quotient has two figures.
        EntryCase{3, 1, "1734", "1734", {},
                  {"17 " + Divide + " 17 = 1 remainder 0", "3 " + Divide + " 17 = 0 remainder 3",
                   "34 " + Divide + " 17 = 2 remainder 0", "102"}},
        EntryCase{3, 0, "25", "25", {"2510 " + Divide + " 25 = 100.40"},
                  {"25 " + Divide + " 25 = 1 remainder 0", "1 " + Divide + " 25 = 0 remainder 1",
                   "10 " + Divide + " 25 = 0 remainder 10", "100", "remainder 10"},
                  {}, -1, {{1, "2510"}}},
        EntryCase{7, 0, "150", "100", {}, {"Value a. = 100"}, Limited + "has been restricted to 100"},
        EntryCase{8, 1, "0", "0", {}, {"Dividing by zero has resulted in an error."}},
        EntryCase{9, 0, "-12", "(-12)", {}, {"x = (-12)", "Answer = (-63.72)"}},
        EntryCase{9, 1, "250", "100", {}, {"y = +100"}, Limited + "has been restricted to 100"},
        // Sums and products are worked from the values as typed.
        EntryCase{6, 1, "6.075", "6.075", {}, {"= 17.53", "Check   17.525 + 6.075 = 23.60"}},
        // The check adds back to x with every figure typed (15.125, not 15.13).
        EntryCase{6, 0, "15.125", "15.125", {}, {"Check   1.625 + 13.50 = 15.125"}},
        // Where a double cannot hold the difference's figures the check adds
        // up as printed rather than claim x.
        EntryCase{6, 1, "1000000000000000000000000000000", "1E+30", {}, {"Check   (-1E+30) + 1E+30 = 0"}},
        EntryCase{5, 1, "3.105", "3.105", {}, {"= 26.71"}},
        EntryCase{9, 0, "0.365", "0.365", {}, {"Answer = +0.365 - +51.723 = (-51.36)", "Answer = (-51.36)"}},
        EntryCase{7, 0, "0.285", "0.285", {}, {"0.285 " + Times + " 51.723 = 14.741055", "(-0.285) " + Times
                                                                                            + " 51.723 = (-14.741055)"}},
        // A sum or difference a hair below a half rounds down as it stands.
        EntryCase{5, 1, "3.104999", "3.104999", {}, {"= 26.70"}},
        EntryCase{6, 1, "6.075001", "6.075001", {}, {"= 17.52"}},
        EntryCase{9, 0, "0.368001", "0.368001", {}, {"Answer = (-51.35)"}},
        EntryCase{10, 0, "0.004999", "0.004999", {}, {"0.004999 + 26.70 = 26.704999", "Sum of the terms = 267.024995"}, {}, -1, {{1, "26.7"}}},
        EntryCase{10, 0, "-6.98", "(-6.98)", {},
                  {"(-6.98) + 0.017 = (-6.963)", "(-6.963) + 0.017 = (-6.946)", "Sum of the terms = (-34.73)"}, {}, -1,
                  {{1, "0.017"}}},
        EntryCase{10, 2, "1", "2", {}, {"Sum of the terms = (-11)"}, Limited + "must be greater than or equal to 2"},
        EntryCase{10, 2, "9", "8", {}, {"Sum of the terms = 28"}, Limited + "has been restricted to 8"},
        EntryCase{10, 1, "-150", "(-99)", {}, {"Common Difference = (-99)"}, Limited + "has been restricted to (-99)"},
        // Fahrenheit from 32 to 212 by value: -40 is below freezing too.
        EntryCase{11, 0, "20", "32" + D + "F", {}, {"0" + D + "C"}, Limited + "must be greater than 32" + D + "F"},
        EntryCase{11, 0, "-40", "32" + D + "F", {}, {"0" + D + "C"}, Limited + "must be greater than 32" + D + "F"},
        EntryCase{11, 0, "300", "212" + D + "F", {}, {"100" + D + "C"}, Limited + "has been restricted to 212" + D + "F"},
        // Celsius from 0 to 100; a negative reading becomes 0 silently.
        EntryCase{11, 0, "150", "100" + D + "C", {}, {"212" + D + "F"}, Limited + "has been restricted to 100" + D + "C", 1},
        EntryCase{11, 0, "-5", "0" + D + "C", {}, {"32" + D + "F"}, {}, 1},
        EntryCase{11, 0, "100", "100" + D + "C", {}, {"212" + D + "F"}, {}, 1}));

TEST_F(NumberSystemsTest, EverySetUpReturnsTheSharedValuesToTheirDefaults)
{
    ASSERT_NE(open(7), nullptr);
    ASSERT_TRUE(enterValue(window, 0, QStringLiteral("4")));
    ASSERT_TRUE(open(5));
    EXPECT_EQ(shownLabelCaptions(), QStringList({"23.60", "13.50"}));
    ASSERT_TRUE(open(7));
    EXPECT_EQ(shownLabelCaptions(), QStringList({"63.2", "51.723"}));
    // A whole value has no decimal point check.
    ASSERT_TRUE(enterValue(window, 0, QStringLiteral("4")));
    EXPECT_FALSE(picture().contains(QStringLiteral("Check.")));
}

// ---- Worked results ------------------------------------------------------------------------

// The whole quotient and the remainder multiply back to the dividend,
// whatever the signs: -7 by 2 is -4 and 1 (2 x -4 + 1 = -7).  They are
// worked on the decimals as typed: 0.1 goes into 0.3 three times exactly,
// though the binary quotient is 2.9999999999999996.
TEST_F(NumberSystemsTest, TheRemainderMultipliesBackToTheDividend)
{
    struct Case {
        double a, b;
        const char* times;
        const char* left;
    };
    for (const Case& c : {Case{7, 2, " 3", "1"}, Case{-7, 2, "-4", "1"}, Case{7, -2, "-4", "(-1)"},
                          Case{-7, -2, " 3", "(-1)"}, Case{0.3, 0.1, " 3", "0"}, Case{1.2, 0.4, " 3", "0"},
                          Case{7.5, 2.655, " 2", "2.19"}, Case{0.7, 0.1, " 7", "0"}}) {
        ASSERT_NE(open(8), nullptr);
        window->ValueA = c.a;
        window->ValueB = c.b;
        window->results();
        EXPECT_TRUE(drawing().contains(QStringLiteral("'") + QString::fromUtf8(c.times)
                                       + QStringLiteral("'   times leaving a remainder of   '")
                                       + QString::fromUtf8(c.left) + QStringLiteral("'.")))
            << c.a << " " << c.b << "\n" << drawing().toStdString();
    }
}

// A typed value of more decimals than the pattern's eight keeps every one
// on the picture, beside the values and in the rows that work with it.
TEST_F(NumberSystemsTest, FurtherMultiplicationAndDivisionPrintEveryDecimalTyped)
{
    const struct {
        int subTopic;
        double a, b;
        const char* shown;
        const char* rounded;
    } cases[] = {
        {7, 0.100000005, 2, "Value a. = 0.100000005", "0.10000001"},
        {7, 1.23456789012345, 2, "Value a. = 1.23456789012345", "1.23456789 "},
        {8, 0.100000005, 2, "Value a = 0.100000005", "0.10000001"},
        {8, 0.100000005, 2, "Check   0.0500000025 × 2 = 0.100000005", "0.10000001"},
        {8, 4, 0.123456789012, "0.123456789012 = ", "0.12345679 "},
    };
    for (const auto& c : cases) {
        ASSERT_NE(open(c.subTopic), nullptr);
        window->ValueA = c.a;
        window->ValueB = c.b;
        window->results();
        const QString drawn = drawing();
        EXPECT_TRUE(drawn.contains(QString::fromUtf8(c.shown))) << c.a << " " << c.b << "\n" << drawn.toStdString();
        EXPECT_FALSE(drawn.contains(QString::fromUtf8(c.rounded))) << c.a << " " << c.b << "\n" << drawn.toStdString();
    }
}

// A tiny divisor gives a quotient beyond single precision: the window says
// so in its place rather than showing a number it cannot hold.
TEST_F(NumberSystemsTest, AQuotientBeyondSinglePrecisionIsOutOfRange)
{
    ASSERT_NE(open(8), nullptr);
    window->ValueA = 100;
    window->ValueB = 1e-38;
    window->results();
    EXPECT_TRUE(drawing().contains(QStringLiteral("Answer c = out of range"))) << drawing().toStdString();
    EXPECT_FALSE(drawing().contains(QStringLiteral("Put another way")));
}

TEST_F(NumberSystemsTest, TheEquationEditorOpensFromTheWrittenSums)
{
    ASSERT_NE(open(2), nullptr);
    ASSERT_TRUE(pressActionButton(window, 0));
    EXPECT_NE(shell::loadedWindow(QStringLiteral("EquationEditor")), nullptr);
}

TEST_F(NumberSystemsTest, TheMatrixRuleNamesColumnsOfAAndRowsOfB)
{
    ASSERT_NE(open(13), nullptr);
    EXPECT_TRUE(picture().contains(QStringLiteral(
        "The two matrices can be multiplied as the number of columns in A equals the number of rows in B.")));
}

// ---- Action buttons ------------------------------------------------------------------------

TEST_F(NumberSystemsTest, TheTypesOfNumbersStepThroughFourViews)
{
    ASSERT_NE(open(4), nullptr);
    const QString heading = QStringLiteral("NUMBER SYSTEMS:   ");
    const QStringList titles = {"Decimal Parts.", "Counting in Positive Integers.", "Counting in Negative Integers.",
                                "Units, Tens, Hundreds etc."};
    const QStringList next = {"Positive Integer", "Neg. Integer", "Units, Tens etc", "Decimal Parts"};
    for (int press = 0; press < 4; ++press) {
        ASSERT_TRUE(pressActionButton(window, 0));
        EXPECT_EQ(window->caption(), heading + titles[press]);
        EXPECT_EQ(shownTriggerCaptions(), QStringList({next[press]}));
    }
    ASSERT_TRUE(pressActionButton(window, 0));
    // Tenths without a leading zero, and ten tenths as 1.
    EXPECT_TRUE(picture().contains(QStringLiteral(".5")));
    EXPECT_TRUE(picture().contains(QStringLiteral(".001")));
}

TEST_F(NumberSystemsTest, ACountingViewCountsInOneStepUntilTheUserActs)
{
    ASSERT_NE(open(4), nullptr);
    ASSERT_TRUE(pressActionButton(window, 0));
    ASSERT_TRUE(pressActionButton(window, 0));
    const int step = window->CountStep;
    ASSERT_GE(step, 1);
    ASSERT_LE(step, 9);
    EXPECT_TRUE(picture().contains(QString::number(8 * step) + QStringLiteral(",")));
    EXPECT_TRUE(picture().contains(QStringLiteral("Integer count value =  ") + QString::number(step)));
    const QStringList counted = picture();
    {
        const LayoutRedrawScope layoutOnly;
        window->results();
    }
    window->results();
    EXPECT_EQ(picture(), counted);
    // Counting down in brackets.
    ASSERT_TRUE(pressActionButton(window, 0));
    EXPECT_TRUE(picture().contains(QStringLiteral("(-") + QString::number(8 * window->CountStep)
                                   + QStringLiteral("),")));
}

TEST_F(NumberSystemsTest, DirectedNumbersSwitchBetweenSubtractionAndAddition)
{
    ASSERT_NE(open(9), nullptr);
    ASSERT_TRUE(pressActionButton(window, 1));
    EXPECT_EQ(shownTriggerCaptions(), QStringList({"Equation Editor", "Subtract"}));
    EXPECT_TRUE(picture().contains(QStringLiteral("Addition")));
    EXPECT_TRUE(picture().contains(QStringLiteral("Answer = +63.20 + +51.723 = +114.92")));
    // The operation lasts while the window is open.
    ASSERT_TRUE(open(9));
    EXPECT_TRUE(picture().contains(QStringLiteral("Addition")));
    ASSERT_TRUE(pressActionButton(window, 1));
    EXPECT_TRUE(picture().contains(QStringLiteral("Subtraction")));
    EXPECT_EQ(shownTriggerCaptions(), QStringList({"Equation Editor", "Add"}));
}

TEST_F(NumberSystemsTest, TheFlowchartSwitchesItsInputScaleAndStartsAgain)
{
    ASSERT_NE(open(11), nullptr);
    ASSERT_TRUE(enterValue(window, 0, QStringLiteral("80")));
    ASSERT_TRUE(pressActionButton(window, 1));
    EXPECT_EQ(window->CelsiusInput, -1);
    EXPECT_EQ(shownButtonCaptions(), QStringList({"Temp. " + D + "C"}));
    EXPECT_EQ(shownLabelCaptions(), QStringList({"53" + D + "C"}));
    EXPECT_EQ(shownTriggerCaptions(), QStringList({"Equation Editor", "Temp. " + D + "F"}));
    EXPECT_TRUE(picture().contains(QStringLiteral("127.40") + D + QStringLiteral("F")));
    ASSERT_TRUE(pressActionButton(window, 1));
    EXPECT_EQ(shownLabelCaptions(), QStringList({"53" + D + "F"}));
}

TEST_F(NumberSystemsTest, TheMatricesShowOneSetUntilNextSetIsPressed)
{
    for (int sub : {12, 13}) {
        ASSERT_NE(open(sub), nullptr);
        const auto sales = window->SalesA;
        const auto factors = window->FactorB;
        const QStringList shown = picture();
        {
            const LayoutRedrawScope layoutOnly;
            window->results();
        }
        window->results();
        EXPECT_EQ(picture(), shown);
        ASSERT_TRUE(pressActionButton(window, 0));
        if (sub == 12)
            EXPECT_NE(window->SalesA, sales);
        else
            EXPECT_NE(window->FactorB, factors);
    }
}

TEST_F(NumberSystemsTest, TheSalesTablesTheMatricesAndThePageAgree)
{
    ASSERT_NE(open(12), nullptr);
    for (int set = 0; set < 20; ++set) {
        for (const auto* matrix : {&window->SalesA, &window->SalesB}) {
            for (const auto& row : *matrix) {
                for (int16_t element : row) {
                    EXPECT_GE(element, 0);
                    EXPECT_LE(element, 8);
                }
            }
        }
        const auto& a = window->SalesA;
        const auto& b = window->SalesB;
        EXPECT_TRUE(calculations().contains(QStringLiteral("Middle matrix positions.    ") + QString::number(a[1][1])
                                            + QStringLiteral(" + ") + QString::number(b[1][1]) + QStringLiteral(" = ")
                                            + QString::number(a[1][1] + b[1][1])));
        ASSERT_TRUE(pressActionButton(window, 0));
    }
    ASSERT_TRUE(open(13));
    const auto& a = window->FactorA;
    const auto& b = window->FactorB;
    const QString first = QString::number(a[0][0]) + " " + Times + " " + QString::number(b[0][0]) + " + "
                          + QString::number(a[0][1]) + " " + Times + " " + QString::number(b[1][0]);
    EXPECT_TRUE(calculations().contains(first)) << page().toStdString();
    EXPECT_TRUE(picture().contains(QString::number(a[0][0] * b[0][0] + a[0][1] * b[1][0])));
}

// ---- Notes and speed ---------------------------------------------------------------------------

TEST_F(NumberSystemsTest, EverySubTopicHasItsNotes)
{
    for (int sub = 0; sub < 14; ++sub) {
        ASSERT_NE(open(sub), nullptr);
        window->TheoryButton();
        const QStringList notes = notesTexts();
        const int expected = sub == 6 || sub == 11 ? 3 : 4;
        int count = 0;
        for (const QString& paragraph : notes)
            count += paragraph.isEmpty() ? 0 : 1;
        EXPECT_EQ(count, expected) << sub;
        for (int i = 0; i < expected; ++i)
            EXPECT_GT(notes.value(i).size(), 40) << sub << " " << i;
    }
}

TEST_F(NumberSystemsTest, EverySubTopicRedrawsQuickly)
{
    checkRedrawTimes(14);
}


// ---- Column sums at every window size ------------------------------------------------------

// The written column sums read alike at every size a user meets: the sign
// stands left of every digit, the answer lines reach from left of the
// leftmost digit past the units, and each carry and borrow stands on its
// column.
class ColumnSumsAtEverySize : public NumberSystemsTest, public ::testing::WithParamInterface<TourSize> {
protected:
    // Opens a sub-topic at the size, with its figure recorded.
    void openAtSize(int subTopic)
    {
        setTourSize(mainWindow(), GetParam());
        ASSERT_TRUE(open(subTopic));
        showAtTourSize(window, GetParam());
        window->Picture1->setShapeRecording(true);
        window->results();
    }

    // Texts and lines stand at their drawing height stretched by the
    // window's vertical text scale.
    static bool atRow(double printedY, double y) { return std::abs(printedY - y * TopicForm::DrawingScaleY) < 1; }

    const TextLogEntry* drawn(const QString& text, double y) const
    {
        for (const TextLogEntry& entry : window->Picture1->textLog()) {
            if (entry.text.trimmed() == text.trimmed() && atRow(entry.y, y))
                return &entry;
        }
        return nullptr;
    }

    // The ink of the numbers printed on a row (each digit of a column sum
    // is printed alone).
    QVector<QRectF> digitsOnRow(double y) const
    {
        static const QRegularExpression digits(QStringLiteral("^\\d+$"));
        QVector<QRectF> inks;
        for (const TextLogEntry& entry : window->Picture1->textLog()) {
            if (atRow(entry.y, y) && digits.match(entry.text).hasMatch())
                inks << entry.ink;
        }
        return inks;
    }

    // The horizontal lines drawn at a height.
    QVector<QLineF> rulesAt(double y) const
    {
        QVector<QLineF> rules;
        for (const ShapeLogEntry& shape : window->Picture1->shapeLog()) {
            if (shape.kind == ShapeLogEntry::Line && atRow(shape.from.y(), y) && shape.from.y() == shape.to.y())
                rules << QLineF(shape.from, shape.to);
        }
        return rules;
    }
};

double leftmost(const QVector<QRectF>& inks)
{
    double x = 1e9;
    for (const QRectF& ink : inks)
        x = std::min(x, ink.left());
    return x;
}

double rightmost(const QVector<QRectF>& inks)
{
    double x = -1e9;
    for (const QRectF& ink : inks)
        x = std::max(x, ink.right());
    return x;
}

TEST_P(ColumnSumsAtEverySize, AdditionSignRulesAndCarriesStandOnTheirColumns)
{
    ASSERT_NO_FATAL_FAILURE(openAtSize(0));
    window->ValueA = 9999999;
    window->ValueB = 1;
    window->ValueC = 19;
    window->results();

    QVector<QRectF> numbers = digitsOnRow(62) + digitsOnRow(74) + digitsOnRow(86);
    ASSERT_EQ(numbers.size(), 7 + 1 + 2);
    const TextLogEntry* plus = drawn(QStringLiteral(" +"), 86);
    ASSERT_TRUE(plus);
    EXPECT_LT(plus->ink.right(), leftmost(numbers));

    const QVector<QRectF> answer = digitsOnRow(102);
    ASSERT_EQ(answer.size(), 8);
    numbers += answer;
    for (const double y : {102.0, 120.0}) {
        const QVector<QLineF> rules = rulesAt(y);
        ASSERT_EQ(rules.size(), 1) << "rule at " << y;
        const double left = std::min(rules[0].x1(), rules[0].x2());
        const double right = std::max(rules[0].x1(), rules[0].x2());
        EXPECT_LE(left, leftmost(numbers)) << "rule at " << y;
        EXPECT_GE(right, rightmost(numbers)) << "rule at " << y;
    }

    // Every column carries one: each "1" under the answer line stands under
    // the answer's digit of the column it carries into.
    const QVector<QRectF> carries = digitsOnRow(119);
    ASSERT_EQ(carries.size(), 6);
    for (const QRectF& carry : carries) {
        const bool onAColumn = std::any_of(answer.begin(), answer.end(), [&](const QRectF& digit) {
            return carry.center().x() > digit.left() - 1 && carry.center().x() < digit.right() + 1;
        });
        EXPECT_TRUE(onAColumn) << "carry at x " << carry.center().x();
    }
}

TEST_P(ColumnSumsAtEverySize, SubtractionBorrowsStandOnTheDigitsTheyChange)
{
    ASSERT_NO_FATAL_FAILURE(openAtSize(1)); // 2700 - 132
    const QVector<QRectF> top = digitsOnRow(69);
    ASSERT_EQ(top.size(), 4);
    const QVector<QRectF> borrowed = digitsOnRow(60);
    ASSERT_FALSE(borrowed.isEmpty());
    for (const QRectF& digit : borrowed) {
        const bool overADigit = std::any_of(top.begin(), top.end(), [&](const QRectF& changed) {
            return digit.center().x() > changed.left() && digit.center().x() < changed.right();
        });
        EXPECT_TRUE(overADigit) << "borrowed digit at x " << digit.center().x();
    }
    // Each stroke crosses the top digit it changes.
    int strokes = 0;
    for (const ShapeLogEntry& shape : window->Picture1->shapeLog()) {
        // The strokes rise from y 85 to 75 across a digit.
        if (shape.kind != ShapeLogEntry::Line || !atRow(shape.from.y(), 85) || !atRow(shape.to.y(), 75))
            continue;
        ++strokes;
        const QRectF stroke = QRectF(shape.from, shape.to).normalized();
        const bool crosses = std::any_of(top.begin(), top.end(), [&](const QRectF& digit) {
            return digit.intersects(stroke.adjusted(-0.5, -0.5, 0.5, 0.5));
        });
        EXPECT_TRUE(crosses) << "stroke at x " << stroke.left();
    }
    EXPECT_EQ(strokes, borrowed.size());
}

INSTANTIATE_TEST_SUITE_P(EverySize, ColumnSumsAtEverySize, ::testing::ValuesIn(AllTourSizes),
                         [](const ::testing::TestParamInfo<TourSize>& info) {
                             QString name = tourSizeName(info.param);
                             name.remove(QLatin1Char(' '));
                             return name.toStdString();
                         });

// A sequence through zero reaches it exactly: (-0.01) + 0.01 = 0.
class NumberSystemsTypedStepsTest : public WorkedTypedTest<NumberSystemsTest> {};

TEST_P(NumberSystemsTypedStepsTest, WorkedStepsHold)
{
    checkWorkedSteps();
}

INSTANTIATE_TEST_SUITE_P(
    Typed, NumberSystemsTypedStepsTest,
    ::testing::Values(// The division's check multiplies back a quotient with the figures it
                      // needs: 0.0019334 x 51.723 is 0.1000012, not the 0.1000014 typed.
                      WorkedTypedCase{8, {{0, "0.1000014"}}, QStringLiteral("")},
                      WorkedTypedCase{10, {{1, "0.01"}, {0, "-0.03"}}, QStringLiteral("")},
                      WorkedTypedCase{10, {{1, "0.1"}, {0, "-0.3"}}, QStringLiteral("")}));

// Values of eight figures: the multiplication's and the division's checks
// end inside the picture,
// and the directed numbers' key stands clear of the worked answer.
class NumberSystemsTypedClearTest : public TypedClearTest<NumberSystemsTest> {};

TEST_P(NumberSystemsTypedClearTest, TextsStayClear)
{
    checkTextsStayClear();
}

INSTANTIATE_TEST_SUITE_P(Typed, NumberSystemsTypedClearTest,
                         ::testing::Values(TypedClearCase{7, {{1, "0.1260002"}, {0, "79.365"}}},
                                           TypedClearCase{7, {{0, "0.1933376"}}},
                                           // The check adds back to x with every figure typed:
                                           // a long check moves left and prints smaller.
                                           TypedClearCase{6, {{0, "0.1000001"}}},
                                           TypedClearCase{6, {{0, "-98.765432"}, {1, "12345.678"}}},
                                           TypedClearCase{6, {{0, "0.1000001"}}, TourSize::Screen1024x768},
                                           TypedClearCase{8, {{0, "100"}, {1, "0.1000003"}}},
                                           // Quotients of many figures: the four sign rows a
                                           // size or two smaller, inside the picture.
                                           TypedClearCase{8, {{0, "15.3921"}, {1, "0.100001"}}},
                                           TypedClearCase{9, {{0, "0.10001"}}},
                                           TypedClearCase{9, {{0, "-0.1234567"}, {1, "99.876543"}}},
                                           // Ten terms of eight decimals print smaller; the
                                           // steps under them end inside the picture.
                                           TypedClearCase{10, {{2, "10"}, {1, "0.02428572"}}},
                                           TypedClearCase{10, {{2, "10"}, {1, "0.02428572"}}, TourSize::Screen1024x768}));

} // namespace
