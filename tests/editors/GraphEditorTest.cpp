/*
 * Tests the graph editor window from value entry to plotted chart, and the number, range and
 * series functions beneath it. A refresh evaluates three expressions in a script engine at the x
 * label's value, writes the results to labels, and then fills a chart with one row per x and one
 * column per expression. Window tests type values or set captions, refresh, and read labels, chart
 * cells, drawn lines and recorded message boxes. Module-level state outlives a window, so the
 * fixture resets it around every test. The last plain tests call the number and series functions
 * without a window.
 */
#include "support/AppFixture.h"
#include "support/FitFindings.h"
#include "support/Timing.h"

#include "editors/GraphEditor.h"
#include "editors/GraphPlotting.h"
#include "editors/script/ScriptEngine.h"
#include "platform/Chart.h"
#include "platform/FormRegistry.h"
#include "platform/Twips.h"
#include "shell/InputForm.h"
#include "shell/ShellState.h"
#include "support/QtPrinters.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QValueAxis>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QToolBar>
#include <QAction>
#include <cmath>
#include <iostream>
#include <ostream>

namespace {

// Title shared by both error messages. The general text below is used when the x value itself
// cannot be read, so no equation is to blame; the other text is followed by the numbers of the
// failing equations.
const QString ErrorTitle = QStringLiteral("Expression evaluation error.");
const QString ErrorText = QStringLiteral("Please re-check your entry for Expression");
// The start of the message naming the equations that fail, as their boxes are headed.
const QString EquationErrorText = QStringLiteral("Please re-check your entry for Equation");

class GraphEditorTest : public AppFixture {
protected:
    // The module state is reset before the window opens, because toggles left by an earlier window
    // survive it. Messages are cleared last, so a test sees just those that its own steps cause.
    void SetUp() override
    {
        GraphEditor::resetModuleState();
        AppFixture::SetUp();
        editor = open();
        ASSERT_NE(editor, nullptr);
        messageBoxes().clear();
    }

    void TearDown() override
    {
        AppFixture::TearDown();
        GraphEditor::resetModuleState();
    }

    // The base fixture may already have registered this form, so the name is checked before it is
    // added.
    void registerWindows(FormRegistry& registry) override
    {
        AppFixture::registerWindows(registry);
        if (!registry.isRegistered(QStringLiteral("GraphEditor")))
            registry.registerForm(QStringLiteral("GraphEditor"), [] { return new GraphEditor; });
    }

    // Gives null when the form does not open or has another type; callers assert on that before
    // using the window.
    GraphEditor* open() { return dynamic_cast<GraphEditor*>(openForm(QStringLiteral("GraphEditor"))); }

    // Left-out arguments empty their boxes, so setting one expression removes the other two. This
    // changes the texts alone: results and chart follow at the next refresh.
    void setExpressions(const QString& first, const QString& second = QString(), const QString& third = QString())
    {
        editor->EquationTextBox(0)->setText(first);
        editor->EquationTextBox(1)->setText(second);
        editor->EquationTextBox(2)->setText(third);
    }

    QString result(int c) const { return editor->Label4(c)->caption(); }

    // An expression plotted over x1..x2 (typed), "Range x/10" or not.
    struct Plotted {
        const char* expression;
        const char* x1;
        const char* x2;
        bool tenth;
    };
    // Enters both limits before the expression, so the final refresh plots it over the finished
    // range. A failed entry leaves this helper early but not the calling test.
    void plot(const Plotted& p)
    {
        editor->Check1->setChecked(p.tenth);
        ASSERT_TRUE(enterValue(editor, 7, QString::fromLatin1(p.x1)));
        ASSERT_TRUE(enterValue(editor, 8, QString::fromLatin1(p.x2)));
        setExpressions(QString::fromLatin1(p.expression));
        editor->ReFreshButton_Click();
    }
    QString value(int index) const { return editor->InputLabel(index)->caption(); }
    Chart& chart() const { return *editor->MSChart1; }
    // The x the chart's axis labels, in order.
    QStringList labelledXs() const
    {
        QStringList xs;
        for (const int row : chart().labelledRows())
            xs << chart().rowLabel(row);
        return xs;
    }

    // The value of an expression at the label's x, as expression 1 shows it.
    QString evaluate(const QString& expression)
    {
        setExpressions(expression);
        editor->ReFreshButton_Click();
        return result(0);
    }

    // Joins title and text with a bar, so one list comparison checks the number, order and wording
    // of the messages.
    QStringList messageTexts() const
    {
        QStringList texts;
        for (const auto& message : messageBoxes().messages())
            texts << message.title + QLatin1Char('|') + message.text;
        return texts;
    }

    GraphEditor* editor = nullptr;
};

// ---- The window at load ----------------------------------------------------------

TEST_F(GraphEditorTest, LoadsWithItsDefaults)
{
    EXPECT_EQ(editor->caption(), QStringLiteral("Graph Editor"));
    EXPECT_EQ(editor->widthTwips(), 14235);
    EXPECT_EQ(editor->heightTwips(), 9615);
    EXPECT_EQ(ActiveTopicForm, editor);
    EXPECT_EQ(InputSuppressed, -1);

    // These positions are the indexes used for value entry throughout: 0 to 5 are a to n, 6 is x,
    // 7 and 8 are the range limits, 9 to 15 are k(0) to k(6), and 16 to 18 are q(0) to q(2).
    const QStringList captions = {"a", "b", "c", "d", "m", "n", "x", "x1", "x2", "k(0)", "k(1)", "k(2)", "k(3)",
                                  "k(4)", "k(5)", "k(6)", "q(0)", "q(1)", "q(2)"};
    const QStringList labels = {"-4", "6", "-4", "25", "2", "5", "10", "(-100)", "100", "5", "7", "23", "14",
                                "9", "32", "18", "-5.3", "2", "8"};
    for (int index = 0; index < GraphEditor::ValueCount; ++index) {
        EXPECT_EQ(editor->SelectButton(index)->caption(), captions[index]) << index;
        EXPECT_EQ(value(index), labels[index]) << index;
    }
    EXPECT_EQ(editor->EquationTextBox(0)->text(), QStringLiteral("k(5) * (x * q(2))"));
    EXPECT_EQ(editor->EquationTextBox(1)->text(),
              QStringLiteral("(1 / Sqr(2 * pi * d ^ 2)) * Exp(-(x ^ 2) / (2 * d ^ 2)) * 2.5E6"));
    EXPECT_EQ(editor->EquationTextBox(2)->text(), QStringLiteral("-a * x^2 + b * x + c"));

    // The values at x = 10 and the chart over -100 .. 99.
    EXPECT_EQ(result(0), QStringLiteral(" =  2560"));
    EXPECT_EQ(result(1), QStringLiteral(" =  36824.6267231697"));
    EXPECT_EQ(result(2), QStringLiteral(" =  456"));
    // The upper limit is left out, so 200 rows cover -100 to 99 and row r holds x = r - 101. Rows
    // and columns count from 1; row 101 is therefore x = 0.
    EXPECT_EQ(chart().rowCount(), 200);
    EXPECT_EQ(chart().columnCount(), 3);
    EXPECT_EQ(chart().categorySpacing(), 20);
    EXPECT_EQ(chart().categoryTitle(), QStringLiteral("Range x = x1 to x2"));
    EXPECT_EQ(chart().rowLabel(1), QStringLiteral("-100"));
    EXPECT_EQ(chart().rowLabel(101), QStringLiteral(" 0"));
    EXPECT_EQ(chart().rowLabel(200), QStringLiteral(" 99"));
    EXPECT_EQ(labelledXs(), QStringList({"-100", "-80", "-60", "-40", "-20", " 0", " 20", " 40", " 60", " 80", " 99"}));
    EXPECT_DOUBLE_EQ(chart().value(1, 1), 32 * (-100 * 8));
    EXPECT_DOUBLE_EQ(chart().value(200, 3), 4.0 * 99 * 99 + 6 * 99 - 4);
    EXPECT_EQ(editor->rangeX1(), -100);
    EXPECT_EQ(editor->rangeX2(), 100);
    EXPECT_EQ(editor->statisticsFlag(), 0);
    EXPECT_TRUE(messageBoxes().messages().isEmpty());
    // The last plotted x stays in the engine.
    EXPECT_EQ(editor->engine().eval(QStringLiteral("x"))->toNumber(), 99);

    EXPECT_EQ(editor->Combo1->listCount(), 6);
    EXPECT_EQ(editor->Combo1->text(), QStringLiteral("Statistics. (None.)"));
    EXPECT_EQ(editor->Combo2->listCount(), 9);
    EXPECT_EQ(editor->Combo2->text(), QStringLiteral("Sample Equations."));
    EXPECT_EQ(editor->Combo2->list(8), QStringLiteral("y = Sin(x / r) \u00B145\u00B0"));
    EXPECT_EQ(editor->toolbarButton(1)->toolTip(), QStringLiteral("Notes"));
    EXPECT_EQ(editor->toolbarButton(2)->toolTip(), QStringLiteral("Graphs"));
    EXPECT_TRUE(editor->Label9->caption().startsWith(
        QStringLiteral("Example expressions to illustrate use of operators and functions only.\r\n1.)  5 + 8 * 9")));
    EXPECT_TRUE(editor->Label9->caption().contains(
        QStringLiteral("Arithmetic Operators. ^    *    /    \\    Mod    +    -\r\n\r\nTo plot 360\u00B0 make")));
}

// ---- Evaluation ---------------------------------------------------------------

TEST_F(GraphEditorTest, ResultsAndComparisons)
{
    // With a = -4, b = 6, c = -4 and n = 5, the second case is -2 / 5 = -.4. Numbers from zero up
    // carry a sign blank after " = ", negative numbers and truth values do not, and a zero before
    // the decimal point is dropped. The integer case is 3 + 1 = 4.
    const struct {
        const char* expression;
        const char* shown;
    } cases[] = {
        {"5 + 8 * 9 + Abs(a)", " =  81"},
        {"(a + b + c) / n", " = -.4"},
        {"Int(25.63) / 5", " =  5"},
        {"x / 40", " =  .25"},
        {"a * b + a * c", " = -8"},
        {"x > 5", " = True"},
        {"a = b", " = False"},
        {"10 \\ 3 + 10 Mod 3", " =  4"},
        {"pi * r", " =  180.0366"},
        {"1 / 3", " =  .333333333333333"},
        {"2.5E-7", " =  2.5E-07"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(evaluate(QString::fromLatin1(c.expression)), QString::fromLatin1(c.shown)) << c.expression;
    EXPECT_TRUE(messageBoxes().messages().isEmpty());
}

TEST_F(GraphEditorTest, FormatYShowsTwoDecimals)
{
    // Two-decimal results have neither the sign blank nor the dropped zero of the general form: -a
    // / 8 is 4 / 8 and shows as 0.50.
    setExpressions(QStringLiteral("12.5"), QStringLiteral("-a / 8"), QStringLiteral("123456.789"));
    editor->ReFreshButton_Click();
    EXPECT_EQ(result(0), QStringLiteral(" =  12.5"));
    editor->Check2->setValue(1); // evaluates at once
    EXPECT_EQ(result(0), QStringLiteral(" = 12.50"));
    EXPECT_EQ(result(1), QStringLiteral(" = 0.50"));
    // Read in double precision, not rounded through a single first.
    EXPECT_EQ(result(2), QStringLiteral(" = 123456.79"));
}

TEST_F(GraphEditorTest, ArraySumsFollowTheKAndQValues)
{
    // The defaults add up to 5 + 7 + 23 + 14 + 9 + 32 + 18 = 108 for k and -5.3 + 2 + 8 = 4.7 for
    // q.
    EXPECT_EQ(evaluate(QStringLiteral("g")), QStringLiteral(" =  108"));
    EXPECT_EQ(evaluate(QStringLiteral("h")), QStringLiteral(" =  4.7"));

    // A negative value arrives in the parenthesised form and still counts;
    // the sum keeps the digits a single would drop.
    ASSERT_TRUE(enterValue(editor, 9, QStringLiteral("-5")));
    EXPECT_EQ(value(9), QStringLiteral("(-5)"));
    EXPECT_EQ(evaluate(QStringLiteral("g")), QStringLiteral(" =  98"));
    ASSERT_TRUE(enterValue(editor, 10, QStringLiteral("1234567")));
    ASSERT_TRUE(enterValue(editor, 11, QStringLiteral("0.5")));
    ASSERT_TRUE(enterValue(editor, 16, QStringLiteral("-0.25")));
    EXPECT_EQ(evaluate(QStringLiteral("g - (k(0) + k(1) + k(2) + k(3) + k(4) + k(5) + k(6))")), QStringLiteral(" =  0"));
    EXPECT_EQ(evaluate(QStringLiteral("h - (q(0) + q(1) + q(2))")), QStringLiteral(" =  0"));
    // -5 + 1234567 + 0.5 + 14 + 9 + 32 + 18. The half would be lost if the sum were kept to seven
    // digits.
    EXPECT_EQ(evaluate(QStringLiteral("g")), QStringLiteral(" =  1234635.5"));
}

TEST_F(GraphEditorTest, ValueEntriesSendStatements)
{
    // An entry has three effects that are checked here: the label shows the value, with
    // parentheses when negative, the engine's variable changes, and the results are worked out
    // again without a refresh.
    ASSERT_TRUE(enterValue(editor, 0, QStringLiteral("-3")));
    EXPECT_EQ(value(0), QStringLiteral("(-3)"));
    EXPECT_EQ(editor->engine().eval(QStringLiteral("a"))->toNumber(), -3);
    ASSERT_TRUE(enterValue(editor, 6, QStringLiteral("2.5")));
    EXPECT_EQ(result(2), QStringLiteral(" =  29.75")); // 3 * 6.25 + 6 * 2.5 - 4
    // Index 15 is k(6), an array element, so the statement sent has to assign to the element and
    // not to a plain variable.
    ASSERT_TRUE(enterValue(editor, 15, QStringLiteral("1.5")));
    EXPECT_EQ(editor->engine().eval(QStringLiteral("k(6)"))->toNumber(), 1.5);
    ASSERT_TRUE(enterValue(editor, 18, QStringLiteral("4")));
    EXPECT_EQ(result(0), QStringLiteral(" =  320")); // 32 * 2.5 * 4
    EXPECT_EQ(InputValueType, QStringLiteral("Decimal No."));
    EXPECT_EQ(InputSuppressed, -1);
    EXPECT_TRUE(messageBoxes().messages().isEmpty());
}

TEST_F(GraphEditorTest, RangeEntriesAreWholeAndLimited)
{
    // The rows build on one another, because each changes one limit and keeps the other from the
    // row before; their order matters. Starting from -100 and 100, the row counts are 150, 175,
    // 50, 1050 and 2000. Values beyond 1000 either way are pulled back to that bound with one
    // message.
    const struct {
        int index;
        const char* typed;
        int32_t x1, x2;
        bool limited;
    } cases[] = {
        {7, "-50", -50, 100, false},   {8, "125", -50, 125, false}, {8, "-0", -50, 0, false},
        {8, "2500", -50, 1000, true},  {7, "-99999", -1000, 1000, true},
    };
    for (const auto& c : cases) {
        // Cleared for every entry, so the count belongs to that entry alone and the text checked
        // after the loop is the one for -99999.
        messageBoxes().clear();
        ASSERT_TRUE(enterValue(editor, c.index, QString::fromLatin1(c.typed))) << c.typed;
        EXPECT_EQ(InputValueType, QStringLiteral("Integer No."));
        EXPECT_EQ(editor->rangeX1(), c.x1) << c.typed;
        EXPECT_EQ(editor->rangeX2(), c.x2) << c.typed;
        EXPECT_EQ(chart().rowCount(), c.x2 - c.x1) << c.typed;
        EXPECT_EQ(messageBoxes().messages().size(), c.limited ? 1 : 0) << c.typed;
    }
    EXPECT_EQ(messageTexts().value(0), QStringLiteral("Input range limited.|Your input value is out of range and "
                                                      "has been restricted to (-1000)"));
    EXPECT_EQ(value(7), QStringLiteral("(-1000)"));

    // x2 not above x1: the chart keeps its rows.
    ASSERT_TRUE(enterValue(editor, 8, QStringLiteral("-1000")));
    EXPECT_EQ(chart().rowCount(), 2000);
}

// The optics window shares the editor's form number: a sub-topic it stored
// there, with a kind another window left, changes none of the editor's
// entries.  x1 is headed as a whole number and takes -10.
TEST_F(GraphEditorTest, EntriesKeepTheirKindsAfterTheOpticsWindow)
{
    SelectedSubTopic[GraphEditor::GraphFormNumber] = 3;
    // The sub-topic is global, so the guard puts it back even when an assertion leaves the test
    // early.
    const auto restore = qScopeGuard([] { SelectedSubTopic[GraphEditor::GraphFormNumber] = 0; });
    const struct {
        int index;
        const char* typed;
        const char* kind;
    } cases[] = {{7, "-10", "Integer No."}, {8, "40", "Integer No."}, {0, "-2.5", "Decimal No."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Plants a kind that fits none of the entries; the editor has to replace it when its value
        // button is pressed.
        InputValueType = QStringLiteral("Capacitance.");
        ASSERT_TRUE(pressValueButton(editor, c.index));
        auto* input = dynamic_cast<InputForm*>(registry().loadedForm(QStringLiteral("InputForm")));
        ASSERT_NE(input, nullptr);
        EXPECT_EQ(input->kind(), QString::fromLatin1(c.kind));
        // Typing has to succeed before OK is pressed. Entry is done in single steps here so that
        // the kind can be read while the input window is open.
        ASSERT_TRUE(valueEntry().type(QString::fromLatin1(c.typed)) && valueEntry().pressOk());
        EXPECT_TRUE(messageBoxes().messages().isEmpty());
    }
    EXPECT_EQ(editor->rangeX1(), -10);
    EXPECT_EQ(editor->rangeX2(), 40);
    EXPECT_EQ(value(0), QStringLiteral("(-2.5)"));
}

// The x axis is labelled at both ends and at round steps of x, 0 among
// them, whatever x1 and x2: an intercept can be read off.
TEST_F(GraphEditorTest, AxisLabelsRoundStepsAndZero)
{
    // The step follows the length of the range: 20 for 110 rows, 10 for 94 and 5 for 37. The last
    // label is the last plotted x, one step below x2, so 47 ends at 46 and the tenth range at .99.
    const struct {
        Plotted plotted;
        QStringList xs;
    } cases[] = {
        {{"x", "-10", "100", false}, {"-10", " 0", " 20", " 40", " 60", " 80", " 99"}},
        {{"x", "-47", "47", false}, {"-47", "-40", "-30", "-20", "-10", " 0", " 10", " 20", " 30", " 40", " 46"}},
        // 5 stands too near 3 to be labelled beside it.
        {{"x", "3", "40", false}, {" 3", " 10", " 15", " 20", " 25", " 30", " 35", " 39"}},
        {{"x", "-10", "10", true}, {"-1", "-.8", "-.6", "-.4", "-.2", " 0", " .2", " .4", " .6", " .8", " .99"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.plotted.x1) + " to " + c.plotted.x2);
        plot(c.plotted);
        EXPECT_EQ(labelledXs(), c.xs);
    }
}

TEST_F(GraphEditorTest, RangeTenthAndSpacing)
{
    // Setting the box plots at once. The limits shrink to -10 and 10 and the step to .01, so there
    // are 2000 rows and row r holds (r - 1001) / 100; row 1000 is -.01.
    editor->Check1->setValue(1);
    EXPECT_EQ(chart().rowCount(), 2000);
    EXPECT_EQ(chart().categorySpacing(), 200);
    EXPECT_EQ(chart().rowLabel(1), QStringLiteral("-10"));
    EXPECT_EQ(chart().rowLabel(2), QStringLiteral("-9.99"));
    EXPECT_EQ(chart().rowLabel(1000), QStringLiteral("-.01"));
    EXPECT_EQ(chart().rowLabel(2000), QStringLiteral(" 9.99"));
    EXPECT_DOUBLE_EQ(chart().value(2, 1), 32 * (-9.99 * 8));

    // The spacing is a tenth of the row count, at least 1, with halves rounded to the even number:
    // 15 rows give 1.5 and so 2, 25 give 2.5 and also 2, 35 give 3.5 and so 4.
    const struct {
        int rows;
        int spacing;
    } spacing[] = {{1, 1}, {10, 1}, {11, 1}, {15, 2}, {25, 2}, {35, 4}, {200, 20}, {360, 36}, {2000, 200}, {20000, 2000}};
    for (const auto& s : spacing)
        EXPECT_EQ(graphplot::categorySpacing(s.rows), s.spacing) << s.rows;
}

// An expression that cannot be worked out at x is named and its label
// blanked; the others are worked out at the new x and every curve is plotted.
TEST_F(GraphEditorTest, AnExpressionFailingAtXIsBlankedAndTheOthersPlot)
{
    struct Case {
        const char* expressions[3];
        const char* x;
        const char* message; // the failing expression's number
        const char* results[3];
    };
    // In the second case x is -3, so Log and Sqr fail while x - 1 gives -4. In the third, x = 0
    // makes all three fail. In the last, x = 6 divides by zero in the second expression alone. The
    // message joins two numbers with "and", and three with a comma first.
    const Case cases[] = {
        {{"x", "Sin(", "x * 2"}, "10", " No. 2", {" =  10", "", " =  20"}},
        {{"Log(x)", "x - 1", "Sqr(x)"}, "(-3)", " No. 1 and No. 3", {"", " = -4", ""}},
        {{"1 / x", "Log(x)", "Sqr(x - 1)"}, "0", " No. 1, No. 2 and No. 3", {"", "", ""}},
        {{"x ^ 2", "4 / (x - 6)", "1 / x"}, "6", " No. 2", {" =  36", "", " =  .166666666666667"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expressions[0]);
        // The labels first hold the results of other expressions.
        setExpressions(QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9"));
        editor->ReFreshButton_Click();
        messageBoxes().clear();
        InputSuppressed = -1;
        // Sets the label directly and not through the input window, so x is still unevaluated when
        // the refresh below runs.
        editor->InputLabel(6)->setCaption(QString::fromLatin1(c.x));
        setExpressions(QString::fromLatin1(c.expressions[0]), QString::fromLatin1(c.expressions[1]),
                       QString::fromLatin1(c.expressions[2]));
        editor->ReFreshButton_Click();
        EXPECT_EQ(messageTexts(),
                  QStringList{ErrorTitle + QLatin1Char('|') + EquationErrorText + QString::fromLatin1(c.message)});
        for (int e = 0; e < 3; ++e)
            EXPECT_EQ(result(e), QString::fromLatin1(c.results[e])) << e;
        // A refresh that reported an error still has to leave this flag at -1, as a successful one
        // does.
        EXPECT_EQ(InputSuppressed, -1);
    }
    // The chart is filled from the new expressions: x = 5 is row 106.
    EXPECT_DOUBLE_EQ(chart().value(106, 1), 25);
    EXPECT_DOUBLE_EQ(chart().value(106, 2), -4);
    EXPECT_DOUBLE_EQ(chart().value(106, 3), 0.2);
    EXPECT_TRUE(std::isnan(chart().value(107, 2))); // x = 6: a gap
    InputSuppressed = -1;
    editor->InputLabel(6)->setCaption(QStringLiteral("10"));
    messageBoxes().clear();

    // An x the engine cannot read: no expression number.
    messageBoxes().clear();
    setExpressions(QStringLiteral("x"));
    InputSuppressed = -1;
    // The stray parenthesis makes the x value unreadable before any expression is tried, so the
    // general message is expected, without a number.
    editor->InputLabel(6)->setCaption(QStringLiteral("5)"));
    editor->ReFreshButton_Click();
    EXPECT_EQ(messageTexts(), QStringList{ErrorTitle + QLatin1Char('|') + ErrorText});

    // A point that fails is left empty, whatever the cell held; the others are filled.
    messageBoxes().clear();
    InputSuppressed = -1;
    editor->InputLabel(6)->setCaption(QStringLiteral("10"));
    setExpressions(QStringLiteral("1 / x"));
    // The label's x is 10, where 1 / x works, so there is no message. Failures at plotted points
    // are silent and show as empty cells.
    editor->ReFreshButton_Click();
    EXPECT_TRUE(messageBoxes().messages().isEmpty());
    EXPECT_DOUBLE_EQ(chart().value(100, 1), -1.0);
    EXPECT_TRUE(std::isnan(chart().value(101, 1))); // x = 0 failed: a gap
    EXPECT_DOUBLE_EQ(chart().value(102, 1), 1.0);
}

// After "Clear Equations" and Sqr(x), the negative half of the range cannot
// be worked out: a gap in the curve, left out of the mean, with nothing of
// the cleared equation's line.
TEST_F(GraphEditorTest, PointsThatCannotBeWorkedOutAreGapsOutsideTheStatistics)
{
    editor->Clear_Click(0);
    editor->EquationTextBox(0)->setText(QStringLiteral("Sqr(x)"));
    editor->ReFreshButton_Click();
    ASSERT_TRUE(editor->Combo1->setListIndex(3)); // "Mean."
    EXPECT_TRUE(messageBoxes().messages().isEmpty());
    ASSERT_EQ(chart().rowCount(), 200);
    double sum = 0;
    int counted = 0;
    // Row r holds x = r - 101. Rows 1 to 100 are negative x and must be gaps, while row 101 is x =
    // 0, whose root 0 is a proper value and counts.
    for (int row = 1; row <= 200; ++row) {
        const double v = chart().value(row, 1);
        if (row <= 100) {
            EXPECT_TRUE(std::isnan(v)) << "x = " << row - 101 << ": " << v;
            continue;
        }
        EXPECT_NEAR(v, std::sqrt(row - 101.0), 1e-12) << row;
        sum += v;
        ++counted;
    }
    // What the mean line stands at: the mean of the points worked out.
    EXPECT_EQ(chart().statisticLines(1), 4);
    // The roots of 0 to 99 add up to about 661.46, and over 100 points that is 6.6146. Counting
    // the gaps as zeros would halve it to about 3.307.
    EXPECT_NEAR(sum / counted, 6.6146, 0.0001);
    // The cleared boxes are empty, so their columns must hold no numbers left from the default
    // equations.
    for (int c = 2; c <= 3; ++c)
        for (int row = 1; row <= 200; ++row)
            EXPECT_TRUE(std::isnan(chart().value(row, c))) << c << " " << row;
    // The window's texts stay clear with these data.
    TourStop stop;
    stop.window = editor;
    stop.windowName = QStringLiteral("GraphEditor");
    EXPECT_EQ(shownFitFindings(stop), QStringList());
}

// The curve is drawn as runs between the points that cannot be worked out,
// never across one; the statistic lines, worked out from the points that
// have values, span only the x values from the first of them to the last.
TEST_F(GraphEditorTest, CurvesBreakWhereNoValueAndStatisticsSpanTheValues)
{
    struct Case {
        Plotted plotted;
        int statistics; // the list item
    };
    // Log(x - 2) over -10 to 9 has values from x = 3, which is row 14 and chart x 13. Its
    // statistic lines must therefore run from 13 to 19 and not across the whole chart.
    const Case cases[] = {
        {{"1 / (x + 4)", "-10", "10", false}, 3},      // a gap at x -4
        {{"Log(x - 2)", "-10", "10", false}, 5},       // values only above x 2
        {{"1 / (x + 0.25)", "-10", "10", true}, 4},    // a gap at x -0.25
        {{"Sqr(16 - x ^ 2)", "-8", "8", false}, 5},    // values only from x -4 to 4
        {{"Log(Abs(x - 1))", "-6", "6", false}, 1},    // a gap at x 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plotted.expression);
        plot(c.plotted);
        ASSERT_TRUE(editor->Combo1->setListIndex(c.statistics));
        // The rows that have a value (chart x = row - 1).
        QVector<double> valued;
        for (int row = 1; row <= chart().rowCount(); ++row)
            if (!std::isnan(chart().value(row, 1)))
                valued << row - 1;
        ASSERT_FALSE(valued.isEmpty());
        // Guards the case itself: with a value in every row, the checks below would pass without
        // testing a gap.
        ASSERT_LT(valued.size(), chart().rowCount()) << "the case has a gap";
        QVector<double> drawn;
        int statisticLines = 0;
        for (const ChartLine& line : chartLines(chart().contents())) {
            // The line style tells the two sorts apart: statistic lines are not solid, while
            // curves are solid and in their series colour.
            if (line.style != Qt::SolidLine) { // a statistic line
                ++statisticLines;
                EXPECT_DOUBLE_EQ(line.points.first().x(), valued.first());
                EXPECT_DOUBLE_EQ(line.points.last().x(), valued.last());
                continue;
            }
            if (line.colour != chart().seriesColour(1))
                continue;
            // Each drawn segment joins two neighbouring rows that both have values.
            for (int k = 0; k + 1 < line.points.size(); ++k)
                EXPECT_DOUBLE_EQ(line.points[k + 1].x() - line.points[k].x(), 1.0) << line.points[k].x();
            for (const QPointF& p : line.points)
                drawn << p.x();
        }
        // Comparing the whole lists shows that every row with a value is drawn exactly once and in
        // order, and that no point is drawn in a gap.
        EXPECT_EQ(drawn, valued);
        EXPECT_GT(statisticLines, 0);
    }
}

// A pole that falls between two plotted points, both with values of
// opposite signs, breaks the curve there as an undefined point does; a
// curve that only crosses zero between two points, however steeply, is
// drawn on.
TEST_F(GraphEditorTest, CurvesBreakAtAPoleBetweenTwoPoints)
{
    struct Case {
        Plotted plotted;
        QVector<double> breaksAfter; // the x before each pole
    };
    // (x runs from x1 to x2 less a step; "Range x/10" steps a hundredth
    // from x1 / 10.)
    const Case cases[] = {
        {{"1 / Cos(x)", "-5", "5", false}, {-5, -2, 1}},        // poles at odd multiples of 90 degrees
        {{"x / (x ^ 2 - 2)", "-5", "5", false}, {-2, 1}},       // poles at -1.41 and 1.41
        {{"4 / (200 * x - 61)", "-10", "10", true}, {0.3}},     // pole at 0.305
        {{"1 / ((x - 2) * 3 + 1E-13)", "-5", "5", false}, {1}}, // x 2 lies a hair past the pole: 1E+13
        {{"x ^ 3 - 2 * x", "-5", "5", false}, {}},              // roots between points
        {{"Atn(1000 * x - 300)", "-5", "5", false}, {}},        // steep but continuous at 0.3
        {{"Sin(x)", "-10", "10", false}, {}},
        // Poles between two points of the same sign.
        {{"1 / (x - 0.5) ^ 2", "-5", "5", false}, {0}},
        {{"-3 / Abs(x - 2.3)", "-5", "5", false}, {2}},
        {{"Log(Abs(x + 1.5))", "-5", "5", false}, {-2}},
        {{"1 / (x - 0.255) ^ 4", "-10", "10", true}, {0.25}},
        // Peaks between two points that stay finite.
        {{"1 / ((x - 0.5) ^ 2 + 0.01)", "-5", "5", false}, {}},
        {{"Sin(x * pi) ^ 2", "-5", "5", false}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plotted.expression);
        plot(c.plotted);
        ASSERT_TRUE(messageBoxes().messages().isEmpty());
        // Every row has a value: the runs end only at the breaks.
        for (int row = 1; row <= chart().rowCount(); ++row)
            ASSERT_FALSE(std::isnan(chart().value(row, 1))) << row;
        QVector<double> ends; // the x where each run but the last ends
        int runs = 0;
        for (const ChartLine& line : chartLines(chart().contents())) {
            if (line.style != Qt::SolidLine || line.colour != chart().seriesColour(1))
                continue;
            ++runs;
            for (int k = 0; k + 1 < line.points.size(); ++k)
                EXPECT_DOUBLE_EQ(line.points[k + 1].x() - line.points[k].x(), 1.0);
            // The last run reaches the final row and marks no break. For the others the chart x
            // plus 1 is the row, whose label gives back the real x.
            if (line.points.last().x() < chart().rowCount() - 1)
                ends << chart().rowLabel(static_cast<int>(line.points.last().x()) + 1).trimmed().toDouble();
        }
        // Breaks separate runs, so three breaks make four runs. The test stops here on a mismatch,
        // before the ends are paired with the expected breaks.
        ASSERT_EQ(runs, c.breaksAfter.size() + 1);
        for (qsizetype k = 0; k < ends.size(); ++k)
            EXPECT_NEAR(ends[k], c.breaksAfter[k], 1e-9);
    }
}

TEST_F(GraphEditorTest, EmptyExpressionsAreNoErrors)
{
    // Blank and blank-filled boxes give " = " with nothing after it and empty chart columns. That
    // differs from a failing expression, whose label is blanked altogether and which is named in a
    // message.
    setExpressions(QString(), QStringLiteral("   "), QStringLiteral("x"));
    editor->ReFreshButton_Click();
    EXPECT_TRUE(messageBoxes().messages().isEmpty());
    EXPECT_EQ(result(0), QStringLiteral(" = "));
    EXPECT_EQ(result(1), QStringLiteral(" = "));
    EXPECT_EQ(result(2), QStringLiteral(" =  10"));
    EXPECT_TRUE(std::isnan(chart().value(1, 1)));
    EXPECT_TRUE(std::isnan(chart().value(200, 2)));
    EXPECT_DOUBLE_EQ(chart().value(200, 3), 99);
}

TEST_F(GraphEditorTest, StatisticsChooseTheLinesOfEverySeries)
{
    const int16_t flags[] = {0, 1, 2, 4, 8, 16};
    // Counts down so that the last step switches the lines off again. Items 1 to 5 each stand for
    // a single bit, for example item 3 for 4, and the choice applies to all three columns.
    for (int item = 5; item >= 0; --item) {
        editor->Combo1->setListIndex(item);
        EXPECT_EQ(editor->statisticsFlag(), flags[item]);
        for (int c = 1; c <= 3; ++c)
            EXPECT_EQ(chart().statisticLines(c), flags[item]) << item << " " << c;
    }
}

TEST_F(GraphEditorTest, SampleEquations)
{
    // The rows run in the order given. Item 0 loads no equations, so it still shows the three
    // sines of item 8, while x and the range go back to 10 and -100 to 100.
    const struct {
        int item;
        const char* e1;
        const char* e2;
        const char* e3;
        const char* x;
        int32_t x1, x2;
    } cases[] = {
        {1, "-a * x^2", "a", "x", "10", -100, 100},
        {3, "x * a^-5", "x", "a", "10", -100, 100},
        {5, "Sin(x / r)", "", "", "90", 0, 360},
        {6, "a * x^n", "a", "x^n", "10", -100, 100},
        {8, "Sin(x / r)", "Sin((x + 45) / r)", "Sin((x - 45) / r)", "1", -360, 360},
        {0, "Sin(x / r)", "Sin((x + 45) / r)", "Sin((x - 45) / r)", "10", -100, 100},
    };
    for (const auto& c : cases) {
        // Sets the tenth box and an x of 7 before every choice, so that it shows when a sample
        // changes them. Items 5 and 8 clear the box and plot whole steps: 360 rows for item 5,
        // against 2000 for a range of 200 in tenths.
        editor->Check1->setValue(1);
        InputSuppressed = -1;
        editor->InputLabel(6)->setCaption(QStringLiteral("7"));
        editor->Combo2->setListIndex(c.item);
        EXPECT_EQ(editor->EquationTextBox(0)->text(), QString::fromLatin1(c.e1)) << c.item;
        EXPECT_EQ(editor->EquationTextBox(1)->text(), QString::fromLatin1(c.e2)) << c.item;
        EXPECT_EQ(editor->EquationTextBox(2)->text(), QString::fromLatin1(c.e3)) << c.item;
        EXPECT_EQ(value(6), QString::fromLatin1(c.x)) << c.item;
        EXPECT_EQ(editor->rangeX1(), c.x1) << c.item;
        EXPECT_EQ(editor->rangeX2(), c.x2) << c.item;
        const bool clearsTenth = c.item == 5 || c.item == 8;
        EXPECT_EQ(editor->Check1->value(), clearsTenth ? 0 : 1) << c.item;
        EXPECT_EQ(chart().rowCount(), (c.x2 - c.x1) * (clearsTenth ? 1 : 10)) << c.item;
    }
    EXPECT_TRUE(messageBoxes().messages().isEmpty());

    // One period of the sine in degrees over 0 .. 359.
    editor->Combo2->setListIndex(5);
    EXPECT_EQ(chart().rowCount(), 360);
    EXPECT_EQ(chart().categorySpacing(), 36);
    EXPECT_EQ(value(7), QStringLiteral("0"));
    EXPECT_EQ(value(8), QStringLiteral("360"));
    EXPECT_TRUE(result(0).startsWith(QStringLiteral(" =  .9999999"))) << result(0).toStdString();
    // Row 91 is x = 90 in this range from 0. The divisor r is 57.3 and not exactly 180 / pi, so
    // the peak is slightly below 1 and a tolerance is needed.
    EXPECT_NEAR(chart().value(91, 1), 1.0, 1e-6);
    EXPECT_NEAR(chart().value(271, 1), -1.0, 1e-6);
    EXPECT_EQ(chart().rowLabel(360), QStringLiteral(" 359"));

    // The shifted sines stand 45 degrees either side of the sine: over one
    // period from 0 they peak at 45 and 135, the sine at 90.
    editor->Combo2->setListIndex(8);
    // Turns x into a row with x - x1 + 1: the range starts at -360, so x = 0 is row 361. The
    // strict comparison keeps the first of equal peaks.
    auto peakAt = [&](int series) {
        int peak = 0;
        for (int x = 0; x < 360; ++x)
            if (chart().value(x - editor->rangeX1() + 1, series) > chart().value(peak - editor->rangeX1() + 1, series))
                peak = x;
        return peak;
    };
    EXPECT_EQ(peakAt(1), 90);
    EXPECT_EQ(peakAt(2), 45);
    EXPECT_EQ(peakAt(3), 135);
}

TEST_F(GraphEditorTest, ClearButtonsToggleWithoutPlotting)
{
    // A toggle: the first click empties the boxes and the second brings the defaults back. The
    // caption names what the next click will do.
    editor->Clear_Click(0);
    EXPECT_EQ(editor->Clear(0)->caption(), QStringLiteral("Default Equat."));
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(editor->EquationTextBox(i)->text().isEmpty());
    // Not re-plotted, and no result of the cleared equations stays.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(result(i), QString()) << i;
    EXPECT_EQ(chart().rowCount(), 200);
    editor->Clear_Click(0);
    EXPECT_EQ(editor->Clear(0)->caption(), QStringLiteral("Clear Equations"));
    EXPECT_EQ(editor->EquationTextBox(0)->text(), QStringLiteral("k(5) * (x * q(2))"));
    editor->ReFreshButton_Click();

    editor->Clear_Click(1);
    EXPECT_EQ(editor->Clear(1)->caption(), QStringLiteral("Default Values"));
    for (int index = 0; index < GraphEditor::ValueCount; ++index)
        EXPECT_EQ(value(index), QStringLiteral("0")) << index;
    // The values now read 0, but the result is still the one worked out before; clearing values
    // does not evaluate.
    EXPECT_EQ(result(2), QStringLiteral(" =  456"));
    // Adds up variables of every kind, so one left at its old value would show in the sum. The
    // constant pi is not among the values and keeps 3.142.
    setExpressions(QStringLiteral("a + b + c + d + m + n + x + k(6) + q(2) + g + h"), QStringLiteral("pi"));
    editor->ReFreshButton_Click();
    EXPECT_EQ(result(0), QStringLiteral(" =  0"));
    EXPECT_EQ(result(1), QStringLiteral(" =  3.142"));
    // The labels of x1 and x2 read 0 as well, yet the refresh leaves the chart at 200 rows, since
    // 0 to 0 is an empty range.
    EXPECT_EQ(chart().rowCount(), 200); // the range stays

    editor->Clear_Click(1);
    EXPECT_EQ(editor->Clear(1)->caption(), QStringLiteral("Clear Values"));
    EXPECT_EQ(value(0), QStringLiteral("-4"));
    EXPECT_EQ(value(7), QStringLiteral("-100"));
    EXPECT_EQ(result(0), QStringLiteral(" =  0")); // not re-plotted
    editor->ReFreshButton_Click();
    // -4 + 6 - 4 + 25 + 2 + 5 + 10 + 18 + 8 + 108 + 4.7 = 178.7, so the array sums are restored
    // together with the single values.
    EXPECT_EQ(result(0), QStringLiteral(" =  178.7"));
    EXPECT_TRUE(messageBoxes().messages().isEmpty());
}

TEST_F(GraphEditorTest, ViewsAndTheCopyFlag)
{
    // Read through the window's property, where 0 goes with the chart and -1 with the edit frame.
    auto flag = [this] { return editor->property("DummyTrig1").toInt(); };
    EXPECT_EQ(flag(), 0);
    EXPECT_TRUE(editor->Frame->isHidden());
    EXPECT_FALSE(editor->MSChart1->isHidden());

    editor->Examples->click();
    EXPECT_EQ(flag(), -1);
    EXPECT_EQ(editor->Examples->caption(), QStringLiteral("Graphs"));
    EXPECT_FALSE(editor->Frame->isHidden());
    EXPECT_TRUE(editor->MSChart1->isHidden());

    // The notes hide both the frame and the chart but are not a state of the flag, so it still
    // tells of the view before them. The second button goes back to the chart and resets it.
    editor->Toolbar1_ButtonClick(1); // notes: the flag stays
    EXPECT_EQ(flag(), -1);
    EXPECT_FALSE(editor->Label9->isHidden());
    EXPECT_TRUE(editor->Frame->isHidden());
    EXPECT_TRUE(editor->MSChart1->isHidden());

    editor->Toolbar1_ButtonClick(2);
    EXPECT_EQ(flag(), 0);
    EXPECT_TRUE(editor->Label9->isHidden());
    EXPECT_FALSE(editor->MSChart1->isHidden());

    editor->Examples_Click();
    editor->Examples_Click();
    EXPECT_EQ(flag(), 0);
    EXPECT_EQ(editor->Examples->caption(), QStringLiteral("Edit"));
    editor->Examples_Click();
    // Refreshing from the edit view also returns to the chart, so the new curves are seen at once.
    editor->ReFreshButton->click();
    EXPECT_EQ(flag(), 0);
    EXPECT_TRUE(editor->Frame->isHidden());

    // A plot leaves the clipboard as the user left it.
    services().clipboard.setText(QStringLiteral("copied elsewhere"));
    editor->ReFreshButton_Click();
    EXPECT_EQ(services().clipboard.text(), QStringLiteral("copied elsewhere"));
}

TEST_F(GraphEditorTest, StateThatOutlivesTheWindow)
{
    editor->Examples_Click();
    editor->Clear_Click(0);
    // The old window is finished with after this, and the pending events are worked off before a
    // new one opens; the pointer is then set to the new window.
    ASSERT_TRUE(registry().unload(editor));
    processEvents();
    editor = open();
    ASSERT_NE(editor, nullptr);
    // Both toggles keep the -1 set in the first window, because they belong to the class and not
    // to one window.
    EXPECT_EQ(GraphEditor::DummyTrig1, -1);
    EXPECT_EQ(GraphEditor::ClearEquationsToggle, -1);
    // Load restores the expressions and the range all the same.
    EXPECT_EQ(editor->EquationTextBox(0)->text(), QStringLiteral("k(5) * (x * q(2))"));
    EXPECT_EQ(editor->rangeX1(), -100);
}

// ---- Number texts -----------------------------------------------------------------

TEST(GraphNumberText, GeneralAndTwoDecimalForms)
{
    // The general form has a sign blank, no zero before the point, and an exponent for very small
    // or large values. The other form rounds the decimal digits as written: 2.675 gives 2.68
    // although the stored double lies slightly below it. A value that rounds to zero loses its
    // minus sign, as -0.004 does.
    const struct {
        double value;
        const char* general;
        const char* twoDecimals;
    } cases[] = {
        {0.5, " .5", "0.50"},          {-0.25, "-.25", "-0.25"},     {12, " 12", "12.00"},
        {0, " 0", "0.00"},             {-100, "-100", "-100.00"},    {1.5e-7, " 1.5E-07", "0.00"},
        {2.675, " 2.675", "2.68"},     {0.995, " .995", "1.00"},     {-0.004, "-.004", "0.00"},
        {123456.789, " 123456.789", "123456.79"}, {99.999, " 99.999", "100.00"},
        {1e20, " 1E+20", "100000000000000000000.00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(graphplot::generalNumberText(c.value), QString::fromLatin1(c.general)) << c.value;
        EXPECT_EQ(graphplot::twoDecimalText(c.value), QString::fromLatin1(c.twoDecimals)) << c.value;
    }
}

TEST(GraphNumberText, LabelNumbers)
{
    // Parentheses are skipped, so "(-4)" reads as -4. Reading stops at the first character that
    // does not belong to a number, and a text without a leading number counts as 0.
    const struct {
        const char* label;
        double number;
    } cases[] = {{"(-4)", -4}, {"(-5.3)", -5.3}, {"-5.3", -5.3}, {"12abc", 12}, {"abc", 0}, {"", 0}, {" 7 ", 7}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(graphplot::labelNumber(QString::fromLatin1(c.label)), c.number) << c.label;
}

TEST(GraphNumberText, PlotRanges)
{
    // The row count is x2 - x1, times ten in the tenth range, where the step is a hundredth: -1000
    // to 1000 gives 20000 rows from -100 to 99.99. Reversed limits make the plain count negative,
    // here -100, while the range object reports 0.
    const struct {
        int32_t x1, x2;
        bool tenth;
        int rows;
        double firstX, lastX;
    } cases[] = {
        {-100, 100, false, 200, -100, 99}, {-100, 100, true, 2000, -10, 9.99},
        {0, 360, false, 360, 0, 359},      {-1000, 1000, true, 20000, -100, 99.99},
        {5, 5, false, 0, 0, 0},            {5, -5, true, -100, 0, 0},
    };
    for (const auto& c : cases) {
        const graphplot::PlotRange range = graphplot::plotRange(c.x1, c.x2, c.tenth);
        EXPECT_EQ(graphplot::plotRowCount(c.x1, c.x2, c.tenth), c.rows);
        EXPECT_EQ(range.rowCount(), std::max(0, c.rows));
        if (c.rows > 0) {
            EXPECT_DOUBLE_EQ(range.x(range.first), c.firstX);
            EXPECT_DOUBLE_EQ(range.x(range.last), c.lastX);
        }
    }
}

// The compiled run over a range gives what point-by-point evaluation gives,
// and a text that cannot be compiled into the loop still evaluates.
TEST(GraphSeries, MatchesPointByPointEvaluation)
{
    script::ScriptEngine engine;
    ASSERT_TRUE(engine.executeStatement(QStringLiteral("a = -4 : b = 6 : r = 57.3")));
    // Gives 60 points from -0.3 to 0.29. They include negative x, where Sqr fails, and x = 0,
    // where 1 / x fails, so failing cells are compared too.
    const graphplot::PlotRange range = graphplot::plotRange(-3, 3, true);
    const QString expressions[] = {
        QStringLiteral("a * x^2 + b"), QStringLiteral("Sin(x / r)"), QStringLiteral("1 / x"),
        QStringLiteral("x > 0"),       QStringLiteral("\"a:b\""),    QStringLiteral("Sqr(x)"),
    };
    for (const QString& expression : expressions) {
        const auto cells = graphplot::evaluateSeries(engine, expression, range);
        ASSERT_EQ(static_cast<int>(cells.size()), range.rowCount()) << expression.toStdString();
        for (int i = range.first; i <= range.last; ++i) {
            // Assigns x through its decimal text, so that both ways of evaluating work on the same
            // number.
            ASSERT_TRUE(engine.executeStatement(QStringLiteral("x = ") + graphplot::generalNumberText(range.x(i))));
            const auto value = engine.eval(expression);
            const auto& cell = cells[static_cast<size_t>(i - range.first)];
            // A point that fails must fail both ways; a cell without a value stands for a failed
            // evaluation.
            ASSERT_EQ(cell.has_value(), value.has_value()) << expression.toStdString() << " at " << range.x(i);
            if (!cell)
                continue;
            // A result can exist without being plottable as a number. NaN does not compare equal
            // to itself, so this case needs its own check.
            if (std::isnan(*cell)) {
                EXPECT_TRUE(std::isnan(graphplot::cellValue(*value)));
            } else {
                EXPECT_DOUBLE_EQ(*cell, graphplot::cellValue(*value)) << expression.toStdString();
            }
        }
        // x is left at the last point.
        EXPECT_DOUBLE_EQ(engine.eval(QStringLiteral("x"))->toNumber(), range.x(range.last));
    }
}

// ---- Robustness and speed -------------------------------------------------------------

TEST_F(GraphEditorTest, MalformedExpressionsGiveTheMessageOrNothing)
{
    const QStringList pieces = {
        "x", "a", "(", ")", "Sin(", "Sqr(", "+", "-", "*", "/", "\\", "^", "Mod", "0", "1E308", "1E999", "\"",
        ":", "'", "&", "=", "<", ",", ".", "Array(1, 2)", "Nothing", "Null", "Empty", "k(7)", "q(-1)", "Rnd(",
        "x = 1", "\n", "MsgBox", "Dim z", "End", "Exp(x)", "Log(0)", "CStr(", "\t", "#1/1/2000#", "&H7FFF",
    };
    // The fixed seed gives the same 60 sets of texts on every run, so a failure can be repeated.
    // Each text has one to six pieces.
    QRandomGenerator random(4711);
    for (int run = 0; run < 60; ++run) {
        QString texts[3];
        for (QString& text : texts) {
            const int length = static_cast<int>(random.bounded(1, 7));
            for (int n = 0; n < length; ++n)
                text += pieces[static_cast<int>(random.bounded(static_cast<int>(pieces.size())))] + QLatin1Char(' ');
        }
        messageBoxes().clear();
        setExpressions(texts[0], texts[1], texts[2]);
        QElapsedTimer timer;
        timer.start();
        editor->ReFreshButton_Click();
        // The time limit catches an expression that keeps the engine busy; the next check allows
        // one message per refresh, however many of the three fail.
        EXPECT_LT(timer.elapsed(), timeLimit(1000)) << texts[0].toStdString();
        ASSERT_LE(messageBoxes().messages().size(), 1);
        for (const auto& message : messageBoxes().messages()) {
            EXPECT_EQ(message.title, ErrorTitle);
            EXPECT_TRUE(message.text.startsWith(ErrorText) || message.text.startsWith(EquationErrorText));
        }
        EXPECT_EQ(InputSuppressed, -1);
    }
}

// Values near the ends of the number range: finite axis bounds (finite
// labels), or the chart says the span is too large to plot.
TEST_F(GraphEditorTest, ValuesNearTheNumberRangeKeepTheAxisFinite)
{
    // With x from -100 to 99, x * 1E306 runs from -1E308 to 9.9E307. Both ends fit a double, but
    // their distance of 1.99E308 exceeds its maximum of about 1.8E308. With Abs(x) the span is at
    // most 1E308 and can be plotted.
    const struct {
        const char* expression;
        bool plotted;
    } cases[] = {{"Abs(x) * 1E306", true}, {"x * 1E306", false}, {"1.7E308 - Abs(x)", true}, {"1E308", true}};
    for (const auto& c : cases) {
        setExpressions(QString::fromLatin1(c.expression));
        editor->RePlot();
        QCoreApplication::processEvents(); // the chart rebuilds
        const auto axes = chart().chart()->axes(Qt::Vertical);
        ASSERT_EQ(axes.size(), 1);
        const auto* axis = qobject_cast<const QValueAxis*>(axes.first());
        ASSERT_NE(axis, nullptr);
        // The span is checked as well as the minimum, because two finite bounds can still overflow
        // when subtracted.
        EXPECT_TRUE(std::isfinite(axis->min()) && std::isfinite(axis->max() - axis->min())) << c.expression;
        EXPECT_EQ(axis->labelsVisible(), c.plotted) << c.expression;
        EXPECT_EQ(chart().chart()->title(), c.plotted ? QString() : QStringLiteral("The values are too large to plot."))
            << c.expression;
        EXPECT_FALSE(chart().renderImage().isNull()) << c.expression;
        EXPECT_TRUE(messageBoxes().messages().isEmpty()) << c.expression;
    }
}

TEST_F(GraphEditorTest, WidestRangePlotsQuickly)
{
    // Together with the tenth box this gives 2000 * 10 = 20000 rows, the most the range limits
    // allow.
    ASSERT_TRUE(enterValue(editor, 7, QStringLiteral("-1000")));
    ASSERT_TRUE(enterValue(editor, 8, QStringLiteral("1000")));
    editor->Check1->setChecked(true); // quietly: the run below is timed
    QElapsedTimer timer;
    timer.start();
    editor->RePlot();
    const qint64 elapsed = timer.elapsed();
    std::cout << "[ timing ] widest range, 20000 rows x 3 expressions: " << elapsed << " ms\n";
    EXPECT_LT(elapsed, timeLimit(1000));
    EXPECT_EQ(chart().rowCount(), 20000);
    EXPECT_EQ(chart().rowLabel(20000), QStringLiteral(" 99.99"));
    // The last row holds x = 99.99, a hundredth below the upper limit of 100, which shows that the
    // plot ran to its end.
    EXPECT_DOUBLE_EQ(chart().value(20000, 1), 32 * (99.99 * 8));
    EXPECT_TRUE(messageBoxes().messages().isEmpty());
}

} // namespace
