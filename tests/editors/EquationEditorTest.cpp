/*
 * Drives the equation editor as a user would: keys go in through Digits_Click, typed text through
 * EquationTextBox, variable values through the value-entry window, and the outcome is read back
 * from Label4 and the recorded message boxes. EditBuffer, ExponentPending and InputSuppressed live
 * outside the window, so they outlast it. The fixture therefore resets the editor's module state
 * around each test that uses it. An empty result can mean either an empty value or a failed
 * evaluation, so tests look at the messages as well. Rounding of a result text is tested apart,
 * without a window.
 */
#include "support/AppFixture.h"
#include "support/Timing.h"

#include "editors/EquationEditor.h"
#include "editors/script/ScriptEngine.h"
#include "platform/FormRegistry.h"
#include "shell/InputForm.h"
#include "shell/ShellState.h"
#include "support/QtPrinters.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <iostream>
#include <ostream>

namespace {

// Title and text of the single message a failed evaluation gives. The error test and the random
// test both compare against this pair, so a change of wording in the editor has to be made here
// too.
const QString ErrorTitle = QStringLiteral("Equation evaluation error.");
const QString ErrorText = QStringLiteral("Please re-check your entry");

// Key indexes by name.
enum Key {
    // The enum is unscoped so that its names convert to int in the lists press() and the key
    // tables take. The indexes have gaps: a to d are 10 to 13, 14 is no key, and x follows at 15.
    K0 = 0, K1 = 1, K2 = 2, K3 = 3, K5 = 5, KA = 10, KB = 11, KX = 15,
    Open = 30, Close = 31, Abs = 32, Sqr = 42, Point = 44, Plus = 45, Minus = 46, Times = 47,
    Power = 50, Mod = 51, Delete = 52, ClearKey = 53, Space = 54, Exponent = 58, Equals = 59,
};

// Opens a fresh editor for each test and gives the tests short ways to press keys, evaluate a text
// and read the window.
class EquationEditorTest : public AppFixture {
protected:
    // The module state is reset before the window opens, because a buffer or a pending exponent
    // left by an earlier test would otherwise flow into the first key pressed. Messages are
    // cleared last, so a test counts only those it causes itself. If the window does not open, the
    // fatal assertion here keeps the test body from running with a null editor.
    void SetUp() override
    {
        EquationEditor::resetModuleState();
        AppFixture::SetUp();
        editor = open();
        ASSERT_NE(editor, nullptr);
        messageBoxes().clear();
    }

    // The second reset comes after the base class has finished, so that nothing done while it
    // tears down is left in the module state for a later test in the same process.
    void TearDown() override
    {
        AppFixture::TearDown();
        EquationEditor::resetModuleState();
    }

    void registerWindows(FormRegistry& registry) override
    {
        AppFixture::registerWindows(registry);
        // The base fixture may already have registered this name, so the editor is added only when
        // it is absent.
        if (!registry.isRegistered(QStringLiteral("EquationEditor")))
            registry.registerForm(QStringLiteral("EquationEditor"), [] { return new EquationEditor; });
    }

    // Gives null when the form does not open or is of another type. While the editor is loaded it
    // returns the same window, not a second one.
    EquationEditor* open() { return dynamic_cast<EquationEditor*>(openForm(QStringLiteral("EquationEditor"))); }

    // Does not clear first: the keys add to whatever the editor already holds.
    void press(std::initializer_list<int> keys)
    {
        for (int key : keys)
            editor->Digits_Click(key);
    }

    // Types an expression into the box and presses "Enter".
    QString evaluate(const QString& expression)
    {
        // Setting the text replaces the whole expression and evaluates nothing by itself; the
        // result comes from Enter_Click. An empty return does not tell an empty value from an
        // error.
        editor->EquationTextBox->setText(expression);
        editor->Enter_Click();
        return result();
    }

    QString box() const { return editor->EquationTextBox->text(); }
    QString result() const { return editor->Label4->caption(); }

    // Must be set again from open() after the window is unloaded, as the reopening test does.
    EquationEditor* editor = nullptr;
};

// ---- The window at load -----------------------------------------------------------

TEST_F(EquationEditorTest, LoadsWithItsTextsAndKeys)
{
    EXPECT_EQ(editor->caption(), QStringLiteral("Equation Editor"));
    EXPECT_EQ(editor->Label1->caption(),
              QStringLiteral("Notes:  Include numerical operators. :  Radians and degrees multiply or divide by 57.3. "));
    EXPECT_EQ(editor->Label5->caption(),
              QStringLiteral("Expression valid?     1 + 2 = 2 + 1 [TRUE] : 1 + 2 = 5 [FALSE]    e.g. a / b = a * b / c"));
    EXPECT_EQ(editor->Label3->caption(), QStringLiteral("Result."));
    EXPECT_EQ(editor->Rounding->caption(), QStringLiteral("Rounding"));
    EXPECT_EQ(editor->Enter->caption(), QStringLiteral("Enter"));
    EXPECT_EQ(editor->Label2->caption(), QStringLiteral("Variables"));
    const QStringList captions = {"a", "b", "c", "d", "x", "y"};
    for (int index = 0; index < EquationEditor::ValueCount; ++index) {
        EXPECT_EQ(editor->SelectButton(index)->caption(), captions[index]);
        EXPECT_TRUE(editor->InputLabel(index)->caption().isEmpty());
    }
    // The empty expression was evaluated at load without a message.
    EXPECT_TRUE(box().isEmpty());
    EXPECT_TRUE(result().isEmpty());
    EXPECT_TRUE(messageBoxes().messages().isEmpty());
    EXPECT_EQ(InputSuppressed, -1);
    // A tool window: never the active topic window, main toolbar hidden.
    EXPECT_NE(ActiveTopicForm.data(), editor);
    EXPECT_TRUE(visibleToolbarButtons().isEmpty());

    // This counts the keys that exist, not the highest index: the indexes run up to 59 with gaps,
    // so a loop from 0 to count() would miss the last keys.
    EXPECT_EQ(editor->Digits.count(), 43);
    const struct {
        int index;
        const char* caption;
        const char* toolTip;
    } keys[] = {
        {0, "0", "Numeric 0"},
        {9, "9", "Numeric 9"},
        {13, "d", "variable d"},
        {16, "y", "Variable y"},
        {36, "Fix(", "Removes the fractional part of number."},
        {39, "Rnd(", "Returns a value less than 1 but greater than or equal to zero."},
        {41, "Sin(", "Ratio of two sides of a right triangle"},
        {43, "Tan(", "Ratio of two sides of a right triangle."},
        {49, " \\ ", "Divides two numbers and returns an integer result"},
        {50, "^ ", "Raise a number to the power of an exponent"},
        {51, "Mod", "Divide two numbers and return only the remainder"},
        {52, "<Delete", "Delete one character left."},
        {54, "Space", "Insert Space"},
        {58, "E", "To write expression in Exponent form."},
        {59, " = ", "Equals sign."},
    };
    // The null check has to be an ASSERT, since the next two lines use the key.
    for (const auto& key : keys) {
        ASSERT_NE(editor->Digits(key.index), nullptr) << key.index;
        EXPECT_EQ(editor->Digits(key.index)->caption(), QString::fromLatin1(key.caption)) << key.index;
        EXPECT_EQ(editor->Digits(key.index)->toolTip(), QString::fromLatin1(key.toolTip)) << key.index;
    }
    // An index in a gap, or beyond the last key like 60, gives null.
    for (int missing : {14, 17, 20, 29, 55, 57, 60})
        EXPECT_EQ(editor->Digits(missing), nullptr) << missing;
}

// ---- Keypad -------------------------------------------------------------------------

TEST_F(EquationEditorTest, KeysComposeTheExpression)
{
    // After E the next sign is written without blanks and ends the exponent: 1, E, -, 5, + gives
    // "1E-5 + ", the second sign spaced as usual. A digit does not end it, so 1, E, 5, + gives
    // "1E5+". Delete on "a + " drops the trailing blank and then the plus, leaving "a ".
    const struct {
        const char* name;
        std::initializer_list<int> keys;
        const char* shown;
    } cases[] = {
        {"exponent with its sign", {K1, Exponent, Minus, K5}, "1E-5"},
        {"sign waits for the exponent", {K1, Exponent, K5, Plus, K2}, "1E5+2"},
        {"next sign has blanks", {K1, Exponent, Minus, K5, Plus, K2}, "1E-5 + 2"},
        {"delete drops trailing blanks", {KA, Plus, Delete}, "a "},
        {"delete on empty", {Delete}, ""},
        {"space on empty", {Space}, ""},
        {"function appended", {K2, Times, Sqr, KX, Close}, "2 * Sqr(x)"},
        {"power and mod", {KA, Power, K2, Space, Mod, Space, K3}, "a^ 2 Mod 3"},
        {"comparison", {K1, Plus, K2, Equals, K3}, "1 + 2 = 3"},
        {"clear ends the exponent", {Exponent, ClearKey, Plus}, "+ "},
        {"point and brackets", {Open, K0, Point, K5, Close, Times, KB}, "(0.5) * b"},
    };
    for (const auto& c : cases) {
        // All cases share one window; Clear empties the box and also ends a pending exponent, so
        // no case affects the next.
        editor->Digits_Click(ClearKey);
        for (int key : c.keys)
            editor->Digits_Click(key);
        EXPECT_EQ(box(), QString::fromLatin1(c.shown)) << c.name;
        // The buffer must match the box after the keys, since later keys build on it.
        EXPECT_EQ(EquationEditor::EditBuffer, box()) << c.name;
    }
}

TEST_F(EquationEditorTest, KeysAppendToTypedTextAndEnterEndsTheExponent)
{
    editor->EquationTextBox->setText(QStringLiteral("a + 1"));
    editor->EquationTextBox->setCursorPosition(0);
    press({K2});
    EXPECT_EQ(box(), QStringLiteral("a + 12")); // at the end, whatever the cursor
    EXPECT_TRUE(result().isEmpty());            // a key evaluates nothing

    editor->Digits_Click(ClearKey);
    press({K1, Exponent});
    EXPECT_EQ(EquationEditor::ExponentPending, -1);
    // Enter drops the pending exponent (-1 is pending, 0 is not), so the minus that follows is
    // written as an ordinary operator with blanks, "1E - 3" and not "1E-3".
    editor->Enter_Click();
    EXPECT_EQ(EquationEditor::ExponentPending, 0);
    press({Minus, K3});
    EXPECT_EQ(box(), QStringLiteral("1E - 3"));
}

TEST_F(EquationEditorTest, ClearEmptiesTheResultToo)
{
    EXPECT_EQ(evaluate(QStringLiteral("6 * 7")), QStringLiteral("42"));
    editor->Digits_Click(ClearKey);
    EXPECT_TRUE(box().isEmpty());
    EXPECT_TRUE(result().isEmpty());
    EXPECT_TRUE(EquationEditor::EditBuffer.isEmpty());
}

// ---- Evaluation ---------------------------------------------------------------------

TEST_F(EquationEditorTest, ValuesAndComparisons)
{
    // An equals sign compares and does not assign. A variable without a value counts as 0 in a
    // sum, so a + 1 is 1. Int rounds down, hence -3 for -2.5, and 57.3 * Atn(1) * 4 is about
    // 180.01, just above 180.
    const struct {
        const char* expression;
        const char* result;
    } cases[] = {
        {"1 + 2 = 2 + 1", "True"},
        {"1 + 2 = 5", "False"},
        {"a", ""}, // no value yet: the empty value
        {"a + 1", "1"},
        {"", ""},
        {"   ", ""},
        {"1 / 3", "0.333333333333333"},
        {"1.5E-7", "1.5E-07"},
        {"2 ^ 10", "1024"},
        {"Sqr(16) + Abs(-2)", "6"},
        {"10 \\ 3", "3"},
        {"7 Mod 3", "1"},
        {"Int(-2.5) = -3", "True"},
        {"57.3 * Atn(1) * 4 > 180", "True"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(evaluate(QString::fromLatin1(c.expression)), QString::fromLatin1(c.result)) << c.expression;
    // Shows that the empty results in the table are empty values and not failed evaluations.
    EXPECT_TRUE(messageBoxes().messages().isEmpty());
}

// The topic windows write their equations with the multiplication and
// division signs; typed as shown they evaluate as * and /.
TEST_F(EquationEditorTest, MultiplicationAndDivisionSignsEvaluate)
{
    ASSERT_TRUE(enterValue(editor, 0, QStringLiteral("3")));
    ASSERT_TRUE(enterValue(editor, 1, QStringLiteral("5")));
    ASSERT_TRUE(enterValue(editor, 2, QStringLiteral("0.5")));
    messageBoxes().clear();
    // 0.5 * 3 ^ 2 * 5 = 22.5. The next line works from left to right: 12 / 4 = 3, then 3 * 2 = 6;
    // grouped from the right it would be 1.5.
    EXPECT_EQ(evaluate(QStringLiteral("c \u00D7 a ^2 \u00D7 b")), QStringLiteral("22.5"));
    EXPECT_EQ(evaluate(QStringLiteral("12 \u00F7 4 \u00D7 2")), QStringLiteral("6"));
    EXPECT_TRUE(messageBoxes().messages().isEmpty());
}

TEST_F(EquationEditorTest, ValueEntriesSetTheVariablesAndEvaluate)
{
    ASSERT_TRUE(enterValue(editor, 0, QStringLiteral("2")));
    ASSERT_TRUE(enterValue(editor, 1, QStringLiteral("3")));
    // With a = 2 and b = 3, c = 9 makes both sides 2/3, while c = 8 makes the right side 6/8 =
    // 0.75. Enter is not pressed here, so the results come from the value changes alone.
    editor->EquationTextBox->setText(QStringLiteral("a / b = a * b / c"));
    ASSERT_TRUE(enterValue(editor, 2, QStringLiteral("9")));
    EXPECT_EQ(result(), QStringLiteral("True")); // every value change evaluates
    ASSERT_TRUE(enterValue(editor, 2, QStringLiteral("8")));
    EXPECT_EQ(result(), QStringLiteral("False"));

    // The value-entry window shows the button and the kind.
    ASSERT_TRUE(pressValueButton(editor, 4));
    auto* input = dynamic_cast<InputForm*>(registry().loadedForm(QStringLiteral("InputForm")));
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->Input_Value_Box->caption(), QStringLiteral("x"));
    EXPECT_EQ(input->kind(), QStringLiteral("Decimal No."));
    // The flag is 0 while a value entry is open, which lets the new caption through to the
    // variable, and returns to -1 once the entry is done.
    EXPECT_EQ(InputSuppressed, 0);
    ASSERT_TRUE(valueEntry().type(QStringLiteral("-2.5")));
    ASSERT_TRUE(valueEntry().pressOk());
    // A negative value is shown in brackets; x * 2 then gives -2.5 * 2 = -5.
    EXPECT_EQ(editor->InputLabel(4)->caption(), QStringLiteral("(-2.5)"));
    EXPECT_EQ(evaluate(QStringLiteral("x * 2")), QStringLiteral("-5"));
    EXPECT_EQ(InputSuppressed, -1);
    EXPECT_NE(ActiveTopicForm.data(), editor);

    // y, and a cancelled entry changes nothing.
    ASSERT_TRUE(enterValue(editor, 5, QStringLiteral("0.125")));
    EXPECT_EQ(evaluate(QStringLiteral("y")), QStringLiteral("0.125"));
    ASSERT_TRUE(pressValueButton(editor, 5));
    ASSERT_TRUE(valueEntry().type(QStringLiteral("7")));
    ASSERT_TRUE(valueEntry().pressCancel());
    EXPECT_EQ(evaluate(QStringLiteral("y")), QStringLiteral("0.125"));
    EXPECT_TRUE(messageBoxes().messages().isEmpty());
}

TEST_F(EquationEditorTest, LabelWritesOutsideValueEntrySendNothing)
{
    // With the flag at -1 the caption changes but the variable does not, so a still has the empty
    // value.
    editor->InputLabel(0)->setCaption(QStringLiteral("5")); // InputSuppressed is -1 when idle
    EXPECT_EQ(evaluate(QStringLiteral("a")), QString());
}

// Enter in the box works the expression out as the "Enter" button does.
TEST_F(EquationEditorTest, EnterKeyInTheBoxEvaluates)
{
    editor->EquationTextBox->setText(QStringLiteral("2 ^ 10"));
    editor->EquationTextBox->typeKey(TextBox::KeyEnter);
    EXPECT_EQ(result(), QStringLiteral("1024"));
    EXPECT_EQ(box(), QStringLiteral("2 ^ 10"));
}

// An error leaves no result of the previous formula beside the new one; a
// name that is none of the window's variables is an error too, not an empty
// result.
TEST_F(EquationEditorTest, ErrorsLeaveNoStaleResult)
{
    // Covers texts that do not parse, failures while calculating (division by zero, overflow),
    // values that cannot be shown as a result (an array, Null) and unknown names, alone and inside
    // larger expressions.
    const char* const bad[] = {
        "Abs(", "1 / 0", "(1 + 2", "Nosuch(1)", "Array(1, 2)", "Null", "2 ^ 10000", "1 +", "\"a\" * 2", "a b",
        "speed", "3 * volts + a", "Sqr(area)",
    };
    for (const char* expression : bad) {
        // A good result is put in the label before each bad expression; without it a result left
        // standing could not be noticed.
        ASSERT_EQ(evaluate(QStringLiteral("40 + 2")), QStringLiteral("42"));
        messageBoxes().clear();
        EXPECT_EQ(evaluate(QString::fromLatin1(expression)), QString()) << expression;
        // Stops here unless there is exactly one message, because the next lines index the first.
        ASSERT_EQ(messageBoxes().messages().size(), 1) << expression;
        EXPECT_EQ(messageBoxes().messages()[0].title, ErrorTitle);
        EXPECT_EQ(messageBoxes().messages()[0].text, ErrorText);
        EXPECT_EQ(box(), QString::fromLatin1(expression)); // kept for correction
        EXPECT_EQ(InputSuppressed, -1);
    }
    // The window's own variables, with or without a value, stay names it knows.
    messageBoxes().clear();
    // Unlike "speed" above, d is a variable of the window, so its missing value gives an empty
    // result and no message. In the next line b counts as 0, and Sqr(9) is 3.
    EXPECT_EQ(evaluate(QStringLiteral("d")), QString());
    EXPECT_EQ(evaluate(QStringLiteral("Sqr(b + 9)")), QStringLiteral("3"));
    EXPECT_TRUE(messageBoxes().messages().isEmpty());
}

TEST_F(EquationEditorTest, RejectedValueStatementIsSkippedSilently)
{
    ASSERT_TRUE(enterValue(editor, 0, QStringLiteral("3")));
    editor->EquationTextBox->setText(QStringLiteral("a * 2"));
    // Set by hand to stand for an open value entry, so that the caption written next is taken as a
    // value.
    InputSuppressed = 0;
    // Setting a from "3 +" fails, so a keeps 3 and the box gives 3 * 2 = 6. The result was not
    // evaluated after the text was set, so the 6 comes from this caption change.
    editor->InputLabel(0)->setCaption(QStringLiteral("3 +")); // not a statement
    EXPECT_EQ(result(), QStringLiteral("6"));                 // evaluated all the same
    EXPECT_TRUE(messageBoxes().messages().isEmpty());
}

// ---- Rounding -----------------------------------------------------------------------

TEST(EquationRounding, TwoDecimalsOfTheDecimalHalvesToEven)
{
    // A tie goes to the even digit: 0.125 gives 0.12 and 0.375 gives 0.38. 2.675 gives 2.68
    // although its binary value lies slightly below the tie, so the decimal digits decide. Texts
    // that are not numbers give 0, trailing zeros are not added, and -0.004 gives 0 without a
    // sign.
    const struct {
        const char* result;
        const char* rounded;
    } cases[] = {
        {"3.14159", "3.14"}, {"0.125", "0.12"}, {"0.375", "0.38"}, {"True", "0"},     {"", "0"},
        {"-2.5", "-2.5"},    {"1.5E-07", "0"},  {"12345.678", "12345.68"}, {"2.675", "2.68"},
        {"7", "7"},          {"-0.004", "0"},   {"1E+20", "1E+20"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(roundedResultText(QString::fromLatin1(c.result)), QString::fromLatin1(c.rounded)) << c.result;
}

TEST_F(EquationEditorTest, RoundingButtonDoesNotEvaluate)
{
    ASSERT_TRUE(enterValue(editor, 0, QStringLiteral("3.14159")));
    EXPECT_EQ(evaluate(QStringLiteral("a")), QStringLiteral("3.14159"));
    editor->EquationTextBox->setText(QStringLiteral("a * 100"));
    // Works on the result shown, 3.14159, and ignores the new text in the box; had it evaluated
    // first, the result would be 314.16. The Enter that follows gives 314.159, so rounding leaves
    // the variable itself unrounded.
    editor->Rounding_Click();
    EXPECT_EQ(result(), QStringLiteral("3.14"));
    editor->Enter_Click();
    EXPECT_EQ(result(), QStringLiteral("314.159"));
}

// ---- Lifecycle ----------------------------------------------------------------------

TEST_F(EquationEditorTest, ReopeningStartsFreshButKeepsTheBuffer)
{
    ASSERT_TRUE(enterValue(editor, 0, QStringLiteral("4")));
    press({KA, Plus, K1});
    editor->Enter_Click();
    EXPECT_EQ(result(), QStringLiteral("5"));
    // Opening again while loaded only brings it to the front.
    EXPECT_EQ(open(), editor);
    EXPECT_EQ(box(), QStringLiteral("a + 1"));

    // Unloading ends the window and its engine, so the box, the labels and the value of a start
    // empty again. The editor pointer must not be used until open() has set it anew.
    ASSERT_TRUE(registry().unload(editor));
    processEvents();
    editor = open();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(box().isEmpty());
    EXPECT_TRUE(result().isEmpty());
    EXPECT_TRUE(editor->InputLabel(0)->caption().isEmpty());
    EXPECT_TRUE(editor->engine().eval(QStringLiteral("a"))->isEmpty()); // a new engine
    // The box is empty, but the buffer still holds "a + 1" from the earlier window; the key adds
    // to the buffer and the whole of it appears.
    press({K2});
    EXPECT_EQ(box(), QStringLiteral("a + 12"));
    EXPECT_TRUE(messageBoxes().messages().isEmpty());
}

// ---- Robustness ---------------------------------------------------------------------

TEST_F(EquationEditorTest, RandomExpressionsGiveTheMessageOrAResult)
{
    // Mixes operators, unclosed brackets and quotes, line breaks, statements, values that cannot
    // be shown and costly calls such as a text of 99999999 characters.
    const QStringList pieces = {
        "a", "x", "y", "(", ")", "Sqr(", "Log(", "Rnd(", "+", "-", "*", "/", "\\", "^", "Mod", "=", "<>", "0",
        "1E308", "1E999", "\"", "'", ":", "&", ",", ".", "Array(1)", "Nothing", "Null", "Empty", "MsgBox 1",
        "String(99999999, 65)", "\n", "\t", "Dim z", "#1/1/2000#", "&HFFFF", "True", "Not", "And", "E", "2",
    };
    // The fixed seed gives the same expressions on every run, so a failure can be repeated.
    QRandomGenerator random(20240);
    for (int run = 0; run < 200; ++run) {
        QString text;
        // The upper bound is exclusive, so an expression has one to seven pieces.
        const int length = static_cast<int>(random.bounded(1, 8));
        for (int n = 0; n < length; ++n)
            text += pieces[static_cast<int>(random.bounded(static_cast<int>(pieces.size())))] + QLatin1Char(' ');
        // Cleared for each run, because the limit of one message applies to a single evaluation.
        messageBoxes().clear();
        QElapsedTimer timer;
        timer.start();
        evaluate(text);
        EXPECT_LT(timer.elapsed(), timeLimit(1000)) << text.toStdString();
        ASSERT_LE(messageBoxes().messages().size(), 1) << text.toStdString();
        for (const auto& message : messageBoxes().messages()) {
            EXPECT_EQ(message.title, ErrorTitle);
            EXPECT_EQ(message.text, ErrorText);
        }
        EXPECT_EQ(InputSuppressed, -1);
    }
}

TEST_F(EquationEditorTest, EvaluationIsQuick)
{
    // The left side is about 145 million and the right about 0.05, so the comparison is False;
    // checking that at the end shows the timed evaluations really worked the formula out.
    editor->EquationTextBox->setText(
        QStringLiteral("(Sqr(2 * 3.142 * 25 ^ 2) * Exp(-(10 ^ 2) / (2 * 25 ^ 2)) * 2.5E6) = 3 * Sin(1 / 57.3)"));
    QElapsedTimer timer;
    timer.start();
    for (int n = 0; n < 100; ++n)
        editor->Enter_Click();
    // Read once before printing, so that writing the line is not counted and the printed time is
    // the one tested.
    const qint64 elapsed = timer.elapsed();
    std::cout << "[ timing ] equation editor, 100 evaluations: " << elapsed << " ms\n";
    EXPECT_LT(elapsed, timeLimit(500));
    EXPECT_EQ(result(), QStringLiteral("False"));
}

} // namespace
