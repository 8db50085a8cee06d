/*
 * Drives the powers and indices window by opening a sub-topic, entering values through its buttons
 * and comparing the captions, stored values and drawn texts with expected figures. A common
 * fixture holds the window, and parameterised suites built on it run tables of cases for defaults,
 * single entries, crowded layouts and worked steps. Opening a sub-topic sets its values back to
 * their defaults, so a test must open first and type afterwards. The choice between index and base
 * input on sub-topic 4 outlives that reset, so there the order of button presses matters too. The
 * static sums are tested directly, with no window.
 */
#include "support/FitFindings.h"
#include "topics/mechanics/WorkedSteps.h"
#include "topics/maths/NumberWindowFixture.h"

#include "contents/FormNumbers.h"
#include "topics/maths/PowersIndices.h"

namespace {

// Worked out from the form's name at compile time, so the test finds its slot in SelectedSubTopic
// without a literal that could drift when forms are renumbered.
constexpr int16_t Number = formNumberOf("PowersIndices");

class PowersIndicesTest : public NumberWindowFixture<PowersIndices> {
protected:
    PowersIndicesTest() : NumberWindowFixture(QStringLiteral("PowersIndices")) {}
};

// Eleven factors, because sub-topic 2 starts with the indices 4 + 2 + 5. It is built during static
// initialisation, before main runs, so factorString must not come to depend on a window or an
// application object.
const QString Seven11 = PowersIndices::factorString(QStringLiteral("7"), 11);

class PowersIndicesDefaultsTest : public PowersIndicesTest,
                                  public ::testing::WithParamInterface<SubTopicDefaults> {};

TEST_P(PowersIndicesDefaultsTest, DrawsTheDefaults)
{
    const SubTopicDefaults& c = GetParam();
    // A fatal failure inside a helper only returns from that helper. The wrapper ends this test as
    // well, so the lines below do not go on with a window that failed to open.
    ASSERT_NO_FATAL_FAILURE(checkDefaults(c));
    EXPECT_EQ(window->heading(), QStringLiteral("POWERS AND INDICES"));
    EXPECT_EQ(SelectedSubTopic[Number], c.subTopic);
    EXPECT_EQ(visibleToolbarButtons(), QList<int>({1, 2, 3, 6, 7}));
    // Only sub-topic 4 has a second action button. Its caption names the set it would switch to,
    // so "Base Values" means that the indices are on show.
    EXPECT_EQ(shownTriggerCaptions(), c.subTopic == 4 ? QStringList({"Equation Editor", "Base Values"})
                                                      : QStringList({"Equation Editor"}));
}

// The totals follow from the defaults. Multiplying gives 7 to the 11th, 1977326743, while dividing
// gives 4 - 2 - 5 = -3 and so three factors of 7. In sub-topic 4 the bases 3, 5, 8 and 6 give 81 ×
// 25 = 2025 and 32768 ÷ 0.00462963 = 7077888, the last operand being 6 to the power of -3.
// Negative values are expected in brackets.
INSTANTIATE_TEST_SUITE_P(
    SubTopics, PowersIndicesDefaultsTest,
    ::testing::Values(
        SubTopicDefaults{0, "Powers of a Number", {"Base Number", "Index"}, {"7", "4"},
                         {"Base number = 7", "n = 7", "Index = 4", "7 \u00D7 7 \u00D7 7 \u00D7 7 =", "= 2401", "b^x",
                          "(n) to the power of 3 is (n) cubed."}, {}},
        SubTopicDefaults{1, "Fractional Indices.", {"Base", "Index 1/i"}, {"7", "4"},
                         {"N = 7", "Index = 4", "= 1.626577", "Fractional index = root of number N.",
                          "Square root.   N", "Cube root.      N", "b^(1 / x)"}, {}},
        SubTopicDefaults{2, "Multiplying Numbers with Indices.", {"Base Number", "Index i1", "Index i2", "Index i3"},
                         {"7", "4", "2", "5"},
                         {"n1 = 7", "n3 = 7", "Sum of Indices = 7", "4 + 2 + 5", "11", Seven11 + " =",
                          "= 1977326743", "Simply add the indices.", "i1 + i2 + i3", "b^(x + y)", "Original form."}, {}},
        SubTopicDefaults{3, "Dividing Numbers with Indices.", {"Base Number", "Index i1", "Index i2", "Index i3"},
                         {"7", "4", "2", "5"},
                         {"Sum of Indices  = 7", "4 - 2 - 5", "(-3)", "7 \u00D7 7 \u00D7 7", "Subtract the indices.",
                          "b^(x - y)"}, {}},
        SubTopicDefaults{4, "Multiplying and Dividing Standard Form or Index (SI) Numbers.",
                         {"Index i1", "Index i2", "Index i3", "Index i4"}, {"4", "2", "5", "(-3)"},
                         {"n1", "= 3", "= 6", "81 \u00D7 25", "32768 \u00F7 0.00462963", "2025", "7077888",
                          "First calculate the value of each base to the power of the index."}, {}}));

TEST_F(PowersIndicesTest, DividingShowsNoValueForANegativeTotal)
{
    ASSERT_NE(open(3), nullptr);
    // The total here is -3, and 7 to that power is 1/343, about .0029. Decimals below one are
    // printed without a leading zero, so "= ." would give such a value away.
    EXPECT_FALSE(drawing().contains(QStringLiteral("= .")));
    ASSERT_NE(open(2), nullptr);
    // The count compares whole entries of the list, so the full product has to be drawn as a
    // single text, and once only.
    EXPECT_EQ(picture().count(Seven11 + QStringLiteral(" =")), 1);
}

TEST(PowersIndicesSums, FactorStringsAndPowers)
{
    EXPECT_EQ(PowersIndices::factorString(QStringLiteral("7"), 4), QStringLiteral("7 \u00D7 7 \u00D7 7 \u00D7 7"));
    EXPECT_EQ(PowersIndices::factorString(QStringLiteral("7"), 1), QStringLiteral("7"));
    // A count of 0 still yields the base alone, the same text as a count of 1, so the string by
    // itself does not tell the two apart.
    EXPECT_EQ(PowersIndices::factorString(QStringLiteral("7"), 0), QStringLiteral("7"));
    EXPECT_EQ(PowersIndices::valueText(PowersIndices::powerOf(7, 9)), QStringLiteral("40353607"));
    EXPECT_EQ(PowersIndices::valueText(PowersIndices::powerOf(0, -2)), QStringLiteral("undefined"));
    // The base itself fits a single, whose top is about 3.4E+38; it is the power that leaves the
    // range. The limit applies to the result, and to negative results as well.
    EXPECT_EQ(PowersIndices::valueText(PowersIndices::powerOf(3e38, 9)), QStringLiteral("out of range"));
    // Past the single's range, as every window: 1E+30 to the 4th printed 1E+120.
    EXPECT_EQ(PowersIndices::valueText(PowersIndices::powerOf(1e30, 4)), QStringLiteral("out of range"));
    EXPECT_EQ(PowersIndices::valueText(PowersIndices::powerOf(-1e30, 3)), QStringLiteral("out of range"));
    EXPECT_EQ(PowersIndices::valueText(PowersIndices::powerOf(0, 0)), QStringLiteral("1"));
}

class PowersIndicesEntryTest : public PowersIndicesTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(PowersIndicesEntryTest, TakesTheEnteredValue)
{
    checkEntry(GetParam());
}

const QString Limited = QStringLiteral("Input range limited.: Your input value is out of range and ");

// Indices are held between -9 and 9: 12 becomes 9 and -12 becomes (-9), each with a message. Where
// typedFirst is given, those values set the scene for the main entry: 2 and 3 followed by 0 make 2
// - 3 - 0 = -1. An index total of 0, as in 4 + 2 + (-6), must give 1.
INSTANTIATE_TEST_SUITE_P(
    Values, PowersIndicesEntryTest,
    ::testing::Values(
        EntryCase{.subTopic = 0, .button = 1, .typed = "12", .label = "9", .worked = {},
                  .drawn = {"= 40353607", "Index = 9"}, .message = Limited + "has been restricted to 9"},
        EntryCase{.subTopic = 0, .button = 1, .typed = "-12", .label = "(-9)", .worked = {},
                  .drawn = {"Index = (-9)", "Decimal = 2.478093222249E-08"},
                  .message = Limited + "has been restricted to (-9)"},
        // Beyond the 16-bit range an index is limited the same way.
        EntryCase{.subTopic = 0, .button = 1, .typed = "40000", .label = "9", .worked = {},
                  .drawn = {"Index = 9"}, .message = Limited + "has been restricted to 9"},
        EntryCase{.subTopic = 0, .button = 1, .typed = "0", .label = "0", .worked = {}, .drawn = {"= 1"}},
        EntryCase{.subTopic = 0, .button = 1, .typed = "1", .label = "1", .worked = {}, .drawn = {"7 =", "= 7"}},
        EntryCase{.subTopic = 0, .button = 1, .typed = "-1", .label = "(-1)", .worked = {},
                  .drawn = {"Decimal = .142857142857143", "As a simplified fraction. ="}},
        // 0 has no reciprocal: no fraction over 0.
        EntryCase{.subTopic = 0, .button = 0, .typed = "0", .label = "0", .worked = {},
                  .drawn = {"As a simplified fraction. = undefined", "Decimal = undefined"},
                  .typedFirst = {{1, "-2"}}},
        EntryCase{.subTopic = 0, .button = 0, .typed = "2.5", .label = "2.50", .worked = {},
                  .drawn = {"2.50 \u00D7 2.50 \u00D7 2.50 \u00D7 2.50 =", "= 39.0625"}},
        // The base's label shows every figure typed, as the drawing does.
        EntryCase{.subTopic = 0, .button = 0, .typed = "0.10001", .label = "0.10001", .worked = {}, .drawn = {}},
        // The root of order 0 does not exist.
        EntryCase{.subTopic = 1, .button = 1, .typed = "0", .label = "0", .worked = {}, .drawn = {"= undefined"}},
        EntryCase{.subTopic = 1, .button = 1, .typed = "3", .label = "3", .worked = {}, .drawn = {"= 1.912931"}},
        EntryCase{.subTopic = 3, .button = 3, .typed = "0", .label = "0", .worked = {},
                  .drawn = {"(-1)", "2 - 3 - 0"}, .typedFirst = {{1, "2"}, {2, "3"}}},
        EntryCase{.subTopic = 2, .button = 3, .typed = "-6", .label = "(-6)", .worked = {},
                  .drawn = {"= 1", "4 + 2 + (-6)"}},
        EntryCase{.subTopic = 2, .button = 0, .typed = "0", .label = "0", .worked = {}, .drawn = {"= 0"}},
        EntryCase{.subTopic = 4, .button = 2, .typed = "0", .label = "0", .worked = {},
                  .drawn = {"81 \u00D7 25", "1 \u00F7 0.00462963", "216"}}));

// Every figure of each power and of the rows worked from them:
// 3^3 x 5^9 = 27 x 1953125 = 52734375, over 1.5^3 = 3.375.
TEST_F(PowersIndicesTest, StandardFormWorksEveryFigure)
{
    ASSERT_NE(open(4), nullptr);
    // These four go to the indices, as the entry buttons write to whichever set is showing. They
    // must be entered before the switch below.
    for (const auto& [button, text] : {std::pair{0, "3"}, {1, "9"}, {2, "3"}, {3, "0"}})
        ASSERT_TRUE(enterValue(window, button, QString::fromLatin1(text)));
    // Switches the entry buttons to the bases, so button 2 now sets the third base, not the third
    // index.
    ASSERT_TRUE(pressActionButton(window, 1));
    ASSERT_TRUE(enterValue(window, 2, QStringLiteral("1.5")));
    // Joining with a bar lets "|3.375|" match a text that is exactly 3.375, not one that merely
    // contains it, such as "3.375 ÷ 1".
    const QString page = picture().join(QLatin1Char('|'));
    for (const char* text : {"27 \u00D7 1953125", "52734375", "3.375 \u00F7 1", "|3.375|", "= 15625000"})
        EXPECT_TRUE(page.contains(QString::fromUtf8(text))) << text << " in " << page.toStdString();
}

TEST_F(PowersIndicesTest, TheInputSetSwitchesAndKeepsTheValues)
{
    ASSERT_NE(open(4), nullptr);
    ASSERT_TRUE(enterValue(window, 0, QStringLiteral("2")));
    ASSERT_TRUE(pressActionButton(window, 1));
    // InputSet is -1 while the bases are being entered and 0 while the indices are.
    EXPECT_EQ(window->InputSet, -1);
    EXPECT_EQ(shownButtonCaptions(), QStringList({"Base n1", "Base n2", "Base n3", "Base n4"}));
    EXPECT_EQ(shownLabelCaptions(), QStringList({"3", "5", "8", "6"}));
    EXPECT_EQ(shownTriggerCaptions(), QStringList({"Equation Editor", "Index Values"}));
    // The index entered before the switch is still in use.
    EXPECT_EQ(window->Index1, 2);
    // The same button that set Index1 to 2 now sets Base1, and the index must stay untouched.
    ASSERT_TRUE(enterValue(window, 0, QStringLiteral("2.5")));
    EXPECT_EQ(window->Base1, 2.5);
    // The first base keeps its fraction in full, as its Part's text does.
    EXPECT_TRUE(picture().contains(QStringLiteral("2.5")));
    ASSERT_TRUE(pressActionButton(window, 1));
    EXPECT_EQ(window->InputSet, 0);
    // Back on the indices, the first label shows the 2 typed at the start and the others show
    // their defaults.
    EXPECT_EQ(shownLabelCaptions(), QStringList({"2", "2", "5", "(-3)"}));
    EXPECT_EQ(window->Base1, 2.5);
    EXPECT_TRUE(messageBoxes().messages().isEmpty());
    // The set chosen lasts through other sub-topics; set-up restores the values.
    ASSERT_TRUE(pressActionButton(window, 1));
    ASSERT_NE(open(0), nullptr);
    ASSERT_NE(open(4), nullptr);
    EXPECT_EQ(window->InputSet, -1);
    // Base1 was 2.5 before leaving; reopening puts it back to 3, though the bases are still the
    // set on show.
    EXPECT_EQ(shownLabelCaptions(), QStringList({"3", "5", "8", "6"}));
}

// 27 factors do not fit on the page: the product is shortened, not cut off.
TEST_F(PowersIndicesTest, LongProductsStayOnThePage)
{
    ASSERT_NE(open(2), nullptr);
    // Three indices of 9 are the largest allowed, giving the longest product: 9 + 9 + 9 = 27
    // factors.
    for (int button = 1; button <= 3; ++button)
        ASSERT_TRUE(enterValue(window, button, QStringLiteral("9")));
    EXPECT_TRUE(drawing().contains(QStringLiteral("7 \u00D7 \u2026 \u00D7 7 =")));
    EXPECT_TRUE(picture().contains(QStringLiteral("27")));
    // Comparing with an empty list, not just testing for emptiness, makes a failure print the
    // texts that ran over.
    EXPECT_EQ(textsPastRightEdge(), QStringList());
    // A longer base widens each factor, so the shortened product has to fit with wide factors too.
    ASSERT_TRUE(enterValue(window, 0, QStringLiteral("12345.67")));
    EXPECT_EQ(textsPastRightEdge(), QStringList());
    ASSERT_NE(open(0), nullptr);
    ASSERT_TRUE(enterValue(window, 0, QStringLiteral("12345.67")));
    ASSERT_TRUE(enterValue(window, 1, QStringLiteral("-9")));
    EXPECT_EQ(textsPastRightEdge(), QStringList());
}

TEST_F(PowersIndicesTest, TheEditorOpensFromTheFirstButton)
{
    // Covers sub-topics 0 to 4. A new sub-topic needs this bound raised, along with the note list
    // and the redraw count below.
    for (int sub = 0; sub < 5; ++sub)
        checkEditorOpens(sub);
}

TEST_F(PowersIndicesTest, NotesForEverySubTopic)
{
    checkNotes({2, 3, 3, 1, 2});
}

TEST_F(PowersIndicesTest, RedrawsQuickly)
{
    checkRedrawTimes(5);
}

// A long base: the original form stands clear of the sum of indices.
class PowersIndicesTypedClearTest : public TypedClearTest<PowersIndicesTest> {};

TEST_P(PowersIndicesTypedClearTest, TextsStayClear)
{
    checkTextsStayClear();
}

// Each case types only the base, in the multiplying and dividing sub-topics. The minus sign makes
// the text longer still, and the last two cases repeat the check at a smaller screen size.
INSTANTIATE_TEST_SUITE_P(Typed, PowersIndicesTypedClearTest,
                         ::testing::Values(TypedClearCase{2, {{0, "0.010001"}}}, TypedClearCase{3, {{0, "0.010001"}}},
                                           TypedClearCase{3, {{0, "-0.01000001"}}},
                                           TypedClearCase{2, {{0, "0.0100001"}}, TourSize::Screen1024x768},
                                           TypedClearCase{3, {{0, "-0.01000001"}}, TourSize::Screen1024x768}));

// Standard form: the last division's operands carry the figures its
// quotient needs (19683 / 0.003251537 gave 6053444.88, printed 6053445.14).
class PowersIndicesTypedStepsTest : public WorkedTypedTest<PowersIndicesTest> {};

TEST_P(PowersIndicesTypedStepsTest, WorkedStepsHold)
{
    checkWorkedSteps();
}

// The huge entries are limited to 9, so the indices become 9, 0, 5 and 9. That gives 19683 × 1
// over 32768 ÷ 10077696 = 0.003251537, the rounded operand that the note above warns about.
INSTANTIATE_TEST_SUITE_P(
    Typed, PowersIndicesTypedStepsTest,
    ::testing::Values(WorkedTypedCase{4,
                                      {{1, "0"},
                                       {3, "1000000000000000000000000000000"},
                                       {0, "1000000000000000000000000000000"}},
                                      QStringLiteral("")}));

} // namespace
