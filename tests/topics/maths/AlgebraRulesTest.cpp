#include "topics/maths/AlgebraWindowFixture.h"
#include "support/FitFindings.h"

#include "contents/FormNumbers.h"
#include "library/AlgebraRulesDrawing.h"
#include "topics/maths/AlgebraRules.h"

namespace {

constexpr int16_t Number = formNumberOf("AlgebraRules");

class AlgebraRulesTest : public AlgebraWindowFixture<AlgebraRules> {
protected:
    AlgebraRulesTest() : AlgebraWindowFixture(QStringLiteral("AlgebraRules")) {}

    // The rule numbers drawn, "1.)" ...
    QStringList ruleNumbers() const
    {
        QStringList numbers;
        for (const QString& text : picture()) {
            if (text.endsWith(QStringLiteral(".)")))
                numbers << text;
        }
        return numbers;
    }

    void nextExample(int times)
    {
        for (int press = 0; press < times; ++press)
            ASSERT_TRUE(pressActionButton(window, 0));
    }
};

TEST_F(AlgebraRulesTest, OpensOnTheFirstRule)
{
    ASSERT_NO_FATAL_FAILURE(checkDefaults({0, "Algebra Rules.", {"Variable a", "Variable b"}, {"1.30", "2.80"},
                                           {"1.)", "a = 1 \u00D7 a = 1a", "Variable a = 1.30", "Variable b = 2.80",
                                            "Numbers are constants or fixed amounts.",
                                            "Letters or alpha characters represent variables.",
                                            "Substitution is replacing variables with values."}, {}}));
    EXPECT_EQ(window->caption(), QStringLiteral("ALGEBRA:   Algebra Rules."));
    EXPECT_EQ(ruleNumbers(), QStringList({"1.)"}));
    EXPECT_EQ(shownTriggerCaptions(), QStringList({"Next Example", "Equation Editor"}));
    EXPECT_EQ(textsInColour(12), QStringList());
}

// Each press shows one more rule; the press after the twelfth goes back to
// the first alone.
TEST_F(AlgebraRulesTest, NextExampleStepsThroughTheTwelveRules)
{
    ASSERT_NE(open(0), nullptr);
    nextExample(1);
    EXPECT_EQ(ruleNumbers(), QStringList({"1.)", "2.)"}));
    nextExample(10);
    EXPECT_EQ(ruleNumbers().size(), 12);
    EXPECT_EQ(ruleNumbers().last(), QStringLiteral("12.)"));
    EXPECT_EQ(textsPastRightEdge(), QStringList());
    // A resize shows the same rules.
    resize();
    EXPECT_EQ(ruleNumbers().size(), 12);
    nextExample(1);
    EXPECT_EQ(ruleNumbers(), QStringList({"1.)"}));
    EXPECT_EQ(SelectedSubTopic[Number], 0);

    // Opening the topic again from the contents starts at the first rule,
    // with the values last entered.
    ASSERT_TRUE(enterValue(window, 0, QStringLiteral("6")));
    nextExample(3);
    ASSERT_NE(open(0), nullptr);
    EXPECT_EQ(ruleNumbers(), QStringList({"1.)"}));
    EXPECT_TRUE(drawn(QStringLiteral("Variable a = 6")));
}

// With every rule shown, "Show calculations." writes each rule out once.
struct RuleAnswers {
    QString a, b;
    QStringList answers; // the texts in the answer colour, in drawing order
};

void PrintTo(const RuleAnswers& c, std::ostream* out)
{
    *out << "a " << c.a.toStdString() << " b " << c.b.toStdString();
}

class AlgebraRulesAnswerTest : public AlgebraRulesTest, public ::testing::WithParamInterface<RuleAnswers> {};

TEST_P(AlgebraRulesAnswerTest, ShowCalculationsWorksEveryRuleShown)
{
    const RuleAnswers& c = GetParam();
    ASSERT_NE(open(0), nullptr);
    if (!c.a.isEmpty())
        ASSERT_TRUE(enterValue(window, 0, c.a));
    if (!c.b.isEmpty())
        ASSERT_TRUE(enterValue(window, 1, c.b));
    nextExample(11);
    showCalculations();
    EXPECT_EQ(textsInColour(12), c.answers);
    EXPECT_EQ(ShowAnswers, 0);
    EXPECT_EQ(textsPastRightEdge(), QStringList());
    // The next redraw shows the rules alone again.
    resize();
    EXPECT_EQ(textsInColour(12), QStringList());
    EXPECT_EQ(ruleNumbers().size(), 12);
}

const QString Product = QStringLiteral("1.30 \u00D7 2.80");

INSTANTIATE_TEST_SUITE_P(
    Values, AlgebraRulesAnswerTest,
    ::testing::Values(
        RuleAnswers{{},
                    {},
                    {"= 1 \u00D7 1.30", "= 1.30", "= -1 \u00D7 1.30", "= -1.30", "= .5 \u00D7 1.30 = 0.65",
                     "= 1.30 \u00D7 2.80 = 3.64", "= 1.30 \u00D7 1.30 \u00D7 1.30 \u00D7 1.30 = 2.86",
                     "= 1.30 \u00D7 1.30 = 1.69", "= 2 \u00D7 2 \u00D7 1.30 \u00D7 1.30 = 6.76",
                     "= 3 \u00D7 1.30 \u00D7 2.80 \u00D7 2.80 = 30.58", "= 1.07",
                     "= 2 \u00D7 1.30 = 1.30 + 1.30 = 2.60", "= 1.30\u00B2 + 1.30\u00B2 + 1.30\u00B2 = 5.07",
                     "= " + Product + " + " + Product + " + " + Product + " + " + Product + " + " + Product
                         + " = 18.20"}},
        RuleAnswers{"6",
                    "7",
                    {"= 1 \u00D7 6", "= 6", "= -1 \u00D7 6", "= -6", "= .5 \u00D7 6 = 3", "= 6 \u00D7 7 = 42",
                     "= 6 \u00D7 6 \u00D7 6 \u00D7 6 = 1296", "= 6 \u00D7 6 = 36",
                     "= 2 \u00D7 2 \u00D7 6 \u00D7 6 = 144", "= 3 \u00D7 6 \u00D7 7 \u00D7 7 = 882", "= 1.57",
                     "= 2 \u00D7 6 = 6 + 6 = 12", "= 6\u00B2 + 6\u00B2 + 6\u00B2 = 108",
                     "= 6 \u00D7 7 + 6 \u00D7 7 + 6 \u00D7 7 + 6 \u00D7 7 + 6 \u00D7 7 = 210"}}));

// Long values: the values' column and every rule's answers end inside the
// picture and clear of each other ("Variable a = 100000000" and rule 11's
// "= 3E+16" were cut at the right edge); rule 12's answer too long for one
// line at its smallest size goes on to the next lines, its result with it
// ("= 59999.99" was cut at the edge).
TEST_F(AlgebraRulesTest, LongValuesAndTheirAnswersStayInside)
{
    const FitRecording recording;
    struct Case {
        const char *a, *b, *lastResult;
    };
    for (const Case& c : {Case{"99999999", "0", "= 0"}, Case{"1234567.5", "0", "= 0"},
                          Case{"9999999", "0.0012", "= 59999.99"}}) {
        ASSERT_NE(open(0), nullptr);
        ASSERT_TRUE(enterValue(window, 0, QString::fromLatin1(c.a)));
        ASSERT_TRUE(enterValue(window, 1, QString::fromLatin1(c.b)));
        nextExample(11);
        showCalculations();
        EXPECT_EQ(textsPastRightEdge(), QStringList()) << c.a;
        EXPECT_EQ(shownFitFindings(window, window->formName(), 0), QStringList()) << c.a;
        const QStringList answers = textsInColour(12);
        ASSERT_FALSE(answers.isEmpty()) << c.a;
        EXPECT_TRUE(answers.last().endsWith(QString::fromLatin1(c.lastResult))) << answers.join(u'|').toStdString();
    }
}

// Rule 8's answer with two long values, "= 3 × a × b × b = ..." after its
// long rule, ends inside the picture at the design size and maximised (it
// was cut at the right edge at both).
TEST_F(AlgebraRulesTest, LongRuleEightAnswerStaysInside)
{
    const FitRecording recording;
    for (const TourSize size : {TourSize::Default, TourSize::Maximised1280x1024}) {
        for (const auto& [a, b] : {std::pair{"87654321.5", "98765.4321"}, std::pair{"9999999", "9999999"}}) {
            setTourSize(mainWindow(), size);
            ASSERT_NE(open(0), nullptr);
            showAtTourSize(window, size);
            ASSERT_TRUE(enterValue(window, 0, QString::fromLatin1(a)));
            ASSERT_TRUE(enterValue(window, 1, QString::fromLatin1(b)));
            nextExample(11);
            showCalculations();
            EXPECT_EQ(textsPastRightEdge(), QStringList()) << a << " " << tourSizeName(size).toStdString();
            EXPECT_EQ(shownFitFindings(window, window->formName(), 11), QStringList()) << a;
        }
    }
}

// Answer mode lasts the set-up's own redraw: "Next Example" and a new
// value draw the rules without answers.
TEST_F(AlgebraRulesTest, AnswersLastOneDrawing)
{
    ASSERT_NE(open(0), nullptr);
    showCalculations();
    EXPECT_EQ(textsInColour(12), QStringList({"= 1 \u00D7 1.30", "= 1.30"}));
    nextExample(1);
    EXPECT_EQ(textsInColour(12), QStringList());
    EXPECT_EQ(ruleNumbers().size(), 2);
    showCalculations();
    EXPECT_EQ(ruleNumbers().size(), 2); // the set-up keeps the step
    EXPECT_EQ(textsInColour(12).size(), 4);
    ASSERT_TRUE(enterValue(window, 1, QStringLiteral("3")));
    EXPECT_EQ(textsInColour(12), QStringList());
}

class AlgebraRulesEntryTest : public AlgebraRulesTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(AlgebraRulesEntryTest, KeepsTheMagnitude)
{
    checkEntry(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Values, AlgebraRulesEntryTest,
    ::testing::Values(EntryCase{.subTopic = 0, .button = 0, .typed = "-5", .label = "5", .drawn = {"Variable a = 5"}},
                      EntryCase{.subTopic = 0, .button = 1, .typed = "0", .label = "0", .drawn = {"Variable b = 0"}},
                      EntryCase{.subTopic = 0, .button = 0, .typed = "2.345", .label = "2.345",
                                .drawn = {"Variable a = 2.345"}}));

// The twelve results for values the window itself never has (a negative
// a comes from the algebra lessons, which keep the sign).
TEST_F(AlgebraRulesTest, RuleResults)
{
    const AlgebraRuleResults results = algebraRuleResults(1.3, 2.8);
    EXPECT_FLOAT_EQ(*results.rule[4], 3.64);
    EXPECT_NEAR(*results.rule[9], 1.06779, 1e-5);
    EXPECT_EQ(algebraRuleResults(-16, 1).rule[9].failure, QStringLiteral("undefined"));
    EXPECT_EQ(algebraRuleResults(3e30, 1).rule[5].failure, QStringLiteral("out of range"));
    EXPECT_EQ(algebraRuleAnswer(1, QStringLiteral("(-1.30)"), QStringLiteral("2.80"), results),
              QStringList({"= 1 \u00D7 (-1.30)", "= (-1.30)"}));
    // Whole results print every figure, worked from the values as typed.
    const QString n = QStringLiteral("9999999");
    const AlgebraRuleResults big = algebraRuleResults(9999999, 9999999);
    EXPECT_EQ(algebraRuleAnswer(7, n, n, big),
              QStringList({"= 2 \u00D7 2 \u00D7 9999999 \u00D7 9999999 = 399999920000004"}));
    EXPECT_EQ(algebraRuleAnswer(6, n, n, big), QStringList({"= 9999999 \u00D7 9999999 = 99999980000001"}));
    const QString m = QStringLiteral("99999900");
    const QString fourth = algebraRuleAnswer(5, m, m, algebraRuleResults(99999900, 99999900)).value(0);
    EXPECT_TRUE(fourth.endsWith(QStringLiteral(" = 9.99996E+31"))) << fourth.toStdString();
}

TEST_F(AlgebraRulesTest, EditorOpensAndNotesAreFilled)
{
    checkEditorOpens(0, 1);
    checkNotes({4});
}

TEST_F(AlgebraRulesTest, RedrawsQuickly)
{
    ASSERT_NE(open(0), nullptr);
    nextExample(11);
    showCalculations();
    EXPECT_LT(bestRedrawMs(), timeLimit(3));
}

} // namespace
