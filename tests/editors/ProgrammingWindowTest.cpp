#include "ProgrammingFixture.h"

#include "editors/ProgramFiles.h"
#include "shell/ShellState.h"

#include <QAction>
#include <QLineEdit>
#include <QTest>

namespace {

const QString LB = QStringLiteral("\r\n");

using ProgrammingWindow = ProgrammingFixture;

TEST_F(ProgrammingWindow, OpensWithItsPanesSamplesAndNotes)
{
    ASSERT_TRUE(open());
    EXPECT_EQ(window->caption(), QStringLiteral("BASIC Programming."));
    EXPECT_EQ(window->programText(), QStringLiteral("Programming Pane.") + LB);
    EXPECT_EQ(window->runText(), QStringLiteral("Run Pane.") + LB);
    EXPECT_FALSE(window->notesShown());
    EXPECT_EQ(window->Program->font().family(), QStringLiteral("Courier New"));

    EXPECT_EQ(window->Combo1->listCount(), 14);
    EXPECT_EQ(window->Combo1->text(), QStringLiteral("Sample Code."));
    EXPECT_EQ(window->Combo1->list(13), QStringLiteral("VBScript."));

    const QStringList tips = {"Open", "Save As", "Print Program", "Print Run", "Cut", "Copy", "Paste", "Program",
                              "Notes"};
    for (int index = 1; index <= 9; ++index)
        EXPECT_EQ(window->toolbarButton(index)->toolTip(), tips[index - 1]);
    EXPECT_EQ(window->RunButton->toolTip(), QStringLiteral("Executes the program. (F5)"));

    EXPECT_EQ(ActiveTopicForm, window);
    EXPECT_TRUE(visibleToolbarButtons().isEmpty());
    EXPECT_TRUE(TheoryText1.startsWith(QStringLiteral("Developed as an easy introduction to BASIC programming.")));
    EXPECT_TRUE(TheoryText2.startsWith(
        QStringLiteral("Behind this user interface there is a powerful programming language called Microsoft VBScript")));
    EXPECT_TRUE(TheoryText3.startsWith(
        QStringLiteral("All the main BASIC programming structures are covered in the sample code")));
    EXPECT_TRUE(TheoryText4.startsWith(QStringLiteral("For those who already understand programming.")));
    const QStringList pieces = window->Label1->caption().split(QStringLiteral("\n\n"));
    ASSERT_EQ(pieces.size(), 6);
    EXPECT_EQ(pieces[0], TheoryText1);
    EXPECT_EQ(pieces[4], QStringLiteral("BEGIN BY OPENING THE SAMPLE CODE....THEN CLICK RUN."));
    EXPECT_TRUE(pieces[5].startsWith(QStringLiteral("Visit the Microsoft web site")));
}

TEST_F(ProgrammingWindow, SizesItselfFromTheMainWindow)
{
    ASSERT_TRUE(open());
    auto near = [](int twips, int expected) { return std::abs(twips - expected) <= 15; };
    const int w = mainWindow().mainWidthTwips();
    const int h = mainWindow().mainHeightTwips();
    EXPECT_TRUE(near(window->widthTwips(), w - 700)) << window->widthTwips();
    EXPECT_TRUE(near(window->heightTwips(), h - 2000)) << window->heightTwips();
    EXPECT_TRUE(near(window->leftTwips(), 250));
    EXPECT_TRUE(near(window->topTwips(), 100));

    // The program pane takes two thirds of the notes area, the run pane the rest.
    const QRect notes = window->Label1->geometry();
    const QRect program = window->Program->geometry();
    const QRect output = window->RunProg->geometry();
    EXPECT_EQ(program.top(), notes.top());
    EXPECT_NEAR(program.height(), notes.height() * 0.666, 1.0);
    EXPECT_EQ(output.top(), program.bottom() + 1);
    EXPECT_EQ(output.bottom(), notes.bottom());
    EXPECT_LT(window->SSPanel1->geometry().right(), program.left());
    EXPECT_GT(window->SSPanel3->geometry().left(), program.right());
    EXPECT_LE(window->SSPanel3->geometry().right(), window->clientWidth());
    // Every button fits inside its panel.
    window->Functions.forEach([](int, CommandButton* button) {
        EXPECT_TRUE(button->parentWidget()->rect().contains(button->geometry())) << button->text().toStdString();
    });
}

TEST_F(ProgrammingWindow, ProgramAndNotesButtonsSwitchTheView)
{
    ASSERT_TRUE(open());
    window->Toolbar1_ButtonClick(9);
    EXPECT_TRUE(window->notesShown());
    EXPECT_TRUE(window->Program->isHidden());
    EXPECT_TRUE(window->RunProg->isHidden());
    window->Toolbar1_ButtonClick(8);
    EXPECT_FALSE(window->notesShown());
    EXPECT_FALSE(window->Program->isHidden());
    window->Toolbar1_ButtonClick(0);
    window->Toolbar1_ButtonClick(10);
    EXPECT_FALSE(window->notesShown());
}

// ---- Editing through the window's own clip buffer ----------------------------------

TEST_F(ProgrammingWindow, InsertAtCaretKeepsTheSelectionAndMovesTheCaret)
{
    ASSERT_TRUE(open());
    window->setProgramText(QStringLiteral("AB\r\nCD"));
    select(1, 3); // "B", the line break and "C"
    window->InsertAtCaret(QStringLiteral("x\r\ny"));
    EXPECT_EQ(window->programText(), QStringLiteral("Ax\r\nyB\r\nCD"));
    EXPECT_EQ(caret(), 4);
    EXPECT_FALSE(window->Program->textCursor().hasSelection());
}

TEST_F(ProgrammingWindow, CutCopyAndPasteUseTheWindowsOwnBuffer)
{
    ASSERT_TRUE(open());
    // Right after the start, Paste has nothing of its own, whatever the clipboard holds.
    services().clipboard.setText(QStringLiteral("from elsewhere"));
    window->setProgramText(QStringLiteral("LET A = 1\r\nPRINT A"));
    select(0);
    window->Toolbar1_ButtonClick(7);
    EXPECT_EQ(window->programText(), QStringLiteral("LET A = 1\r\nPRINT A"));

    select(0, 10); // the first line with its line break
    window->Toolbar1_ButtonClick(5);
    EXPECT_EQ(window->programClip(), QStringLiteral("LET A = 1\r\n"));
    EXPECT_EQ(services().clipboard.text(), QStringLiteral("LET A = 1\r\n"));
    EXPECT_EQ(window->programText(), QStringLiteral("PRINT A"));

    services().clipboard.setText(QStringLiteral("from elsewhere"));
    select(7);
    window->Toolbar1_ButtonClick(7);
    EXPECT_EQ(window->programText(), QStringLiteral("PRINT ALET A = 1\r\n"));

    select(0, 5);
    window->Toolbar1_ButtonClick(6);
    EXPECT_EQ(window->programClip(), QStringLiteral("PRINT"));
    EXPECT_EQ(services().clipboard.text(), QStringLiteral("PRINT"));
    EXPECT_EQ(window->programText(), QStringLiteral("PRINT ALET A = 1\r\n"));
}

TEST_F(ProgrammingWindow, CutWithoutSelectionEmptiesTheBuffer)
{
    ASSERT_TRUE(open());
    window->setProgramText(QStringLiteral("ABC"));
    select(0, 1);
    window->CutSelection();
    select(1);
    window->CutSelection();
    EXPECT_EQ(window->programClip(), QString());
    EXPECT_EQ(window->programText(), QStringLiteral("BC"));
}

// ---- Statement and function buttons ------------------------------------------------

TEST_F(ProgrammingWindow, FunctionButtonsInsertBeforeTheSelection)
{
    ASSERT_TRUE(open());
    const struct {
        int index;
        QString inserts;
    } cases[] = {{0, "ABS(  )"}, {11, " ."}, {18, " &"}, {21, "\""}, {24, "DATE"}, {35, "0"}, {4, "1"}};
    for (const auto& c : cases) {
        window->setProgramText(QStringLiteral("PRINT X"));
        select(6, 1);
        window->Functions(c.index)->click();
        EXPECT_EQ(window->programText(), QStringLiteral("PRINT ") + c.inserts + QStringLiteral("X")) << c.index;
    }
    EXPECT_EQ(window->Functions(18)->caption(), QStringLiteral("&"));
    EXPECT_EQ(window->Functions(17)->toolTip(), QStringLiteral("Used to raise a number to the power of an exponent"));
    EXPECT_EQ(window->statementKind(), 0);
}

TEST_F(ProgrammingWindow, BlockButtonsInsertTheirSkeletonAtTheCaret)
{
    ASSERT_TRUE(open());
    const QString code = QStringLiteral("Add your code here ...");
    const struct {
        int index;
        QString block;
    } cases[] = {
        {3, "DO  UNTIL " + LB + LB + code + LB + LB + "LOOP"},
        {9, "FOR    =   TO" + LB + LB + code + LB + LB + "NEXT" + LB},
        {11, "SELECT CASE" + LB + "CASE" + LB + code + LB + "CASE" + LB + code + LB + "END SELECT" + LB},
        {14, "IF     THEN" + LB + LB + code + LB + LB + "ELSE " + LB + LB + code + LB + LB + "END IF" + LB},
    };
    for (const auto& c : cases) {
        window->setProgramText(QStringLiteral("START\r\nFINISH"));
        select(6); // before FINISH
        window->StateMents(c.index)->click();
        EXPECT_EQ(window->programText(), QStringLiteral("START\r\n") + c.block + QStringLiteral("FINISH")) << c.index;
        EXPECT_EQ(window->statementKind(), c.index);
        EXPECT_EQ(keypad(), nullptr) << "a block opens no keypad";
    }
}

TEST_F(ProgrammingWindow, LineButtonOpensTheKeypadPrefilled)
{
    ASSERT_TRUE(open());
    window->StateMents(4)->click();
    InputTextForm* pad = keypad();
    ASSERT_NE(pad, nullptr);
    EXPECT_TRUE(pad->isShown());
    EXPECT_EQ(pad->caption(), QStringLiteral("Program line entry."));
    EXPECT_EQ(pad->Input_Value_Box->caption(), QStringLiteral("DIM arrayname (   )"));
    EXPECT_EQ(pad->InputValue->text(), QStringLiteral("DIM arrayname (   ) "));
    EXPECT_EQ(pad->InputValue->cursorPosition(), pad->InputValue->text().size());
    EXPECT_EQ(pad->Message->caption(),
              QStringLiteral("EXAMPLE : DIM MyArray(n)  where n is the number of consecutive memory locations."));
    EXPECT_TRUE(pad->Label1->caption().startsWith(QStringLiteral("Note: Line formatting and Syntax of Statements.")));
    EXPECT_EQ(window->StateMents(4)->toolTip(), QStringLiteral("Allocates a number of consecutive memory locations."));
}

TEST_F(ProgrammingWindow, KeypadLineIsInsertedAtTheCaretTrimmed)
{
    ASSERT_TRUE(open());
    window->setProgramText(QStringLiteral("START\r\nFINISH"));
    select(6); // before FINISH
    window->StateMents(1)->click(); // PRINT
    ASSERT_NE(keypad(), nullptr);
    keypad()->OK->click();
    EXPECT_EQ(window->programText(), QStringLiteral("START\r\nPRINT\r\nFINISH"));
    AppFixture::processEvents();
    EXPECT_EQ(keypad(), nullptr);
}

// Return or Enter accepts the keypad's line, as OK does, wherever the focus
// is in the keypad; Escape drops it.  The line accepted ends its line.
TEST_F(ProgrammingWindow, ReturnOrEnterAcceptsTheKeypadLineAndEscapeDropsIt)
{
    struct KeyCase {
        const char* name;
        Qt::Key key;
        bool onKeyButton; // the focus on a key button instead of the line
        const char* program;
    };
    const KeyCase cases[] = {
        {"Return", Qt::Key_Return, false, "START\r\nPRINT 5\r\nFINISH"},
        {"Enter", Qt::Key_Enter, false, "START\r\nPRINT 5\r\nFINISH"},
        {"Return on a key", Qt::Key_Return, true, "START\r\nPRINT 5\r\nFINISH"},
        {"Escape", Qt::Key_Escape, false, "START\r\nFINISH"},
        {"Escape on a key", Qt::Key_Escape, true, "START\r\nFINISH"},
    };
    ASSERT_TRUE(open());
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        window->setProgramText(QStringLiteral("START\r\nFINISH"));
        select(6); // before FINISH
        window->StateMents(1)->click(); // PRINT
        InputTextForm* pad = keypad();
        ASSERT_NE(pad, nullptr);
        QTest::keyClicks(pad->InputValue, QStringLiteral("5"));
        QWidget* target = pad->InputValue;
        if (c.onKeyButton) {
            target = pad->Digits(7);
            target->setFocus();
        }
        QTest::keyClick(target, c.key, c.key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        AppFixture::processEvents();
        EXPECT_EQ(window->programText(), QString::fromLatin1(c.program));
        EXPECT_EQ(keypad(), nullptr) << "the keypad closes";
        // The next line typed starts on a line of its own.
        if (QString::fromLatin1(c.program).contains(QLatin1String("PRINT")))
            EXPECT_EQ(caret(), 14) << "the caret stands at the start of the next line";
    }
}

TEST_F(ProgrammingWindow, SubAndFunctionAppendTheirSkeletonAfterTheLastLine)
{
    ASSERT_TRUE(open());
    const struct {
        int index;
        QString line;
        QString end;
    } cases[] = {{5, "SUB FirstSub", "END SUB"}, {7, "FUNCTION Twice(X)", "END FUNCTION"}};
    for (const auto& c : cases) {
        window->setProgramText(QStringLiteral("START\r\nFINISH"));
        select(2);
        window->StateMents(c.index)->click();
        ASSERT_NE(keypad(), nullptr);
        keypad()->InputValue->setText(c.line + QStringLiteral("  "));
        keypad()->OK->click();
        EXPECT_EQ(window->programText(), QStringLiteral("START\r\nFINISH") + LB + LB + c.line + LB + LB
                                             + QStringLiteral("     Add your code here....") + LB + LB + c.end);
        AppFixture::processEvents();
    }
}

// ---- The keypad ----------------------------------------------------------------------

TEST_F(ProgrammingWindow, KeypadKeysAppendAtTheEndOfTheLine)
{
    ASSERT_TRUE(open());
    window->StateMents(2)->click(); // LET
    InputTextForm* pad = keypad();
    ASSERT_NE(pad, nullptr);
    pad->InputValue->setCursorPosition(0);
    for (int key : {23, 39, 44, 45, 46, 47, 48, 49, 43, 50, 40, 41, 42, 16, 17, 7, 10})
        pad->Digits(key)->click();
    EXPECT_EQ(pad->InputValue->text(), QStringLiteral("LET K,  =  +  &  *  / \"() ><.-7A"));

    pad->Check1->setValue(1);
    for (int key : {12, 45, 38})
        pad->Digits(key)->click();
    EXPECT_TRUE(pad->InputValue->text().endsWith(QStringLiteral("c + z")));

    pad->InputValue->setCursorPosition(0);
    pad->Digits(InputTextForm::DeleteKey)->click();
    EXPECT_TRUE(pad->InputValue->text().endsWith(QStringLiteral("c + ")));

    pad->InputValue->clear();
    pad->Digits(InputTextForm::DeleteKey)->click();
    EXPECT_EQ(pad->InputValue->text(), QString());

    // The captions as the keys show them.
    EXPECT_EQ(pad->Digits(18)->text(), QStringLiteral("Delete"));
    EXPECT_EQ(pad->Digits(19)->text(), QStringLiteral("G"));
    EXPECT_EQ(pad->Digits(38)->text(), QStringLiteral("Z"));
    EXPECT_EQ(pad->Digits(40)->text(), QStringLiteral("Space"));
    EXPECT_EQ(pad->Digits(46)->caption(), QStringLiteral("&"));
    EXPECT_EQ(pad->Digits.count(), InputTextForm::KeyCount);
}

TEST_F(ProgrammingWindow, KeypadClosesWithoutInsertingOnEmptyOkCancelOrLostFocus)
{
    ASSERT_TRUE(open());
    window->setProgramText(QStringLiteral("START"));
    const QString before = window->programText();

    window->StateMents(0)->click();
    ASSERT_NE(keypad(), nullptr);
    keypad()->InputValue->clear();
    keypad()->OK->click();
    AppFixture::processEvents();
    EXPECT_EQ(keypad(), nullptr);

    window->StateMents(0)->click();
    ASSERT_NE(keypad(), nullptr);
    keypad()->Cancel->click();
    AppFixture::processEvents();
    EXPECT_EQ(keypad(), nullptr);

    window->StateMents(0)->click();
    ASSERT_NE(keypad(), nullptr);
    registry().activate(window); // the user clicks into the program pane
    AppFixture::processEvents();
    EXPECT_EQ(keypad(), nullptr);
    EXPECT_EQ(window->programText(), before);
}

} // namespace
