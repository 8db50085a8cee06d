#include "support/AppFixture.h"

#include "app/AllWindows.h"
#include "app/WindowTour.h"
#include "contents/ContentsState.h"
#include "contents/ContentsWindows.h"
#include "contents/CorvithTreeIndex.h"
#include "library/DrawingState.h"
#include "platform/CommandButton.h"
#include "platform/FormRegistry.h"
#include "platform/Label.h"
#include "platform/ListBox.h"
#include "platform/TextBox.h"
#include "shell/MDIForm1.h"
#include "shell/TopicForm.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTest>
#include <utility>

// A user without a mouse, on the real windows: every step is a key pressed
// where the keyboard is, from the contents window's search to zooming the
// topic.  Where a window closes, the window system hands the keyboard back
// to the main window, as it does for a tool window's owner.
class KeyboardOnlyRunTest : public AppFixture {
protected:
    void SetUp() override
    {
        resetContentsState();
        AppFixture::SetUp();
        setDefaultTopicWindowSize(mainWindow());
        // Tall enough for a zoom step of a default-size window.
        mainWindow().resize(1280, 1024);
        processEvents();
    }
    void TearDown() override
    {
        AppFixture::TearDown();
        resetContentsState();
    }
    void registerWindows(FormRegistry& registry) override { registerAllWindows(registry); }

    // Where the keys go: the widget with the keyboard focus.
    static QWidget* keyboard()
    {
        if (QWidget* menu = QApplication::activePopupWidget())
            return menu;
        QWidget* focus = QApplication::focusWidget();
        return focus ? focus : QApplication::activeWindow();
    }
    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* target = keyboard();
        ASSERT_NE(target, nullptr) << "no window has the keyboard";
        QTest::keyClick(target, key, modifiers);
        processEvents();
    }
    static void type(const QString& text)
    {
        QWidget* target = keyboard();
        ASSERT_NE(target, nullptr) << "no window has the keyboard";
        QTest::keyClicks(target, text);
        processEvents();
    }
    void mainWindowTakesTheKeyboardBack()
    {
        QApplication::setActiveWindow(&mainWindow());
        processEvents();
    }

    QMdiSubWindow* front() const { return mainWindow().mdiArea()->activeSubWindow(); }

    // A topic from the contents (Alt+C): its search, the one hit, Enter.
    void openFromContents(CorvithTreeIndex& contents, const QString& words)
    {
        press(Qt::Key_C, Qt::AltModifier);
        ASSERT_EQ(front(), contents.subWindow());
        contents.Text1->setFocus();
        press(Qt::Key_A, Qt::ControlModifier);
        type(words);
        ASSERT_EQ(contents.List1->listCount(), 1);
        press(Qt::Key_Tab);
        press(Qt::Key_Down);
        press(Qt::Key_Return);
    }

    // The access key of a menu's or an item's text ("&Window" -> W).
    static Qt::Key accessKey(const QString& text)
    {
        const qsizetype mark = text.indexOf(QLatin1Char('&'));
        if (mark < 0 || mark + 1 >= text.size())
            return Qt::Key_unknown;
        return static_cast<Qt::Key>(text.at(mark + 1).toUpper().unicode());
    }

    bool shown(const char* name) const
    {
        const Form* window = registry().loadedForm(QString::fromLatin1(name));
        return window && window->isShown();
    }
};

TEST_F(KeyboardOnlyRunTest, SearchEnterPrintNotesCalculationsGraphAndZoom)
{
    auto* contents = qobject_cast<CorvithTreeIndex*>(registry().loadedForm(QStringLiteral("CorvithTreeIndex")));
    ASSERT_NE(contents, nullptr);
    registry().show(contents);
    QApplication::setActiveWindow(&mainWindow());
    contents->Text1->setFocus();
    processEvents();

    // The search, its hits from the keyboard, and Enter on the one wanted.
    type(QStringLiteral("resonance, XL"));
    ASSERT_EQ(contents->List1->listCount(), 1);
    press(Qt::Key_Tab);
    ASSERT_EQ(keyboard(), contents->List1);
    press(Qt::Key_Down);
    EXPECT_EQ(registry().loadedForm(QStringLiteral("RCLseries")), nullptr) << "moving to a hit opens nothing";
    press(Qt::Key_Return);
    auto* topic = qobject_cast<TopicForm*>(registry().loadedForm(QStringLiteral("RCLseries")));
    ASSERT_NE(topic, nullptr);
    ASSERT_TRUE(topic->isShown());
    EXPECT_TRUE(topic->caption().contains(QStringLiteral("RCL Series Circuit"))) << topic->caption().toStdString();

    // A value: the first value button has the keyboard; Space opens the
    // value entry, Enter takes the typed value.
    ASSERT_EQ(keyboard(), topic->SelectButton(0));
    press(Qt::Key_Space);
    ASSERT_TRUE(shown("InputForm"));
    type(QStringLiteral("12"));
    press(Qt::Key_Return);
    EXPECT_FALSE(shown("InputForm"));
    EXPECT_EQ(topic->InputLabel(0)->caption(), QStringLiteral("12V"));
    mainWindowTakesTheKeyboardBack();

    // Printed into the PDF file the print dialog chose.
    press(Qt::Key_P, Qt::ControlModifier);
    EXPECT_GT(QFileInfo(printFileName()).size(), 0);
    const QStringList normalPage = printedPage();
    ASSERT_FALSE(normalPage.isEmpty());

    // Notes, calculations page and graph window, each closed with Escape.
    for (const auto& [key, name] : {std::pair{Qt::Key_F1, "Theory"}, std::pair{Qt::Key_F2, "CalcForm"},
                                    std::pair{Qt::Key_F3, "Plotform"}}) {
        SCOPED_TRACE(name);
        press(key);
        ASSERT_TRUE(shown(name));
        press(Qt::Key_Escape);
        EXPECT_FALSE(shown(name));
        mainWindowTakesTheKeyboardBack();
    }

    // A zoom step larger and back.
    const int width = topic->widthTwips();
    press(Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_GT(topic->widthTwips(), width);
    EXPECT_EQ(TextSizeIncrease, 2.0f);
    press(Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(topic->widthTwips(), width);
    EXPECT_EQ(TextSizeIncrease, 0.0f);

    // A second topic from the contents (Alt+C), opened after the first.
    openFromContents(*contents, QStringLiteral("branch currents, resultant"));
    QMdiSubWindow* second = front();
    ASSERT_TRUE(second && second != contents->subWindow() && second != topic->subWindow());

    // Worked in: the contents, then the first topic again through the
    // Window menu's list (contents 1, first topic 2, second topic 3).
    press(Qt::Key_C, Qt::AltModifier);
    ASSERT_EQ(front(), contents->subWindow());
    press(Qt::Key_W, Qt::AltModifier);
    ASSERT_EQ(keyboard(), mainWindow().WinMenu);
    press(Qt::Key_2);
    ASSERT_EQ(front(), topic->subWindow());

    // Maximised, it prints the normal window's page and stays maximised.
    const QRect normalFrame = topic->subWindow()->geometry();
    press(Qt::Key_F10, Qt::ControlModifier);
    ASSERT_TRUE(topic->subWindow()->isMaximized());
    press(Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(printedPage(), normalPage);
    EXPECT_TRUE(topic->subWindow()->isMaximized());
    press(Qt::Key_F5, Qt::ControlModifier);
    EXPECT_FALSE(topic->subWindow()->isMaximized());
    EXPECT_EQ(topic->subWindow()->geometry(), normalFrame);

    // Closed: the window worked in before it comes forward, not the one
    // opened after it.
    press(Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(registry().loadedForm(QStringLiteral("RCLseries")), nullptr);
    EXPECT_EQ(front(), contents->subWindow());
}

// Maximised from the keyboard, as MDI programs keep a window: a copy keeps
// the topics' size, a second topic takes the first one's place maximised at
// that normal size, the Equation Editor opens at its own size over it and
// leaves it maximised when it closes, and Restore leaves the keyboard where
// it was.
TEST_F(KeyboardOnlyRunTest, MaximisedTopicCopySecondTopicEditorAndRestore)
{
    auto* contents = qobject_cast<CorvithTreeIndex*>(registry().loadedForm(QStringLiteral("CorvithTreeIndex")));
    ASSERT_NE(contents, nullptr);
    registry().show(contents);
    mainWindowTakesTheKeyboardBack();

    openFromContents(*contents, QStringLiteral("resonance, XL"));
    auto* first = qobject_cast<TopicForm*>(registry().loadedForm(QStringLiteral("RCLseries")));
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(front(), first->subWindow());
    const QSize normal = first->subWindow()->size();
    const std::pair<int, int> topicsSize{RememberedFormWidth, RememberedFormHeight};

    // Maximised and copied: the topics' size stays the normal one.
    press(Qt::Key_F10, Qt::ControlModifier);
    ASSERT_TRUE(first->subWindow()->isMaximized());
    services().clipboard.clear();
    press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_FALSE(services().clipboard.image().isNull());
    EXPECT_TRUE(first->subWindow()->isMaximized());
    EXPECT_EQ((std::pair<int, int>(RememberedFormWidth, RememberedFormHeight)), topicsSize);

    // A second topic takes its place maximised, at the same normal size.
    openFromContents(*contents, QStringLiteral("branch currents, resultant"));
    QMdiSubWindow* second = front();
    ASSERT_TRUE(second && second != contents->subWindow() && second != first->subWindow());
    auto* secondTopic = qobject_cast<TopicForm*>(second->widget());
    ASSERT_NE(secondTopic, nullptr);
    EXPECT_TRUE(second->isMaximized());
    EXPECT_EQ(std::pair(secondTopic->widthTwips(), secondTopic->heightTwips()), topicsSize);

    // The Equation Editor from its menu: at its own size, over the topic
    // that stays maximised; closed, the topic is in front, still maximised.
    press(accessKey(mainWindow().EditorsMenu->title()), Qt::AltModifier);
    ASSERT_EQ(keyboard(), mainWindow().EditorsMenu);
    QAction* equationItem = mainWindow().menuItem(QStringLiteral("editor"), 0);
    ASSERT_NE(equationItem, nullptr);
    press(accessKey(equationItem->text()));
    const Form* editor = registry().loadedForm(QStringLiteral("EquationEditor"));
    ASSERT_TRUE(editor && editor->isShown());
    ASSERT_EQ(front(), editor->subWindow());
    EXPECT_FALSE(editor->subWindow()->isMaximized());
    EXPECT_LT(editor->subWindow()->width(), second->width());
    EXPECT_TRUE(second->isMaximized());
    press(Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(registry().loadedForm(QStringLiteral("EquationEditor")), nullptr);
    ASSERT_EQ(front(), second);
    EXPECT_TRUE(second->isMaximized());

    // Restored with the keyboard where it was: on the topic's second value
    // button, reached with Tab.
    secondTopic->SelectButton(0)->setFocus();
    press(Qt::Key_Tab);
    QWidget* onButton = keyboard();
    ASSERT_EQ(onButton, secondTopic->SelectButton(1));
    press(Qt::Key_F5, Qt::ControlModifier);
    EXPECT_FALSE(second->isMaximized());
    EXPECT_EQ(keyboard(), onButton);
    EXPECT_EQ(second->size(), normal);
}
