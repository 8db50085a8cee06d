/*
 * Tests the algebra window that removes brackets and factorises, by reading back the texts it
 * draws. A test opens a sub-topic by its index, may type values by button index, and compares the
 * texts from picture() with expected ones. The values a, b and c belong to the window and carry
 * over from one sub-topic to the next until it closes. The answer column depends on two globals,
 * ShowAnswers and AnswersWindow: a request through the toolbar lasts for one drawing and counts
 * only for the window that made it. A test that sets these globals by hand has to clear the
 * request again.
 */
#include "support/TopicWindowFixture.h"

#include "editors/EditorWindows.h"
#include "topics/maths/MathsWindows.h"

#include "shell/AnswerMode.h"
#include "shell/ShellState.h"
#include "shell/ToolbarCommands.h"
#include "topics/maths/Simplifying.h"

namespace {

// Times sign with its spaces. Being a QString, it turns the plain literals joined to it with +
// into QStrings, so the expected rows can be pieced together.
const QString X = QStringLiteral(" \u00D7 ");

class SimplifyingTest : public TopicWindowFixture<Simplifying> {
protected:
    SimplifyingTest() : TopicWindowFixture(QStringLiteral("Simplifying")) {}

    // The other algebra windows and the editors the action buttons open.
    void registerWindows(FormRegistry& registry) override
    {
        registerMathsTopicWindows(registry);
        registerEditorWindows(registry);
        // This override hides the base version, so the base registrations have to be called
        // explicitly.
        TopicWindowFixture::registerWindows(registry);
    }

    // Asks for the answers the way a user does. The toolbar belongs to the main window, so
    // ActiveTopicForm is pointed at the window under test before the command is sent, and pending
    // events are processed before the caller reads the picture.
    void showCalculations()
    {
        ActiveTopicForm = window;
        mainWindow().Toolbar1_ButtonClick(CommandCalculations);
        processEvents();
    }
    // Matches a whole drawn text, not a part of one: with "a = 2.50" in the picture, asking for "a
    // = 2.5" gives false.
    bool shows(const QString& text) const { return picture().contains(text); }
};

// ---- Each sub-topic with the defaults a 5, b 7, c 3 -------------------------

class SimplifyingDefaultsTest : public SimplifyingTest, public ::testing::WithParamInterface<SubTopicDefaults> {};

// The two prefixes refused in the loop are how the answer rows of sub-topics 0 and 4 begin while a
// is 5.
TEST_P(SimplifyingDefaultsTest, DrawsTheExampleAndItsValue)
{
    const SubTopicDefaults& c = GetParam();
    // A fatal failure inside the helper ends only the helper, so this wrapper is needed to stop
    // the test as well.
    ASSERT_NO_FATAL_FAILURE(checkDefaults(c));
    // Print, copy, notes and "Show calculations."; never the graph.
    EXPECT_EQ(visibleToolbarButtons(), QList<int>({1, 2, 3, 4, 6, 7}));
    EXPECT_EQ(shownTriggerCaptions(), QStringList{"Equation Editor"});
    // Without answer mode no answer column.
    for (const QString& text : picture())
        EXPECT_FALSE(text.startsWith(QStringLiteral("= 8 \u00D7 5")) || text.startsWith(QStringLiteral("= 3 \u00D7 5")))
            << text.toStdString();
    EXPECT_EQ(notNumbers(picture()), QStringList());
}

// The results follow from a = 5, b = 7, c = 3. Sub-topic 0 gives 40 × 8 + 15 × (-2 + 4) = 350,
// sub-topic 1 gives 49 × (-2) - 20 × 2 = -138, and sub-topic 2 gives 12 × 10 = 120. Negative
// results are expected in brackets.
INSTANTIATE_TEST_SUITE_P(
    SubTopics, SimplifyingDefaultsTest,
    ::testing::Values(
        SubTopicDefaults{0, "Removing Brackets 8a(a + c) + 5c(a - c)", {"Variable a", "Variable c"}, {"5", "3"},
                         {"a = 5", "c = 3", "8a(a + c) + 5c(a - c)", "= 8a\u00B2 + 13ca - 5c\u00B2", "= 350",
                          "Rules for removing brackets.", "a - (b - c) = a - b + c", "a = 2 : c = 8",
                          "8 \u00D7 a \u00D7 (a + c) + 5 \u00D7 c \u00D7 (a - c)"}, {}},
        SubTopicDefaults{1, "Removing Brackets 7b(a - b) - 4a(b - a)", {"Variable a", "Variable b"}, {"5", "7"},
                         {"a = 5", "b = 7", "= 3ab - 7b\u00B2 + 4a\u00B2", "= (-138)", "Rules for removing brackets."}, {}},
        SubTopicDefaults{2, "Removing Brackets (3c + 3) \u00D7 (4c - 2)", {"Variable c"}, {"3"},
                         {"c = 3", "= 12c\u00B2 + 6c - 6", "= 120", "See previous topic 'rules for removing brackets'",
                          "c = 6"}, {}},
        SubTopicDefaults{3, "Factorising 5a - 5b", {"Variable a", "Variable b"}, {"5", "7"},
                         {"a = 5", "b = 7", "5a - 5b", "= 5 \u00D7 (a - b)", "= (-10)",
                          "Factorising is the opposite of removing brackets.", "5 \u00D7 a - 5 \u00D7 b"}, {}},
        SubTopicDefaults{4, "Factorising 3a + 9b", {"Variable a", "Variable b"}, {"5", "7"},
                         {"3a + 9b", "= 3(a + 3b)", "= 78", "a = 7 : b = 3"}, {}},
        SubTopicDefaults{5, "Factorising 2a + 4b - 8c", {"Variable a", "Variable b", "Variable c"}, {"5", "7", "3"},
                         {"a = 5", "b = 7", "c = 3", "= 2(a + 2b - 4c)", "= 14", "a = 23 : b = 31 : c = -19"}, {}}));

// ---- Answer mode: one drawing ---------------------------------------------------

struct AnswersCase {
    int subTopic;
    QStringList answers; // the answer column with the defaults
};

// GoogleTest finds this overload by argument type and uses it to name the case in its output;
// without it the struct would print as raw bytes.
void PrintTo(const AnswersCase& c, std::ostream* out) { *out << "sub-topic " << c.subTopic; }

class SimplifyingAnswersTest : public SimplifyingTest, public ::testing::WithParamInterface<AnswersCase> {};

TEST_P(SimplifyingAnswersTest, ShowCalculationsAddsTheAnswerColumnForOneDrawing)
{
    const AnswersCase& c = GetParam();
    ASSERT_NE(open(c.subTopic), nullptr);
    showCalculations();
    for (const QString& text : c.answers)
        EXPECT_TRUE(shows(text)) << text.toStdString() << "\n in " << picture().join(u'|').toStdString();
    // The drawing uses up the request, so the flag must already be back at 0 here.
    EXPECT_EQ(ShowAnswers, 0);
    // The next redraw (a value typed) draws without them.
    ASSERT_TRUE(enterValue(window, 0, QStringLiteral("5")));
    // Where the first value is a, the 5 just typed equals the default. The figures are then
    // unchanged, and the texts can vanish only because the column is not drawn.
    for (const QString& text : c.answers)
        EXPECT_FALSE(shows(text)) << text.toStdString();
}

// The rows are the working with the numbers put in. In sub-topic 0 the last row gathers 8 × 5 × 3
// = 120 and 5 × 3 × 5 = 75 into 13 × 3 × 5 = 195.
INSTANTIATE_TEST_SUITE_P(
    SubTopics, SimplifyingAnswersTest,
    ::testing::Values(
        AnswersCase{0,
                    {"= 8" + X + "5" + X + "(5 + 3) + 5" + X + "3" + X + "(5 - 3)",
                     "= 8" + X + "5" + X + "5 + 8" + X + "5" + X + "3 + 5" + X + "3" + X + "5 - 5" + X + "3" + X + "3",
                     "= 8" + X + "5" + X + "5 + 13" + X + "3" + X + "5 - 5" + X + "3" + X + "3"}},
        AnswersCase{1, {"= 7" + X + "7" + X + "(5 - 7) - 4" + X + "5" + X + "(7 - 5)"}},
        AnswersCase{2, {"= (3" + X + "3 + 3)" + X + "(4" + X + "3 - 2)", "= 12" + X + "3" + X + "3 + 6" + X + "3 - 6"}},
        AnswersCase{3, {"= (5" + X + "5) - (5" + X + "7)", "= 5" + X + "(5 - 7)"}},
        AnswersCase{4, {"= 3" + X + "5 + 9" + X + "7", "= 3" + X + "(5 + 3" + X + "7)", "3 is a factor of both 3 and 9."}},
        AnswersCase{5,
                    {"= 2" + X + "5 + 4" + X + "7 - 8" + X + "3", "= 2" + X + "(5 + 2" + X + "7 - 4" + X + "3)",
                     "2 is a factor of 2, 4 and 8."}}));

TEST_F(SimplifyingTest, PrintingOrCopyingAfterTheAnswersDrawsWithoutThem)
{
    ASSERT_NE(open(3), nullptr);
    showCalculations();
    ASSERT_TRUE(shows("= 5" + X + "(5 - 7)"));
    mainWindow().Toolbar1_ButtonClick(CommandCopy);
    processEvents();
    EXPECT_FALSE(shows("= 5" + X + "(5 - 7)"));
    // The result is still drawn, which shows that the answers left a real drawing and not an empty
    // picture.
    EXPECT_TRUE(shows(QStringLiteral("= (-10)")));
}

// Answers show in the drawing that "Show calculations." asks for, even after
// the window was resized (its set-up lays it out again on the way), and
// never unasked because another algebra window asked for its own.
TEST_F(SimplifyingTest, AnswersAreThisWindowsAloneAndSurviveALaidOutWindow)
{
    ASSERT_NE(open(3), nullptr);
    window->setWidthTwips(window->widthTwips() + 900);
    showCalculations();
    EXPECT_TRUE(shows("= 5" + X + "(5 - 7)"));
    window->setWidthTwips(window->widthTwips() - 900);
    // Resizing back draws once more, and the request was already spent on the drawing before.
    EXPECT_FALSE(shows("= 5" + X + "(5 - 7)"));

    Form* other = openForm(QStringLiteral("Theory"));
    ASSERT_NE(other, nullptr);
    // Raises a request by hand on behalf of the other window. Opening sub-topic 3 then draws while
    // the flag is set, and must leave the answers out because AnswersWindow is not this window.
    ShowAnswers = -1;
    AnswersWindow = other;
    ASSERT_NE(open(3), nullptr);
    EXPECT_FALSE(shows("= 5" + X + "(5 - 7)"));
    // ShowAnswers is global and would otherwise carry the request into later tests.
    ShowAnswers = 0;
}

// ---- Entered values ------------------------------------------------------------------

class SimplifyingEntryTest : public SimplifyingTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(SimplifyingEntryTest, RedrawsWithTheTypedValue)
{
    checkEntry(GetParam());
}

// With a = -2 the terms are -16 × 1 = -16 and 15 × (-5) = -75, together -91. With a = 2.25 they
// are 18 × 5.25 = 94.50 and 15 × (-0.75) = -11.25, together 83.25.
INSTANTIATE_TEST_SUITE_P(
    Values, SimplifyingEntryTest,
    ::testing::Values(
        // Negative values in brackets, signs never combined.
        EntryCase{.subTopic = 0, .button = 0, .typed = "-2", .label = "(-2)", .drawn = {"a = (-2)", "= (-91)"}},
        // A fraction whose label reads the same however the entry window formats it.
        EntryCase{.subTopic = 0, .button = 0, .typed = "2.25", .label = "2.25", .drawn = {"a = 2.25", "= 83.25"}},
        // a = b in the first factorising example.
        EntryCase{.subTopic = 3, .button = 1, .typed = "5", .label = "5", .drawn = {"b = 5", "= 0"}},
        // c = -3: 2a + 4b + 24.
        EntryCase{.subTopic = 5, .button = 2, .typed = "-3", .label = "(-3)", .drawn = {"c = (-3)", "= 62"}},
        // c = -1 makes the first bracket 0.
        EntryCase{.subTopic = 2, .button = 0, .typed = "-1", .label = "(-1)", .drawn = {"c = (-1)", "= 0"}}));

TEST_F(SimplifyingTest, AnswersShowTheTypedValueInBrackets)
{
    ASSERT_NE(open(0), nullptr);
    ASSERT_TRUE(enterSigned(0, QStringLiteral("-2")));
    showCalculations();
    // A negative value keeps its own brackets inside those of the formula, hence the doubled
    // opening bracket.
    EXPECT_TRUE(shows("= 8" + X + "(-2)" + X + "((-2) + 3) + 5" + X + "3" + X + "((-2) - 3)"))
        << picture().join(u'|').toStdString();
    EXPECT_TRUE(shows(QStringLiteral("= (-91)")));
}

TEST_F(SimplifyingTest, AFractionShowsTwoDecimalsInTheDrawing)
{
    ASSERT_NE(open(0), nullptr);
    ASSERT_TRUE(enterValue(window, 0, QStringLiteral("2.5")));
    EXPECT_TRUE(shows(QStringLiteral("a = 2.50")));
    // 20 × 5.5 = 110 less 15 × 0.5 = 7.5 leaves 102.5, padded to two decimals like the value
    // itself.
    EXPECT_TRUE(shows(QStringLiteral("= 102.50")));
}

TEST_F(SimplifyingTest, LettersKeepTheirValuesAcrossSubTopicsUntilTheWindowCloses)
{
    ASSERT_NE(open(0), nullptr);
    ASSERT_TRUE(enterValue(window, 1, QStringLiteral("4")));
    ASSERT_NE(open(2), nullptr);
    // Button 1 of sub-topic 0 and the single button of sub-topic 2 both stand for c, so the 4
    // typed there must appear here.
    EXPECT_EQ(shownLabelCaptions(), QStringList{"4"});
    EXPECT_TRUE(shows(QStringLiteral("c = 4")));
    // (12 + 3)(16 - 2) = 210.
    EXPECT_TRUE(shows(QStringLiteral("= 210")));
    window->close();
    processEvents();
    // Closing drops the typed 4: the window opens again with c = 3.
    ASSERT_NE(open(5), nullptr);
    EXPECT_EQ(shownLabelCaptions(), QStringList({"5", "7", "3"}));
}

TEST_F(SimplifyingTest, AValueBeyondSingleRangeShowsOutOfRange)
{
    ASSERT_NE(open(0), nullptr);
    // The first term, 8a(a + c), multiplies a by itself, so an entry near the top of the range
    // gives a result far beyond it.
    ASSERT_TRUE(enterValue(window, 0, nearSingleMax()));
    EXPECT_TRUE(shows(QStringLiteral("= out of range"))) << picture().join(u'|').toStdString();
    EXPECT_EQ(notNumbers(picture()), QStringList());
}

TEST_F(SimplifyingTest, NotesFollowTheSubTopic)
{
    ASSERT_NE(open(0), nullptr);
    window->TheoryButton();
    QStringList notes = notesTexts();
    ASSERT_EQ(notes.size(), 4);
    for (const QString& paragraph : notes)
        EXPECT_FALSE(paragraph.isEmpty());
    ASSERT_NE(open(4), nullptr);
    window->TheoryButton();
    notes = notesTexts();
    EXPECT_FALSE(notes.value(0).isEmpty());
    EXPECT_FALSE(notes.value(1).isEmpty());
    // Sub-topic 0 filled four paragraphs, so its last two must not linger here. value() also
    // returns an empty string for an index past the end.
    EXPECT_TRUE(notes.value(2).isEmpty());
    EXPECT_TRUE(notes.value(3).isEmpty());
}

TEST_F(SimplifyingTest, RedrawsQuickly)
{
    checkRedrawTimes(6);
}

} // namespace
