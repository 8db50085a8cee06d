/*
 * Checks the Algebra1 window by opening its sub-topics 0 to 4, typing values and comparing the
 * texts that come out. A test goes through open() first, which sets the sub-topic up with a as 9
 * and b as 6, and may then use enterValue() to replace one of them. Results are read from two
 * places: picture() for the drawing and calculations() for the worked page, which must agree on
 * the answer. The two parameterised suites hand their tables to checkDefaults() and checkEntry(),
 * while the single tests cover resizing, overflow, rounding, the editor button, redraw time and
 * long values.
 */
#include "support/TopicWindowFixture.h"
#include "platform/TextFit.h"
#include "support/FitFindings.h"

#include "editors/EditorWindows.h"
#include "topics/maths/MathsWindows.h"

#include "shell/LateBinding.h"
#include "topics/maths/Algebra1.h"

namespace {

const QString X = QStringLiteral(" \u00D7 ");

class Algebra1Test : public TopicWindowFixture<Algebra1> {
protected:
    Algebra1Test() : TopicWindowFixture(QStringLiteral("Algebra1")) {}

    // The other algebra windows and the editors the action buttons open.
    void registerWindows(FormRegistry& registry) override
    {
        registerMathsTopicWindows(registry);
        registerEditorWindows(registry);
        // The override replaces the base version, so the base has to be called by name; without
        // this call whatever the fixture registers itself would be left out.
        TopicWindowFixture::registerWindows(registry);
    }
};

// ---- Each sub-topic with a 9 and b 6 ----------------------------------------------

struct Algebra1Defaults : SubTopicDefaults {
    // Expected height of Calcbox once the sub-topic is open: 300 for the area example with its two
    // transpositions, 148 for the four like-terms ones. As the base is an aggregate, a table row
    // puts the base's values in inner braces and this number after them.
    int pageHeight;
};

class Algebra1DefaultsTest : public Algebra1Test, public ::testing::WithParamInterface<Algebra1Defaults> {};

TEST_P(Algebra1DefaultsTest, WorksTheExampleInLettersAndInNumbers)
{
    const Algebra1Defaults& c = GetParam();
    // A fatal failure inside a helper only returns from that helper. The wrapper stops this test
    // as well, so the lines below don't read a window that failed to open.
    ASSERT_NO_FATAL_FAILURE(checkDefaults(c));
    EXPECT_EQ(visibleToolbarButtons(), QList<int>({1, 2, 3, 4, 6, 7}));
    EXPECT_EQ(shownTriggerCaptions(), QStringList({"Equation Editor"}));
    EXPECT_EQ(window->Calcbox->height(), c.pageHeight);
    EXPECT_EQ(TextOffsetX, 0);
}

// The answers follow from a = 9 and b = 6: the area is 9 × 6 = 54, then 8 × 9 + 5 × 6 = 102, -2 ×
// 6 = -12, 7 × 9 = 63 and 11 × 9 - 2 × 6 = 87. A change to a default or a coefficient alters the
// step texts as well as the answer.
INSTANTIATE_TEST_SUITE_P(
    SubTopics, Algebra1DefaultsTest,
    ::testing::Values(
        Algebra1Defaults{{0, "Formula Transformation.", {"Side a", "Side b"}, {"9cm", "6cm"},
                          {"Example 1. Transpose the formula to make c the subject.", "1).", "5).",
                           "Area c = 54cm\u00B2", "Side a = 9cm", "Side b = 6cm", "a \u00D7 b = c", "c = a \u00D7 b",
                           "Example 2. Now to make b the subject.", "From line 4. above."},
                          {"1).  9 =", "54", "6", "2).  9 \u00D7 6 =", "\u00D7 6", "4).  9 \u00D7 6 = 54",
                           "5).  54 = 9 \u00D7 6", "1).  9 \u00D7 6 = 54", "2).", "9 \u00D7 6", "9", "3).   6 ="}},
                         300},
        Algebra1Defaults{{1, "Algebra Addition.", {"Variable a", "Variable b"}, {"9", "6"},
                          {"Variable a = 9", "Variable b = 6", "8a + b + 4b", "= 8a + 5b", "= 102",
                           "Carry out calculation as mixed variables", "a = 7 : b = 3"},
                          {"= (8 \u00D7 9 ) + (1 \u00D7 6) + (4 \u00D7 6)", "= (8 \u00D7 9 ) + (1 + 4) \u00D7 6",
                           "= 8 \u00D7 9 + 5 \u00D7 6", "= 102"}},
                         148},
        Algebra1Defaults{{2, "Algebra Subtraction.", {"Variable b"}, {"6"},
                          {"Variable b = 6", "7b - 9b", "= -2b", "= (-12)", "apply sign rules to multiplication."},
                          {"= (7 \u00D7 6) - (9 \u00D7 6)", "= (7 - 9) \u00D7 6", "= -2 \u00D7 6", "= (-12)"}},
                         148},
        Algebra1Defaults{{3, "Algebra Addition and Subtraction.", {"Variable a"}, {"9"},
                          {"Variable a = 9", "8a + 3a - 4a", "= 7a", "= 63"},
                          {"= (8 \u00D7 9 ) + (3 \u00D7 9 ) - (4 \u00D7 9)", "= 7 \u00D7 9", "= 63"}},
                         148},
        Algebra1Defaults{{4, "Algebra Subtraction and Addition.", {"Variable a", "Variable b"}, {"9", "6"},
                          {"7a - 2b + 4a", "= 11a - 2b", "= 87", "11 \u00D7 a - 2 \u00D7 b"},
                          {"= (7 + 4) \u00D7 9 - 2 \u00D7 6", "= 11 \u00D7 9 - 2 \u00D7 6", "= 87"}},
                         148}));

TEST_F(Algebra1Test, OnlyTheLetterSubTopicsLeaveBValuesAlone)
{
    // The like-terms sub-topics show only the value they use.
    ASSERT_NE(open(2), nullptr);
    // The text sought carries the default 9. If that default changes, this must change with it, or
    // the check passes even when the line is drawn; the same holds for the 6 below.
    EXPECT_FALSE(picture().contains(QStringLiteral("Variable a = 9")));
    ASSERT_NE(open(3), nullptr);
    EXPECT_FALSE(picture().contains(QStringLiteral("Variable b = 6")));
}

// ---- Entered values ---------------------------------------------------------------

const QString Limited = QStringLiteral(
    "Input range limited.: Your input value is out of range and has been restricted to ");

class Algebra1EntryTest : public Algebra1Test, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(Algebra1EntryTest, RedrawsWithTheTypedValue)
{
    checkEntry(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Values, Algebra1EntryTest,
    ::testing::Values(
        // The rectangle's sides stay within 9cm either way.
        EntryCase{.subTopic = 0, .button = 0, .typed = "12", .label = "9cm", .worked = {"4).  9 \u00D7 6 = 54"},
                  .drawn = {"Side a = 9cm"}, .message = Limited + "9cm"},
        EntryCase{.subTopic = 0, .button = 1, .typed = "15", .label = "9cm", .worked = {"5).  81 = 9 \u00D7 9"},
                  .drawn = {"Side b = 9cm", "Area c = 81cm\u00B2"}, .message = Limited + "9cm"},
        EntryCase{.subTopic = 0, .button = 1, .typed = "9", .label = "9cm", .worked = {"5).  81 = 9 \u00D7 9"},
                  .drawn = {"Area c = 81cm\u00B2"}},
        EntryCase{.subTopic = 0, .button = 0, .typed = "2.5", .label = "2.50cm", .worked = {"4).  2.50 \u00D7 6 = 15"},
                  .drawn = {"Side a = 2.50cm", "Area c = 15cm\u00B2"}},
        // A zero side: nothing is divided.
        EntryCase{.subTopic = 0, .button = 0, .typed = zeroInSingle(), .label = "0cm", .worked = {"1).  0 =", "0", "6"},
                  .drawn = {"Side a = 0cm", "Area c = 0cm\u00B2"}},
        // The like terms take any number.
        EntryCase{.subTopic = 3, .button = 0, .typed = "-3", .label = "(-3)",
                  .worked = {"= (8 \u00D7 (-3) ) + (3 \u00D7 (-3) ) - (4 \u00D7 (-3))", "= (8 + 3 - 4) \u00D7 (-3)",
                             "= 7 \u00D7 (-3)", "= (-21)"},
                  .drawn = {"Variable a = (-3)", "= (-21)"}},
        EntryCase{.subTopic = 2, .button = 0, .typed = "2.25", .label = "2.25",
                  .worked = {"= (7 \u00D7 2.25) - (9 \u00D7 2.25)", "= (-4.50)"},
                  .drawn = {"Variable b = 2.25", "= (-4.50)"}},
        // Every typed figure is shown and worked: -2 x 2.655 = -5.31.
        EntryCase{.subTopic = 2, .button = 0, .typed = "2.655", .label = "2.655",
                  .worked = {"= (7 \u00D7 2.655) - (9 \u00D7 2.655)", "= -2 \u00D7 2.655", "= (-5.31)"},
                  .drawn = {"Variable b = 2.655", "= (-5.31)"}},
        EntryCase{.subTopic = 1, .button = 1, .typed = "25", .label = "25", .worked = {"= 197"},
                  .drawn = {"Variable b = 25", "= 197"}}));

TEST_F(Algebra1Test, ASetUpBringsBackTheDefaultsAndAResizeKeepsTypedValues)
{
    ASSERT_NE(open(1), nullptr);
    ASSERT_TRUE(enterValue(window, 0, QStringLiteral("2")));
    window->setWidthTwips(window->widthTwips() + 900);
    // Lets the pending resize be handled before the picture is read; otherwise the check could see
    // the drawing from before it.
    processEvents();
    EXPECT_TRUE(picture().contains(QStringLiteral("Variable a = 2")));
    // Sub-topic 4 shows both variables, so its labels prove that the typed 2 is gone and that a
    // and b are both back at their defaults.
    ASSERT_NE(open(4), nullptr);
    EXPECT_EQ(shownLabelCaptions(), QStringList({"9", "6"}));
}

TEST_F(Algebra1Test, AResultBeyondSingleRangeShowsOutOfRange)
{
    ASSERT_NE(open(1), nullptr);
    // The answer is 8a + 5b, so a value that still fits a single as typed gives a sum that
    // doesn't. The words must then stand in the answer's place in the drawing and on the page
    // alike.
    ASSERT_TRUE(enterValue(window, 0, nearSingleMax()));
    EXPECT_TRUE(picture().contains(QStringLiteral("= out of range")));
    EXPECT_TRUE(calculations().contains(QStringLiteral("= out of range")));
}

TEST_F(Algebra1Test, ActionButtonOpensTheEquationEditor)
{
    ASSERT_NE(open(0), nullptr);
    // Index 0 is the one action button shown, captioned "Equation Editor". The window it opens is
    // found by name, which relies on registerEditorWindows() having run.
    ASSERT_TRUE(pressActionButton(window, 0));
    EXPECT_TRUE(shell::windowShown(QStringLiteral("EquationEditor")));
}

TEST_F(Algebra1Test, RedrawsQuickly)
{
    // The 5 matches sub-topics 0 to 4 in the defaults table; a new sub-topic needs both changed.
    checkRedrawTimes(5);
}

// The area is worked from the sides as shown, a product on a decimal half
// rounded away from zero.
TEST_F(Algebra1Test, TheAreaOfTypedSidesRoundsItsHalvesUp)
{
    struct Case {
        const char* a;
        const char* b;
        const char* worked;
        const char* drawn;
    };
    // 2.5 × 1.31 is 3.275 and 9 × 0.015 is 0.135, both exact halves at two places. Neither has an
    // exact binary form, so rounding the raw product could fall to 3.27 or 0.13.
    const Case cases[] = {
        {"2.5", "1.31", "4).  2.50 \u00D7 1.31 = 3.28", "Area c = 3.28cm\u00B2"},
        {"9", "0.015", "4).  9 \u00D7 0.015 = 0.14", "Area c = 0.14cm\u00B2"},
    };
    for (const Case& c : cases) {
        // Opening again for every case puts the sides back to 9 and 6, so no case starts from the
        // values of the one before.
        ASSERT_NE(open(0), nullptr);
        ASSERT_TRUE(enterValue(window, 0, QString::fromUtf8(c.a)));
        ASSERT_TRUE(enterValue(window, 1, QString::fromUtf8(c.b)));
        EXPECT_TRUE(calculations().contains(QString::fromUtf8(c.worked))) << c.worked;
        EXPECT_TRUE(picture().contains(QString::fromUtf8(c.drawn))) << c.drawn;
    }
}

// Long side values move the answer lines left and keep them in the picture.
TEST_F(Algebra1Test, LongSideValuesStayInThePicture)
{
    // Declared ahead of open() and kept to the end of the test, so the first drawing and both
    // redraws fall within its lifetime.
    const FitRecording recording;
    ASSERT_NE(open(0), nullptr);
    ASSERT_TRUE(enterValue(window, 1, QStringLiteral("0.01001")));
    ASSERT_TRUE(enterValue(window, 0, QStringLiteral("0.01001")));
    // Only texts that leave the picture count as failures here; faults of another kind are passed
    // over.
    for (const TextFitFault& fault : textFitFaults(*window->Picture1))
        EXPECT_NE(fault.kind, TextFitFault::Outside) << fault.text.text.toStdString();
}

} // namespace
