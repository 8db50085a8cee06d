#include "ShellAppFixture.h"

#include "shell/AdditionalInformation.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <string>

// Moving between the child windows from the keyboard as a person does it:
// Ctrl held down a moment before Tab, the keys held for a while, Ctrl let go
// last; minimising a window; closing the window in front.
class WindowSwitchingTest : public KeyboardFixture {
protected:
    // One key event as the keyboard sends it, to where the keys go.
    void sendKey(QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers modifiers)
    {
        QKeyEvent event(type, key, modifiers);
        QApplication::sendEvent(keyTarget(), &event);
    }

    // Ctrl pressed and held holdMs before the first Tab, each Tab held a
    // moment and followed by a pause, Ctrl let go last.  0 sends the keys at
    // once.
    void ctrlTab(int tabs, int holdMs, bool backwards = false)
    {
        QApplication::setActiveWindow(&mainWindow());
        processEvents();
        const Qt::KeyboardModifiers held =
            backwards ? Qt::ControlModifier | Qt::ShiftModifier : Qt::KeyboardModifiers(Qt::ControlModifier);
        const Qt::Key tab = backwards ? Qt::Key_Backtab : Qt::Key_Tab;
        auto wait = [holdMs](int ms) {
            if (holdMs > 0)
                QTest::qWait(ms);
            else
                processEvents();
        };
        constexpr int KeyMs = 40; // a Tab held, and the pause after it
        sendKey(QEvent::KeyPress, Qt::Key_Control, Qt::NoModifier);
        if (backwards)
            sendKey(QEvent::KeyPress, Qt::Key_Shift, Qt::ControlModifier);
        wait(holdMs);
        for (int i = 0; i < tabs; ++i) {
            sendKey(QEvent::KeyPress, tab, held);
            wait(KeyMs);
            sendKey(QEvent::KeyRelease, tab, held);
            wait(KeyMs);
        }
        if (backwards)
            sendKey(QEvent::KeyRelease, Qt::Key_Shift, Qt::ControlModifier);
        sendKey(QEvent::KeyRelease, Qt::Key_Control, Qt::NoModifier);
        processEvents();
    }

    // Three topics opened and used in the order first, second, third.
    void openThree()
    {
        first = openFocusedTopic();
        second = openTopic(QStringLiteral("FrameTest2"));
        third = openTopic(QStringLiteral("Laws"));
        ASSERT_TRUE(first && second && third);
        for (Form* window : {static_cast<Form*>(first), static_cast<Form*>(second), static_cast<Form*>(third)})
            registry().show(window);
        processEvents();
        ASSERT_EQ(front(), third->subWindow());
    }

    FrameTestTopic* first = nullptr;
    FrameTestTopic* second = nullptr;
    FrameTestTopic* third = nullptr;
};

// The first Tab with Ctrl held goes to the window used before, however long
// the keys are held; each further Tab goes one window further back.
TEST_F(WindowSwitchingTest, CtrlTabGoesBackThroughTheWindowsUsedBeforeAtAnyTiming)
{
    for (const int holdMs : {0, 150, 450}) {
        SCOPED_TRACE(holdMs);
        openThree();
        ctrlTab(1, holdMs);
        EXPECT_EQ(front(), second->subWindow()) << "one Tab: the window used before";
        EXPECT_EQ(ActiveTopicForm.data(), second);

        // Used now: second, third, first.  Two Tabs: first.
        ctrlTab(2, holdMs);
        EXPECT_EQ(front(), first->subWindow()) << "two Tabs: the window used before that";
        EXPECT_EQ(ActiveTopicForm.data(), first);

        // Used now: first, second, third.  One Tab: second again.
        ctrlTab(1, holdMs);
        EXPECT_EQ(front(), second->subWindow());
    }
}

// Ctrl+Shift+Tab goes the other way, to the window used longest ago.
TEST_F(WindowSwitchingTest, CtrlShiftTabGoesToTheWindowUsedLongestAgo)
{
    openThree();
    // Every other window shown is used longer ago than the three topics.
    QList<QMdiSubWindow*> used = mainWindow().mdiArea()->subWindowList(QMdiArea::ActivationHistoryOrder);
    used.erase(std::remove_if(used.begin(), used.end(), [](const QMdiSubWindow* w) { return w->isHidden(); }),
               used.end());
    ASSERT_GE(used.size(), 3);
    ctrlTab(1, 150, true);
    EXPECT_EQ(front(), used.first());
}

// A window minimised with its title-bar button gives up the keys: the
// window used before it comes to the front active, and Ctrl+W closes that
// one, not the minimised window.
TEST_F(WindowSwitchingTest, MinimisingAWindowActivatesTheWindowUsedBefore)
{
    openThree();
    third->subWindow()->showMinimized();
    processEvents();
    EXPECT_EQ(front(), second->subWindow());
    EXPECT_EQ(ActiveTopicForm.data(), second);
    EXPECT_EQ(registry().activeForm(), second);

    pressOnMain(Qt::Key_W, Qt::ControlModifier);
    EXPECT_FALSE(registry().isLoaded(QStringLiteral("FrameTest2")));
    EXPECT_TRUE(registry().isLoaded(QStringLiteral("Laws"))) << "the minimised window stays";
    ASSERT_NE(front(), nullptr);
    EXPECT_NE(front(), third->subWindow());
    EXPECT_FALSE(front()->isMinimized());

    // Ctrl+Tab back to the minimised window brings it back to its size.
    registry().show(third);
    processEvents();
    EXPECT_FALSE(third->subWindow()->isMinimized());
}

// Ctrl+W and Ctrl+F4 each close the window in front, and the window used
// before it comes forward.
TEST_F(WindowSwitchingTest, CtrlWAndCtrlF4CloseTheWindowInFront)
{
    for (const Qt::Key key : {Qt::Key_W, Qt::Key_F4}) {
        SCOPED_TRACE(key == Qt::Key_W ? "Ctrl+W" : "Ctrl+F4");
        openThree();
        pressOnMain(key, Qt::ControlModifier);
        EXPECT_FALSE(registry().isLoaded(QStringLiteral("Laws")));
        EXPECT_EQ(front(), second->subWindow());
        EXPECT_EQ(ActiveTopicForm.data(), second);
    }
}

// The help says what the keys do: Ctrl+Tab and its further Tabs, and both
// closing keys.
TEST_F(WindowSwitchingTest, TheHelpSaysWhatCtrlTabAndTheClosingKeysDo)
{
    QString help;
    for (const InformationItem& item : additionalInformationItems()) {
        if (item.notesCaption == QLatin1String("CLOSING WINDOWS"))
            help = item.paragraphs.join(QLatin1Char(' '));
    }
    for (const char* words : {"Ctrl+W", "Ctrl+F4", "Ctrl+Tab goes to the Window used before",
                              "each further Tab"})
        EXPECT_TRUE(help.contains(QString::fromLatin1(words))) << words;
}
