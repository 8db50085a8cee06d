#include "ShellAppFixture.h"

#include "platform/CommandButton.h"
#include "shell/AdditionalInformation.h"
#include "shell/LateBinding.h"
#include "shell/ToolbarCommands.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTest>
#include <QMenuBar>
#include <functional>
#include <string>

// The shell from the keyboard alone: a key for every toolbar command, the
// side windows closed by Escape and Enter, the first value button taking
// the focus, and numbered access keys for the open windows.
class KeyboardUseTest : public KeyboardFixture {};

struct ToolbarKeyCase {
    int button;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* tipEnd;
};

TEST_F(KeyboardUseTest, EveryToolbarCommandHasAKeyNamedInItsTip)
{
    const ToolbarKeyCase cases[] = {
        {1, Qt::Key_P, Qt::ControlModifier, "(Ctrl+P)"},
        {2, Qt::Key_C, Qt::ControlModifier, "(Ctrl+C)"},
        {3, Qt::Key_F1, Qt::NoModifier, "(F1)"},
        {4, Qt::Key_F2, Qt::NoModifier, "(F2)"},
        {5, Qt::Key_F3, Qt::NoModifier, "(F3)"},
        {6, Qt::Key_Minus, Qt::ControlModifier, "(Ctrl+-)"},
        {7, Qt::Key_Plus, Qt::ControlModifier, "(Ctrl++)"},
        {7, Qt::Key_Equal, Qt::ControlModifier, "(Ctrl++)"},
    };
    FrameTestTopic* topic = openFocusedTopic();
    ASSERT_NE(topic, nullptr);
    for (const ToolbarKeyCase& c : cases) {
        SCOPED_TRACE(c.button);
        QAction* button = mainWindow().toolbarButton(c.button);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->toolTip().endsWith(QString::fromLatin1(c.tipEnd))) << qPrintable(button->toolTip());
        int triggered = 0;
        const auto connection = QObject::connect(button, &QAction::triggered, [&] { ++triggered; });
        // The side windows a command opened give the keyboard back first.
        for (const char* side : {"Theory", "CalcForm"})
            shell::closeWindow(QString::fromLatin1(side));
        shell::hideWindow(QStringLiteral("Plotform"));
        registry().show(topic);
        QApplication::setActiveWindow(&mainWindow());
        processEvents();
        QTest::keyClick(topic->SelectButton(0), c.key, c.modifiers);
        processEvents();
        QObject::disconnect(connection);
        EXPECT_EQ(triggered, 1);
    }
}

TEST_F(KeyboardUseTest, ATopicWindowOpensWithTheFocusOnItsFirstValueButton)
{
    FrameTestTopic* topic = openFocusedTopic();
    ASSERT_NE(topic, nullptr);
    EXPECT_EQ(focused(), topic->SelectButton(0));
}

// Escape or Enter closes each side window, as it closes a dialog; the graph
// window is only hidden, as a click on the main window hides it.
TEST_F(KeyboardUseTest, EscapeOrEnterClosesTheSideWindows)
{
    struct SideCase {
        const char* name;
        std::function<void()> open;
        bool staysLoaded;
    };
    const SideCase cases[] = {
        {"Theory", [] { RunToolbarCommand(CommandNotes); }, false},
        {"CalcForm", [] { RunToolbarCommand(CommandCalculations); }, false},
        {"Plotform", [] { RunToolbarCommand(CommandGraph); }, true},
        {"Theory", [this] { mainWindow().CasWindows_Click(11); }, false}, // Acknowledgement.
        {"SubText", [this] { registry().show(QStringLiteral("SubText")); }, false},
    };
    ASSERT_NE(openFocusedTopic(), nullptr);
    for (const SideCase& c : cases) {
        for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
            SCOPED_TRACE(std::string(c.name) + " " + std::to_string(key));
            c.open();
            processEvents();
            Form* side = registry().loadedForm(QString::fromLatin1(c.name));
            ASSERT_NE(side, nullptr);
            ASSERT_TRUE(side->isShown());
            QApplication::setActiveWindow(side);
            QTest::keyClick(side, key);
            processEvents();
            EXPECT_FALSE(isShown(c.name));
            EXPECT_EQ(registry().isLoaded(QString::fromLatin1(c.name)), c.staysLoaded);
        }
    }
}

TEST_F(KeyboardUseTest, TheWindowMenuNumbersTheOpenWindowsAsAccessKeys)
{
    FrameTestTopic* first = openFocusedTopic();
    FrameTestTopic* second = openTopic(QStringLiteral("FrameTest2"));
    ASSERT_TRUE(first && second);
    QApplication::setActiveWindow(&mainWindow());
    // Contents, FrameTest, FrameTest2: "2" brings FrameTest to the front.
    mainWindow().WinMenu->popup(QPoint(0, 0));
    processEvents();
    QTest::keyClick(mainWindow().WinMenu, Qt::Key_2);
    processEvents();
    EXPECT_FALSE(mainWindow().WinMenu->isVisible());
    EXPECT_EQ(mainWindow().mdiArea()->activeSubWindow(), first->subWindow());
    EXPECT_EQ(ActiveTopicForm.data(), first);
}

// A maximised topic left beneath a calculator keeps its state, but the
// main caption and the menu bar's window buttons follow the window in
// front, also as windows are closed with Ctrl+W.
TEST_F(KeyboardUseTest, TheCaptionAndTheMenuBarButtonsFollowTheWindowInFront)
{
    const QString plain = ProgramTitle;
    const QString maximised = plain + QStringLiteral(" - [FRAME TEST:   All Buttons.]");
    auto buttonsShown = [this] {
        const QWidget* buttons = mainWindow().menuBar()->cornerWidget(Qt::TopRightCorner);
        return buttons && buttons->isVisible();
    };
    auto closeFrontWithKeys = [this] {
        QApplication::setActiveWindow(&mainWindow());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_W, Qt::ControlModifier);
        processEvents();
    };
    FrameTestTopic* topic = openFocusedTopic();
    ASSERT_NE(topic, nullptr);
    topic->subWindow()->showMaximized();
    processEvents();
    ASSERT_EQ(mainWindow().windowTitle(), maximised);
    EXPECT_TRUE(buttonsShown());

    Form* calculator = registry().show(QStringLiteral("TB_TestCalc"));
    processEvents();
    ASSERT_EQ(mainWindow().mdiArea()->activeSubWindow(), calculator->subWindow());
    ASSERT_TRUE(topic->subWindow()->isMaximized());
    EXPECT_EQ(mainWindow().windowTitle(), plain);
    EXPECT_FALSE(buttonsShown());

    registry().show(topic);
    processEvents();
    EXPECT_EQ(mainWindow().windowTitle(), maximised);
    EXPECT_TRUE(buttonsShown());

    registry().show(calculator);
    processEvents();
    EXPECT_EQ(mainWindow().windowTitle(), plain);
    EXPECT_FALSE(buttonsShown());
    // Closing windows one by one, whichever comes to the front.
    for (int closed = 0; closed < 2; ++closed) {
        closeFrontWithKeys();
        const QMdiSubWindow* front = mainWindow().mdiArea()->activeSubWindow();
        ASSERT_NE(front, nullptr);
        const bool frontMaximised = front->isMaximized();
        EXPECT_EQ(mainWindow().windowTitle(),
                  frontMaximised ? plain + QStringLiteral(" - [") + front->windowTitle() + QLatin1Char(']') : plain)
            << closed;
        EXPECT_EQ(buttonsShown(), frontMaximised) << closed;
    }
}

// Closing the window in front and Ctrl+Tab bring forward the window the
// user worked in last, whatever order the windows were opened in.
TEST_F(KeyboardUseTest, ClosingAWindowAndCtrlTabBringBackTheWindowWorkedInLast)
{
    FrameTestTopic* first = openFocusedTopic();
    FrameTestTopic* second = openTopic(QStringLiteral("FrameTest2"));
    ASSERT_TRUE(first && second);
    const QString contentsName = QStringLiteral("CorvithTreeIndex");
    auto toContents = [&] {
        pressOnMain(Qt::Key_C, Qt::AltModifier);
        const Form* contents = registry().loadedForm(contentsName);
        ASSERT_TRUE(contents && contents->isShown());
        ASSERT_EQ(front(), contents->subWindow());
    };

    // Contents, first, second opened; worked in: the second, then the
    // first.  Ctrl+Tab goes back to the first.
    registry().show(second);
    registry().show(first);
    toContents();
    pressOnMain(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(front(), first->subWindow()) << "Ctrl+Tab goes back to the window used before";

    // Worked in: the first, then the second; Ctrl+W on the contents.
    registry().show(first);
    registry().show(second);
    toContents();
    pressOnMain(Qt::Key_W, Qt::ControlModifier);
    EXPECT_FALSE(isShown("CorvithTreeIndex"));
    EXPECT_EQ(front(), second->subWindow());
    EXPECT_EQ(ActiveTopicForm.data(), second);
}

// The Window menu maximises and restores the window in front, with its
// keys shown beside the items; a calculator keeps its size.
TEST_F(KeyboardUseTest, CtrlF10MaximisesAndCtrlF5RestoresTheWindowInFront)
{
    QAction* maximise = mainWindow().MaximiseItem;
    QAction* restore = mainWindow().RestoreItem;
    ASSERT_TRUE(maximise && restore);
    EXPECT_TRUE(mainWindow().WinMenu->actions().contains(maximise));
    EXPECT_TRUE(mainWindow().WinMenu->actions().contains(restore));
    EXPECT_EQ(maximise->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F10));
    EXPECT_EQ(restore->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F5));

    FrameTestTopic* topic = openFocusedTopic();
    ASSERT_NE(topic, nullptr);
    QMdiSubWindow* frame = topic->subWindow();
    const QRect normal = frame->geometry();
    pressOnMain(Qt::Key_F10, Qt::ControlModifier);
    EXPECT_TRUE(frame->isMaximized());
    pressOnMain(Qt::Key_F5, Qt::ControlModifier);
    EXPECT_FALSE(frame->isMaximized());
    EXPECT_EQ(frame->geometry(), normal);

    // Minimised, it gives the keys up; a click on its title bar gives them
    // back, and Ctrl+F5 restores it.
    frame->showMinimized();
    processEvents();
    mainWindow().mdiArea()->setActiveSubWindow(frame);
    processEvents();
    ASSERT_EQ(front(), frame);
    pressOnMain(Qt::Key_F5, Qt::ControlModifier);
    EXPECT_FALSE(frame->isMinimized());
    EXPECT_EQ(frame->geometry(), normal);

    // From the open menu by the items' access keys.
    for (const auto& [item, maximised] : {std::pair{maximise, true}, std::pair{restore, false}}) {
        const QString text = item->text();
        const int mark = static_cast<int>(text.indexOf(QLatin1Char('&')));
        ASSERT_GE(mark, 0) << qPrintable(text);
        QApplication::setActiveWindow(&mainWindow());
        mainWindow().WinMenu->popup(QPoint(0, 0));
        processEvents();
        QTest::keyClicks(mainWindow().WinMenu, text.mid(mark + 1, 1).toLower());
        processEvents();
        EXPECT_EQ(frame->isMaximized(), maximised) << qPrintable(text);
    }

    Form* calculator = registry().show(QStringLiteral("TB_TestCalc"));
    processEvents();
    ASSERT_EQ(front(), calculator->subWindow());
    const QRect calculatorFrame = calculator->subWindow()->geometry();
    pressOnMain(Qt::Key_F10, Qt::ControlModifier);
    EXPECT_FALSE(calculator->subWindow()->isMaximized());
    EXPECT_EQ(calculator->subWindow()->geometry(), calculatorFrame);
}

// The help on closing windows names the keys as well as the clicks, each
// as the program knows it.
TEST_F(KeyboardUseTest, TheClosingWindowsHelpNamesTheKeysThatDoIt)
{
    QString help;
    for (const InformationItem& item : additionalInformationItems()) {
        if (item.notesCaption == QLatin1String("CLOSING WINDOWS"))
            help = item.paragraphs.join(QLatin1Char(' '));
    }
    ASSERT_FALSE(help.isEmpty());
    EXPECT_TRUE(help.startsWith(QStringLiteral("Click over the PICTURE AREA")));
    QStringList keys = {QStringLiteral("Escape"), QStringLiteral("Ctrl+Tab"),
                        mainWindow().MaximiseItem->shortcut().toString(QKeySequence::NativeText),
                        mainWindow().RestoreItem->shortcut().toString(QKeySequence::NativeText)};
    for (const QKeySequence& close : QKeySequence::keyBindings(QKeySequence::Close)) {
        if (close == QKeySequence(Qt::CTRL | Qt::Key_W))
            keys << close.toString(QKeySequence::NativeText);
    }
    ASSERT_TRUE(keys.contains(QStringLiteral("Ctrl+W"))) << "Ctrl+W closes a child window";
    for (int button = 3; button <= 7; ++button)
        keys << mainWindow().toolbarButton(button)->shortcuts().first().toString(QKeySequence::NativeText);
    for (const QString& key : keys)
        EXPECT_TRUE(help.contains(key)) << qPrintable(key);
}
