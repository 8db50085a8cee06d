/*
 * Checks the linear equations window, both through its drawn texts and through its static
 * functions. Sub-topics 0 to 3 solve an equation from two entered numbers, n1 and Result, so their
 * tests open a page, enter values and search picture(). Sub-topics 4 to 6 work on the four numbers
 * in RandomValues, which a test can replace after open() and draw with results(). answerText and
 * pickRandomValues are called directly, which covers many combinations without drawing.
 */
#include "support/TopicWindowFixture.h"

#include "contents/FormNumbers.h"
#include "platform/RandomSource.h"
#include "shell/LayoutRedraw.h"
#include "shell/ShellState.h"
#include "topics/maths/LinearEquations.h"

namespace {

// Index of this form in SelectedSubTopic, worked out at compile time from its name.
constexpr int16_t Number = formNumberOf("LinearEquations");

class LinearEquationsTest : public TopicWindowFixture<LinearEquations> {
protected:
    LinearEquationsTest() : TopicWindowFixture(QStringLiteral("LinearEquations")) {}
};

// The opening five texts of the drawing, in this order. They serve sub-topics 0 to 3 alike,
// because the defaults 5 and 2 are the same in each.
const QStringList ProblemLine = {"If", "n1 = 5", "and the", "Result = 2", "determine value of x"};

// ---- Sub-topics 0 to 3 with their defaults -------------------------------------

class LinearEquationsDefaultsTest : public LinearEquationsTest,
                                    public ::testing::WithParamInterface<SubTopicDefaults> {};

TEST_P(LinearEquationsDefaultsTest, SolvesTheDefaultEquation)
{
    const SubTopicDefaults& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(checkDefaults(c));
    // Position matters here: the problem has to be stated before the steps of the solution.
    EXPECT_EQ(picture().mid(0, 5), ProblemLine);
    EXPECT_EQ(shownTriggerCaptions(), QStringList{"Equation Editor"});
    // Print, copy and notes; never calculations or the graph.
    EXPECT_EQ(visibleToolbarButtons(), QList<int>({1, 2, 3, 6, 7}));
    EXPECT_TRUE(calculations().isEmpty());
    EXPECT_EQ(InputSuppressed, -1);
}

// The order gives the index used for entries: 0 is n1 and 1 is Result.
const QStringList Buttons = {"Number n1", "Result"};
const QStringList Labels = {"5", "2"};

// With n1 = 5 and Result = 2 the answers are 2 ÷ 5 = 0.40, 2 - 5 = (-3), 2 + 5 = 7 and 2 × 5 = 10.
// In sub-topic 3 the expected texts begin at "=", since the fraction x over 5 is not part of them.
INSTANTIATE_TEST_SUITE_P(
    SubTopics, LinearEquationsDefaultsTest,
    ::testing::Values(
        SubTopicDefaults{0, "Simple Linear Equation. n1x", Buttons, Labels,
                         {"5x  = 2", "divide each side by 5", "Cancel 5s", "x = 0.40", "Equation 1. n1x = Result",
                          "x is only unknown variable.", "Example.", "n1 (a) = 55 : x = ?", "a \u00D7 x = result"},
                         {}},
        SubTopicDefaults{1, "Simple Linear Equation. x + n1", Buttons, Labels,
                         {"x + 5  = 2", "subtract 5 from each side of equals sign.", "x + 5 - 5 = 2 - 5", "x = (-3)",
                          "Equation 2. x + n1 = Result", "There is only one unknown variable", "x + a = result"},
                         {}},
        SubTopicDefaults{2, "Simple Linear Equation. x - n1", Buttons, Labels,
                         {"x - 5  = 2", "add 5 to each side.", "x - 5 + 5 = 2 + 5", "x = 7",
                          "Equation 3. x  - n1 = Result", "n1 (a) = 7 : x = ?", "x - a = result"},
                         {}},
        SubTopicDefaults{3, "Simple Linear Equation. x \u00F7 n1", Buttons, Labels,
                         {"= 2", "multiply each side by 5", "\u00D7 5 = 2 \u00D7 5", "cancel 5s", "x = 10",
                          "= Result", "Same as n \u00D7 Result.", "x / a = result"},
                         {}}));

// ---- Entered values --------------------------------------------------------------

class LinearEquationsEntryTest : public LinearEquationsTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(LinearEquationsEntryTest, RedrawsWithTheEnteredValue)
{
    checkEntry(GetParam());
}

// The text stops before the number, so one constant serves both ends of the range, 32767 and
// -32767.
const char* const Limited = "Input range limited.: Your input value is out of range and has been restricted to ";

// The members are given by position: sub-topic, button, typed text and label come first, and the
// last list holds further entries as button and text. For example {{1, "10"}} sets Result to 10
// beside n1 = 2, so 2x = 10 and x = 5. Limited entries are worked with the limit: 2 - 32767 =
// (-32765), and -32767 + 5 = (-32762).
INSTANTIATE_TEST_SUITE_P(
    Values, LinearEquationsEntryTest,
    ::testing::Values(
        EntryCase{0, 0, "4", "4", {}, {"n1 = 4", "4x  = 2", "x = 0.50"}},
        EntryCase{1, 0, "-7", "(-7)", {}, {"x + (-7)  = 2", "x = 9"}},
        EntryCase{0, 0, "2", "2", {}, {"x = 5"}, {}, -1, {{1, "10"}}},
        // An answer beyond the 16-bit range is still worked out.
        EntryCase{3, 1, "200", "200", {}, {"x = 40000"}, {}, -1, {{0, "200"}}},
        EntryCase{3, 1, "32767", "32767", {}, {"x = 1073676289"}, {}, -1, {{0, "32767"}}},
        // Dividing by n1 = 0 has no answer: 0x = 2 is worked without it.
        EntryCase{0, 0, "0", "0", {}, {"0x  = 2", "so no x makes 0x = 2", "x = undefined"}},
        EntryCase{3, 0, "0", "0", {}, {"x = undefined"}},
        // 0x = 0 holds for every x.
        EntryCase{0, 0, "0", "0", {}, {"0x  = 0", "so every x makes 0x = 0", "x = any number"}, {}, -1, {{1, "0"}}},
        EntryCase{1, 0, "0", "0", {}, {"x = 2"}},
        // A number beyond the whole-number range is limited, with the message.
        EntryCase{1, 0, "40000", "32767", {}, {"n1 = 32767", "x = (-32765)"}, Limited},
        EntryCase{2, 1, "-99999", "(-32767)", {}, {"Result = (-32767)", "x = (-32762)"}, Limited}));

// 0x = c is answered from 0x itself, and x / 0 = c has no x: no step
// divides, multiplies or cancels by 0.
TEST_F(LinearEquationsTest, NoStepDividesByZero)
{
    // The first two cases share a reason because 0x is 0 whatever stands on the right; only the
    // conclusion differs, "any number" for 0 and "undefined" for 2.
    const struct {
        int subTopic;
        const char* result;
        const char* reason;
    } cases[] = {
        {0, "0", "no dividing by 0: 0 \u00D7 x is 0 for every x"},
        {0, "2", "no dividing by 0: 0 \u00D7 x is 0 for every x"},
        {3, "2", "no dividing by 0: x \u00F7 0 has no value"},
    };
    // The forbidden words are searched for in every drawn text. "ancel" is cut short so that it
    // matches both "Cancel" and "cancel", and a lone "0" is refused just in sub-topic 0, where it
    // would be the lower part of a fraction.
    for (const auto& c : cases) {
        ASSERT_NE(open(c.subTopic), nullptr);
        ASSERT_TRUE(enterSigned(1, c.result));
        ASSERT_TRUE(enterSigned(0, "0"));
        // The reasons are narrow strings holding × and ÷ in UTF-8, so they are decoded before
        // being compared with the drawn texts.
        EXPECT_TRUE(picture().contains(QString::fromUtf8(c.reason))) << c.subTopic;
        // No dividing, multiplying or cancelling step, no " x 0".
        for (const QString& text : picture())
            EXPECT_FALSE((c.subTopic == 0 && text == QStringLiteral("0")) // a fraction over 0
                         || text.contains(QStringLiteral("divide each side"))
                         || text.contains(QStringLiteral("multiply each side"))
                         || text.contains(QStringLiteral("ancel")) || text.contains(QStringLiteral("\u00D7 0")))
                << c.subTopic << " " << text.toStdString();
    }
    // Reads the page left by the last case, x ÷ 0 = 2, so the order of the cases matters here.
    EXPECT_TRUE(picture().contains(QStringLiteral("so no x makes x \u00F7 0 = 2")));
}

TEST_F(LinearEquationsTest, SettingUpAgainRestoresTheDefaults)
{
    ASSERT_NE(open(0), nullptr);
    ASSERT_TRUE(enterSigned(0, "-3"));
    ASSERT_TRUE(enterSigned(1, "9"));
    // Opening another sub-topic sets the numbers up again, so -3 and 9 must not carry over to it.
    ASSERT_NE(open(1), nullptr);
    EXPECT_EQ(window->NumberN1, 5);
    EXPECT_EQ(window->EquationResult, 2);
    EXPECT_EQ(shownLabelCaptions(), Labels);
}

TEST_F(LinearEquationsTest, AnswersOfTheSimpleEquations)
{
    struct Case {
        int subTopic, n1, result;
        const char* answer;
    };
    // The limits are tried at both ends: 32767 - (-32767) = 65534 and -32767 + (-32767) = -65534
    // lie outside 16 bits, so the working needs a wider type than the entries. A whole answer has
    // no decimals, "5", and others have two, "0.40".
    const Case cases[] = {
        {0, 5, 2, "0.40"},    {0, 2, 10, "5"},         {0, -5, 2, "(-0.40)"},   {0, 0, 0, "any number"}, {0, 0, 2, "undefined"},
        {1, 5, 2, "(-3)"},    {1, -32767, 32767, "65534"}, {2, 5, 2, "7"},      {2, -32767, -32767, "(-65534)"},
        {3, 5, 2, "10"},      {3, -200, 200, "(-40000)"},  {3, 0, 7, "undefined"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LinearEquations::answerText(c.subTopic, c.n1, c.result), QString::fromUtf8(c.answer))
            << c.subTopic << " " << c.n1 << " " << c.result;
}

// ---- The random examples --------------------------------------------------------

TEST_F(LinearEquationsTest, RandomExamplesAlwaysHaveOneAnswer)
{
    // One source serves the 1500 picks, so the runs go on through its sequence instead of starting
    // it again.
    platform::RandomSource random(3);
    for (int subTopic : {4, 5, 6}) {
        for (int run = 0; run < 500; ++run) {
            const std::array<int, 4> n = LinearEquations::pickRandomValues(subTopic, random);
            for (int value : n) {
                EXPECT_GE(value, 1);
                EXPECT_LE(value, 9);
            }
            // The equation becomes (n1 - n3)x = -n2 - n4. With n1 greater than n3 the factor of x
            // is positive, so the division is possible.
            if (subTopic == 4)
                EXPECT_GT(n[0], n[2]);
            if (subTopic == 5) {
                // n1 = n2 = 1 would make n1 n2 - 1 zero, and the equation would then hold for
                // every x.
                EXPECT_FALSE(n[0] == 1 && n[1] == 1);
                // n3 = x(n1 n2 - 1) / n2 ends within the two decimals printed.
                EXPECT_EQ(n[3] * (n[0] * n[1] - 1) * 100 % n[1], 0) << n[0] << " " << n[1] << " " << n[3];
            }
        }
    }
}

TEST_F(LinearEquationsTest, RandomSubTopicsShowNoValuesAndBothButtons)
{
    for (int subTopic : {4, 5, 6}) {
        ASSERT_NE(open(subTopic), nullptr);
        EXPECT_TRUE(shownPairs().isEmpty());
        // The place in this list is the index for pressing the button, so "New Values" is 1.
        EXPECT_EQ(shownTriggerCaptions(), QStringList({"Equation Editor", "New Values"}));
        EXPECT_EQ(picture().first(), "Using random variable values. Find x");
        EXPECT_EQ(notNumbers(picture()), QStringList());
    }
}

struct WorkedCase {
    int subTopic;
    // n1 to n4 in order, but sub-topic 5 takes the fourth as x and works n3 out itself: {5, 3, 8,
    // 3} gives n3 = 3 × 14 ÷ 3 = 14, and the 8 does not appear.
    std::array<int, 4> numbers;
    QStringList drawn;
};

class LinearEquationsWorkedTest : public LinearEquationsTest, public ::testing::WithParamInterface<WorkedCase> {};

TEST_P(LinearEquationsWorkedTest, WorksTheDrawnNumbers)
{
    const WorkedCase& c = GetParam();
    ASSERT_NE(open(c.subTopic), nullptr);
    // Has to come after open(), which puts its own picked numbers there; results() then draws with
    // the ones in place.
    window->RandomValues = c.numbers;
    window->results();
    const QStringList drawing = picture();
    for (const QString& text : c.drawn)
        EXPECT_TRUE(drawing.contains(text)) << text.toStdString() << "\n in " << drawing.join(u'|').toStdString();
}

// In sub-topic 4, 5x + 3 = 2x - 7 leads to 3x = (-10) and x = (-3.33). In sub-topic 6 the answer
// is n1 × n2 ÷ n3: 4 × 5 ÷ 6 = 3.33 by way of the LCM 12, and 3 × 2 ÷ 7 = 0.86 by way of 21. The
// fourth number plays no part there.
INSTANTIATE_TEST_SUITE_P(
    Examples, LinearEquationsWorkedTest,
    ::testing::Values(
        WorkedCase{4, {5, 3, 2, 7},
                   {"5x + 3 = 2x - 7", "move 2x to L.H.S, change sign.", "move 3 to R.H.S, change sign.",
                    "5x - 2x = (-3) - 7", "3x = (-10)", "divide -10 by 3", "x = (-3.33)", "n4 = 7",
                    "Equation 5.   n1x + n2 = n3x - n4", "Move number or variable to other side",
                    "of equals (=) and change sign."}},
        WorkedCase{5, {5, 3, 8, 3}, {"n3 = 14", "= 14", "= 42", "15x - x = 14x = 42", "14", "= 3",
                                     "Multiply each side by 3", "Cancel above and below the line."}},
        WorkedCase{6, {4, 5, 6, 1}, {"12x", "12 \u00D7 5", "Multiply by LCM of 4 and 6", "3x = 10", "Divide 10 by 3",
                                     "x = 3.33", "Check.", "5 \u00D7 4", "= 3.33"}},
        WorkedCase{6, {3, 2, 7, 1}, {"21x", "21 \u00D7 2", "Multiply by LCM of 3 and 7", "7x = 6", "x = 0.86"}}));

TEST_F(LinearEquationsTest, NewValuesDrawsAgainAndRedrawsKeepTheExample)
{
    for (int subTopic : {4, 5, 6}) {
        ASSERT_NE(open(subTopic), nullptr);
        const QStringList first = picture();
        {
            // The scope lasts until the closing brace, so results() runs as a layout redraw and
            // the comparison comes after it has ended.
            LayoutRedrawScope layout;
            window->results();
        }
        EXPECT_EQ(picture(), first) << subTopic;
        bool changed = false;
        // A new pick can happen to equal the old one, so an unchanged drawing is allowed for a few
        // presses; the loop ends at the first change.
        for (int press = 0; press < 5 && !changed; ++press) {
            ASSERT_TRUE(pressActionButton(window, 1));
            changed = picture() != first;
        }
        EXPECT_TRUE(changed) << subTopic;
    }
}

TEST_F(LinearEquationsTest, NotesFollowTheSubTopic)
{
    ASSERT_NE(open(2), nullptr);
    window->TheoryButton();
    const QStringList simple = notesTexts();
    ASSERT_NE(open(5), nullptr);
    window->TheoryButton();
    const QStringList random = notesTexts();
    // Both notes are checked for text first, because an empty one would also differ from the other
    // and pass the last comparison.
    EXPECT_FALSE(simple.first().isEmpty());
    EXPECT_FALSE(random.first().isEmpty());
    EXPECT_NE(simple.first(), random.first());
    EXPECT_EQ(SelectedSubTopic[Number], 5);
}

} // namespace
