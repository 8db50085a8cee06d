#include "support/AppFixture.h"

#include "app/AllWindows.h"
#include "app/WindowTour.h"
#include "contents/ContentsState.h"
#include "contents/ContentsWindows.h"
#include "contents/ContentsTree.h"
#include "contents/CorvithTreeIndex.h"
#include "library/DrawingState.h"
#include "platform/CommandButton.h"
#include "platform/FormRegistry.h"
#include "platform/Label.h"
#include "platform/ListBox.h"
#include "platform/TextBox.h"
#include "shell/InputForm.h"
#include "shell/MDIForm1.h"
#include "shell/TopicForm.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTreeWidgetItem>
#include <cstring>
#include <string>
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
    EXPECT_EQ(TextSizeIncrease, 2.0);
    press(Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(topic->widthTwips(), width);
    EXPECT_EQ(TextSizeIncrease, 0.0);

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

// ---- The window in front takes the keys ---------------------------------------------

class WindowInFrontTest : public KeyboardOnlyRunTest {
protected:
    void SetUp() override
    {
        KeyboardOnlyRunTest::SetUp();
        contents = qobject_cast<CorvithTreeIndex*>(registry().loadedForm(QStringLiteral("CorvithTreeIndex")));
        ASSERT_NE(contents, nullptr);
        registry().show(contents);
        mainWindowTakesTheKeyboardBack();
    }

    // The shown child window drawn over all the others.
    QMdiSubWindow* drawnInFront() const
    {
        const QList<QMdiSubWindow*> stack = mainWindow().mdiArea()->subWindowList(QMdiArea::StackingOrder);
        for (auto window = stack.crbegin(); window != stack.crend(); ++window) {
            if ((*window)->isVisible())
                return *window;
        }
        return nullptr;
    }

    // The window drawn in front is the active one (title bar, toolbar,
    // Ctrl+W) and has the keyboard.
    void expectInFrontWithTheKeys(const Form& window) const
    {
        EXPECT_EQ(drawnInFront(), window.subWindow()) << "drawn in front";
        EXPECT_EQ(front(), window.subWindow()) << "the area's active window";
        EXPECT_EQ(registry().activeForm(), &window) << "the active form";
        QWidget* keys = keyboard();
        EXPECT_TRUE(keys && window.isAncestorOf(keys)) << "the keyboard is elsewhere";
    }

    // A shown window brought forward from the Window menu's list by its number.
    void chooseFromWindowMenu(const Form& window)
    {
        press(Qt::Key_W, Qt::AltModifier);
        ASSERT_EQ(keyboard(), mainWindow().WinMenu);
        for (QAction* item : mainWindow().WinMenu->actions()) {
            if (item->text().endsWith(window.subWindow()->windowTitle())) {
                press(accessKey(item->text()));
                return;
            }
        }
        FAIL() << "not in the Window menu: " << window.caption().toStdString();
    }

    TopicForm* topic(const char* name) const
    {
        return qobject_cast<TopicForm*>(registry().loadedForm(QString::fromLatin1(name)));
    }

    CorvithTreeIndex* contents = nullptr;
};

// A maximised topic closes with Ctrl+W: the window used before it comes
// forward, drawn in front and active, while the topic opened before is
// maximised beneath it; the next Ctrl+W closes the window in front.
TEST_F(WindowInFrontTest, AfterAMaximisedTopicClosesTheWindowUsedBeforeIsInFrontWithTheKeys)
{
    // The window used before the closed topic: the contents (a second
    // topic opened from its search), a calculator or an editor (the second
    // topic brought back from the Window menu after it).
    for (const char* before : {"CorvithTreeIndex", "TB_Kirchhoffs", "EquationEditor"}) {
        SCOPED_TRACE(before);
        // Ctrl+W closed the contents window of the round before.
        contents = qobject_cast<CorvithTreeIndex*>(registry().show(QStringLiteral("CorvithTreeIndex")));
        ASSERT_NE(contents, nullptr);
        mainWindowTakesTheKeyboardBack();
        openFromContents(*contents, QStringLiteral("resonance, XL"));
        TopicForm* first = topic("RCLseries");
        ASSERT_NE(first, nullptr);
        press(Qt::Key_F10, Qt::ControlModifier);
        ASSERT_TRUE(first->subWindow()->isMaximized());

        QPointer<Form> used;
        TopicForm* second = nullptr;
        if (QLatin1String(before) == QLatin1String("CorvithTreeIndex")) {
            used = contents;
            openFromContents(*contents, QStringLiteral("branch currents, resultant"));
            second = qobject_cast<TopicForm*>(front()->widget());
        } else {
            openFromContents(*contents, QStringLiteral("branch currents, resultant"));
            second = qobject_cast<TopicForm*>(front()->widget());
            used = registry().show(QString::fromLatin1(before));
            ASSERT_NE(used, nullptr);
            mainWindowTakesTheKeyboardBack();
            ASSERT_NE(second, nullptr);
            chooseFromWindowMenu(*second);
        }
        ASSERT_TRUE(second && second != first);
        ASSERT_EQ(front(), second->subWindow());
        ASSERT_TRUE(second->subWindow()->isMaximized());
        const QString secondName = second->formName();

        press(Qt::Key_W, Qt::ControlModifier);
        ASSERT_EQ(registry().loadedForm(secondName), nullptr);
        expectInFrontWithTheKeys(*used);
        EXPECT_TRUE(first->subWindow()->isMaximized()) << "maximised beneath";

        // Ctrl+W now closes the window in front, not the topic beneath.
        press(Qt::Key_W, Qt::ControlModifier);
        EXPECT_TRUE(!used || !used->isShown());
        ASSERT_EQ(topic("RCLseries"), first);
        expectInFrontWithTheKeys(*first);
        registry().unload(first);
        processEvents();
    }
}

// Window, Cascade while a maximised topic lies behind an editor: the editor
// stays in front and active.
TEST_F(WindowInFrontTest, CascadeKeepsTheActiveWindowInFront)
{
    openFromContents(*contents, QStringLiteral("resonance, XL"));
    TopicForm* first = topic("RCLseries");
    ASSERT_NE(first, nullptr);
    press(Qt::Key_F10, Qt::ControlModifier);
    ASSERT_TRUE(first->subWindow()->isMaximized());
    Form* editor = registry().show(QStringLiteral("EquationEditor"));
    ASSERT_NE(editor, nullptr);
    mainWindowTakesTheKeyboardBack();
    ASSERT_EQ(front(), editor->subWindow());

    press(Qt::Key_W, Qt::AltModifier);
    ASSERT_EQ(keyboard(), mainWindow().WinMenu);
    QAction* cascadeItem = mainWindow().menuItem(QStringLiteral("CasWindows"), 2);
    ASSERT_NE(cascadeItem, nullptr);
    press(accessKey(cascadeItem->text()));
    EXPECT_FALSE(first->subWindow()->isMaximized());
    expectInFrontWithTheKeys(*editor);

    press(Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(registry().loadedForm(QStringLiteral("EquationEditor")), nullptr);
    EXPECT_EQ(topic("RCLseries"), first);
}

// A topic brought back has the keyboard on the control the user left it on
// (here its last value button, reached with Tab), whether it is maximised or
// not and however the user went away: an editor opened and closed, Ctrl+Tab
// away and back, the contents and back.
TEST_F(WindowInFrontTest, ATopicBroughtBackHasTheKeyboardWhereItWasLeft)
{
    openFromContents(*contents, QStringLiteral("resonance, XL"));
    TopicForm* rcl = topic("RCLseries");
    ASSERT_NE(rcl, nullptr);
    ASSERT_EQ(keyboard(), rcl->SelectButton(0));
    press(Qt::Key_Tab);
    press(Qt::Key_Tab);
    QWidget* left = keyboard();
    ASSERT_EQ(left, rcl->SelectButton(2));

    for (const bool maximised : {false, true}) {
        if (maximised)
            press(Qt::Key_F10, Qt::ControlModifier);
        ASSERT_EQ(rcl->subWindow()->isMaximized(), maximised);
        for (const char* away : {"editor", "Ctrl+Tab", "contents"}) {
            SCOPED_TRACE(std::string(away) + (maximised ? ", maximised" : ""));
            if (QLatin1String(away) == QLatin1String("editor")) {
                press(accessKey(mainWindow().EditorsMenu->title()), Qt::AltModifier);
                QAction* equationItem = mainWindow().menuItem(QStringLiteral("editor"), 0);
                ASSERT_NE(equationItem, nullptr);
                press(accessKey(equationItem->text()));
                ASSERT_TRUE(shown("EquationEditor"));
                press(Qt::Key_W, Qt::ControlModifier);
                ASSERT_FALSE(shown("EquationEditor"));
            } else if (QLatin1String(away) == QLatin1String("Ctrl+Tab")) {
                press(Qt::Key_Tab, Qt::ControlModifier);
                ASSERT_NE(front(), rcl->subWindow());
                press(Qt::Key_Tab, Qt::ControlModifier);
            } else {
                press(Qt::Key_C, Qt::AltModifier);
                ASSERT_EQ(front(), contents->subWindow());
                chooseFromWindowMenu(*rcl);
            }
            ASSERT_EQ(front(), rcl->subWindow());
            EXPECT_EQ(rcl->subWindow()->isMaximized(), maximised);
            EXPECT_EQ(keyboard(), left);
        }
    }
}

// At start-up the keyboard is in the contents window's search box: a word
// typed at once is searched for, not taken by the tree's type-ahead.
TEST_F(KeyboardOnlyRunTest, AWordTypedAtStartUpGoesToTheSearch)
{
    auto* contents = qobject_cast<CorvithTreeIndex*>(registry().loadedForm(QStringLiteral("CorvithTreeIndex")));
    ASSERT_NE(contents, nullptr);
    mainWindowTakesTheKeyboardBack();
    ASSERT_EQ(keyboard(), contents->Text1);
    const QTreeWidgetItem* highlighted = contents->TreeView1->currentItem();
    type(QStringLiteral("resonance, XL"));
    EXPECT_EQ(contents->Text1->text(), QStringLiteral("resonance, XL"));
    EXPECT_EQ(contents->List1->listCount(), 1);
    EXPECT_EQ(contents->TreeView1->currentItem(), highlighted);
}

// A key the value does not take, typed into a topic's value, is said so
// beside the entry, which stays open with what was taken: the keys after it
// are held back with it, so that they never join the figures before it, and
// Backspace takes them back.  Enter with keys held back asks first.
TEST_F(KeyboardOnlyRunTest, ARefusedKeyHoldsBackTheKeysAfterIt)
{
    auto* contents = qobject_cast<CorvithTreeIndex*>(registry().loadedForm(QStringLiteral("CorvithTreeIndex")));
    ASSERT_NE(contents, nullptr);
    registry().show(contents);
    mainWindowTakesTheKeyboardBack();
    openFromContents(*contents, QStringLiteral("resonance, XL"));
    auto* topic = qobject_cast<TopicForm*>(registry().loadedForm(QStringLiteral("RCLseries")));
    ASSERT_NE(topic, nullptr);

    // The voltages take no sign, no exponent and no letter.
    const struct {
        const char* typed;
        const char* taken;
        const char* refused;
        const char* more; // typed once Backspace has taken the refused keys back
        const char* label;
    } cases[] = {{"-65", "", "-65", "65", "65V"}, {"3E2", "3", "E2", "2", "32V"}, {"8v", "8", "v", "", "8V"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        topic->SelectButton(1)->setFocus();
        press(Qt::Key_Space);
        ASSERT_TRUE(shown("InputForm"));
        auto* entry = qobject_cast<InputForm*>(registry().loadedForm(QStringLiteral("InputForm")));
        ASSERT_NE(entry, nullptr);
        messageBoxes().clear();
        type(QString::fromLatin1(c.typed));
        ASSERT_TRUE(shown("InputForm")) << "the entry stays open";
        EXPECT_TRUE(messageBoxes().messages().isEmpty());
        EXPECT_EQ(entry->InputValue->text(), QString::fromLatin1(c.taken));
        EXPECT_EQ(entry->KeysNote->caption(),
                  InputForm::refusedKeysNote(entry->kind(), QString::fromLatin1(c.refused)));
        messageBoxes().scriptAnswer(platform::MessageAnswer::No);
        press(Qt::Key_Return);
        ASSERT_TRUE(shown("InputForm")) << "No goes back to the entry";
        EXPECT_EQ(messageBoxes().messages().size(), 1);
        for (size_t n = 0; n < std::strlen(c.refused); ++n)
            press(Qt::Key_Backspace);
        type(QString::fromLatin1(c.more));
        press(Qt::Key_Return);
        EXPECT_FALSE(shown("InputForm"));
        EXPECT_EQ(topic->InputLabel(1)->caption(), QString::fromLatin1(c.label));
        mainWindowTakesTheKeyboardBack();
    }
}
