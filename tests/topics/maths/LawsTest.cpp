/*
 * Opens the Laws window one sub-topic at a time and compares the texts it draws with fixed
 * expectations. The usual path is open() for a page, then a value entry, a resize or
 * showCalculations() to cause a redraw, then picture() for the drawn texts in order, where a
 * result is the text right after its expression. The answer mode is shared state held in
 * ShowAnswers and AnswersWindow, so a test has to ask for the answers just before the drawing it
 * reads. Laws::resultsOf is also called directly with chosen numbers, without going through a
 * page.
 */
#include "topics/maths/AlgebraWindowFixture.h"

#include "contents/FormNumbers.h"
#include "topics/maths/Laws.h"

namespace {

// Ties the shared fixture to the form name "Laws"; the parameterised suites derive from it and add
// just their parameter type.
class LawsTest : public AlgebraWindowFixture<Laws> {
protected:
    LawsTest() : AlgebraWindowFixture(QStringLiteral("Laws")) {}
};

// The position in this list is also the index used to enter a value: 0 is a, 1 is b and 2 is c.
const QStringList Variables = {"Variable a", "Variable b", "Variable c"};
// The expected answers with the defaults follow from these: 12 + 3 + 4 = 19, 12 × 3 × 4 = 144 and
// 12 × (3 + 4) = 84. A changed default means working out the expected texts again.
const QStringList DefaultLabels = {"12", "3", "4"};

class LawsDefaultsTest : public LawsTest, public ::testing::WithParamInterface<SubTopicDefaults> {};

// Every result shows "?" until the answers are asked for.
TEST_P(LawsDefaultsTest, DrawsTheLawWithItsResultsHidden)
{
    const SubTopicDefaults& c = GetParam();
    // A fatal failure inside a helper ends just the helper, so this wrapper is what stops the test
    // before it reads a page that did not open properly.
    ASSERT_NO_FATAL_FAILURE(checkDefaults(c));
    EXPECT_EQ(shownTriggerCaptions(), QStringList({"Equation Editor"}));
    EXPECT_EQ(visibleToolbarButtons(), QList<int>({1, 2, 3, 4, 6, 7}));
    // Comparing with an empty list, rather than testing a flag, lets a failure show which texts
    // run over the edge.
    EXPECT_EQ(textsPastRightEdge(), QStringList());
    EXPECT_EQ(ShowAnswers, 0);
    const QStringList texts = picture();
    // contains() compares whole texts, so "19" is found only as a result standing by itself and
    // not as part of a longer text. 19 is the sum in sub-topics 0 and 2, 84 the result in
    // sub-topic 4.
    EXPECT_FALSE(texts.contains(QStringLiteral("19")));
    EXPECT_FALSE(texts.contains(QStringLiteral("84")));
    EXPECT_TRUE(calculations().isEmpty());
}

// The texts must match to the blank, as in "(3 + 4 )" of sub-topic 4. The lists are a selection:
// "(12 × 3) × 4 =" is drawn in sub-topic 0 but is looked for in LawsAnswerTest instead.
INSTANTIATE_TEST_SUITE_P(
    SubTopics, LawsDefaultsTest,
    ::testing::Values(
        SubTopicDefaults{0, "Associative Laws.", Variables, DefaultLabels,
                         {"No matter where brackets are placed", "the result is always the same.",
                          "Variable a = 12", "Variable b = 3", "Variable c = 4", "Addition.",
                          "a + (b + c) = (a + b) + c", "12 + (3 + 4) =", "?", "(12 + 3) + 4 =", "Multiplication.",
                          "a(bc) = (ab)c", "12 \u00D7 (3 \u00D7 4) =", "Example.", "a = 55 : b = 63 : c = 25",
                          "Equation Editor.", "a + (b + c)", "(a \u00D7 b) \u00D7 c"}, {}},
        SubTopicDefaults{1, "Non Associative Laws.", Variables, DefaultLabels,
                         {"The placing of brackets affect the result.", "12 - (3 - 4) =", "(12 - 3) - 4 =",
                          "a \u00F7 (b \u00F7 c) <> (a \u00F7 b) \u00F7 c", "12 \u00F7 (3 \u00F7 4) =", "<>",
                          "means NOT equal to.", "(a / b) / c"}, {}},
        SubTopicDefaults{2, "Commutative Laws.", Variables, DefaultLabels,
                         {"Numbers can be added or multiplied in any order.", "12 + 3 + 4 =", "4 + 3 + 12 =",
                          "12 + 4 + 3 =", "4 \u00D7 3 \u00D7 12 =", "a = 15 : b = 17 : c = 3"}, {}},
        SubTopicDefaults{3, "Non Commutative Laws.", Variables, DefaultLabels,
                         {"Subtraction and Division must only be.", "carried out in the stated order.",
                          "a - b - c <> c - a - b", "4 - 3 - 12 =", "4 \u00F7 3 \u00F7 12 =", "a / c / b"}, {}},
        SubTopicDefaults{4, "Distributive Laws.", Variables, DefaultLabels,
                         {"Multiplication and Addition.", "a(b + c) = ab + ac", "(b + c)a = ba + ca",
                          "12 \u00D7 (3 + 4 ) =", "(3 + 4) \u00D7 12 =", "?", "a \u00D7 b + a \u00D7 c"}, {}}));

// The answers of each page with the defaults: every row's text followed by
// its result.
struct AnswerCase {
    int subTopic;
    // A result may itself be the expression of the next row. In sub-topic 4, "12 × (3 + 4 ) =" is
    // followed by "12 × 3 + 12 × 4 =", which is then looked up in its turn and followed by "84".
    QList<QPair<QString, QString>> rows; // expression, the result after it
};

// GoogleTest finds this function through the namespace of AnswerCase, so it has to stay beside the
// struct. Without it a failing case would be printed as raw bytes.
void PrintTo(const AnswerCase& c, std::ostream* out)
{
    *out << "sub-topic " << c.subTopic;
}

class LawsAnswerTest : public LawsTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(LawsAnswerTest, ShowCalculationsShowsEveryResultOnce)
{
    const AnswerCase& c = GetParam();
    ASSERT_NE(open(c.subTopic), nullptr);
    showCalculations();
    const QStringList texts = picture();
    for (const auto& [expression, result] : c.rows) {
        // indexOf() gives -1 for a missing expression. The fatal check below stops there, because
        // at + 1 would then be 0 and the first text of the page would be taken for the result.
        const qsizetype at = texts.indexOf(expression);
        ASSERT_GE(at, 0) << expression.toStdString();
        // value() gives an empty string past the end of the list, so an expression drawn last with
        // no result fails the comparison instead of reading out of bounds.
        EXPECT_EQ(texts.value(at + 1), result) << expression.toStdString();
    }
    EXPECT_FALSE(texts.contains(QStringLiteral("?")));
    // The request is used up by the drawing it caused: the answers are in the texts, yet the mode
    // is already off again.
    EXPECT_EQ(ShowAnswers, 0);
    // The calculations window is not shown: the answers are in the drawing.
    EXPECT_FALSE(shell::windowShown(QStringLiteral("CalcForm")));
}

// The brackets decide the results of sub-topic 1: 12 - (3 - 4) = 12 + 1 = 13 but 9 - 4 = 5, and 12
// ÷ 0.75 = 16 but 4 ÷ 4 = 1. In sub-topic 3 a negative result is bracketed, and 4 ÷ 3 ÷ 12 =
// 0.111... is shown with two decimals.
INSTANTIATE_TEST_SUITE_P(
    Pages, LawsAnswerTest,
    ::testing::Values(AnswerCase{0,
                                 {{"12 + (3 + 4) =", "19"},
                                  {"(12 + 3) + 4 =", "19"},
                                  {"12 \u00D7 (3 \u00D7 4) =", "144"},
                                  {"(12 \u00D7 3) \u00D7 4 =", "144"}}},
                      AnswerCase{1,
                                 {{"12 - (3 - 4) =", "13"},
                                  {"(12 - 3) - 4 =", "5"},
                                  {"12 \u00F7 (3 \u00F7 4) =", "16"},
                                  {"(12 \u00F7 3) \u00F7 4 =", "1"}}},
                      AnswerCase{2,
                                 {{"12 + 3 + 4 =", "19"},
                                  {"4 + 3 + 12 =", "19"},
                                  {"12 + 4 + 3 =", "19"},
                                  {"12 \u00D7 3 \u00D7 4 =", "144"},
                                  {"4 \u00D7 3 \u00D7 12 =", "144"},
                                  {"12 \u00D7 4 \u00D7 3 =", "144"}}},
                      AnswerCase{3,
                                 {{"12 - 3 - 4 =", "5"},
                                  {"4 - 3 - 12 =", "(-11)"},
                                  {"12 \u00F7 3 \u00F7 4 =", "1"},
                                  {"4 \u00F7 3 \u00F7 12 =", "0.11"}}},
                      AnswerCase{4,
                                 {{"12 \u00D7 (3 + 4 ) =", "12 \u00D7 3 + 12 \u00D7 4 ="},
                                  {"12 \u00D7 3 + 12 \u00D7 4 =", "84"},
                                  {"(3 + 4) \u00D7 12 =", "3 \u00D7 12 + 4 \u00D7 12 ="},
                                  {"3 \u00D7 12 + 4 \u00D7 12 =", "84"}}}));

// The answers show in the one drawing the button caused: any later redraw
// (a resize, a value, another sub-topic, a copy) shows "?" again, and the
// button shows them again.
TEST_F(LawsTest, AnswersLastOneDrawing)
{
    ASSERT_NE(open(0), nullptr);
    showCalculations();
    EXPECT_TRUE(drawn(QStringLiteral("19")));
    resize();
    EXPECT_FALSE(drawn(QStringLiteral("19")));
    EXPECT_TRUE(drawn(QStringLiteral("?")));

    showCalculations();
    EXPECT_TRUE(drawn(QStringLiteral("19")));
    ASSERT_TRUE(enterValue(window, 1, QStringLiteral("5")));
    // With b = 5 the sum is 12 + 5 + 4 = 21. The next check finds the new expression, which proves
    // that the page was redrawn and that 21 is missing because it is hidden.
    EXPECT_FALSE(drawn(QStringLiteral("21")));
    EXPECT_TRUE(drawn(QStringLiteral("12 + (5 + 4) =")));

    showCalculations();
    EXPECT_TRUE(drawn(QStringLiteral("21")));
    // The toolbar command takes no window, so the one it should work on is named through this
    // global first.
    ActiveTopicForm = window;
    RunToolbarCommand(CommandCopy);
    EXPECT_FALSE(drawn(QStringLiteral("21")));

    showCalculations();
    // The value 5 stays in the window, so the sum on this page would be 21 as well; its absence
    // shows that the request did not carry over to the new sub-topic.
    ASSERT_NE(open(2), nullptr);
    EXPECT_FALSE(drawn(QStringLiteral("21")));
}

// Answers asked for in another algebra window, which keeps its answer mode
// on over several of its redraws, never show unasked in this one.
TEST_F(LawsTest, AnswersOfAnotherWindowDoNotShow)
{
    ASSERT_NE(open(0), nullptr);
    Form* other = openForm(QStringLiteral("Theory"));
    ASSERT_NE(other, nullptr);
    // Sets up by hand the state that a request from the other window leaves: the mode is on, but
    // AnswersWindow names a different form.
    ShowAnswers = -1;
    AnswersWindow = other;
    resize();
    EXPECT_FALSE(drawn(QStringLiteral("19")));
    EXPECT_TRUE(drawn(QStringLiteral("?")));
    // Set afresh, so that the check on opening a page does not depend on what the resize above
    // left in the two globals.
    ShowAnswers = -1;
    AnswersWindow = other;
    ASSERT_NE(open(0), nullptr);
    EXPECT_FALSE(drawn(QStringLiteral("19")));
}

class LawsEntryTest : public LawsTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(LawsEntryTest, TakesTheEnteredValue)
{
    // The entry is given by the index of its button: in sub-topic 4, button 2 with "10" replaces
    // the 4, so the page reads "12 × (3 + 10 ) =". A negative entry gains brackets in the label
    // and inside the expressions.
    checkEntry(GetParam());
}

// Whole numbers of either sign, kept as typed, never limited.
INSTANTIATE_TEST_SUITE_P(
    Values, LawsEntryTest,
    ::testing::Values(EntryCase{.subTopic = 0, .button = 0, .typed = "-5", .label = "(-5)",
                                .drawn = {"Variable a = (-5)", "(-5) + (3 + 4) =", "((-5) + 3) + 4 ="}},
                      EntryCase{.subTopic = 4, .button = 2, .typed = "10", .label = "10",
                                .drawn = {"12 \u00D7 (3 + 10 ) =", "(3 + 10) \u00D7 12 ="}},
                      EntryCase{.subTopic = 1, .button = 1, .typed = "0", .label = "0",
                                .drawn = {"12 - (0 - 4) =", "12 \u00F7 (0 \u00F7 4) ="}},
                      EntryCase{.subTopic = 2, .button = 0, .typed = "250000", .label = "250000",
                                .drawn = {"250000 + 3 + 4 ="}}));

TEST_F(LawsTest, NegativeValueIsWorkedInBrackets)
{
    ASSERT_NE(open(0), nullptr);
    ASSERT_TRUE(enterSigned(0, QStringLiteral("-5")));
    showCalculations();
    const QStringList texts = picture();
    // (-5) + 7 = 2 loses the brackets because the result is positive, while (-5) × 12 = (-60)
    // keeps them.
    EXPECT_EQ(texts.value(texts.indexOf(QStringLiteral("(-5) + (3 + 4) =")) + 1), QStringLiteral("2"));
    EXPECT_EQ(texts.value(texts.indexOf(QStringLiteral("(-5) \u00D7 (3 \u00D7 4) =")) + 1), QStringLiteral("(-60)"));
}

// The values belong to the window: every sub-topic uses them, and the next
// opening of the window starts from 12, 3 and 4 again.
TEST_F(LawsTest, ValuesStayWhileTheWindowIsOpen)
{
    ASSERT_NE(open(0), nullptr);
    ASSERT_TRUE(enterValue(window, 0, QStringLiteral("7")));
    ASSERT_NE(open(3), nullptr);
    EXPECT_EQ(shownLabelCaptions(), QStringList({"7", "3", "4"}));
    EXPECT_TRUE(drawn(QStringLiteral("7 - 3 - 4 =")));
    // Unloading is needed to get the defaults back: the opening of sub-topic 3 above kept the 7.
    registry().unload(QStringLiteral("Laws"));
    ASSERT_NE(open(3), nullptr);
    EXPECT_EQ(window->ValueA, 12.0);
    EXPECT_EQ(shownLabelCaptions(), DefaultLabels);
}

// A zero divisor gives "undefined" in the result's place and a result
// beyond single precision "out of range"; the page is drawn in full.
TEST_F(LawsTest, ResultsThatCannotBeWorkedOut)
{
    ASSERT_NE(open(1), nullptr);
    // c = 0 makes the inner 3 ÷ 0 fail in one expression and the outer 4 ÷ 0 in the other; both
    // rows must show the word. The subtraction on the same page is still worked, 12 - (3 - 0) = 9.
    ASSERT_TRUE(enterValue(window, 2, QStringLiteral("0")));
    showCalculations();
    QStringList texts = picture();
    EXPECT_EQ(texts.value(texts.indexOf(QStringLiteral("12 \u00F7 (3 \u00F7 0) =")) + 1), QStringLiteral("undefined"));
    EXPECT_EQ(texts.value(texts.indexOf(QStringLiteral("(12 \u00F7 3) \u00F7 0 =")) + 1), QStringLiteral("undefined"));
    EXPECT_EQ(texts.value(texts.indexOf(QStringLiteral("12 - (3 - 0) =")) + 1), QStringLiteral("9"));
    EXPECT_TRUE(texts.contains(QStringLiteral("means NOT equal to.")));

    // Results beyond single precision: the words stand in their place.
    const Laws::Results huge = Laws::resultsOf(3e38, 3e38, 4);
    // The largest single is about 3.4e38, and 3e38 + 3e38 is already 6e38. A failure belongs to
    // its own result: (3e38 - 3e38) - 4 is still worked out as -4.
    EXPECT_EQ(huge.sum.failure, QStringLiteral("out of range"));
    EXPECT_EQ(huge.product.failure, QStringLiteral("out of range"));
    EXPECT_EQ(*huge.bracketedLeft, -4.0);
    ASSERT_NE(open(0), nullptr);
    ASSERT_TRUE(enterValue(window, 0, nearSingleMax()));
    ASSERT_TRUE(enterValue(window, 1, nearSingleMax()));
    showCalculations();
    texts = picture();
    EXPECT_EQ(notNumbers(texts), QStringList());
}

TEST_F(LawsTest, ResultsInSinglePrecision)
{
    const Laws::Results results = Laws::resultsOf(12, 3, 4);
    EXPECT_EQ(*results.quotientLeft, 1.0);
    // The comparison is exact and the right side is worked in double, so a quotient rounded to
    // single beforehand would not match. The order is c ÷ b ÷ a.
    EXPECT_EQ(*results.reversedQuotient, 4.0 / 3.0 / 12.0);
    EXPECT_EQ(*results.distributed, 84.0);
    // The first division, 1 ÷ 0, has no value, and dividing by 4 afterwards must not hide that.
    EXPECT_EQ(Laws::resultsOf(1, 0, 4).quotientLeft.failure, QStringLiteral("undefined"));
}

TEST_F(LawsTest, EditorOpensAndNotesAreFilled)
{
    for (int subTopic = 0; subTopic < 5; ++subTopic)
        checkEditorOpens(subTopic);
    checkNotes({4, 3, 3, 4, 4});
    ASSERT_NE(open(0), nullptr);
    window->TheoryButton();
    // The notes caption takes in the title of the current sub-topic, so a page is opened before
    // the button is pressed.
    EXPECT_EQ(registry().loadedForm(QStringLiteral("Theory"))->caption(), QStringLiteral("LAWS:   Associative Laws."));
}

TEST_F(LawsTest, RedrawsQuickly)
{
    checkRedrawTimes(5);
}

} // namespace
