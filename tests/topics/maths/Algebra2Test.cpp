#include "support/FitFindings.h"
#include "topics/maths/AlgebraWindowFixture.h"
#include "topics/mechanics/WorkedSteps.h"

#include "topics/maths/Algebra2.h"

namespace {

class Algebra2Test : public AlgebraWindowFixture<Algebra2> {
protected:
    Algebra2Test() : AlgebraWindowFixture(QStringLiteral("Algebra2")) {}
};

const QStringList ThreeButtons = {"Variable a", "Variable b", "Variable c"};

class Algebra2DefaultsTest : public Algebra2Test, public ::testing::WithParamInterface<SubTopicDefaults> {};

TEST_P(Algebra2DefaultsTest, WorksTheExampleWithTheDefaults)
{
    const SubTopicDefaults& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(checkDefaults(c));
    EXPECT_EQ(window->heading(), QStringLiteral("ALGEBRA 2"));
    EXPECT_EQ(shownTriggerCaptions(), QStringList({"Equation Editor"}));
    EXPECT_EQ(visibleToolbarButtons(), QList<int>({1, 2, 3, 4, 6, 7}));
    EXPECT_EQ(textsPastRightEdge(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    SubTopics, Algebra2DefaultsTest,
    ::testing::Values(
        SubTopicDefaults{0,
                         "Algebra Multiplication.",
                         ThreeButtons,
                         {"2", "4", "6"},
                         {"8a \u00D7 4b \u00D7 (-2c)", "= -64 \u00D7 a \u00D7 b \u00D7 c", "= (-3072)",
                          "Expand equation.", "Multiply constants.", "Variable a = 2", "Variable c = 6",
                          "a = 3 : b = 5 : c = 8", "Equation Editor.", "-64 \u00D7 a \u00D7 b \u00D7 c"},
                         {"= (8 \u00D7 2) \u00D7 (4 \u00D7 4) \u00D7 (-2 \u00D7 6)",
                          "= -(8 \u00D7 4 \u00D7 2) \u00D7 2 \u00D7 4 \u00D7 6", "= -64 \u00D7 2 \u00D7 4 \u00D7 6",
                          "= (-3072)"}},
        SubTopicDefaults{1,
                         "Algebra Division.",
                         ThreeButtons,
                         {"2", "4", "6"},
                         {"2a\u00B2b\u00B2c", "abc", "2(a \u00D7 a) \u00D7 (b \u00D7 b) \u00D7 c", "= 2ab", "= 16",
                          "a,b and c cancelled above and below division line.", "c cancels completely.",
                          "(2 \u00D7 (a \u00D7 a) \u00D7 (b \u00D7 b) \u00D7 c)  / (a \u00D7 b \u00D7 c)"},
                         {"2 \u00D7 (2 \u00D7 2) \u00D7 (4 \u00D7 4) \u00D7 6", "2 \u00D7 4 \u00D7 6",
                          "= 2 \u00D7 2 \u00D7 4", "= 16"}},
        SubTopicDefaults{2,
                         "Algebra Multiplication and Division.",
                         ThreeButtons,
                         {"2", "4", "6"},
                         {"3ab", "4c", "6a\u00B2c", "5ab", "18 \u00D7 a \u00D7 a", "9 \u00D7 a\u00B2", "= 3.60",
                          "b and c cancel completely.",
                          "((3 \u00D7 a \u00D7 b) / (4 \u00D7 c)) \u00D7 ((6 \u00D7 a^2 \u00D7 c) /(5 \u00D7 a \u00D7 b))"},
                         {"3 \u00D7 2 \u00D7 4", "4 \u00D7 6", "6 \u00D7 2 \u00D7 2 \u00D7 6", "18 \u00D7 2 \u00D7 2",
                          "9 \u00D7 2\u00B2", "= 3.60"}},
        SubTopicDefaults{3,
                         "Further Algebra Division.",
                         {"Variable a", "Variable b"},
                         {"2", "4"},
                         {"4a\u00B2b", "2ab", "\u00F7", "9(ab)\u00B2", "4b", "= 0.11", "Variable a = 2",
                          "Variable b = 4", "a = 8 : b = 2", "Cancel a across \u00F7 sign."},
                         {"4 \u00D7 (2 \u00D7 2) \u00D7 4", "9 \u00D7 ((2 \u00D7 4) \u00D7 (2 \u00D7 4))",
                          "9 \u00D7 2\u00B2 \u00D7 4", "9 \u00D7 2 \u00D7 4", "= 0.11"}}));

TEST_F(Algebra2Test, FurtherDivisionHasNoThirdVariable)
{
    ASSERT_NE(open(3), nullptr);
    EXPECT_FALSE(picture().join(u'|').contains(QStringLiteral("Variable c")));
    EXPECT_EQ(shownPairs(), QList<int>({0, 1}));
}

class Algebra2EntryTest : public Algebra2Test, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(Algebra2EntryTest, TakesTheEnteredValue)
{
    checkEntry(GetParam());
}

// No value is limited; each is put into the steps as its text.
INSTANTIATE_TEST_SUITE_P(
    Values, Algebra2EntryTest,
    ::testing::Values(
        EntryCase{.subTopic = 0, .button = 0, .typed = "-2", .label = "(-2)",
                  .worked = {"= (8 \u00D7 (-2)) \u00D7 (4 \u00D7 4) \u00D7 (-2 \u00D7 6)", "= 3072"},
                  .drawn = {"Variable a = (-2)", "= 3072"}},
        EntryCase{.subTopic = 0, .button = 0, .typed = "2.5", .label = "2.50",
                  .worked = {"= -64 \u00D7 2.50 \u00D7 4 \u00D7 6", "= (-3840)"}, .drawn = {"Variable a = 2.50"}},
        EntryCase{.subTopic = 0, .button = 2, .typed = "0", .label = "0", .worked = {"= 0"}, .drawn = {"= 0"}},
        EntryCase{.subTopic = 1, .button = 2, .typed = "9", .label = "9", .worked = {"2 \u00D7 4 \u00D7 9", "= 16"},
                  .drawn = {"= 16"}},
        EntryCase{.subTopic = 2, .button = 0, .typed = "-2", .label = "(-2)",
                  .worked = {"9 \u00D7 (-2)\u00B2", "= 3.60"}, .drawn = {"= 3.60"}},
        EntryCase{.subTopic = 3, .button = 0, .typed = "8", .label = "8", .worked = {"= 0.05556"},
                  .drawn = {"= 0.05556"}, .typedFirst = {{1, "2"}}},
        // The page works with a as typed, so that its rows give its answer.
        EntryCase{.subTopic = 3, .button = 0, .typed = "0.813", .label = "0.813", .worked = {"9 \u00D7 0.813 \u00D7 2000000"},
                  .drawn = {}, .typedFirst = {{1, "2000000"}}}));

// The page works its answer from the values as typed, as the drawing does:
// a shown a of 1.23 is worked as 1.234, and the answer is 2.47 in both places.
TEST_F(Algebra2Test, DivisionPageAgreesWithTheDrawing)
{
    ASSERT_NE(open(1), nullptr);
    ASSERT_TRUE(enterValue(window, 0, QStringLiteral("1.234")));
    ASSERT_TRUE(enterValue(window, 1, QStringLiteral("1")));
    EXPECT_TRUE(drawn(QStringLiteral("= 2.47")));
    EXPECT_TRUE(calculations().contains(QStringLiteral("= 2.47")));
    EXPECT_TRUE(calculations().contains(QStringLiteral("= 2 \u00D7 1.234 \u00D7 1")));

    ASSERT_TRUE(enterSigned(0, QStringLiteral("-3")));
    EXPECT_TRUE(drawn(QStringLiteral("= (-6)")));
    EXPECT_TRUE(calculations().contains(QStringLiteral("= (-6)")));
}

// A page row of values typed to four figures prints smaller rather than
// run past the page's edge.
TEST_F(Algebra2Test, LongTypedValuesStayOnThePage)
{
    const QList<QPair<QString, QString>> cases = {
        {"0.0418", "0.03"}, {"66.5", "40.08"}, {"1.353", "59.4"}, {"-130", "-130"}};
    for (const auto& [a, b] : cases) {
        ASSERT_NE(open(3), nullptr);
        ASSERT_TRUE(a.startsWith(u'-') ? enterSigned(0, a) : enterValue(window, 0, a));
        ASSERT_TRUE(b.startsWith(u'-') ? enterSigned(1, b) : enterValue(window, 1, b));
        const PictureBox& page = *window->Calcbox;
        ASSERT_FALSE(page.textLog().isEmpty());
        for (const TextLogEntry& text : page.textLog())
            EXPECT_LE(text.x + text.width, page.scaleWidth()) << a.toStdString() << ", " << b.toStdString() << ": "
                                                              << text.text.toStdString();
    }
}

// A quotient by zero and a result beyond single precision show the words
// in the answer's place; every row is still drawn.
TEST_F(Algebra2Test, AnswersThatCannotBeWorkedOut)
{
    ASSERT_NE(open(3), nullptr);
    ASSERT_TRUE(enterValue(window, 1, QStringLiteral("0")));
    EXPECT_TRUE(drawn(QStringLiteral("= undefined")));
    EXPECT_TRUE(calculations().contains(QStringLiteral("= undefined")));
    EXPECT_TRUE(drawn(QStringLiteral("Cancel a across \u00F7 sign.")));
    EXPECT_TRUE(calculations().contains(QStringLiteral("9 \u00D7 2 \u00D7 0")));

    // A factor cancelled above and below the line is 0: the expression
    // as written divides by 0, though its simplified form (2ab, 9a²/10)
    // would give a number.
    for (const auto& [subTopic, button] : {std::pair{1, 0}, std::pair{1, 2}, std::pair{2, 1}, std::pair{2, 2}}) {
        ASSERT_NE(open(subTopic), nullptr);
        ASSERT_TRUE(enterValue(window, button, QStringLiteral("0")));
        EXPECT_TRUE(drawn(QStringLiteral("= undefined"))) << subTopic << ", " << button;
        EXPECT_TRUE(calculations().contains(QStringLiteral("= undefined"))) << subTopic << ", " << button;
    }

    ASSERT_NE(open(0), nullptr);
    ASSERT_TRUE(enterValue(window, 0, nearSingleMax()));
    EXPECT_TRUE(drawn(QStringLiteral("= out of range")));
    EXPECT_EQ(notNumbers(picture()), QStringList());
    EXPECT_EQ(notNumbers(calculations()), QStringList());
}

// Every set-up starts from 2, 4 and 6; a resize keeps the values entered.
TEST_F(Algebra2Test, SetUpRestoresTheDefaults)
{
    ASSERT_NE(open(0), nullptr);
    ASSERT_TRUE(enterValue(window, 0, QStringLiteral("5")));
    resize();
    EXPECT_TRUE(drawn(QStringLiteral("Variable a = 5")));
    ASSERT_NE(open(1), nullptr);
    EXPECT_TRUE(drawn(QStringLiteral("Variable a = 2")));
    EXPECT_EQ(shownLabelCaptions(), QStringList({"2", "4", "6"}));
}

// An ordinary window for the toolbar: "Show calculations." shows the page
// and leaves the drawing alone.
TEST_F(Algebra2Test, ShowCalculationsShowsThePage)
{
    ASSERT_NE(open(0), nullptr);
    const QStringList before = picture();
    showCalculations();
    EXPECT_TRUE(shell::windowShown(QStringLiteral("CalcForm")));
    EXPECT_EQ(picture(), before);
    EXPECT_EQ(ShowAnswers, 0);
}

TEST_F(Algebra2Test, AnswersInSinglePrecision)
{
    EXPECT_EQ(*Algebra2::multiplicationAnswer(2, 4, 6), -3072.0);
    EXPECT_EQ(*Algebra2::divisionAnswer(2, 4, 6), 16.0);
    EXPECT_EQ(*Algebra2::fractionProductAnswer(2, 4, 6), 3.6);
    EXPECT_FLOAT_EQ(*Algebra2::fractionQuotientAnswer(8, 2), 8.0 / 144.0);
    EXPECT_EQ(Algebra2::fractionQuotientAnswer(0, 4).failure, QStringLiteral("undefined"));
}

TEST_F(Algebra2Test, EditorOpensAndNotesAreFilled)
{
    for (int subTopic = 0; subTopic < 4; ++subTopic)
        checkEditorOpens(subTopic);
    checkNotes({4, 3, 4, 4});
}

TEST_F(Algebra2Test, RedrawsQuickly)
{
    checkRedrawTimes(4);
}

// The answer is worked from the values as typed and its half rounds away
// from zero: 9 × 384.50² / 10 = 133056.225 prints 133056.23.
class Algebra2TypedStepsTest : public WorkedTypedTest<Algebra2Test> {};

TEST_P(Algebra2TypedStepsTest, WorkedStepsHold)
{
    checkWorkedSteps();
}

INSTANTIATE_TEST_SUITE_P(
    Typed, Algebra2TypedStepsTest,
    ::testing::Values(WorkedTypedCase{2, {{0, "384.5"}}, QStringLiteral("= 133056.23")},
                      WorkedTypedCase{2, {{1, "1"}, {2, "1"}, {0, "273.5"}}, QStringLiteral("= 67322.03")},
                      // 9 × 812.50² / 10 is 594140.625 exactly, which a
                      // single also holds: it is no single's 594140.6.
                      WorkedTypedCase{2, {{1, "1"}, {0, "812.5"}}, QStringLiteral("= 594140.63")},
                      // The variables printed as typed where the answer's
                      // formula names them (b = 0.1001, not 0.10).
                      WorkedTypedCase{3, {{0, "1000000000000000000000000000000"}, {1, "0.1001"}}, QStringLiteral("0.1001")}));

// Values of eight figures: each page row, its fractions and gaps measured
// as they print, ends inside the page.
class Algebra2TypedClearTest : public TypedClearTest<Algebra2Test> {};

TEST_P(Algebra2TypedClearTest, PageRowsStayInside)
{
    checkTextsStayClear(QStringLiteral("Calcbox"));
}

INSTANTIATE_TEST_SUITE_P(Typed, Algebra2TypedClearTest,
                         ::testing::Values(TypedClearCase{3, {{1, "0.01"}, {0, "0.01000001"}}},
                                           // Too long for one line even small: the row goes on
                                           // below, the rows under it lower.
                                           TypedClearCase{3, {{1, "0.01000001"}, {0, "0.01000001"}}},
                                           TypedClearCase{2, {{0, "-1.23456789012345"}, {1, "-1.23456789012345"},
                                                              {2, "-1.23456789012345"}}}));

// Values at the range's ends: the answer in exponent form runs long, and
// the note beside it follows it rather than stand under it.
class Algebra2TypedPictureClearTest : public TypedClearTest<Algebra2Test> {};

TEST_P(Algebra2TypedPictureClearTest, AnswerAndNoteStayApart)
{
    checkTextsStayClear(QStringLiteral("Picture1"));
}

INSTANTIATE_TEST_SUITE_P(Typed, Algebra2TypedPictureClearTest,
                         ::testing::Values(TypedClearCase{3, {{0, "-1000000000000000000000000000000"}}},
                                           TypedClearCase{3, {{0, "-2.5"}, {1, "1000000000000000000000000000000"}}}));

} // namespace
