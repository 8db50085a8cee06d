/*
 * Drives an AlgebraEditor window through its public controls and checks what it shows against what
 * its script engine holds. The tests put text into the eight expression lines, run a refresh and
 * compare result labels, R variables and recorded message boxes. RefreshAlgebraResults makes four
 * passes over the lines while the "=" button makes one, and the expected numbers and message
 * counts depend on that difference. The clear toggles and the keypad state are static members of
 * the editor that outlive a window, so the fixture resets them around each test.
 */
#include "support/AppFixture.h"
#include "support/Timing.h"

#include "editors/AlgebraEditor.h"
#include "editors/script/ScriptEngine.h"
#include "platform/FormRegistry.h"
#include "platform/PictureBox.h"
#include "shell/InputForm.h"
#include "shell/ShellState.h"
#include "support/QtPrinters.h"

#include <QScopeGuard>
#include <QAction>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <iostream>
#include <ostream>

namespace {

// The title and text are compared character by character. ErrorText ends in a blank, and the
// expected line suffixes are appended to it as they stand.
const QString ErrorTitle = QStringLiteral("Expression evaluation error.");
const QString ErrorText = QStringLiteral("Please re-check your entry for Expression ");

// Opens a fresh editor for each test and offers helpers that read three separate places: the
// labels on screen, the variables in the engine and the recorded message boxes. A test often needs
// more than one, because a label and its R variable can differ after a failed pass or after
// clearing.
class AlgebraEditorTest : public AppFixture {
protected:
    // The static state is reset before the window opens, because the editor sets its toggles while
    // loading. If open() yields null, the fatal assertion keeps the test body from running, so
    // tests may use editor without checking it.
    void SetUp() override
    {
        AlgebraEditor::resetModuleState();
        AppFixture::SetUp();
        editor = open();
        ASSERT_NE(editor, nullptr);
        // Boxes recorded up to here are dropped, so the message counts in a test cover only what
        // the test itself causes.
        messageBoxes().clear();
    }

    // The base tears down first and the static state is reset last. Closing a window writes the
    // toggles too, so a reset done earlier could be overwritten.
    void TearDown() override
    {
        AppFixture::TearDown();
        AlgebraEditor::resetModuleState();
    }

    void registerWindows(FormRegistry& registry) override
    {
        AppFixture::registerWindows(registry);
        // Registers the form only when the base has not already done so, which avoids a second
        // registration under the same name.
        if (!registry.isRegistered(QStringLiteral("AlgebraEditor")))
            registry.registerForm(QStringLiteral("AlgebraEditor"), [] { return new AlgebraEditor; });
    }

    // The dynamic_cast gives null when the form could not be opened or is of another class, so
    // callers check the result before using it.
    AlgebraEditor* open() { return dynamic_cast<AlgebraEditor*>(openForm(QStringLiteral("AlgebraEditor"))); }

    // Fills all the lines, not just those given: QStringList::value returns an empty string past
    // the end of the list, so a short list clears the remaining lines. It does not ask for a
    // refresh itself; the tests do that explicitly.
    void setLines(const QStringList& lines)
    {
        for (int line = 0; line < AlgebraEditor::LineCount; ++line)
            editor->ExpressionTextBox(line)->setText(lines.value(line));
    }

    // Reads the result labels, not the engine. After a failing line the two disagree: a label may
    // show 11 while its R still holds 1.
    QStringList results() const
    {
        QStringList texts;
        for (int line = 0; line < AlgebraEditor::LineCount; ++line)
            texts << editor->Label4(line)->caption();
        return texts;
    }

    // Evaluates in the editor's own engine, so it sees the same variables as the expression lines.
    // A failed evaluation comes back as the text "<error>", which makes a comparison fail readably
    // instead of dereferencing an empty result.
    QString engineText(const QString& expression) const
    {
        const auto value = editor->engine().eval(expression);
        return value ? value->toText() : QStringLiteral("<error>");
    }

    // Also checks the title of every recorded box, so a box raised by anything other than the
    // evaluation error fails the calling test. The check is non-fatal and the text is collected
    // either way.
    QStringList messageTexts() const
    {
        QStringList texts;
        for (const auto& message : messageBoxes().messages()) {
            EXPECT_EQ(message.title, ErrorTitle);
            texts << message.text;
        }
        return texts;
    }

    // Presses an algebra keypad key by its caption.
    void press(const QString& caption)
    {
        // The caption must match exactly, blanks included: the plus key is " + ", not "+". The
        // key's own index is passed on, since it need not equal its position in the list.
        for (const KeypadKey& key : ExpressionKeypad::keys(ExpressionKeypad::Variant::Algebra)) {
            if (key.caption == caption) {
                editor->Frame->Digits_Click(key.index);
                return;
            }
        }
        ADD_FAILURE() << "no key " << caption.toStdString();
    }

    // Set by SetUp and replaced by the closing test, which unloads the first window and opens a
    // second.
    AlgebraEditor* editor = nullptr;
};

// One "0" for each line, the state after loading and after "Clear All". It differs from cleared
// expressions, which leave the result labels empty.
const QStringList Zeros(AlgebraEditor::LineCount, QStringLiteral("0"));

// ---- The window at load ----------------------------------------------------------

TEST_F(AlgebraEditorTest, OpensClearedWithItsTexts)
{
    EXPECT_EQ(editor->caption(), QStringLiteral("Algebra Editor"));
    // A twip is 1/1440 inch, so at 96 dpi there are 15 to a pixel and the window measures 877 by
    // 568 pixels.
    EXPECT_EQ(editor->widthTwips(), 13155);
    EXPECT_EQ(editor->heightTwips(), 8520);
    EXPECT_EQ(ActiveTopicForm.data(), editor);
    EXPECT_EQ(editor->formNumber(), 119);
    EXPECT_EQ(ToolbarFlag1, 0);
    EXPECT_EQ(ToolbarFlag2, -1);
    EXPECT_EQ(ToolbarFlag3, -1);
    EXPECT_EQ(ToolbarFlag4, -1);
    EXPECT_EQ(ToolbarFlag5, 0);
    EXPECT_TRUE(visibleToolbarButtons().isEmpty());
    // The tests treat -1 as the resting value and check it again after refreshes and value
    // entries, so an operation that changes it has to put it back.
    EXPECT_EQ(InputSuppressed, -1);

    // "Clear All" at the end of setup.
    for (int line = 0; line < AlgebraEditor::LineCount; ++line) {
        EXPECT_TRUE(editor->ExpressionTextBox(line)->text().isEmpty());
        EXPECT_EQ(editor->Label11(line)->caption(), QStringLiteral("R%1").arg(line + 1));
        EXPECT_EQ(editor->Command1(line)->caption(), QStringLiteral("Edit Expression %1.").arg(line + 1));
        EXPECT_EQ(editor->expressionColour(line), 9);
        EXPECT_EQ(editor->resultColour(line), 2);
        EXPECT_EQ(engineText(QStringLiteral("R%1").arg(line + 1)), QStringLiteral("0"));
    }
    EXPECT_EQ(results(), Zeros);
    // The order gives the index used by SelectButton, InputLabel and the value entry helpers: 0 is
    // a, 6 is x, 7 is y, 9 is k and 13 is t.
    const QStringList captions = {"a", "b", "c", "d", "m", "n", "x", "y", "j", "k", "p", "q", "s", "t"};
    for (int index = 0; index < AlgebraEditor::ValueCount; ++index) {
        EXPECT_EQ(editor->SelectButton(index)->caption(), captions[index]);
        EXPECT_EQ(editor->InputLabel(index)->caption(), QStringLiteral("0"));
        EXPECT_EQ(engineText(captions[index]), QStringLiteral("0"));
    }
    EXPECT_EQ(engineText(QStringLiteral("pi")), QStringLiteral("3.142"));
    // The engine's text drops the trailing zero, while the label further down is fixed text and
    // shows 57.30.
    EXPECT_EQ(engineText(QStringLiteral("r")), QStringLiteral("57.3"));
    EXPECT_EQ(editor->Clear(0)->caption(), QStringLiteral("Sample Expressions"));
    EXPECT_EQ(editor->Clear(1)->caption(), QStringLiteral("Sample Values"));
    EXPECT_EQ(editor->Clear(2)->caption(), QStringLiteral("Clear All"));
    // A toggle of -1 goes with the "Sample ..." caption, meaning that the next press loads the
    // samples. Closing the window leaves 0 instead.
    EXPECT_EQ(AlgebraEditor::ClearExpressionsToggle, -1);
    EXPECT_EQ(AlgebraEditor::ClearValuesToggle, -1);
    EXPECT_TRUE(messageBoxes().messages().isEmpty());

    EXPECT_EQ(editor->ReFreshButton->caption(), QStringLiteral("="));
    EXPECT_EQ(editor->Label1->caption(), QStringLiteral("Notes:  Include all numerical operators."));
    EXPECT_EQ(editor->Label8->caption(), QStringLiteral("Radians and degrees multiply or divide by r [57.3]."));
    EXPECT_EQ(editor->Label9->caption(),
              QStringLiteral("Powers 6^-2 : Scientific notation 1.2E5 : R1 to R8 are resulting variables : R3 + 5 "
                             "as +5 Counter."));
    EXPECT_EQ(editor->Label10->caption(),
              QStringLiteral("Expression valid?     1 + 2 = 2 + 1 [TRUE] : 1 + 2 = 5 [FALSE]    e.g. a / b = a * b / "
                             "c = TRUE or FALSE"));
    EXPECT_EQ(editor->Label7->caption(),
              QStringLiteral("To simplify, enter each stage of expression and compare the results.\nClick upper "
                             "textboxes to edit directly from the keyboard."));
    EXPECT_EQ(editor->Label5(1)->caption(), QStringLiteral("pi = 3.142 : r = 57.30"));
    EXPECT_EQ(editor->Frame->Label6->caption(), QStringLiteral("Select Expression to Edit."));
    EXPECT_EQ(editor->Frame->MoveTo->caption(), QStringLiteral("Enter"));
    EXPECT_FALSE(editor->Frame->MoveTo->isEnabled());
    EXPECT_EQ(editor->Frame->Digits.count(), 43);
    // isVisibleTo tells whether the widget would show if the editor were shown, so the check does
    // not depend on the window being on screen.
    EXPECT_FALSE(editor->Picture1->isVisibleTo(editor));
    EXPECT_TRUE(editor->Frame->isVisibleTo(editor));
    const QString notes = editor->Label12->caption();
    EXPECT_TRUE(notes.startsWith(QStringLiteral("The Algebra Editor is designed to enable modification")));
    // Three separators divide the notes into four paragraphs.
    EXPECT_EQ(notes.count(ParagraphSeparator), 3);
    EXPECT_TRUE(notes.endsWith(QStringLiteral("see that R1 is always the previous R8 count.")));
}

// ---- Evaluation -----------------------------------------------------------------

TEST_F(AlgebraEditorTest, SamplesShowTheStagesOfOneSimplification)
{
    editor->Clear_Click(0);
    EXPECT_EQ(editor->Clear(0)->caption(), QStringLiteral("Clear Expressions"));
    EXPECT_EQ(editor->ExpressionTextBox(4)->text(), QStringLiteral("(3 * a - 2 * b - 4) * (-a + 4 * b - 3)"));
    editor->Clear_Click(1);
    EXPECT_EQ(editor->Clear(1)->caption(), QStringLiteral("Clear Values"));
    const QStringList values = {"-4", "6", "-4", "25", "0", "5", "10", "25.63", "19.3", "-56.2", "44", "-12", "250",
                                "-42"};
    for (int index = 0; index < AlgebraEditor::ValueCount; ++index)
        EXPECT_EQ(editor->InputLabel(index)->caption(), values[index]);
    // With a = -4 and b = 6 the first line, 3 * a + 2 * a, gives -20. The fifth gives (-12 - 12 -
    // 4) * (4 + 24 - 3) = -28 * 25 = -700, and the stages after it must keep that value.
    EXPECT_EQ(results(), (QStringList{"-20", "-2836", "-8", "-8", "-700", "-700", "-700", "-700"}));
    EXPECT_EQ(engineText(QStringLiteral("R2")), QStringLiteral("-2836"));
    EXPECT_EQ(engineText(QStringLiteral("t")), QStringLiteral("-42"));
    EXPECT_TRUE(messageBoxes().messages().isEmpty());
    EXPECT_EQ(InputSuppressed, -1);
    EXPECT_EQ(ActiveTopicForm.data(), editor);
}

TEST_F(AlgebraEditorTest, ResultsFeedBackOnePassAtATime)
{
    // Empty lines between are no errors and make their R empty.
    setLines({"R8", "", "", "", "", "", "", "R8 + 5"});
    editor->RefreshAlgebraResults();
    EXPECT_EQ(results(), (QStringList{"15", "", "", "", "", "", "", "20"}));
    editor->ReFreshButton_Click();
    EXPECT_EQ(editor->Label4(0)->caption(), QStringLiteral("20"));
    EXPECT_EQ(editor->Label4(7)->caption(), QStringLiteral("25"));
    EXPECT_EQ(engineText(QStringLiteral("IsEmpty(R2)")), QStringLiteral("True"));
    EXPECT_EQ(engineText(QStringLiteral("R8")), QStringLiteral("25"));

    // A comparison gives a truth value, which its R holds.
    setLines({"1 + 2 = 2 + 1", "1 + 2 = 5", "R1 And Not R2", "", "", "", "", ""});
    editor->ReFreshButton_Click();
    editor->ReFreshButton_Click();
    EXPECT_EQ(results().mid(0, 3), (QStringList{"True", "False", "True"}));
    EXPECT_EQ(engineText(QStringLiteral("TypeName(R1)")), QStringLiteral("Boolean"));
    EXPECT_TRUE(messageBoxes().messages().isEmpty());
}

// A pass stops at its first bad line and reports it once, before any R is stored. The next pass
// therefore starts from the same values and fails the same way, which gives four equal messages
// for a full refresh and one for "=".
TEST_F(AlgebraEditorTest, AFailingLineStopsEachPass)
{
    // The suffixes differ in their leading blank. The comparison is exact, so the blank belongs to
    // the expected text.
    const struct {
        int line;
        const char* suffix;
    } cases[] = {{0, " No. 1"}, {2, "No. 3"}, {5, "No. 6"}, {7, " No. 8"}};
    for (const auto& c : cases) {
        QStringList lines = {"1", "2", "3", "4", "5", "6", "7", "8"};
        setLines(lines);
        // Gives R1 to R8 the known values 1 to 8 before each case, so that no case depends on the
        // one before it.
        editor->ReFreshButton_Click();
        ASSERT_EQ(results(), lines);
        lines = {"R1 + 10", "R2 + 10", "R3 + 10", "R4 + 10", "R5 + 10", "R6 + 10", "R7 + 10", "R8 + 10"};
        lines[c.line] = QStringLiteral("(1 + 2");
        setLines(lines);
        messageBoxes().clear();
        editor->RefreshAlgebraResults();
        EXPECT_EQ(messageTexts(), QStringList(4, ErrorText + QString::fromLatin1(c.suffix))) << c.line;
        for (int line = 0; line < AlgebraEditor::LineCount; ++line) {
            // Lines above the failing one show their new results; R1 .. R8 keep theirs.
            const QString expected = QString::number(line < c.line ? line + 11 : line + 1);
            EXPECT_EQ(editor->Label4(line)->caption(), expected) << c.line << " " << line;
            EXPECT_EQ(engineText(QStringLiteral("R%1").arg(line + 1)), QString::number(line + 1));
        }
        messageBoxes().clear();
        editor->ReFreshButton_Click();
        EXPECT_EQ(messageBoxes().messages().size(), 1); // once for "="
        EXPECT_EQ(InputSuppressed, -1);
    }
}

TEST_F(AlgebraEditorTest, ErrorsOfTheResultStatements)
{
    // A text result becomes a statement; one that is no statement fails at R.
    setLines({"\"two words\"", "", "", "", "", "", "", ""});
    editor->ReFreshButton_Click();
    EXPECT_EQ(messageTexts(), QStringList{ErrorText + QStringLiteral(" No. 8")});
    // A result text that would loop is stopped, not hung.
    setLines({"\"0 : Do : Loop\"", "", "", "", "", "", "", ""});
    messageBoxes().clear();
    QElapsedTimer timer;
    timer.start();
    editor->ReFreshButton_Click();
    EXPECT_LT(timer.elapsed(), timeLimit(1000));
    EXPECT_EQ(messageTexts(), QStringList{ErrorText + QStringLiteral(" No. 8")});
    // x is sent again at every pass; a label that is no value gives the bare text.
    setLines({"x", "", "", "", "", "", "", ""});
    // Index 6 is the label of x. The unfinished "3 +" makes the assignment to x invalid before any
    // line is evaluated, so the message names no line.
    editor->InputLabel(6)->setCaption(QStringLiteral("3 +"));
    messageBoxes().clear();
    editor->ReFreshButton_Click();
    EXPECT_EQ(messageTexts(), QStringList{ErrorText});
}

// ---- Clear buttons ------------------------------------------------------------------

TEST_F(AlgebraEditorTest, ClearButtonsToggle)
{
    editor->Clear_Click(0);
    editor->Clear_Click(1);
    ASSERT_EQ(editor->Label4(0)->caption(), QStringLiteral("-20"));

    // Zeroing the values shows 0 without evaluating.
    editor->Clear_Click(1);
    EXPECT_EQ(editor->Clear(1)->caption(), QStringLiteral("Sample Values"));
    // The zeros show that nothing was evaluated: the expressions are still there, and with a = b =
    // 0 the fifth would give -4 * -3 = 12.
    EXPECT_EQ(results(), Zeros);
    EXPECT_EQ(editor->InputLabel(0)->caption(), QStringLiteral("0"));
    EXPECT_EQ(engineText(QStringLiteral("a")), QStringLiteral("0"));
    EXPECT_EQ(engineText(QStringLiteral("R5")), QStringLiteral("0"));
    EXPECT_EQ(editor->ExpressionTextBox(0)->text(), QStringLiteral("3 * a + 2 * a"));
    // The next press loads the samples and evaluates.
    editor->Clear_Click(1);
    EXPECT_EQ(editor->Clear(1)->caption(), QStringLiteral("Clear Values"));
    EXPECT_EQ(editor->Label4(7)->caption(), QStringLiteral("-700"));

    // Clearing the expressions empties the lines and evaluates nothing.
    editor->Command1_Click(3);
    editor->Clear_Click(0);
    EXPECT_EQ(editor->Clear(0)->caption(), QStringLiteral("Sample Expressions"));
    for (int line = 0; line < AlgebraEditor::LineCount; ++line) {
        EXPECT_TRUE(editor->ExpressionTextBox(line)->text().isEmpty());
        EXPECT_TRUE(editor->Label4(line)->caption().isEmpty());
        EXPECT_EQ(editor->expressionColour(line), 9);
    }
    EXPECT_TRUE(editor->Frame->TextInputBox->text().isEmpty());
    EXPECT_TRUE(AlgebraEditor::Keypad.EditBuffer.isEmpty());
    // Clearing the expressions empties the labels but leaves the R variables alone, so R8 keeps
    // -700 until the next evaluation.
    EXPECT_EQ(engineText(QStringLiteral("R8")), QStringLiteral("-700"));
    // "=" over empty lines shows no message.
    editor->ReFreshButton_Click();
    EXPECT_TRUE(messageBoxes().messages().isEmpty());

    editor->Clear_Click(2);
    EXPECT_EQ(results(), Zeros);
    EXPECT_EQ(editor->Clear(0)->caption(), QStringLiteral("Sample Expressions"));
    EXPECT_EQ(editor->Clear(1)->caption(), QStringLiteral("Sample Values"));
    EXPECT_EQ(AlgebraEditor::ClearExpressionsToggle, -1);
    EXPECT_EQ(AlgebraEditor::ClearValuesToggle, -1);
    EXPECT_EQ(engineText(QStringLiteral("b")), QStringLiteral("0"));
    EXPECT_EQ(engineText(QStringLiteral("pi")), QStringLiteral("3.142")); // constants stay
    EXPECT_TRUE(messageBoxes().messages().isEmpty());
}

// ---- Values -------------------------------------------------------------------------

TEST_F(AlgebraEditorTest, ValueEntriesSendAndRefresh)
{
    setLines({"a * 2", "x + y", "t", "", "", "", "", "R1"});
    ASSERT_TRUE(enterValue(editor, 0, QStringLiteral("-4")));
    // A negative entry is shown in brackets, while the variable holds plain -4, so a * 2 gives -8.
    EXPECT_EQ(editor->InputLabel(0)->caption(), QStringLiteral("(-4)"));
    EXPECT_EQ(editor->Label4(0)->caption(), QStringLiteral("-8"));
    EXPECT_EQ(editor->Label4(7)->caption(), QStringLiteral("-8")); // carried by the four passes
    ASSERT_TRUE(enterValue(editor, 6, QStringLiteral("2.5")));
    ASSERT_TRUE(enterValue(editor, 7, QStringLiteral("0.5")));
    EXPECT_EQ(editor->Label4(1)->caption(), QStringLiteral("3"));
    ASSERT_TRUE(enterValue(editor, 13, QStringLiteral("-42")));
    EXPECT_EQ(editor->Label4(2)->caption(), QStringLiteral("-42"));
    EXPECT_EQ(InputSuppressed, -1);
    EXPECT_EQ(ActiveTopicForm.data(), editor);
    EXPECT_TRUE(messageBoxes().messages().isEmpty());

    // A rejected statement is skipped; the refresh runs all the same.
    InputSuppressed = 0;
    editor->InputLabel(0)->setCaption(QStringLiteral("*"));
    EXPECT_EQ(engineText(QStringLiteral("a")), QStringLiteral("-4"));
    EXPECT_TRUE(messageBoxes().messages().isEmpty());
}

// The optics window, which shares the editor's form number, leaves its
// sub-topic at 119 and another window the kind: the editor's entries still
// take its own kind.
TEST_F(AlgebraEditorTest, ValueKindIsTheEditorsOwnWhateverTheSharedSubTopic)
{
    // Looks the form up afresh at each call instead of keeping a pointer, since the input window
    // is cancelled and opened again during the test.
    auto input = [this] {
        return dynamic_cast<InputForm*>(registry().loadedForm(QStringLiteral("InputForm")));
    };
    ASSERT_TRUE(pressValueButton(editor, 9));
    ASSERT_NE(input(), nullptr);
    EXPECT_EQ(input()->kind(), QStringLiteral("Decimal No."));
    EXPECT_EQ(input()->Input_Value_Box->caption(), QStringLiteral("k"));
    ASSERT_TRUE(valueEntry().pressCancel());

    SelectedSubTopic[119] = 2; // another window of the same number stored a sub-topic
    // SelectedSubTopic is global. The guard puts it back to 0 even when an ASSERT leaves the test
    // early, so later tests do not inherit the 2.
    const auto restore = qScopeGuard([] { SelectedSubTopic[119] = 0; });
    // Plants a different kind beforehand, so the check passes only if the button press sets the
    // kind itself.
    InputValueType = QStringLiteral("Angle.");
    ASSERT_TRUE(pressValueButton(editor, 0));
    EXPECT_EQ(input()->kind(), QStringLiteral("Decimal No."));
    ASSERT_TRUE(valueEntry().pressCancel());
}

// ---- Keypad ---------------------------------------------------------------------

TEST_F(AlgebraEditorTest, KeypadEditsALine)
{
    editor->Clear_Click(1); // the sample values
    editor->ExpressionTextBox(2)->setText(QStringLiteral("a * b"));
    editor->Command1_Click(2);
    EXPECT_EQ(editor->Frame->TextInputBox->text(), QStringLiteral("a * b"));
    EXPECT_EQ(editor->Frame->Label6->caption(), QStringLiteral("Edit Expression 3."));
    EXPECT_TRUE(editor->Frame->MoveTo->isEnabled());
    EXPECT_EQ(AlgebraEditor::Keypad.EditTarget, 2);
    // Selecting a line highlights both its expression and its result in colour 12, while the other
    // lines keep the resting colours 9 and 2.
    for (int line = 0; line < AlgebraEditor::LineCount; ++line) {
        EXPECT_EQ(editor->expressionColour(line), line == 2 ? 12 : 9);
        EXPECT_EQ(editor->resultColour(line), line == 2 ? 12 : 2);
    }

    press(QStringLiteral(" + "));
    press(QStringLiteral("Sqr("));
    press(QStringLiteral("d"));
    press(QStringLiteral(")"));
    EXPECT_EQ(editor->Frame->TextInputBox->text(), QStringLiteral(" a * b + Sqr(d)")); // leading blank shown
    editor->Frame->MoveTo_Click();
    // Enter removes the leading blank that the keypad display carries, and the line receives the
    // trimmed text.
    EXPECT_EQ(editor->ExpressionTextBox(2)->text(), QStringLiteral("a * b + Sqr(d)"));
    EXPECT_EQ(editor->Label4(2)->caption(), QStringLiteral("-19")); // evaluated: -4 * 6 + 5
    EXPECT_TRUE(editor->Frame->TextInputBox->text().isEmpty());
    EXPECT_EQ(editor->Frame->Label6->caption(), QStringLiteral("Select Expression to Edit."));

    // Any key recolours around the target; the clear buttons reset the colours.
    editor->Command1_Click(5);
    press(QStringLiteral("1"));
    EXPECT_EQ(editor->expressionColour(5), 12);
    EXPECT_EQ(editor->expressionColour(2), 9);
    editor->Clear_Click(2);
    EXPECT_EQ(editor->expressionColour(5), 9);
    EXPECT_EQ(editor->resultColour(5), 2);
    EXPECT_TRUE(messageBoxes().messages().isEmpty());
}

// The notes panel and the keypad frame exclude each other: each button shows one and hides the
// other.
TEST_F(AlgebraEditorTest, OwnToolbarSwitchesNotesAndKeypad)
{
    EXPECT_EQ(editor->toolbarButton(1)->text(), QStringLiteral("Notes"));
    EXPECT_EQ(editor->toolbarButton(2)->text(), QStringLiteral("Edit Expressions"));
    editor->toolbarButton(1)->trigger();
    EXPECT_TRUE(editor->Picture1->isVisibleTo(editor));
    EXPECT_TRUE(editor->Label12->isVisibleTo(editor));
    EXPECT_FALSE(editor->Frame->isVisibleTo(editor));
    editor->toolbarButton(2)->trigger();
    EXPECT_FALSE(editor->Picture1->isVisibleTo(editor));
    EXPECT_TRUE(editor->Frame->isVisibleTo(editor));
}

// ---- Lifecycle ----------------------------------------------------------------------

TEST_F(AlgebraEditorTest, ClosingAndReopening)
{
    editor->Clear_Click(0);
    // Leaves a keypad target behind, so the check after reopening can tell kept state from freshly
    // initialised state.
    editor->Command1_Click(4);
    // The old pointer must not be used once the window is unloaded. Until open() assigns a new
    // one, the test reads only static members.
    ASSERT_TRUE(registry().unload(editor));
    processEvents();
    EXPECT_EQ(AlgebraEditor::ClearExpressionsToggle, 0);
    EXPECT_EQ(AlgebraEditor::ClearValuesToggle, 0);
    editor = open();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(AlgebraEditor::ClearExpressionsToggle, -1);
    EXPECT_EQ(results(), Zeros);
    EXPECT_TRUE(editor->ExpressionTextBox(0)->text().isEmpty());
    EXPECT_EQ(AlgebraEditor::Keypad.EditTarget, 4); // the keypad state outlives the window
    EXPECT_TRUE(messageBoxes().messages().isEmpty());
}

// ---- Robustness and speed -------------------------------------------------------------

TEST_F(AlgebraEditorTest, RandomLinesGiveTheMessageOrResults)
{
    // The pieces mix valid operands with unbalanced brackets and quotes, numbers at and beyond the
    // range of a double, colons that split statements, a line break and a call that builds a
    // string of almost ten million colons.
    const QStringList pieces = {
        "a", "x", "R1", "R8", "(", ")", "Sqr(", "+", "-", "*", "/", "\\", "^", "=", "0", "3", "1E308", "1E999",
        "\"", "\":\"", "'", ":", "&", ",", ".", "Array(1)", "Nothing", "Null", "Empty", "MsgBox 1", "\n",
        "Dim z", "#1/1/2000#", "True", "Not", "E", "String(9999999, 58)",
    };
    // The fixed seed repeats the same lines on every run, so a failure can be reproduced.
    QRandomGenerator random(31337);
    for (int run = 0; run < 40; ++run) {
        QStringList lines;
        for (int line = 0; line < AlgebraEditor::LineCount; ++line) {
            QString text;
            // The upper bound is exclusive, so a line gets zero to five pieces and empty lines
            // occur as well.
            const int length = static_cast<int>(random.bounded(0, 6));
            for (int n = 0; n < length; ++n)
                text += pieces[static_cast<int>(random.bounded(static_cast<int>(pieces.size())))] + QLatin1Char(' ');
            lines << text;
        }
        setLines(lines);
        messageBoxes().clear();
        QElapsedTimer timer;
        timer.start();
        editor->RefreshAlgebraResults();
        EXPECT_LT(timer.elapsed(), timeLimit(1000)) << lines.join(QLatin1Char('|')).toStdString();
        // Four is the most a refresh can raise: one message for each pass, since a pass ends at
        // its first error.
        ASSERT_LE(messageBoxes().messages().size(), 4);
        for (const QString& text : messageTexts())
            EXPECT_TRUE(text.startsWith(ErrorText));
        EXPECT_EQ(InputSuppressed, -1);
    }
}

// The limit covers all ten refreshes together, which is 40 passes or 320 line evaluations. The
// final -700 confirms that the timed work really evaluated the samples.
TEST_F(AlgebraEditorTest, FullRefreshIsQuick)
{
    editor->Clear_Click(0);
    editor->Clear_Click(1);
    QElapsedTimer timer;
    timer.start();
    for (int n = 0; n < 10; ++n)
        editor->RefreshAlgebraResults();
    const qint64 elapsed = timer.elapsed();
    std::cout << "[ timing ] algebra editor, 10 full refreshes of the samples: " << elapsed << " ms\n";
    EXPECT_LT(elapsed, timeLimit(1000));
    EXPECT_EQ(editor->Label4(7)->caption(), QStringLiteral("-700"));
}

} // namespace
