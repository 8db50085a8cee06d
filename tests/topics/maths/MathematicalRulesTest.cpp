#include "topics/maths/AlgebraWindowFixture.h"

#include "topics/maths/MathematicalRules.h"

namespace {

class MathematicalRulesTest : public AlgebraWindowFixture<MathematicalRules> {
protected:
    MathematicalRulesTest() : AlgebraWindowFixture(QStringLiteral("MathematicalRules")) {}

    // The result drawn right after a worked line.
    QString after(const QString& line) const
    {
        const QStringList texts = picture();
        const qsizetype at = texts.indexOf(line);
        return at < 0 ? QStringLiteral("<no ") + line + QStringLiteral(">") : texts.value(at + 1);
    }
};

// A sub-topic's defaults with its placeholders, and the results that show
// in their place after "Show calculations.".
struct RuleCase : SubTopicDefaults {
    QList<QPair<QString, QString>> hidden; // worked line, placeholder after it
    QList<QPair<QString, QString>> shown;  // worked line, answer after it
};

class MathematicalRulesPageTest : public MathematicalRulesTest, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(MathematicalRulesPageTest, HidesItsResultsUntilAskedFor)
{
    const RuleCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(checkDefaults(c));
    EXPECT_EQ(shownTriggerCaptions(), QStringList({"Equation Editor"}));
    EXPECT_EQ(visibleToolbarButtons(), QList<int>({1, 2, 3, 4, 6, 7}));
    EXPECT_EQ(textsPastRightEdge(), QStringList());
    for (const auto& [line, placeholder] : c.hidden)
        EXPECT_EQ(after(line), placeholder);
    EXPECT_FALSE(drawn(QStringLiteral("Reciprocal of n = (-0.003900917)")));

    showCalculations();
    for (const auto& [line, answer] : c.shown)
        EXPECT_EQ(after(line), answer);
    EXPECT_EQ(textsPastRightEdge(), QStringList());
    resize();
    for (const auto& [line, placeholder] : c.hidden)
        EXPECT_EQ(after(line), placeholder);
}

INSTANTIATE_TEST_SUITE_P(
    SubTopics, MathematicalRulesPageTest,
    ::testing::Values(
        RuleCase{{0, "Sign Rules.", {"Number a", "Number b"}, {"25", "(-30)"},
                  {"Number a = 25", "Number b = (-30)", "Multiplying          Dividing",
                   "(+a) \u00D7 (+b)   and  (+a) \u00F7 (+b)   result positive", "Example.", "a = -(55) : b = -(63)"}, {}},
                 {{"25 \u00D7 (-30) =", "?"}, {"25 \u00F7 (-30) =", "?"}},
                 {{"25 \u00D7 (-30) =", "(-750)"}, {"25 \u00F7 (-30) =", "(-0.83)"}}},
        RuleCase{{1, "Identity Law for Addition.", {"Real Number"}, {"86.20"},
                  {"Real number x = 86.20", "An identity is left unchanged when", "Identity = 0", "Examples.",
                   "Numbers = 45.63, 12.96, -(4.5)"}, {}},
                 {{"86.20 + 0", "= x"}, {"0 + 86.20", "= x"}},
                 {{"86.20 + 0", "= 86.20"}, {"0 + 86.20", "= 86.20"}}},
        RuleCase{{2, "Identity Multiplication Law.", {"Real Number"}, {"(-256.35)"},
                  {"Real number n = (-256.35)", "n \u00D7 1 = n", "1 \u00D7 n = n"}, {}},
                 {{"(-256.35) \u00D7 1", "= n"}, {"1 \u00D7 (-256.35)", "= n"}},
                 {{"(-256.35) \u00D7 1", "= (-256.35)"}, {"1 \u00D7 (-256.35)", "= (-256.35)"}}},
        RuleCase{{3, "Inverse Addition.", {"Identity x"}, {"86.20"},
                  {"Identity x = 86.20", "x + (-x) = 0", "(-x) + x = 0", "Numbers = 18.56, 5.6, 99"}, {}},
                 {{"86.20 + (-86.20)", "= ?"}, {"(-86.20) + 86.20", "= ?"}},
                 {{"86.20 + (-86.20)", "= 0"}, {"(-86.20) + 86.20", "= 0"}}},
        RuleCase{{4, "Inverse Multiplication.", {"Value n"}, {"(-256.35)"},
                  {"Value n = (-256.35)", "The multiplicative inverse of (n) is", "the reciprocal of (n).",
                   "n \u00D7", "= 1", "Numbers = .0025, 16.6, 82"}, {}},
                 {},
                 {{"Reciprocal of n = (-0.003900917)", "(-256.35) \u00D7 (-0.003900917) \u2248 1"}}},
        RuleCase{{5, "Inequalities.", {"Number v1", "Number v2"}, {"25", "(-30)"},
                  {"Value v1 = 25", "Value v2 = (-30)", "25 > (-30) is TRUE", "25 < (-30) is FALSE",
                   "25 >= (-30) is TRUE", "25 <= (-30) is FALSE", "Select calculations to show the 'number line'.",
                   "Where one value is greater or less than another value.", "v1 = -(55) : v2 = -(63)"}, {}},
                 {},
                 {{"More Negative.", "More Positive."}}}));

// Sub-topic 4 worked line: the stacked fraction is followed by its result.
TEST_F(MathematicalRulesTest, InverseMultiplicationShowsTheReciprocalOnlyWithTheAnswers)
{
    ASSERT_NE(open(4), nullptr);
    EXPECT_TRUE(drawn(QStringLiteral("= ?")));
    EXPECT_EQ(textsInColour(6), QStringList());
    showCalculations();
    EXPECT_TRUE(drawn(QStringLiteral("= 1")));
    EXPECT_EQ(textsInColour(6),
              QStringList({"Reciprocal of n = (-0.003900917)", "(-256.35) \u00D7 (-0.003900917) \u2248 1"}));
}

// n times its reciprocal is 1: where the reciprocal ends it prints in full
// and the line says "= 1" exactly as printed; where it recurs no decimal of
// it gives 1, and the line says "≈ 1" (7 × 0.14 = 1 was false as printed).
TEST_F(MathematicalRulesTest, ReciprocalTimesNIsOneAsPrinted)
{
    const struct {
        const char* n;
        const char* line;
    } cases[] = {
        {"8", "8 \u00D7 0.125 = 1"},
        {"3.2", "3.20 \u00D7 0.3125 = 1"},
        {"0.0032", "0.0032 \u00D7 312.50 = 1"},
        {"-0.25", "(-0.25) \u00D7 (-4) = 1"},
        {"1.024", "1.024 \u00D7 0.9765625 = 1"},
        {"7", "7 \u00D7 0.1428571 \u2248 1"},
        {"2.655", "2.655 \u00D7 0.3766478 \u2248 1"},
        {"3", "3 \u00D7 0.3333333 \u2248 1"},
    };
    for (const auto& c : cases) {
        ASSERT_NE(open(4), nullptr);
        ASSERT_TRUE(enterValue(window, 0, QString::fromUtf8(c.n)));
        showCalculations();
        EXPECT_TRUE(drawn(QString::fromUtf8(c.line))) << c.n << ": " << textsInColour(6).join(u'|').toStdString();
    }
}

// Zero has no reciprocal and a quotient by zero no value: the words stand
// in their place, never "inf" or a made-up 1.
TEST_F(MathematicalRulesTest, UndefinedResults)
{
    ASSERT_NE(open(4), nullptr);
    ASSERT_TRUE(enterValue(window, 0, QStringLiteral("0")));
    showCalculations();
    EXPECT_TRUE(drawn(QStringLiteral("= undefined")));
    EXPECT_TRUE(drawn(QStringLiteral("Reciprocal of n = undefined")));
    EXPECT_EQ(textsInColour(6).size(), 1);

    ASSERT_NE(open(0), nullptr);
    ASSERT_TRUE(enterValue(window, 1, QStringLiteral("0")));
    showCalculations();
    EXPECT_EQ(after(QStringLiteral("25 \u00F7 0 =")), QStringLiteral("undefined"));
    EXPECT_EQ(after(QStringLiteral("25 \u00D7 0 =")), QStringLiteral("0"));

    const QString big = QStringLiteral("2") + QString(19, u'0');
    ASSERT_TRUE(enterValue(window, 0, big));
    ASSERT_TRUE(enterValue(window, 1, big));
    showCalculations();
    // Numbers from 1E+15 on read in exponent form.
    const QString shown = QStringLiteral("2E+19");
    EXPECT_EQ(after(shown + QStringLiteral(" \u00D7 ") + shown + QStringLiteral(" =")), QStringLiteral("out of range"));
    EXPECT_EQ(after(shown + QStringLiteral(" \u00F7 ") + shown + QStringLiteral(" =")), QStringLiteral("1"));
    EXPECT_EQ(notNumbers(picture()), QStringList());
}

class MathematicalRulesEntryTest : public MathematicalRulesTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(MathematicalRulesEntryTest, TakesTheEnteredValue)
{
    checkEntry(GetParam());
}

// Only the inequalities limit their values, to the number line's -100..100.
INSTANTIATE_TEST_SUITE_P(
    Values, MathematicalRulesEntryTest,
    ::testing::Values(
        EntryCase{.subTopic = 5, .button = 0, .typed = "250", .label = "100", .drawn = {"Value v1 = 100"},
                  .message = "Input range limited.: Your input value is out of range and has been restricted to 100"},
        EntryCase{.subTopic = 5, .button = 1, .typed = "-250", .label = "(-100)", .drawn = {"Value v2 = (-100)"},
                  .message = "Input range limited.: Your input value is out of range and has been restricted to (-100)"},
        EntryCase{.subTopic = 5, .button = 1, .typed = "25", .label = "25",
                  .drawn = {"25 > 25 is FALSE", "25 < 25 is FALSE", "25 >= 25 is TRUE", "25 <= 25 is TRUE"}},
        EntryCase{.subTopic = 5, .button = 0, .typed = "-40.5", .label = "(-40.50)",
                  .drawn = {"(-40.50) < (-30) is TRUE", "(-40.50) > (-30) is FALSE", "(-40.50) <= (-30) is TRUE",
                            "(-40.50) >= (-30) is FALSE"}},
        EntryCase{.subTopic = 0, .button = 0, .typed = "500", .label = "500", .drawn = {"500 \u00D7 (-30) ="}},
        EntryCase{.subTopic = 3, .button = 0, .typed = "-5", .label = "(-5)",
                  .drawn = {"Identity x = (-5)", "(-5) + 5", "5 + (-5)"}},
        EntryCase{.subTopic = 2, .button = 0, .typed = "2.5", .label = "2.50", .drawn = {"2.50 \u00D7 1"}},
        // A typed value shows every figure it was typed with.
        EntryCase{.subTopic = 2, .button = 0, .typed = "0.125", .label = "0.125",
                  .drawn = {"Real number n = 0.125", "0.125 \u00D7 1"}}));

// Each value belongs to every sub-topic that names it; the window keeps
// them while it is open and starts again from its defaults.
TEST_F(MathematicalRulesTest, SharedValuesStayWhileTheWindowIsOpen)
{
    ASSERT_NE(open(0), nullptr);
    ASSERT_TRUE(enterValue(window, 0, QStringLiteral("500")));
    ASSERT_NE(open(5), nullptr);
    EXPECT_EQ(shownLabelCaptions(), QStringList({"500", "(-30)"}));
    EXPECT_TRUE(drawn(QStringLiteral("Value v1 = 500")));
    ASSERT_NE(open(1), nullptr);
    ASSERT_TRUE(enterValue(window, 0, QStringLiteral("3")));
    ASSERT_NE(open(3), nullptr);
    EXPECT_EQ(shownLabelCaptions(), QStringList({"3"}));
    registry().unload(QStringLiteral("MathematicalRules"));
    ASSERT_NE(open(3), nullptr);
    EXPECT_EQ(shownLabelCaptions(), QStringList({"86.20"}));
}

// A label written again (the calculations shown) keeps every figure typed:
// 2.655 never turns into 2.66.
TEST_F(MathematicalRulesTest, LabelsKeepTheTypedFiguresWhenWrittenAgain)
{
    ASSERT_NE(open(5), nullptr);
    ASSERT_TRUE(enterValue(window, 0, QStringLiteral("2.655")));
    ASSERT_TRUE(enterValue(window, 1, QStringLiteral("2.6549999")));
    showCalculations();
    EXPECT_EQ(shownLabelCaptions(), QStringList({"2.655", "2.6549999"}));
}

// The number line: 3 units a unit with 0 at x 328, the v1 label 23 units
// left of its marker.
TEST_F(MathematicalRulesTest, NumberLineMarkersStandAtTheirValues)
{
    ASSERT_NE(open(5), nullptr);
    EXPECT_FALSE(drawn(QStringLiteral("Number Line.")));
    showCalculations();
    EXPECT_TRUE(drawn(QStringLiteral("Number Line.")));
    EXPECT_NEAR(xOf(QStringLiteral("v1 = 25")), 380, 0.5);
    EXPECT_NEAR(xOf(QStringLiteral("v2 = (-30)")), 215, 0.5);
    EXPECT_NEAR(xOf(QStringLiteral("(-100)")), 25, 0.5);
    EXPECT_NEAR(xOf(QStringLiteral("100")), 625, 0.5);
    EXPECT_EQ(MathematicalRules::numberLineX(-100), 28);

    // A value from the sign rules far beyond the line has no marker; the
    // rest of the drawing completes.
    ASSERT_NE(open(0), nullptr);
    ASSERT_TRUE(enterValue(window, 0, QStringLiteral("100000")));
    ASSERT_NE(open(5), nullptr);
    showCalculations();
    EXPECT_FALSE(drawn(QStringLiteral("v1 = 100000")));
    EXPECT_TRUE(drawn(QStringLiteral("v2 = (-30)")));
    EXPECT_TRUE(drawn(QStringLiteral("100000 > (-30) is TRUE")));
}

// v1's marker runs up past v2's label to its own: v2's label stands clear of
// it, beside its own marker, wherever the two values lie close together.
class MathematicalRulesMarkerTest : public MathematicalRulesTest,
                                    public ::testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(MathematicalRulesMarkerTest, SecondLabelStandsClearOfTheFirstMarker)
{
    const auto& [v1, v2] = GetParam();
    ASSERT_NE(open(5), nullptr);
    ASSERT_TRUE(enterValue(window, 0, QString::fromLatin1(v1)));
    ASSERT_TRUE(enterValue(window, 1, QString::fromLatin1(v2)));
    showCalculations();
    const double marker = MathematicalRules::numberLineX(window->ValueA);
    bool found = false;
    for (const TextLogEntry& entry : window->Picture1->textLog()) {
        if (!entry.text.startsWith(QStringLiteral("v2 = ")))
            continue;
        found = true;
        EXPECT_TRUE(marker < entry.x || marker > entry.x + entry.width)
            << entry.text.toStdString() << " from " << entry.x << " to " << entry.x + entry.width << ", marker "
            << marker;
        EXPECT_GE(entry.x, 0);
        EXPECT_LE(entry.x + entry.width, 700);
    }
    EXPECT_TRUE(found);
}

INSTANTIATE_TEST_SUITE_P(Values, MathematicalRulesMarkerTest,
                         ::testing::Values(std::pair{"2.655", "2.6549999"}, std::pair{"25", "20"},
                                           std::pair{"-50", "-60"}, std::pair{"99.5", "99.9999"},
                                           std::pair{"-99.5", "-100"}));

TEST_F(MathematicalRulesTest, EditorOpensAndNotesAreFilled)
{
    for (int subTopic = 0; subTopic < 6; ++subTopic)
        checkEditorOpens(subTopic);
    checkNotes({4, 2, 1, 1, 2, 4});
}

TEST_F(MathematicalRulesTest, RedrawsQuickly)
{
    checkRedrawTimes(6);
}

} // namespace
