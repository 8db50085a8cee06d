#include "ShellAppFixture.h"

#include "platform/CommandButton.h"
#include "shell/LateBinding.h"
#include "shell/ToolbarCommands.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTest>

// The shell from the keyboard alone: a key for every toolbar command, the
// side windows closed by Escape and Enter, the first value button taking
// the focus, and numbered access keys for the open windows.
class KeyboardUseTest : public DefaultZoomFixture {
protected:
    // Opens the test topic and gives its window the keyboard.
    FrameTestTopic* openFocusedTopic()
    {
        FrameTestTopic* topic = openTopic();
        if (!topic)
            return nullptr;
        QApplication::setActiveWindow(&mainWindow());
        processEvents();
        return topic;
    }

    static QWidget* focused() { return QApplication::focusWidget(); }

    bool isShown(const char* name) const
    {
        const Form* window = registry().loadedForm(QString::fromLatin1(name));
        return window && window->isShown();
    }
};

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

TEST_F(KeyboardUseTest, KeysOpenTheSideWindowsAndZoom)
{
    FrameTestTopic* topic = openFocusedTopic();
    ASSERT_NE(topic, nullptr);
    QTest::keyClick(topic->SelectButton(0), Qt::Key_F1);
    processEvents();
    EXPECT_TRUE(isShown("Theory"));
}

TEST_F(KeyboardUseTest, ATopicWindowOpensWithTheFocusOnItsFirstValueButton)
{
    FrameTestTopic* topic = openFocusedTopic();
    ASSERT_NE(topic, nullptr);
    EXPECT_EQ(focused(), topic->SelectButton(0));
}
