// The editors from the keyboard, with real key events on the real windows:
// the program's input box, the keys after a statement button of the
// programming window, and Tab through the editors' own toolbar buttons.

#include "support/AppFixture.h"

#include "editors/AlgebraEditor.h"
#include "editors/EditorWindows.h"
#include "editors/GraphEditor.h"
#include "editors/InputTextForm.h"
#include "editors/Programming.h"
#include "editors/StatsCharts.h"
#include "editors/StatsEditor.h"
#include "library/DrawingState.h"
#include "platform/CommandButton.h"
#include "platform/FormRegistry.h"
#include "platform/QtServices.h"
#include "platform/Services.h"
#include "shell/MDIForm1.h"
#include "shell/ShellState.h"

#include <QAction>
#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <functional>
#include <utility>

namespace {

class EditorKeyboardTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        mainWindow().showNormal();
        mainWindow().resize(1000, 700);
        processEvents();
    }

    void registerWindows(FormRegistry& registry) override
    {
        AppFixture::registerWindows(registry);
        if (!registry.isRegistered(QStringLiteral("Programming")))
            registerEditorWindows(registry);
    }

    template <class Window>
    Window* open(const char* name)
    {
        NumberFormatMode = 0;
        auto* window = qobject_cast<Window*>(openForm(QString::fromLatin1(name)));
        QApplication::setActiveWindow(&mainWindow());
        processEvents();
        return window;
    }

    static QWidget* keyboard() { return QApplication::focusWidget(); }
    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* target = keyboard();
        ASSERT_NE(target, nullptr) << "nothing has the keyboard";
        QTest::keyClick(target, key, modifiers);
        processEvents();
    }

    // The controls Tab (or Shift+Tab) goes through from the focus, once
    // round, the one it starts on first.
    static QList<QWidget*> tabRound(bool back)
    {
        QWidget* start = keyboard();
        QList<QWidget*> seen{start};
        for (int step = 0; step < 400 && keyboard(); ++step) {
            QTest::keyClick(keyboard(), back ? Qt::Key_Backtab : Qt::Key_Tab,
                            back ? Qt::ShiftModifier : Qt::NoModifier);
            processEvents();
            QWidget* now = keyboard();
            if (!now || now == start || seen.contains(now))
                break;
            seen << now;
        }
        return seen;
    }

    // The toolbar's buttons, each with the text of its action.
    static QList<std::pair<QString, QWidget*>> toolbarButtons(QToolBar& toolbar)
    {
        QList<std::pair<QString, QWidget*>> buttons;
        for (QAction* action : toolbar.actions()) {
            if (auto* button = qobject_cast<QToolButton*>(toolbar.widgetForAction(action)))
                buttons.append({action->toolTip(), button});
        }
        return buttons;
    }
};

// The box an INPUT line opens shows its whole title, as the message boxes
// do, and takes the answer typed into it.
TEST_F(EditorKeyboardTest, AProgramsInputBoxShowsItsWholeTitle)
{
    auto* window = open<Programming>("Programming");
    ASSERT_NE(window, nullptr);
    platform::QtInputBoxes boxes;
    platform::services().inputBoxes = &boxes; // the fixture's services come back after the test
    QString title;
    int width = 0;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        title = dialog->windowTitle();
        width = dialog->width();
        auto* line = dialog->findChild<QLineEdit*>();
        if (line) {
            QTest::keyClicks(line, QStringLiteral("41"));
            QTest::keyClick(line, Qt::Key_Return);
        } else {
            dialog->reject();
        }
    });
    window->setProgramText(QStringLiteral("START\r\nINPUT Size,N\r\nPRINT N\r\nFINISH"));
    window->RunButton_Click();
    EXPECT_EQ(title, ProgramTitle);
    EXPECT_GE(width, platform::titleBarWidth(title));
    EXPECT_TRUE(window->runText().contains(QStringLiteral("41"))) << window->runText().toStdString();
}

// After a statement or function button the keys go on into the program pane
// at the inserted text: a block button, a line composed on the keypad, a
// function.  Space pressed again then types a blank, not a second block.
TEST_F(EditorKeyboardTest, AfterAStatementButtonTheKeysGoToTheProgram)
{
    auto* window = open<Programming>("Programming");
    ASSERT_NE(window, nullptr);
    const struct {
        const char* name;
        CommandButton* button;
        bool keypad;
        const char* inserted;
    } cases[] = {
        {"DO UNTIL", window->StateMents(3), false, "DO  UNTIL"},
        {"SELECT CASE", window->StateMents(11), false, "SELECT CASE"},
        {"REM", window->StateMents(20), true, "REM"},
        {"ABS", window->Functions(0), false, "ABS("},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.button, nullptr);
        window->setProgramText(QStringLiteral("START\r\nFINISH"));
        c.button->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(keyboard(), c.button);
        press(Qt::Key_Space);
        if (c.keypad) {
            auto* pad = qobject_cast<InputTextForm*>(registry().loadedForm(QStringLiteral("InputTextForm")));
            ASSERT_NE(pad, nullptr);
            pad->OK->setFocus();
            QTest::keyClick(pad->OK, Qt::Key_Return);
            processEvents();
            ASSERT_EQ(registry().loadedForm(QStringLiteral("InputTextForm")), nullptr);
            QApplication::setActiveWindow(&mainWindow());
            processEvents();
        }
        EXPECT_EQ(keyboard(), window->Program);
        const QString program = window->programText();
        ASSERT_TRUE(program.contains(QString::fromLatin1(c.inserted))) << program.toStdString();
        const int caret = window->Program->textCursor().position();
        press(Qt::Key_Space);
        EXPECT_EQ(window->programText().size(), program.size() + 1) << "Space typed one blank";
        EXPECT_EQ(window->Program->textCursor().position(), caret + 1) << "at the inserted text";
    }
}

// Every control of an editor the mouse reaches, Tab and Shift+Tab reach:
// its own toolbar's buttons too, and Space on one presses it.
TEST_F(EditorKeyboardTest, TabReachesTheEditorsOwnToolbarButtons)
{
    const struct {
        const char* name;
        std::function<QToolBar*(Form*)> toolbar;
    } cases[] = {
        {"GraphEditor", [](Form* w) { return qobject_cast<GraphEditor*>(w)->Toolbar1; }},
        {"StatsEditor", [](Form* w) { return qobject_cast<StatsEditor*>(w)->Toolbar1; }},
        {"AlgebraEditor", [](Form* w) { return qobject_cast<AlgebraEditor*>(w)->Toolbar1; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Form* window = open<Form>(c.name);
        ASSERT_NE(window, nullptr);
        QToolBar* toolbar = c.toolbar(window);
        ASSERT_NE(toolbar, nullptr);
        const auto buttons = toolbarButtons(*toolbar);
        ASSERT_GE(buttons.size(), 2);
        // From the window's own focus, or its first control.
        if (!keyboard() || !window->isAncestorOf(keyboard())) {
            for (QWidget* control : window->findChildren<QWidget*>()) {
                if ((control->focusPolicy() & Qt::TabFocus) && control->isVisible() && control->isEnabled()) {
                    control->setFocus(Qt::TabFocusReason);
                    break;
                }
            }
        }
        ASSERT_TRUE(keyboard() && window->isAncestorOf(keyboard()));
        for (const bool back : {false, true}) {
            const QList<QWidget*> round = tabRound(back);
            for (const auto& [tip, button] : buttons)
                EXPECT_TRUE(round.contains(button)) << tip.toStdString() << (back ? " (Shift+Tab)" : " (Tab)");
        }
        registry().unload(window);
        processEvents();
    }

    // Space on the Graph Editor's "Notes" button shows its notes.
    auto* graph = open<GraphEditor>("GraphEditor");
    ASSERT_NE(graph, nullptr);
    QWidget* notes = graph->Toolbar1->widgetForAction(graph->toolbarButton(1));
    ASSERT_NE(notes, nullptr);
    ASSERT_FALSE(graph->Label9->isVisible());
    for (int step = 0; step < 400 && keyboard() != notes; ++step)
        press(Qt::Key_Tab);
    ASSERT_EQ(keyboard(), notes);
    press(Qt::Key_Space);
    EXPECT_TRUE(graph->Label9->isVisible());
}

// A statistics table typed, charted and changed with the keyboard alone:
// the kind from its list, the cells reached with Tab and the arrow keys,
// Enter or Space opening a cell's entry as a click does, the value typed
// and taken with Enter, and the row count from its list.
TEST_F(EditorKeyboardTest, AStatisticsTableIsTypedChartedAndChangedFromTheKeyboard)
{
    SelectedSubTopic[StatsEditor::StatsFormNumber] = 0;
    auto* stats = open<StatsEditor>("StatsEditor");
    ASSERT_NE(stats, nullptr);
    auto tabTo = [](QWidget* target) {
        for (int step = 0; step < 200 && keyboard() != target; ++step)
            press(Qt::Key_Tab);
        return keyboard() == target;
    };
    auto entryShown = [this] {
        const Form* entry = registry().loadedForm(QStringLiteral("InputForm"));
        return entry && entry->isShown();
    };
    // Types into the value-entry window a cell's key opened, takes it with
    // Enter, and hands the keyboard back to the editor's window.
    auto typeEntry = [&](Qt::Key opening, const QString& text) {
        press(opening);
        ASSERT_TRUE(entryShown());
        QTest::keyClicks(keyboard(), text);
        processEvents();
        press(Qt::Key_Return);
        ASSERT_FALSE(entryShown());
        QApplication::setActiveWindow(&mainWindow());
        processEvents();
    };
    stats->Toolbar1->widgetForAction(stats->toolbarButton(1))->setFocus(Qt::TabFocusReason);
    processEvents();

    // The frequency polygon: Tab reaches each frequency cell, never a data
    // value, which takes no entry there.
    ASSERT_TRUE(tabTo(stats->Freq(0)));
    const QList<QWidget*> round = tabRound(false);
    for (int row = 0; row <= stats->lastRow(); ++row) {
        EXPECT_TRUE(round.contains(stats->Freq(row))) << row;
        EXPECT_FALSE(round.contains(stats->Values(row))) << row;
    }
    EXPECT_TRUE(round.contains(stats->Combo2));
    typeEntry(Qt::Key_Return, QStringLiteral("7"));
    EXPECT_EQ(stats->Freq(0)->caption(), QStringLiteral("7"));
    EXPECT_EQ(stats->table().frequencies[0], 7);

    // The unequal classes, four down the kind list.
    ASSERT_TRUE(tabTo(stats->Combo1));
    for (int step = 0; step < 4; ++step)
        press(Qt::Key_Down);
    ASSERT_EQ(stats->chartKind(), 4);
    ASSERT_TRUE(tabTo(stats->Values(0)));
    press(Qt::Key_Right);
    ASSERT_EQ(keyboard(), stats->Values1(0));
    typeEntry(Qt::Key_Enter, QStringLiteral("9"));
    EXPECT_EQ(stats->Values1(0)->caption(), QStringLiteral("9"));
    EXPECT_EQ(stats->Values(1)->caption(), QStringLiteral("10")); // the next class follows on
    ASSERT_EQ(keyboard(), stats->Values1(0)) << "the keyboard comes back to the cell";
    press(Qt::Key_Right);
    ASSERT_EQ(keyboard(), stats->Freq(0));
    typeEntry(Qt::Key_Space, QStringLiteral("40"));
    press(Qt::Key_Down);
    ASSERT_EQ(keyboard(), stats->Freq(1));
    typeEntry(Qt::Key_Return, QStringLiteral("12"));
    EXPECT_EQ(stats->table().frequencies[0], 40);
    EXPECT_EQ(stats->table().frequencies[1], 12);
    // Charted: the first class, 2 to 9, is 8 wide, the second 10 to 14 is 5.
    const auto classes = stats::unequalClasses(stats->table());
    EXPECT_FLOAT_EQ(classes.densities[0], 40.0f / 8);
    EXPECT_FLOAT_EQ(classes.densities[1], 12.0f / 5);
    EXPECT_EQ(stats->caption(), QStringLiteral("STATISTICS EDITOR:   Histogram (Unequal Class Intervals)."));
    // Left and Up lead back through the row and the column.
    press(Qt::Key_Left);
    EXPECT_EQ(keyboard(), stats->Values1(1));
    press(Qt::Key_Up);
    EXPECT_EQ(keyboard(), stats->Values1(0));

    // Two rows more from the row-count list: one of its keys is a choice.
    ASSERT_TRUE(tabTo(stats->Combo2));
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    EXPECT_EQ(stats->lastRow(), 14);
    EXPECT_TRUE(stats->Freq(14)->isVisibleTo(stats->SSPanel1));
    ASSERT_TRUE(tabTo(stats->Freq(14)));
    typeEntry(Qt::Key_Return, QStringLiteral("5"));
    EXPECT_EQ(stats->table().frequencies[14], 5);
}

} // namespace

// RUN has keys of its own, reached from the program pane (where Tab types a
// tab): F5, named in its tool tip, and its access key Alt+R, underlined.
// The run pane follows the output to its newest line.
TEST_F(EditorKeyboardTest, RunHasKeysAndTheRunPaneFollowsTheOutput)
{
    auto* window = open<Programming>("Programming");
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->RunButton->toolTip().contains(QStringLiteral("F5")));
    EXPECT_EQ(window->RunButton->text(), QStringLiteral("&RUN"));
    window->setProgramText(QStringLiteral("START\r\nFOR J = 1 TO 200\r\nPRINT J\r\nNEXT\r\nFINISH"));
    for (const QKeyCombination key : {QKeyCombination(Qt::Key_F5), QKeyCombination(Qt::AltModifier, Qt::Key_R)}) {
        SCOPED_TRACE(QKeySequence(key).toString().toStdString());
        window->RunProg->clear();
        window->Program->setFocus();
        processEvents();
        ASSERT_EQ(keyboard(), window->Program);
        press(key.key(), key.keyboardModifiers());
        QTest::qWait(200); // an access key shows the button pressed first
        EXPECT_TRUE(window->runText().endsWith(QStringLiteral("\r\n200"))) << window->runText().right(40).toStdString();
        EXPECT_EQ(window->programText(), QStringLiteral("START\r\nFOR J = 1 TO 200\r\nPRINT J\r\nNEXT\r\nFINISH"));
        // The newest line is in view: the pane is scrolled to its end.
        const QScrollBar* bar = window->RunProg->verticalScrollBar();
        EXPECT_GT(bar->maximum(), 0);
        EXPECT_EQ(bar->value(), bar->maximum());
    }
}
