/*
 * Drives the algebra lessons window through its eight sub-topics and checks what it draws, how its
 * buttons behave and which way its balance beam tips. The fixture picks a lesson through shared
 * shell state and then opens the window or sets it up again; the tests type values, press action
 * buttons or send toolbar commands and read the picture's texts back. Lessons 3 and 6 make up
 * random numbers, so their tests compare pictures with each other, or write the window's fields
 * and call results(). Within one test the window stays loaded between open() calls, which
 * separates what a set-up resets from what it keeps.
 */
#include "support/FitFindings.h"
#include "support/TopicWindowFixture.h"

#include "editors/EditorWindows.h"
#include "topics/maths/MathsWindows.h"

#include "contents/FormNumbers.h"
#include "shell/LateBinding.h"
#include "shell/ShellState.h"
#include "shell/ToolbarCommands.h"
#include "topics/maths/Algebra0.h"
#include "topics/maths/Simplifying.h"

#include <cmath>

namespace {

// Index of this window's entry in SelectedSubTopic, which open() writes before the window is set
// up.
constexpr int16_t Number = formNumberOf("Algebra0");
// The spaces are part of the drawn text. shows() compares whole texts, so an expected string with
// other spacing would not match.
const QString X = QStringLiteral(" \u00D7 ");

// The lessons window is opened by "Algebra 1", not by the contents: the
// fixture selects the sub-topic and sets it up as its opener would.
class Algebra0Test : public TopicWindowFixture<Algebra0> {
protected:
    Algebra0Test() : TopicWindowFixture(QStringLiteral("Algebra0")) {}

    // The other algebra windows and the editors the action buttons open.
    void registerWindows(FormRegistry& registry) override
    {
        // The base class's registration still runs, after the two groups added here. Simplifying
        // and the algebra editor are opened by tests below and have to be known to the registry by
        // then.
        registerMathsTopicWindows(registry);
        registerEditorWindows(registry);
        TopicWindowFixture::registerWindows(registry);
    }

    // Selects the lesson first, because the set-up reads the selection. A window that is already
    // loaded is set up again by calling its Proc_1 by name; otherwise it is opened. The second
    // call in a test therefore keeps the same window object and such state as ExampleIndex.
    // Returns null if the window is not an Algebra0, which is why callers wrap it in ASSERT_NE.
    Algebra0* open(int subTopic) override
    {
        SelectedSubTopic[Number] = static_cast<int16_t>(subTopic);
        Form* form = shell::loadedWindow(QStringLiteral("Algebra0"));
        if (form)
            shell::callByName(form, "Proc_1");
        else
            form = openForm(QStringLiteral("Algebra0"));
        processEvents();
        window = dynamic_cast<Algebra0*>(form);
        return window;
    }

    // The shell's toolbar handler acts on the active topic window, so that is pointed at this
    // window first. Without it a command sent after another window was opened could go to that
    // one.
    void toolbar(int command)
    {
        ActiveTopicForm = window;
        mainWindow().Toolbar1_ButtonClick(static_cast<int16_t>(command));
        processEvents();
    }
    // Widens the window by 900 twips from its present width, so repeated calls keep changing the
    // size and each one causes a layout redraw. The events are processed before the picture is
    // read again.
    void resize()
    {
        window->setWidthTwips(window->widthTwips() + 900);
        processEvents();
    }
    bool shows(const QString& text) const { return picture().contains(text); }
    // Matches the beginning of a text, for long rows whose end is of no interest. The list is held
    // in a local because begin() and end() must come from the same copy.
    bool showsStart(const QString& start) const
    {
        const QStringList texts = picture();
        return std::any_of(texts.begin(), texts.end(), [&](const QString& t) { return t.startsWith(start); });
    }
};

// ---- Each lesson with its defaults -------------------------------------------------

struct LessonDefaults : SubTopicDefaults {
    // Captions of the action buttons, in order. Their positions are the indices
    // pressActionButton() takes.
    QStringList triggers;
    QList<int> toolbarButtons;
};

class Algebra0DefaultsTest : public Algebra0Test, public ::testing::WithParamInterface<LessonDefaults> {};

TEST_P(Algebra0DefaultsTest, DrawsTheLessonWithItsDefaults)
{
    const LessonDefaults& c = GetParam();
    // A fatal failure inside a helper only leaves that helper. The wrapper ends this test too, so
    // the lines below never read a window that failed to open.
    ASSERT_NO_FATAL_FAILURE(checkDefaults(c));
    EXPECT_EQ(shownTriggerCaptions(), c.triggers);
    EXPECT_EQ(visibleToolbarButtons(), c.toolbarButtons);
    // Nothing is written on the calculations page.
    EXPECT_EQ(calculations(), QStringList());
    // Drawing state shared by the topic windows: after the lesson is drawn the offset must be back
    // at 0 and the scale at its usual value, or the next drawing would start displaced.
    EXPECT_EQ(TextOffsetX, 0);
    EXPECT_EQ(TextScaleY, 1.28);
}

// Button 4 is absent here; the rules lesson, sub-topic 2, is the one row that lists it, as its
// answers are shown by the calculations command.
const QList<int> NoCalculations = {1, 2, 3, 6, 7};
const QStringList EditorOnly = {"Algebra Editor"};

// Sub-topics 3 and 6 have no row because their numbers are random. Results by hand: the perimeter
// is 2 x (100 + 75) = 350 cm, shown as 3.50m; the balance gives 5 x 14 / 6 = 11.66667 on both
// sides; the complex equation becomes 28a + 12 = 23 + 3a, so 25a = 11 and a = .44.
INSTANTIATE_TEST_SUITE_P(
    Lessons, Algebra0DefaultsTest,
    ::testing::Values(
        LessonDefaults{{0, "Simplest of Algebra.", {"Width [a]", "Height [b]"}, {"1m", "75cm"},
                        {"Perimeter (c)", "c = a + b + a + b", "100 + 75 + 100 + 75", "c = 2w + 2h",
                         "2" + X + "100 + 2" + X + "75", "c = 2(a + b)", "2" + X + "(100 + 75)", "c = 3.50m",
                         "Area (d)", "d = a" + X + "b", "100" + X + "75", "d = ab", "d = 7500cm\u00B2",
                         "Note. 2a is the same as 2" + X + "a   :   2(a + b) = 2" + X + "(a + b)   :   ab = a" + X
                             + "b"}, {}},
                       EditorOnly, NoCalculations},
        LessonDefaults{{1, "Balancing an Equation.", {"N1", "N2", "N3", "N4", "N5", "N6", "N7", "N8"},
                        {"5", "10", "4", "6", "5", "10", "4", "6"},
                        {"Expression 1.", "Expression 2.", "5" + X + "(10 + 4)", "6", "Result = 11.66667", "11.67",
                         "=", "Algebra Editor.", "(a * (b + c)) / d", "(p * (q + s)) / t", "N1" + X + "(N2 + N3)",
                         "N4"}, {}},
                       EditorOnly, NoCalculations},
        LessonDefaults{{2, "Algebra Rules.", {"Variable a", "Variable b"}, {"1.30", "2.80"},
                        {"1.)", "a = 1" + X + "a = 1a", "Variable a = 1.30", "Variable b = 2.80",
                         "Numbers are constants or fixed amounts.", "Substitution is replacing variables with values."}, {}},
                       {"Next Example", "Algebra Editor"}, {1, 2, 3, 4, 6, 7}},
        LessonDefaults{{4, "Solving Addition and Subtraction Equations.", {"N1", "N2"}, {"5", "10"},
                        {"N1 = 5", "N2 = 10", "Addition", "5 =", "10 + a", "Subtract 10 from each side.",
                         "5 - 10 =", "10 + a - 10", "a + 10 - 10", "(-5) =", "a", "Swap variable 'a' to L.H.S.",
                         "a =", "(-5)", "Subtraction", "a - 5 =", "Add 5 to each side.", "a - 5 + 5 =", "10 + 5",
                         "Add R.H.S.", "15"}, {}},
                       EditorOnly, NoCalculations},
        LessonDefaults{{5, "Solving Multiplication and Division Equations.", {"N1", "N2"}, {"2", "30"},
                        {"N1 = 2", "N2 = 30", "Multiplication", "2a", "= 30", "Divide each side by 2",
                         "Cancel 2 L.H.S and divide R.H.S. by 2", "= 15", "Answer.", "Division",
                         "Multiply each side by 2", "\u00D7 2", "= 30" + X + "2",
                         "Cancel 2 L.H.S and multiply R.H.S. by 2", "= 60"}, {}},
                       EditorOnly, NoCalculations},
        LessonDefaults{{7, "Solving more Complex Equations.", {"N1", "N2", "N3", "N4", "N5", "N6"},
                        {"16", "4", "3", "3", "23", "3"},
                        {"N1 = 16", "N6 = 3", "16" + X + "a + 4" + X + "(3" + X + "a + 3) =", "23 + 3" + X + "a",
                         "16" + X + "a + 12" + X + "a + 12 =", "Multiply out the brackets.", "28" + X + "a + 12 =",
                         "28" + X + "a + 12 - 12 =", "23 + 3" + X + "a - 12", "Subtract 12 from each side.",
                         "28" + X + "a =", "11 + 3" + X + "a", "28" + X + "a - 3" + X + "a =", "25" + X + "a =",
                         "11", "Divide each side by 25 and cancel L.H.S.", "a =", ".44",
                         "Best answer that will satisfy [a].", "Note 16a is the same as 16" + X + "a."}, {}},
                       EditorOnly, NoCalculations}));

TEST_F(Algebra0Test, ShownWithoutASelectedLessonItOpensOnTheFirst)
{
    // Goes round the fixture's open(), which would write a selection. The window must then fall
    // back to sub-topic 0 with that lesson's defaults.
    ASSERT_NE(openForm(QStringLiteral("Algebra0")), nullptr);
    window = dynamic_cast<Algebra0*>(shell::loadedWindow(QStringLiteral("Algebra0")));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->caption(), QStringLiteral("ALGEBRA 0:   Simplest of Algebra."));
    EXPECT_EQ(shownLabelCaptions(), QStringList({"1m", "75cm"}));
}

// ---- The rectangle and the balance ---------------------------------------------------

TEST_F(Algebra0Test, TheRectangleNeedsPositiveSizes)
{
    ASSERT_NE(open(0), nullptr);
    ASSERT_TRUE(enterValue(window, 0, QStringLiteral("99")));
    // 2 x (99 + 75) = 348 cm. The typed figure is taken in centimetres, although the default label
    // reads 1m.
    EXPECT_TRUE(shows(QStringLiteral("c = 3.48m")));
    // A side of 0 leaves no rectangle to draw; the formulae still show.
    ASSERT_TRUE(enterValue(window, 0, zeroInSingle()));
    EXPECT_TRUE(shows(QStringLiteral("The rectangle needs a width and a height greater than 0.")));
    ASSERT_TRUE(enterValue(window, 1, zeroInSingle()));
    // With both sides 0 the results stay in centimetres and are plain zeros; the check below makes
    // sure that no division by a zero side leaves a text that is not a number.
    EXPECT_TRUE(shows(QStringLiteral("c = 0cm")));
    EXPECT_TRUE(shows(QStringLiteral("d = 0cm\u00B2")));
    EXPECT_EQ(notNumbers(picture()), QStringList());
}

// A side too short for arrowheads about its label has the label alone:
// no arrowhead runs into "a = 50cm" or "b = 75cm".
TEST_F(Algebra0Test, ShortSidesKeepTheirLabelsClear)
{
    // Each case makes one side very short beside the other, for example 5000 cm wide by 75 cm
    // high, up to a ratio of about 1E28. The failure message reads entries[0], so no list may be
    // empty.
    const QList<QPair<int, QString>> cases[] = {
        {{0, "5000"}}, {{1, "3000"}}, {{1, "0.02"}}, {{0, QStringLiteral("1") + QString(30, u'0')}},
        {{1, QStringLiteral("1") + QString(30, u'0')}},
    };
    for (const auto& entries : cases) {
        // Created anew for each case and before the window draws, so that the findings belong to
        // this case's drawing alone.
        FitRecording recording;
        ASSERT_NE(open(0), nullptr);
        for (const auto& [button, typed] : entries)
            ASSERT_TRUE(enterValue(window, button, typed));
        // Only findings about crossed texts count here; other kinds of finding are left out of
        // this test.
        const QStringList found = shownFitFindings(window, QStringLiteral("Algebra0"), 0).filter(QStringLiteral("crossed"));
        EXPECT_TRUE(found.isEmpty()) << entries[0].second.toStdString() << ": " << found.join(u'\n').toStdString();
    }
}

TEST_F(Algebra0Test, EqualFactorAndDenominatorCancel)
{
    ASSERT_NE(open(1), nullptr);
    // N1 = 6 now equals N4 = 6, so the left side reduces to the bracket, 10 + 4 = 14. That row
    // already gives the answer, hence no separate "Result = 14". The right side keeps its own 5 x
    // 14 / 6.
    ASSERT_TRUE(enterValue(window, 0, QStringLiteral("6")));
    EXPECT_TRUE(shows(QStringLiteral("10 + 4 = 14")));
    EXPECT_TRUE(shows(QStringLiteral("N1 and N4 cancel above and below the line.")));
    EXPECT_TRUE(shows(QStringLiteral("Brackets no longer necessary.")));
    EXPECT_FALSE(shows(QStringLiteral("Result = 14")));
    // The other side still has its result line.
    EXPECT_TRUE(shows(QStringLiteral("Result = 11.66667")));
}

// The beam tips towards the heavier expression: its weight hangs lower.
struct BeamCase {
    QList<std::pair<int, QString>> entries; // value button, typed text
    int tilt; // -1 the right side lower, 0 level, 1 the left side lower
};

// Names a case in test output by its typed values, counting from N1 while the buttons count from
// 0. The case without entries prints nothing.
void PrintTo(const BeamCase& c, std::ostream* out)
{
    for (const auto& [button, typed] : c.entries)
        *out << "N" << button + 1 << " = " << typed.toStdString() << " ";
}

class Algebra0BeamTest : public Algebra0Test, public ::testing::WithParamInterface<BeamCase> {};

TEST_P(Algebra0BeamTest, TipsTowardsTheHeavierSide)
{
    const BeamCase& c = GetParam();
    ASSERT_NE(open(1), nullptr);
    // The window was drawn by open() before recording began, so results() draws it once more. The
    // case without entries depends on this, as nothing else would put a beam in the log.
    window->Picture1->setShapeRecording(true);
    window->results();
    for (const auto& [button, typed] : c.entries) {
        // Starts the log afresh before each entry, so that it ends up holding just the last
        // drawing. In the two-entry case, typing 10 for N1 first gives 10 x 14 / 6 = 23.33 and
        // tips the beam; that intermediate beam must not be counted with the level one that
        // follows.
        window->Picture1->setShapeRecording(true);
        ASSERT_TRUE(enterValue(window, button, typed));
    }
    // The two arms, right then left, in the beam's colour.
    QList<QPointF> ends;
    for (const ShapeLogEntry& shape : window->Picture1->shapeLog()) {
        // The beam is told from the other lines of the picture by its colour alone. Another line
        // drawn in DarkCyan would break the count of two below.
        if (shape.kind == ShapeLogEntry::Line && shape.colour == colourFromCode(DarkCyan))
            ends << shape.to;
    }
    ASSERT_EQ(ends.size(), 2);
    const double drop = ends[1].y() - ends[0].y(); // left end below the right one
    // Reduces the drop to its sign with a tolerance of half a unit: 12 gives 1 - 0 = 1, -12 gives
    // 0 - 1 = -1, and 0.3 gives 0, so rounding of the end points still counts as level.
    EXPECT_EQ((drop > 0.5) - (drop < -0.5), c.tilt) << drop;
}

INSTANTIATE_TEST_SUITE_P(
    Balances, Algebra0BeamTest,
    ::testing::Values(BeamCase{{}, 0},
                      // 9 x 14 / 6 = 21 on the left against 11.67.
                      BeamCase{{{0, "9"}}, 1},
                      // 9 x 14 / 6 on the right.
                      BeamCase{{{4, "9"}}, -1},
                      // 5 x 14 / 12 = 5.83 on the left.
                      BeamCase{{{3, "12"}}, -1},
                      // 10 x 14 / 12 = 11.67: other constants, the same value.
                      BeamCase{{{0, "10"}, {3, "12"}}, 0}));

TEST_F(Algebra0Test, ADenominatorOfZeroLeavesThatSideUndefined)
{
    ASSERT_NE(open(1), nullptr);
    // Button 3 is N4, the divisor of the left expression only. That side reads undefined and "?",
    // while the right side must keep its result: one bad divisor may not spoil both.
    ASSERT_TRUE(enterValue(window, 3, zeroInSingle()));
    EXPECT_TRUE(shows(QStringLiteral("Result = undefined"))) << picture().join(u'|').toStdString();
    EXPECT_TRUE(shows(QStringLiteral("?")));
    EXPECT_TRUE(shows(QStringLiteral("Result = 11.66667")));
    EXPECT_EQ(notNumbers(picture()), QStringList());
}

// ---- The rules, stepped one at a time, with their answers ----------------------------------

TEST_F(Algebra0Test, NextExampleAddsOneRuleAndWrapsAfterTheTwelfth)
{
    ASSERT_NE(open(2), nullptr);
    EXPECT_FALSE(shows(QStringLiteral("2.)")));
    ASSERT_TRUE(pressActionButton(window, 0));
    EXPECT_TRUE(shows(QStringLiteral("2.)")));
    EXPECT_FALSE(shows(QStringLiteral("3.)")));
    // ExampleIndex counts from 0 and the drawn rules from 1. One press has led to index 1, ten
    // more lead to 11 and rule 12, and the next press wraps to 0, where rule 1 stands alone.
    for (int i = 0; i < 10; ++i)
        ASSERT_TRUE(pressActionButton(window, 0));
    EXPECT_EQ(window->ExampleIndex, 11);
    EXPECT_TRUE(shows(QStringLiteral("12.)")));
    EXPECT_TRUE(shows("5ab = 5" + X + "a" + X + "b = ab + ab + ab + ab + ab"));
    ASSERT_TRUE(pressActionButton(window, 0));
    EXPECT_EQ(window->ExampleIndex, 0);
    EXPECT_FALSE(shows(QStringLiteral("2.)")));
    // The step is kept across set-ups while the window is open.
    ASSERT_TRUE(pressActionButton(window, 0));
    // The window is still loaded, so this is a second set-up and not a new window. Typed values go
    // back to their defaults at such a set-up, but ExampleIndex does not.
    ASSERT_NE(open(2), nullptr);
    EXPECT_TRUE(shows(QStringLiteral("2.)")));
}

TEST_F(Algebra0Test, AnswersStayUntilNextExampleAndNeverReachAnotherWindow)
{
    ASSERT_NE(open(2), nullptr);
    // Ten presses bring the index to 10, so rule 11 is in view and one further "Next Example"
    // remains before the wrap. The last part of the test uses that step.
    for (int i = 0; i < 10; ++i)
        ASSERT_TRUE(pressActionButton(window, 0));
    toolbar(CommandCalculations);
    // Worked with a = 1.3 and b = 2.8. For example a x a x a x a = 2.8561, shown as 2.86, 3 x a x
    // b x b = 30.576, shown as 30.58, and the fourth root of a is 1.07. Results come from the full
    // values, not from rounded intermediate ones.
    const QStringList answers = {"= 1" + X + "1.30", "= 1.30", "= -1" + X + "1.30", "= -1.30",
                                 "= .5" + X + "1.30 = 0.65", "= 1.30" + X + "2.80 = 3.64",
                                 "= 1.30" + X + "1.30" + X + "1.30" + X + "1.30 = 2.86", "= 1.30" + X + "1.30 = 1.69",
                                 "= 2" + X + "2" + X + "1.30" + X + "1.30 = 6.76",
                                 "= 3" + X + "1.30" + X + "2.80" + X + "2.80 = 30.58", "= 1.07",
                                 "= 2" + X + "1.30 = 1.30 + 1.30 = 2.60"};
    for (const QString& text : answers)
        EXPECT_TRUE(shows(text)) << text.toStdString() << "\n in " << picture().join(u'|').toStdString();
    // The shared flag is not left on for the other algebra windows.
    EXPECT_EQ(ShowAnswers, 0);
    // A value change and a resize keep the answers here.
    ASSERT_TRUE(enterValue(window, 0, QStringLiteral("6")));
    EXPECT_TRUE(shows("= 1" + X + "6"));
    resize();
    EXPECT_TRUE(shows("= 1" + X + "6"));

    // Another algebra window's redraw shows no answers it was not asked for.
    auto* other = dynamic_cast<Simplifying*>(openForm(QStringLiteral("Simplifying")));
    // Widening the second window forces a redraw while the first still has its answers on, which
    // is when a shared flag left set would show.
    ASSERT_NE(other, nullptr);
    other->setWidthTwips(other->widthTwips() + 900);
    processEvents();
    for (const QString& text : pictureTexts(other))
        EXPECT_FALSE(text.startsWith("= 8" + X + "5")) << text.toStdString();

    // "Next Example" ends them.
    ActiveTopicForm = window;
    ASSERT_TRUE(pressActionButton(window, 0));
    EXPECT_FALSE(shows("= 1" + X + "6"));
}

TEST_F(Algebra0Test, WholeValuesShowWithoutDecimalsInTheRules)
{
    ASSERT_NE(open(2), nullptr);
    // Eleven presses reach the last rule, whose answer is the long sum checked by showsStart()
    // below.
    for (int i = 0; i < 11; ++i)
        ASSERT_TRUE(pressActionButton(window, 0));
    ASSERT_TRUE(enterValue(window, 0, QStringLiteral("6")));
    ASSERT_TRUE(enterValue(window, 1, QStringLiteral("7")));
    toolbar(CommandCalculations);
    // With a = 6 and b = 7: 6 x 6 x 6 x 6 = 1296, 3 x 6 x 7 x 7 = 882, and the fourth root of 6 is
    // 1.565, shown as 1.57. Whole results carry no ".00", while the root keeps its two decimals.
    for (const QString& text : {QStringLiteral("Variable a = 6"), "= 6" + X + "7 = 42",
                                "= 6" + X + "6" + X + "6" + X + "6 = 1296", "= 3" + X + "6" + X + "7" + X + "7 = 882",
                                QStringLiteral("= 1.57")})
        EXPECT_TRUE(shows(text)) << text.toStdString();
    EXPECT_TRUE(showsStart("= 6" + X + "7 + 6" + X + "7 + "));
    // A negative a has no real fourth root; its other answers show it in brackets.
    ASSERT_TRUE(enterSigned(0, QStringLiteral("-1.3")));
    toolbar(CommandCalculations);
    EXPECT_TRUE(shows("= 1" + X + "(-1.30)"));
    EXPECT_TRUE(shows(QStringLiteral("= undefined")));
    // The square root of a negative number must never reach the picture as a non-number text; it
    // has to be replaced by "undefined" before it is drawn.
    EXPECT_EQ(notNumbers(picture()), QStringList());
}

// ---- Random examples: new on the user's action only ----------------------------------------

class Algebra0RandomTest : public Algebra0Test, public ::testing::WithParamInterface<int> {};

TEST_P(Algebra0RandomTest, ALayoutRedrawKeepsTheExampleAndNewValuesDrawsAnother)
{
    const int subTopic = GetParam();
    ASSERT_NE(open(subTopic), nullptr);
    // These lessons offer no value buttons: their numbers come from "New Values" and cannot be
    // typed.
    EXPECT_EQ(shownPairs(), QList<int>());
    EXPECT_EQ(shownTriggerCaptions(), QStringList({"New Values", "Algebra Editor"}));
    const QStringList shown = picture();
    resize();
    // The whole picture is compared, so a layout redraw, Copy or Print that drew new random
    // numbers would show up here. The user would otherwise copy or print an example other than the
    // one on screen.
    EXPECT_EQ(picture(), shown);
    toolbar(CommandCopy);
    EXPECT_EQ(picture(), shown);
    toolbar(CommandPrint);
    EXPECT_EQ(picture(), shown);
    // "New Values" draws new numbers (a few presses, as two draws may agree).
    bool changed = false;
    for (int press = 0; press < 5 && !changed; ++press) {
        ASSERT_TRUE(pressActionButton(window, 0));
        changed = picture() != shown;
    }
    EXPECT_TRUE(changed);
}

INSTANTIATE_TEST_SUITE_P(Lessons, Algebra0RandomTest, ::testing::Values(3, 6));

struct OrderCase {
    // Put into the lesson as m x (a + b) / c x a + (d^n + 6) - 7, worked strictly from left to
    // right after the brackets and the exponent. The 6 and the 7 are fixed.
    double a, b, c, d;
    int16_t m, n;
    QStringList drawn;
};

class Algebra0OrderTest : public Algebra0Test, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(Algebra0OrderTest, WorksTheOrderOfOperationsRowByRow)
{
    const OrderCase& c = GetParam();
    ASSERT_NE(open(3), nullptr);
    // Overwrites the random numbers after open(), since a set-up would replace them. results()
    // then redraws from the fields without drawing new ones.
    window->VariableA = c.a;
    window->VariableB = c.b;
    window->VariableC = c.c;
    window->VariableD = c.d;
    window->Multiplier = c.m;
    window->Exponent = c.n;
    window->results();
    for (const QString& text : c.drawn)
        EXPECT_TRUE(shows(text)) << text.toStdString() << "\n in " << picture().join(u'|').toStdString();
}

// First case: 5 x 7 = 35, 35 / 2 = 17.50, 17.50 x 3 = 52.50, plus (8 + 6) = 66.50, minus 7 =
// 59.50. The last case has 10 / 7 x 4: 1.43 x 4 would give 5.72, so the factor is printed as
// 1.4286 to agree with the 5.71 of the next row.
INSTANTIATE_TEST_SUITE_P(
    Examples, Algebra0OrderTest,
    ::testing::Values(
        OrderCase{3, 4, 2, 2, 5, 3,
                  {"5", "(3 + 4)", "/ 2" + X + "3 + (2^3 + 6) - 7", "5" + X + "7 / 2" + X + "3 + (", "2^3",
                   "(8 + 6)", "5" + X + "7", "35 / 2", "17.50" + X + "3", "52.50 + 14", "66.50 - 7", "59.50",
                   "Answer.", "Exponents  n^2 same as n\u00B2"}},
        OrderCase{1, 1, 1, 1, 1, 1, {"1", "(1 + 1)", "/ 1" + X + "1 + (1^1 + 6) - 7", "2 / 1", "9 - 7", "2"}},
        OrderCase{8, 8, 1, 8, 8, 4, {"(4096 + 6)", "128 / 1", "1024 + 4102", "5126 - 7", "5119"}},
        // 35 / 3 is carried with the figures its product needs: 11.67 x 3
        // would give 35.01, not the 35 of the next row.
        OrderCase{3, 4, 3, 1, 5, 1, {"11.667" + X + "3", "35 + 7"}},
        OrderCase{4, 6, 7, 2, 1, 3, {"1.4286" + X + "4", "5.71 + 14"}}));

TEST_F(Algebra0Test, LikeTermsAreCombinedWithSignedCoefficientsInBrackets)
{
    ASSERT_NE(open(6), nullptr);
    // The first two numbers make the short expression, 3a + 5a - a = 7a. The other five make 3a +
    // 2b + 7 - 4a + b - 5, in which the second b has a fixed coefficient of 1.
    window->LikeTerms = {3, 5, 3, 2, 7, 4, 5};
    window->results();
    for (const QString& text :
         {QStringLiteral("3a + 5a - a"), QStringLiteral("(3 + 5 - 1)a"), QStringLiteral("7a"),
          QStringLiteral("3a + 2b + 7 - 4a + b - 5"), QStringLiteral("(3a  - 4a) + (2b + 1b) + (7 - 5)"),
          QStringLiteral("(-1)a + 3b + 2"), QStringLiteral("Simplified expression."),
          QStringLiteral("Note a = 1 \u00D7 a. : 0a = 0 : negative values are enclosed in brackets.")})
        EXPECT_TRUE(shows(text)) << text.toStdString() << "\n in " << picture().join(u'|').toStdString();
    // Here 4a - 4a leaves 0a and 2 - 4 leaves (-2): a term that vanishes is still written out, and
    // a negative constant is bracketed after the plus sign.
    window->LikeTerms = {1, 1, 4, 1, 2, 4, 4};
    window->results();
    EXPECT_TRUE(shows(QStringLiteral("0a + 2b + (-2)")));
}

// ---- Equations ---------------------------------------------------------------------------

class Algebra0EntryTest : public Algebra0Test, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(Algebra0EntryTest, RedrawsWithTheTypedValue)
{
    checkEntry(GetParam());
}

// Buttons count from 0, so button 4 is N5, and typedFirst is entered before the value under test.
// In sub-topic 7 the equation ends as C x a = R. By default C = 16 + 12 - N6 and R = N5 - 12, so
// N5 = 37 gives 25 / 25 = 1 and N5 = -1 gives -13 / 25 = -.52. The last row has C = 16 + 3 + 1 =
// 20 and R = 23 - 3 = 20.
INSTANTIATE_TEST_SUITE_P(
    Values, Algebra0EntryTest,
    ::testing::Values(
        EntryCase{.subTopic = 4, .button = 0, .typed = "2.25", .label = "2.25", .drawn = {"2.25 =", "(-7.75)"}},
        EntryCase{.subTopic = 5, .button = 0, .typed = "1", .label = "1", .drawn = {"1a", "= 30"}},
        EntryCase{.subTopic = 5, .button = 0, .typed = "-2", .label = "(-2)",
                  .drawn = {"(-2)a", "Divide each side by (-2)", "= (-15)", "= (-60)"}},
        // A coefficient of 0 gives a no value: the answer says so.
        EntryCase{.subTopic = 5, .button = 0, .typed = zeroInSingle(), .label = "0",
                  .drawn = {"0a", "= undefined", "= 0", "Answer."}},
        // A whole-number answer shows without decimals.
        EntryCase{.subTopic = 7, .button = 4, .typed = "37", .label = "37", .drawn = {"25" + X + "a =", "25", "1"}},
        // R = 1, C = 3: seven significant digits.
        EntryCase{.subTopic = 7, .button = 4, .typed = "13", .label = "13", .drawn = {"1", ".3333333"},
                  .typedFirst = {{5, "25"}}},
        // R negative: bracketed in the working, a plain minus in the answer.
        EntryCase{.subTopic = 7, .button = 4, .typed = "-1", .label = "(-1)", .drawn = {"(-13)", "-.52"}},
        // C = 0: no value of a satisfies the equation.
        EntryCase{.subTopic = 7, .button = 5, .typed = "28", .label = "28",
                  .drawn = {"0" + X + "a =", "undefined"}},
        // A negative N6 stands in brackets where it is subtracted.
        EntryCase{.subTopic = 7, .button = 5, .typed = "-1", .label = "(-1)",
                  .drawn = {"19" + X + "a - (-1)" + X + "a =", "20" + X + "a =", "1"}, .typedFirst = {{1, "1"}}}));

TEST_F(Algebra0Test, ASetUpBringsBackTheLessonsDefaults)
{
    ASSERT_NE(open(1), nullptr);
    ASSERT_TRUE(enterValue(window, 0, QStringLiteral("9")));
    // Passing through another lesson shows that the values belong to the set-up: the 9 typed for
    // N1 is gone when lesson 1 comes back.
    ASSERT_NE(open(4), nullptr);
    EXPECT_EQ(shownLabelCaptions(), QStringList({"5", "10"}));
    ASSERT_NE(open(1), nullptr);
    EXPECT_EQ(shownLabelCaptions(), QStringList({"5", "10", "4", "6", "5", "10", "4", "6"}));
}

TEST_F(Algebra0Test, EveryLessonHasNotes)
{
    for (int subTopic = 0; subTopic < 8; ++subTopic) {
        ASSERT_NE(open(subTopic), nullptr);
        window->TheoryButton();
        const QStringList notes = notesTexts();
        ASSERT_EQ(notes.size(), 4);
        for (const QString& paragraph : notes)
            EXPECT_FALSE(paragraph.isEmpty()) << "sub-topic " << subTopic;
    }
}

TEST_F(Algebra0Test, TheEditorButtonOpensTheAlgebraEditor)
{
    // Pairs of sub-topic and button index. The editor button comes first where it stands alone and
    // second in lessons 2 and 3, which have "Next Example" or "New Values" before it.
    for (const auto& [subTopic, button] : {std::pair{0, 0}, {2, 1}, {3, 1}, {7, 0}}) {
        // Closes the editor left by the previous pair; otherwise windowShown() would be true
        // whatever the button did.
        shell::closeWindow(QStringLiteral("AlgebraEditor"));
        processEvents();
        ASSERT_NE(open(subTopic), nullptr);
        ASSERT_TRUE(pressActionButton(window, button));
        EXPECT_TRUE(shell::windowShown(QStringLiteral("AlgebraEditor"))) << "sub-topic " << subTopic;
    }
}

TEST_F(Algebra0Test, RedrawsQuickly)
{
    // The argument is the number of sub-topics, 0 to 7. A lesson added to the window needs it
    // raised, like the bound of the notes loop above.
    checkRedrawTimes(8);
}

} // namespace

// Values at the low end of their range (-130) make the worked rows long:
// they keep clear of the list of values and inside the picture, a size or
// two smaller, and each balance expression ends before the "=" or the edge.
class Algebra0TypedClearTest : public TypedClearTest<Algebra0Test> {};

TEST_P(Algebra0TypedClearTest, TextsStayClear)
{
    checkTextsStayClear();
}

namespace {

// The same text typed into the first `buttons` value buttons.
QList<QPair<int, QString>> allAt(int buttons, const QString& typed)
{
    // Button numbers start at 0: allAt(2, "-130") gives {0, "-130"} and {1, "-130"}, that is N1
    // and N2. The entries are typed in this order.
    QList<QPair<int, QString>> entries;
    for (int button = 0; button < buttons; ++button)
        entries.append({button, typed});
    return entries;
}

} // namespace

// With N1 = N2 = -130 in sub-topic 7, C = -130 - 390 - 3 = -523 and R = 23 + 390 = 413, so most
// rows carry bracketed three-figure numbers. Filling three and then all six buttons lengthens
// other rows, and the last case does the same to both balance expressions.
INSTANTIATE_TEST_SUITE_P(
    LowRangeEnds, Algebra0TypedClearTest,
    ::testing::Values(TypedClearCase{7, allAt(2, QStringLiteral("-130"))}, TypedClearCase{7, allAt(3, QStringLiteral("-130"))},
                      TypedClearCase{7, allAt(6, QStringLiteral("-130"))},
                      TypedClearCase{1, allAt(8, QStringLiteral("-130"))}));

// Sides and numbers of eight figures: the perimeter's sums end before the
// area's column, the equations' long sides inside the picture.
INSTANTIATE_TEST_SUITE_P(
    EightFigures, Algebra0TypedClearTest,
    ::testing::Values(TypedClearCase{0, {{0, QStringLiteral("100")}, {1, QStringLiteral("0.1000001")}}},
                      TypedClearCase{0, allAt(2, QStringLiteral("0.1000001"))},
                      TypedClearCase{5, allAt(2, QStringLiteral("0.1000001"))},
                      TypedClearCase{0, {{0, QStringLiteral("12345678")}, {1, QStringLiteral("87654321")}}},
                      TypedClearCase{4, allAt(2, QStringLiteral("-0.1000001"))},
                      TypedClearCase{4, {{0, QStringLiteral("-1234567.8")}, {1, QStringLiteral("0.12345678")}}}));
