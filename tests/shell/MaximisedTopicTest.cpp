#include "ShellAppFixture.h"

#include "platform/CommandButton.h"
#include "platform/PictureBox.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <utility>

// A maximised topic window from the keyboard, as MDI programs keep one: its
// normal size stays the topics' size, the topic brought forward in its place
// is maximised too, a window of its own size leaves it maximised, the focus
// stays where it was, and the zoom keys act on it as on a normal window.
class MaximisedTopicTest : public KeyboardFixture {
protected:
    void maximise() { pressOnMain(Qt::Key_F10, Qt::ControlModifier); }
    void restore() { pressOnMain(Qt::Key_F5, Qt::ControlModifier); }
    static bool maximised(const Form* window) { return window->subWindow()->isMaximized(); }
    std::pair<int, int> remembered() const { return {RememberedFormWidth, RememberedFormHeight}; }
};

// A print or a copy from a maximised window remembers its normal size: a
// topic opened afterwards opens at that size, not filling the client area.
TEST_F(MaximisedTopicTest, PrintOrCopyFromAMaximisedWindowKeepsTheTopicsSize)
{
    for (const Qt::Key key : {Qt::Key_C, Qt::Key_P}) {
        SCOPED_TRACE(key == Qt::Key_C ? "copy" : "print");
        useDefaultZoom();
        FrameTestTopic* first = openFocusedTopic();
        ASSERT_NE(first, nullptr);
        const QSize normal = first->subWindow()->size();
        const auto size = remembered();
        maximise();
        ASSERT_TRUE(maximised(first));
        pressOnMain(key, Qt::ControlModifier);
        EXPECT_TRUE(maximised(first));
        EXPECT_EQ(remembered(), size);
        restore();
        EXPECT_EQ(first->subWindow()->size(), normal);

        FrameTestTopic* second = openFocusedTopic(QStringLiteral("FrameTest2"));
        ASSERT_NE(second, nullptr);
        EXPECT_FALSE(maximised(second));
        EXPECT_EQ(second->subWindow()->size(), normal);
        registry().unload(second);
        registry().unload(first);
        processEvents();
    }
}

// While a topic is maximised, the topic brought forward in its place is
// maximised (opened, by Ctrl+Tab, by Ctrl+W on the one in front); a
// calculator opens and comes forward at its own size and leaves the topic
// maximised beneath.
TEST_F(MaximisedTopicTest, TheTopicBroughtForwardIsMaximisedAndACalculatorLeavesItSo)
{
    FrameTestTopic* first = openFocusedTopic();
    ASSERT_NE(first, nullptr);
    maximise();
    ASSERT_TRUE(maximised(first));

    // A calculator from the menu, then Ctrl+Tab to the topic and back.
    Form* calculator = registry().show(QStringLiteral("TB_TestCalc"));
    processEvents();
    ASSERT_EQ(front(), calculator->subWindow());
    const QSize calculatorSize = calculator->subWindow()->size();
    EXPECT_TRUE(maximised(first));
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        pressOnMain(Qt::Key_Tab, Qt::ControlModifier);
        ASSERT_EQ(front(), first->subWindow());
        EXPECT_TRUE(maximised(first));
        pressOnMain(Qt::Key_Tab, Qt::ControlModifier);
        ASSERT_EQ(front(), calculator->subWindow());
        EXPECT_FALSE(maximised(calculator));
        EXPECT_EQ(calculator->subWindow()->size(), calculatorSize);
        EXPECT_TRUE(maximised(first)) << "the calculator leaves the topic maximised";
    }
    // Closing the calculator brings the topic back maximised.
    pressOnMain(Qt::Key_W, Qt::ControlModifier);
    ASSERT_EQ(front(), first->subWindow());
    EXPECT_TRUE(maximised(first));

    // A second topic opened takes the first one's place maximised; Ctrl+Tab
    // brings the first one back in its place.
    FrameTestTopic* second = openFocusedTopic(QStringLiteral("FrameTest2"));
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(maximised(second));
    pressOnMain(Qt::Key_Tab, Qt::ControlModifier);
    ASSERT_EQ(front(), first->subWindow());
    EXPECT_TRUE(maximised(first));

    // Ctrl+W on the maximised one: the other comes forward maximised.
    pressOnMain(Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(registry().loadedForm(QStringLiteral("FrameTest")), nullptr);
    ASSERT_EQ(front(), second->subWindow());
    EXPECT_TRUE(maximised(second));
    restore();
    EXPECT_EQ(second->subWindow()->size().width(), qRound(RememberedFormWidth / 15.0));
}

// Maximise and Restore leave the keyboard on the control that had it, so
// that the next Space presses the button the user was on.
TEST_F(MaximisedTopicTest, MaximiseAndRestoreLeaveTheFocusWhereItWas)
{
    FrameTestTopic* topic = openFocusedTopic();
    ASSERT_NE(topic, nullptr);
    for (int button : {0, 1}) {
        SCOPED_TRACE(button);
        CommandButton* on = topic->SelectButton(button);
        ASSERT_NE(on, nullptr);
        on->setFocus(Qt::TabFocusReason);
        processEvents();
        ASSERT_EQ(focused(), on);
        for (int round = 0; round < 2; ++round) {
            maximise();
            ASSERT_TRUE(maximised(topic));
            EXPECT_EQ(focused(), on) << "maximised, round " << round;
            restore();
            ASSERT_FALSE(maximised(topic));
            EXPECT_EQ(focused(), on) << "restored, round " << round;
        }
    }
}

// Ctrl++ and Ctrl+- on a maximised window change the zoom step and the
// topics' size as on a normal window; the window stays maximised, laid out
// for the new step, and shows the new size when it is restored.
TEST_F(MaximisedTopicTest, TheZoomKeysActOnAMaximisedWindowAsOnANormalOne)
{
    mainWindow().resize(1280, 1024); // room for a zoom step
    processEvents();
    FrameTestTopic* topic = openFocusedTopic();
    ASSERT_NE(topic, nullptr);
    QMdiSubWindow* frame = topic->subWindow();
    const QRect atDefault = frame->geometry();
    const auto defaultSize = remembered();
    const double defaultScaleHeight = topic->Picture1->scaleHeight();

    // The same keys on the normal window, for comparison.
    pressOnMain(Qt::Key_Plus, Qt::ControlModifier);
    ASSERT_EQ(TextSizeIncrease, 2.0);
    const QRect zoomed = frame->geometry();
    const auto zoomedSize = remembered();
    ASSERT_NE(zoomedSize, defaultSize);
    pressOnMain(Qt::Key_Minus, Qt::ControlModifier);
    ASSERT_EQ(frame->size(), atDefault.size());

    maximise();
    const QRect maximisedFrame = frame->geometry();
    pressOnMain(Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(TextSizeIncrease, 2.0);
    EXPECT_EQ(remembered(), zoomedSize);
    EXPECT_TRUE(maximised(topic));
    EXPECT_EQ(frame->geometry(), maximisedFrame);
    EXPECT_EQ(topic->Picture1->scaleHeight(), defaultScaleHeight + 4 * 2) << "laid out for step 2";
    restore();
    EXPECT_EQ(frame->geometry(), zoomed);

    maximise();
    pressOnMain(Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(TextSizeIncrease, 0.0);
    EXPECT_EQ(remembered(), defaultSize);
    EXPECT_TRUE(maximised(topic));
    EXPECT_EQ(topic->Picture1->scaleHeight(), defaultScaleHeight);
    restore();
    EXPECT_EQ(frame->size(), atDefault.size());
}
